// Page 3's components by the names language and skin files give them:
//   name                       control                                   handler
//   pa_3                       the page (PageFitting)
//   imPa_3                     background picture
//   Label22, Label25, Label26  headings and the note on cropping
//   Image1..Image7, im_8       the mode pictures, chosen by tag 1..8     chooseMode; arrow keys:
//                                                                        chooseModeByArrow
//   lb_1..lb_8                 their captions, chosen by the same tag    chooseMode
//   Label23                    the note on the hand-picked part
//   rg1 (hidden)               the fitting mode                          showChoice
//   gbRezak (hidden)           the anchor controls' box
//   rgTB, rgLR (hidden)        the vertical and horizontal sides         FittingChoice::chooseVerticalSide,
//                                                                        chooseHorizontalSide
//   rbCenter, rbOther (hidden) the centre, the hand-picked part          FittingChoice::chooseCentre,
//                                                                        chooseHandPicked
//   cbAlways                   crop dialog for every picture             alwaysShowCropDialog
//   cbAutoOrient               photographs turned upright                autoOrient
//   cbMaxSize, seMaxKb         the size limit of an output file          maxKb
//   cbClassic                  the classic pipeline's exact pixels       pipeline
#include "app/PageFitting.h"

#include "app/ArrowNavigation.h"
#include "app/BuiltInArt.h"
#include "app/PageGeometry.h"
#include "widgets/ClickFilter.h"
#include "widgets/HandlerGuard.h"
#include "widgets/ImageControl.h"
#include "widgets/Label.h"
#include "widgets/NamedControl.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

struct ModeControl {
    const char *picture;
    int tag;
    const char *label;
    const char *caption;
    QPoint place;
    // Of the caption under the picture: lines enough for the caption in bold, as it shows chosen.
    int captionHeight;
};

// The pictures in the order the window owns them; Image5 and Image6 carry each other's
// corner, so their tags are swapped against their names.
const ModeControl kScaleModes[] = {
    {"Image1", 1, "lb_1", "Вписать картинку в заданный размер, не соблюдая пропорций", {8, 22}, 50},
    {"Image2", 2, "lb_2", "Вписать картинку в заданный размер, соблюдая пропорции", {270, 22}, 50},
};
const ModeControl kCropModes[] = {
    {"Image3", 3, "lb_3", "Оставить левый верхний угол", {8, 212}, 30},
    {"Image4", 4, "lb_4", "Оставить правый верхний угол", {270, 212}, 30},
    {"Image6", 5, "lb_5", "Оставить левый нижний угол", {8, 322}, 30},
    {"Image5", 6, "lb_6", "Оставить правый нижний угол", {270, 322}, 30},
    {"Image7", 7, "lb_7", "Оставить центр", {532, 212}, 30},
    {"im_8", 8, "lb_8", "Оставить другую (выбранную) часть картинки", {532, 322}, 46},
};

// Caption colours of the chosen mode and of the others, both readable on the page.
const QColor kModeChosen(0x12, 0x3c, 0x8c);
const QColor kModeNotChosen(0x5f, 0x68, 0x77);

// The caption of the chosen mode is enabled and bold, the others greyed.
void showModeChosen(QWidget *label, bool chosen)
{
    label->setEnabled(chosen);
    QFont font = label->font();
    font.setBold(chosen);
    label->setFont(font);
}

void showChecked(QRadioButton *button, bool checked)
{
    if (checked)
        button->setChecked(true);
    else
        uncheckRadioButton(button);
}

RadioGroup *createGroup(ComponentRegistry &components, QWidget *parent, const QString &name, const QRect &place,
                        const QStringList &items)
{
    auto *group = components.create<RadioGroup>(parent, name, ComponentKind::RadioGroup, place);
    group->setItems(items);
    return group;
}

} // namespace

PageFitting::PageFitting(QWidget *form, ComponentRegistry &components) : Panel(form), m_components(components)
{
    setObjectName(QStringLiteral("pa_3"));
    PageGeometry::setUpPage(this);
    setCaption(QStringLiteral("Параметры вывода"));
    components.add(this, ComponentKind::Panel);
    PageGeometry::addBackground(this, components, QStringLiteral("imPa_3"));

    createModes(components);

    rg1 = createGroup(components, this, QStringLiteral("rg1"), QRect(8, 396, 230, 60),
                      {QStringLiteral("Масштабировать"), QStringLiteral("Обрезать ненужное"),
                       QStringLiteral("Вписать, соблюдая пропорции")});
    rg1->setTitle(QStringLiteral("Параметры вывода"));
    rg1->hide();
    gbRezak = components.create<QGroupBox>(this, QStringLiteral("gbRezak"), ComponentKind::GroupBox,
                                           QRect(246, 396, 360, 60));
    gbRezak->setTitle(QStringLiteral("Обрезать"));
    gbRezak->hide();
    rgTB = createGroup(components, gbRezak, QStringLiteral("rgTB"), QRect(0, 0, 100, 40),
                       {QStringLiteral("Снизу"), QStringLiteral("Сверху")});
    rgLR = createGroup(components, gbRezak, QStringLiteral("rgLR"), QRect(100, 0, 100, 40),
                       {QStringLiteral("Справа"), QStringLiteral("Слева")});
    rbCenter = components.create<QRadioButton>(gbRezak, QStringLiteral("rbCenter"), ComponentKind::RadioButton,
                                               QRect(200, 0, 75, 20));
    rbCenter->setText(QStringLiteral("Центр"));
    rbOther = components.create<QRadioButton>(gbRezak, QStringLiteral("rbOther"), ComponentKind::RadioButton,
                                              QRect(275, 0, 85, 20));
    rbOther->setText(QStringLiteral("Другое"));
    cbAlways = components.create<QCheckBox>(this, QStringLiteral("cbAlways"), ComponentKind::CheckBox,
                                            QRect(462, 124, 251, 20));
    cbAlways->setText(QStringLiteral("Всегда выдавать окно настр."));
    cbAlways->hide();
    createOutputOptions(components);

    showChoice();

    for (ImageControl *picture : std::as_const(m_pictures))
        connect(ClickFilter::of(picture), &ClickFilter::clicked, this,
                guarded([this, picture] { chooseMode(picture); }));
    connect(rgTB, &RadioGroup::clicked, this, guarded([this] {
                m_choice.chooseVerticalSide(rgTB->itemIndex());
                showChoice();
            }));
    connect(rgLR, &RadioGroup::clicked, this, guarded([this] {
                m_choice.chooseHorizontalSide(rgLR->itemIndex());
                showChoice();
            }));
    // Checking a radio button, by the user or from code, is its click; unchecking is not.
    connect(rbCenter, &QRadioButton::toggled, this, guarded([this] {
                if (rbCenter->isChecked()) {
                    m_choice.chooseCentre();
                    showChoice();
                }
            }));
    connect(rbOther, &QRadioButton::toggled, this, guarded([this] {
                if (rbOther->isChecked()) {
                    m_choice.chooseHandPicked();
                    showChoice();
                }
            }));
}

// Beside the scaling modes: photographs turned upright, an optional size limit per output file,
// and the classic pipeline.
void PageFitting::createOutputOptions(ComponentRegistry &components)
{
    cbAutoOrient = components.create<QCheckBox>(this, QStringLiteral("cbAutoOrient"), ComponentKind::CheckBox,
                                                QRect(462, 40, 251, 20));
    cbAutoOrient->setText(QStringLiteral("Поворачивать фото, как их снимали"));
    cbAutoOrient->setChecked(true);
    cbMaxSize = components.create<QCheckBox>(this, QStringLiteral("cbMaxSize"), ComponentKind::CheckBox,
                                             QRect(462, 68, 160, 20));
    cbMaxSize->setText(QStringLiteral("Файл не больше, КБ:"));
    seMaxKb = components.create<SpinEdit>(this, QStringLiteral("seMaxKb"), ComponentKind::OtherControl,
                                          QRect(624, 67, 80, 22));
    seMaxKb->setRange(1, 1 << 20);
    seMaxKb->setValue(100);
    seMaxKb->setEnabled(false);
    NamedControl::setName(seMaxKb, QStringLiteral("Предел размера файла, КБ"));
    connect(cbMaxSize, &QCheckBox::toggled, seMaxKb, &QWidget::setEnabled);
    m_classic = components.create<QCheckBox>(this, QStringLiteral("cbClassic"), ComponentKind::CheckBox,
                                             QRect(462, 96, 251, 20));
    m_classic->setText(QStringLiteral("Точные пиксели (классический вывод)"));
}

bool PageFitting::autoOrient() const
{
    return cbAutoOrient->isChecked();
}

int PageFitting::maxKb() const
{
    return cbMaxSize->isChecked() ? seMaxKb->value() : 0;
}

Pipeline PageFitting::pipeline() const
{
    return m_classic->isChecked() ? Pipeline::Classic : Pipeline::Smooth;
}

void PageFitting::setPipeline(Pipeline pipeline)
{
    m_classic->setChecked(pipeline == Pipeline::Classic);
}

void PageFitting::setAutoOrient(bool on)
{
    cbAutoOrient->setChecked(on);
}

void PageFitting::setMaxKb(int kb)
{
    cbMaxSize->setChecked(kb > 0);
    if (kb > 0)
        seMaxKb->setValue(kb);
}

void PageFitting::createModes(ComponentRegistry &components)
{
    auto heading = [&](const QString &name, const QString &text, const QRect &place) {
        QLabel *label = createLabel(components, this, name, text, place);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        return label;
    };
    auto mode = [&](const ModeControl &control) {
        auto *picture =
            components.create<ImageControl>(this, QString::fromLatin1(control.picture), ComponentKind::Image,
                                            QRect(control.place, QSize(180, 74)), control.tag);
        picture->setPicture(BuiltInArt::fittingMode(control.tag));
        picture->makeButton(ImageControl::ButtonRole::Choice, QString::fromUtf8(control.caption));
        picture->setChosen(control.tag == m_choice.chosenModeTag());
        picture->installEventFilter(this);
        m_pictures.append(picture);
        QLabel *label =
            createLabel(components, this, QString::fromLatin1(control.label), QString::fromUtf8(control.caption),
                        QRect(control.place + QPoint(0, 76), QSize(180, control.captionHeight)), control.tag);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        showModeChosen(label, control.tag == m_choice.chosenModeTag());
        QPalette palette = label->palette();
        palette.setColor(QPalette::Disabled, QPalette::WindowText, kModeNotChosen);
        palette.setColor(QPalette::Active, QPalette::WindowText, kModeChosen);
        palette.setColor(QPalette::Inactive, QPalette::WindowText, kModeChosen);
        label->setPalette(palette);
        // The caption chooses its mode as the picture does.
        connect(ClickFilter::of(label), &ClickFilter::clicked, this, guarded([this, picture] { chooseMode(picture); }));
    };

    heading(QStringLiteral("Label22"), QStringLiteral("Масштабировать"), QRect(8, 4, 440, 17));
    for (const ModeControl &control : kScaleModes)
        mode(control);
    heading(QStringLiteral("Label25"), QStringLiteral("Обрезать ненужное"), QRect(8, 150, 440, 17));
    QLabel *notice = createLabel(
        components, this, QStringLiteral("Label26"),
        QStringLiteral("Внимание! Перед обрезанием ненужного программа пропорционально уменьшит (увеличит) размер "
                       "картинки, подгоняя ширину или высоту к заданным параметрам. Потом отрежет лишнее в "
                       "зависимости от указанных ей параметров."),
        QRect(8, 168, 705, 42));
    notice->setWordWrap(true);
    for (const ModeControl &control : kCropModes) {
        // The note on the hand-picked part comes in the window's order before its mode.
        if (control.tag == 8)
            createLabel(components, this, QStringLiteral("Label23"),
                        QStringLiteral("Другую часть картинки выбирают рамкой в окне обрезания."),
                        QRect(8, 434, 480, 16));
        mode(control);
    }
}

FitMode PageFitting::fitMode() const
{
    return m_choice.mode();
}

CropAnchor PageFitting::anchor() const
{
    return m_choice.anchor();
}

bool PageFitting::alwaysShowCropDialog() const
{
    return cbAlways->isChecked();
}

QList<QWidget *> PageFitting::keyboardOrder() const
{
    QList<QWidget *> order;
    for (ImageControl *picture : m_pictures)
        order << picture;
    std::stable_sort(order.begin(), order.end(), [](const QWidget *a, const QWidget *b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return order + QList<QWidget *>{cbAutoOrient, cbMaxSize, seMaxKb, m_classic, cbAlways};
}

// The chosen mode's picture is the group's one stop for Tab; while the group has the focus,
// the focus follows the choice.
void PageFitting::chooseMode(const ImageControl *picture)
{
    const bool groupFocused =
        std::any_of(m_pictures.begin(), m_pictures.end(), [](const ImageControl *each) { return each->hasFocus(); });
    m_choice.chooseModeTag(Component::tagOf(picture));
    for (ImageControl *each : std::as_const(m_pictures)) {
        each->setChosen(Component::tagOf(each) == m_choice.chosenModeTag());
        if (groupFocused && each->isChosen())
            each->setFocus(Qt::OtherFocusReason);
    }
    showChosenMode();
}

void PageFitting::showChosenMode()
{
    for (const Component &component : m_components.components()) {
        if (component.name().left(3).compare(QLatin1String("lb_"), Qt::CaseInsensitive) == 0) {
            if (auto *widget = qobject_cast<QWidget *>(component.object()))
                showModeChosen(widget, component.tag() == m_choice.chosenModeTag());
        }
    }
    showChoice();
}

bool PageFitting::chooseModeByArrow(const ImageControl *picture, int key)
{
    const std::optional<ArrowNavigation::Arrow> arrow = ArrowNavigation::arrowOf(key);
    const auto found = std::find(m_pictures.cbegin(), m_pictures.cend(), picture);
    if (!arrow || found == m_pictures.cend())
        return false;
    const int from = int(found - m_pictures.cbegin());
    std::vector<QRect> places;
    for (const ImageControl *each : std::as_const(m_pictures))
        places.push_back(each->isVisibleTo(this) ? each->geometry() : QRect());
    chooseMode(m_pictures[ArrowNavigation::next(places, from, *arrow)]);
    return true;
}

bool PageFitting::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *picture = qobject_cast<ImageControl *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (picture && picture->hasFocus() && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            bool handled = false;
            runHandler([&] { handled = chooseModeByArrow(picture, key->key()); });
            return handled;
        }
    }
    return Panel::eventFilter(watched, event);
}

// The hidden controls show the choice without raising their own clicks again.
void PageFitting::showChoice()
{
    const QSignalBlocker blockModes(rg1);
    const QSignalBlocker blockVertical(rgTB);
    const QSignalBlocker blockHorizontal(rgLR);
    const QSignalBlocker blockCentre(rbCenter);
    const QSignalBlocker blockHandPicked(rbOther);
    rg1->setItemIndex(int(m_choice.mode()));
    rgTB->setItemIndex(m_choice.verticalSide());
    rgLR->setItemIndex(m_choice.horizontalSide());
    showChecked(rbCenter, m_choice.centreChosen());
    showChecked(rbOther, m_choice.handPickedChosen());
    cbAlways->setVisible(m_choice.offersCropDialog());
}
