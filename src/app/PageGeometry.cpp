#include "app/PageGeometry.h"

namespace PageGeometry {

void setUpPage(Panel *page)
{
    page->setGeometry(kPage);
    page->setBevel(Panel::Bevel::None);
    page->setColor(QColor(0xe9, 0xee, 0xf6));
    page->setCaptionShown(false);
    page->hide();
}

} // namespace PageGeometry
