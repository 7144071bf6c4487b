#include "app/PageGeometry.h"

#include "widgets/ImageControl.h"

namespace PageGeometry {

void setUpPage(Panel *page)
{
    page->setGeometry(kPage);
    page->setBevel(Panel::Bevel::None);
    page->setColor(QColor(0xe9, 0xee, 0xf6));
    page->setCaptionShown(false);
    page->hide();
}

void addBackground(Panel *page, ComponentRegistry &components, const QString &name)
{
    auto *background = components.create<ImageControl>(page, name, ComponentKind::Image, QRect(QPoint(), kPage.size()));
    background->setStretch(true);
}

} // namespace PageGeometry
