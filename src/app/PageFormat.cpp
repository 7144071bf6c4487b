// Page 2's components by the names language and skin files give them:
//   name                 control                                     handler
//   pa_2                 the page (PageFormat)
//   imPa_2               background picture
//   Label1               caption of the output folder
//   imGb_1, imGb_2       the pictures a skin may put under the boxes
//   GroupBox1            the JPEG quality box
//   GroupBox2            the picture size box, holding the catalogue (CatalogueControls)
//   Label2, Label3       captions of the sizes
//   seWidth, seHeight    the target size                             targetSize, setTargetSize
//   dlb2                 the output folder                           outputFolder
//   tb1                  the quality track bar                       followTrackBar
//   se1                  the quality spin box                        followSpinBox; jpegQuality
#include "app/PageFormat.h"

#include "app/CatalogueControls.h"
#include "app/PageGeometry.h"
#include "convert/ConversionSettings.h"
#include "widgets/FolderListBox.h"
#include "widgets/HandlerGuard.h"
#include "widgets/ImageControl.h"
#include "widgets/Label.h"
#include "widgets/NamedControl.h"
#include "widgets/SpinEdit.h"

#include <QGroupBox>
#include <QSlider>

namespace {
SpinEdit *createSize(ComponentRegistry &components, QWidget *parent, const QString &name, int top, int value)
{
    auto *edit = components.create<SpinEdit>(parent, name, ComponentKind::OtherControl, QRect(56, top, 57, 22));
    edit->setRange(1, kMaxTargetSide);
    edit->setValue(value);
    return edit;
}
} // namespace

PageFormat::PageFormat(QWidget *form, ComponentRegistry &components, const MessageTable &messages) : Panel(form)
{
    setObjectName(QStringLiteral("pa_2"));
    PageGeometry::setUpPage(this);
    components.add(this, ComponentKind::Panel);
    PageGeometry::addBackground(this, components, QStringLiteral("imPa_2"));

    createLabel(components, this, QStringLiteral("Label1"), QStringLiteral("Выводить в"), QRect(464, 8, 249, 16));
    // The quality box sits under the output folder, leaving the space below the size box to
    // the brand logos.
    // Under each box, the picture a skin may give it (none by design); the box draws its frame
    // and title over it.
    const QRect qualityPlace(464, 376, 249, 73);
    const QRect sizePlace(8, 8, 449, 361);
    components.create<ImageControl>(this, QStringLiteral("imGb_1"), ComponentKind::Image, qualityPlace)
        ->setStretch(true);
    components.create<ImageControl>(this, QStringLiteral("imGb_2"), ComponentKind::Image, sizePlace)->setStretch(true);
    auto *quality =
        components.create<QGroupBox>(this, QStringLiteral("GroupBox1"), ComponentKind::GroupBox, qualityPlace);
    quality->setTitle(QStringLiteral("Качество JPEG"));
    auto *size = components.create<QGroupBox>(this, QStringLiteral("GroupBox2"), ComponentKind::GroupBox, sizePlace);
    size->setTitle(QStringLiteral("Размер картинки"));
    QLabel *widthCaption =
        createLabel(components, size, QStringLiteral("Label2"), QStringLiteral("Ширина"), QRect(6, 40, 49, 16));
    QLabel *heightCaption =
        createLabel(components, size, QStringLiteral("Label3"), QStringLiteral("Высота"), QRect(6, 88, 49, 16));
    seWidth = createSize(components, size, QStringLiteral("seWidth"), 36, 128);
    seHeight = createSize(components, size, QStringLiteral("seHeight"), 84, 96);
    // A field's caption is the name screen readers give it.
    widthCaption->setBuddy(seWidth);
    heightCaption->setBuddy(seHeight);
    m_catalogue = new CatalogueControls(size, this, components, messages, seWidth, seHeight);

    dlb2 = components.create<FolderListBox>(this, QStringLiteral("dlb2"), ComponentKind::OtherControl,
                                            QRect(464, 24, 249, 345));
    NamedControl::setName(dlb2, QStringLiteral("Папка для готовых файлов"));

    tb1 =
        components.create<QSlider>(quality, QStringLiteral("tb1"), ComponentKind::OtherControl, QRect(8, 24, 169, 33));
    tb1->setOrientation(Qt::Horizontal);
    tb1->setRange(0, 100);
    tb1->setSingleStep(2);
    tb1->setPageStep(10);
    tb1->setTickPosition(QSlider::TicksBelow);
    tb1->setTickInterval(10);
    tb1->setValue(80);
    se1 = components.create<SpinEdit>(quality, QStringLiteral("se1"), ComponentKind::OtherControl,
                                      QRect(184, 28, 57, 22));
    se1->setRange(1, 100);
    se1->setMaxLength(3);
    se1->setValue(80);

    connect(tb1, &QSlider::valueChanged, this, guarded([this] { followTrackBar(); }));
    connect(se1, &SpinEdit::valueChanged, this, guarded([this] { followSpinBox(); }));
}

QList<QWidget *> PageFormat::keyboardOrder() const
{
    return QList<QWidget *>{seWidth, seHeight} + m_catalogue->keyboardOrder() + QList<QWidget *>{dlb2, tb1, se1};
}

// The spin box holds 1..100, so a track-bar position of 0 is pushed back to 1, even when
// the spin box already shows 1 and so reports no change.
void PageFormat::followTrackBar()
{
    se1->setValue(tb1->value());
    tb1->setValue(se1->value());
}

void PageFormat::followSpinBox()
{
    tb1->setValue(se1->value());
}

QSize PageFormat::targetSize() const
{
    return QSize(seWidth->value(), seHeight->value());
}

void PageFormat::setTargetSize(QSize size)
{
    seWidth->setValue(size.width());
    seHeight->setValue(size.height());
}

int PageFormat::jpegQuality() const
{
    return se1->value();
}

QString PageFormat::outputFolder() const
{
    return dlb2->directory();
}

void PageFormat::setOutputFolder(const QString &folder)
{
    dlb2->setDirectory(folder);
}
