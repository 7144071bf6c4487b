#include "app/PageFiles.h"

#include "app/PageGeometry.h"
#include "widgets/FolderListBox.h"
#include "widgets/Label.h"

#include <QListWidget>

PageFiles::PageFiles(QWidget *form, ComponentRegistry &components) : Panel(form)
{
    setObjectName(QStringLiteral("pa_1"));
    PageGeometry::setUpPage(this);
    components.add(this, ComponentKind::Panel);

    auto *title =
        createLabel(components, this, QStringLiteral("Label6"), QStringLiteral("Выбор файлов"), QRect(8, 8, 465, 19));
    title->setAlignment(Qt::AlignCenter);
    createLabel(components, this, QStringLiteral("Label7"), QStringLiteral("Список выбранных файлов"),
                QRect(488, 8, 225, 19));

    dlb = components.create<FolderListBox>(this, QStringLiteral("dlb"), ComponentKind::OtherControl,
                                           QRect(11, 56, 233, 385));
    lb = components.create<QListWidget>(this, QStringLiteral("lb"), ComponentKind::OtherControl,
                                        QRect(488, 32, 225, 385));
    lb->setSortingEnabled(true);
    lb->setSelectionMode(QAbstractItemView::ExtendedSelection);
}
