// The crop dialog's controls, by the object names language and skin files give them:
//
//   object name    control                              handler
//   fmRezak        the dialog, each time it is shown    resetOnOpening
//   imSel          the frame over the picture           pressFrame, dragFrame
//   btnPlus        "+"                                  growFrame
//   btnMinus       "-"                                  shrinkFrame
//   seRight        "=>", turn clockwise                 turnClockwise
//   seLeft         "<=", turn counter-clockwise         turnCounterClockwise
//   rgColor        the frame colour, black or white     chooseFrameColour
//   tbYa           the brightness track bar             changeBrightness
//   lbYa           the brightness readout               (shown by changeBrightness)
//   Button3        "OK"                                 closes with Accept
//   Button2        "Пропустить"                         closes with Skip
//   Button1        "Отмена", the close box and Esc      closes with Cancel
//   Panel1, im1    the picture area and the picture     (shown by showPicture)
//   imBlack        the black frame outline              (its picture; never shown)
//   imWhite        the white frame outline              (its picture; never shown)
//   Panel2, GroupBox1..4, SpeedButton1..2               (frames and the disabled flip buttons)
//   the program-wide key hook                           frameKeyPressed
#include "convert/TfmRezak.h"

#include "convert/FramePicture.h"
#include "picture/Resampler.h"
#include "widgets/BusyCursor.h"
#include "widgets/HandlerGuard.h"
#include "widgets/ImageControl.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/RadioGroup.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include <functional>

namespace {

// The picture as the picture area shows it: scaled smoothly to the display size once, rather
// than at every repaint.
QImage shownAt(const QImage &picture, QSize display)
{
    if (picture.isNull() || picture.size() == display)
        return picture;
    return Resampler::scaled(picture, display);
}

// Sees every key pressed in the program while installed, once: at the widget that receives it
// first (the focused control, or the window without one), before that control acts on it and
// before it travels up to the parents. The key is never consumed.
class KeyHook : public QObject {
public:
    KeyHook(QWidget *window, std::function<void(const QKeyEvent *)> handler)
        : QObject(window), m_window(window), m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
            QWidget *first = QApplication::focusWidget();
            if (watched == (first ? first : m_window))
                runHandler([this, event] { m_handler(static_cast<QKeyEvent *>(event)); });
        }
        return false;
    }

private:
    QWidget *m_window;
    std::function<void(const QKeyEvent *)> m_handler;
};

// The frame's outline colours by the item of `rgColor`.
const QColor kFrameColours[] = {Qt::black, Qt::white};
// The frame's lines on screen: thick enough to find over a busy photograph, thin enough not
// to hide what lies under the frame's edge.
constexpr int kFrameLine = 2;

} // namespace

TfmRezak::TfmRezak()
    : m_components(this), m_keyHook(new KeyHook(this, [this](const QKeyEvent *event) { frameKeyPressed(event); }))
{
    setObjectName(QStringLiteral("fmRezak"));
    setWindowTitle(QStringLiteral("Параметры обрезания"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(494, 490);
    // The controls are measured for a small 8-point face.
    QFont face = font();
    face.setPointSize(8);
    setFont(face);
    createControls();
}

TfmRezak::~TfmRezak() = default;

void TfmRezak::createControls()
{
    ComponentRegistry &c = m_components;
    const auto speedButton = [&c](QWidget *parent, const char *name, const char *text, int left) {
        auto *button = c.create<QToolButton>(parent, QString::fromLatin1(name), ComponentKind::SpeedButton,
                                             QRect(left, 20, 25, 25));
        button->setText(QString::fromUtf8(text));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::TabFocus);
        return button;
    };
    const auto groupBox = [&c](QWidget *parent, const char *name, const char *title, const QRect &place) {
        auto *box = c.create<QGroupBox>(parent, QString::fromLatin1(name), ComponentKind::GroupBox, place);
        box->setTitle(QString::fromUtf8(title));
        return box;
    };
    const auto pushButton = [&c, this](const char *name, const char *text, int top, CropResult result) {
        auto *button =
            c.create<QPushButton>(this, QString::fromLatin1(name), ComponentKind::PushButton, QRect(412, top, 75, 25));
        button->setText(QString::fromUtf8(text));
        connect(button, &QPushButton::clicked, this, [this, result] { done(int(result)); });
        return button;
    };
    const auto framePicture = [&c, this](const char *name, const QRect &place, QColor outline) {
        auto *picture = c.create<ImageControl>(this, QString::fromLatin1(name), ComponentKind::Image, place);
        picture->setPicture(FramePicture::dashedOutline(outline));
        picture->hide();
        return picture;
    };

    imWhite = framePicture("imWhite", QRect(16, 496, 33, 25), kFrameColours[1]);
    imBlack = framePicture("imBlack", QRect(56, 492, 33, 25), kFrameColours[0]);

    Panel1 = c.create<Panel>(this, QStringLiteral("Panel1"), ComponentKind::Panel, QRect(8, 80, 400, 400));
    im1 = c.create<ImageControl>(Panel1, QStringLiteral("im1"), ComponentKind::Image, QRect(0, 0, 400, 400));
    im1->setStretch(true);
    imSel = c.create<ImageControl>(Panel1, QStringLiteral("imSel"), ComponentKind::Image, QRect(0, 0, 100, 100));
    imSel->setStretch(true);
    imSel->setTransparent(true);
    imSel->setCursor(Qt::SizeAllCursor);
    imSel->installEventFilter(this);

    Button1 = pushButton("Button1", "Отмена", 456, CropResult::Cancel);
    Button2 = pushButton("Button2", "Пропустить", 424, CropResult::Skip);
    Button3 = pushButton("Button3", "OK", 392, CropResult::Accept);

    Panel2 = c.create<Panel>(this, QStringLiteral("Panel2"), ComponentKind::Panel, QRect(8, 8, 481, 65));
    Panel2->setBevel(Panel::Bevel::Raised);
    rgColor = c.create<RadioGroup>(Panel2, QStringLiteral("rgColor"), ComponentKind::RadioGroup, QRect(4, 1, 81, 57));
    rgColor->setTitle(QStringLiteral("Цвет рамки"));
    rgColor->setItems({QStringLiteral("Черный"), QStringLiteral("Белый")});
    rgColor->setItemIndex(0);

    GroupBox1 = groupBox(Panel2, "GroupBox1", "Яркость", QRect(88, 1, 137, 57));
    lbYa = createLabel(c, GroupBox1, QStringLiteral("lbYa"), QStringLiteral("50%"), QRect(4, 16, 125, 13));
    QFont bold = lbYa->font();
    bold.setBold(true);
    lbYa->setFont(bold);
    lbYa->setAlignment(Qt::AlignCenter);
    tbYa = c.create<QSlider>(GroupBox1, QStringLiteral("tbYa"), ComponentKind::OtherControl, QRect(4, 28, 125, 28));
    tbYa->setOrientation(Qt::Horizontal);
    tbYa->setRange(0, 20);
    tbYa->setValue(10);
    // Position 0 is white and 20 black: shown this way round, right is brighter.
    tbYa->setInvertedAppearance(true);
    tbYa->setPageStep(2);
    tbYa->setTickInterval(1);
    tbYa->setTickPosition(QSlider::TicksAbove);
    tbYa->setFocusPolicy(Qt::StrongFocus);

    GroupBox2 = groupBox(Panel2, "GroupBox2", "Масштаб", QRect(228, 1, 81, 57));
    btnMinus = speedButton(GroupBox2, "btnMinus", "-", 43);
    btnPlus = speedButton(GroupBox2, "btnPlus", "+", 11);
    QFont large = btnPlus->font();
    large.setPointSize(14);
    large.setBold(true);
    btnPlus->setFont(large);
    btnMinus->setFont(large);
    btnPlus->setEnabled(false);

    GroupBox3 = groupBox(Panel2, "GroupBox3", "Поворот", QRect(312, 1, 81, 57));
    seLeft = speedButton(GroupBox3, "seLeft", "<=", 11);
    seRight = speedButton(GroupBox3, "seRight", "=>", 43);

    // The dialog offers no flip; the group stays as a reminder of where it would go.
    GroupBox4 = groupBox(Panel2, "GroupBox4", "Отразить", QRect(396, 1, 81, 57));
    SpeedButton1 = speedButton(GroupBox4, "SpeedButton1", "<>", 11);
    SpeedButton2 = speedButton(GroupBox4, "SpeedButton2", "=>", 43);
    SpeedButton1->setEnabled(false);
    SpeedButton2->setEnabled(false);

    connect(btnPlus, &QToolButton::clicked, this, guarded([this] { growFrame(); }));
    connect(btnMinus, &QToolButton::clicked, this, guarded([this] { shrinkFrame(); }));
    connect(seRight, &QToolButton::clicked, this, guarded([this] { turnClockwise(); }));
    connect(seLeft, &QToolButton::clicked, this, guarded([this] { turnCounterClockwise(); }));
    connect(rgColor, &RadioGroup::clicked, this, guarded([this] { chooseFrameColour(); }));
    connect(tbYa, &QSlider::valueChanged, this, guarded([this] { changeBrightness(); }));
    chooseFrameColour();
}

CropResult TfmRezak::execute()
{
    switch (exec()) {
    case int(CropResult::Accept):
        return CropResult::Accept;
    case int(CropResult::Skip):
        return CropResult::Skip;
    default:
        return CropResult::Cancel;
    }
}

void TfmRezak::releasePicture()
{
    m_model.releasePictures();
    im1->setPicture(QImage());
}

void TfmRezak::reject()
{
    done(int(CropResult::Cancel));
}

void TfmRezak::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return; // the window coming back from the taskbar is no new showing
    qApp->installEventFilter(m_keyHook);
    runHandler([this] { resetOnOpening(); });
    emit opened();
}

void TfmRezak::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous())
        qApp->removeEventFilter(m_keyHook);
    QDialog::hideEvent(event);
}

bool TfmRezak::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == imSel) {
        if (event->type() == QEvent::MouseButtonPress)
            pressFrame(static_cast<QMouseEvent *>(event));
        else if (event->type() == QEvent::MouseMove)
            dragFrame(static_cast<QMouseEvent *>(event));
    }
    return QDialog::eventFilter(watched, event);
}

void TfmRezak::resetOnOpening()
{
    m_model.openingReset();
    m_model.setFrameColour(rgColor->itemIndex());
    {
        const QSignalBlocker quiet(tbYa);
        tbYa->setValue(m_model.brightness());
    }
    lbYa->setText(m_model.brightnessReadout());
    seLeft->setEnabled(true);
    seRight->setEnabled(true);
    chooseFrameColour();
    showPicture();
    showFrame();
    Button3->setFocus();
}

void TfmRezak::pressFrame(const QMouseEvent *event)
{
    m_model.press(event->position().toPoint());
}

void TfmRezak::dragFrame(const QMouseEvent *event)
{
    if (m_model.drag(event->position().toPoint(), event->buttons(), event->modifiers()))
        showFrame();
}

void TfmRezak::growFrame()
{
    m_model.grow();
    showFrame();
}

void TfmRezak::shrinkFrame()
{
    m_model.shrink();
    showFrame();
}

void TfmRezak::turnClockwise()
{
    m_model.turnClockwise();
    showPicture();
    showFrame();
}

void TfmRezak::turnCounterClockwise()
{
    m_model.turnCounterClockwise();
    showPicture();
    showFrame();
}

void TfmRezak::chooseFrameColour()
{
    m_model.setFrameColour(rgColor->itemIndex());
    showFramePicture();
}

// The picture is recomputed from the unadjusted one at its own resolution, which takes a
// moment for a large photograph.
void TfmRezak::changeBrightness()
{
    const BusyCursor busy;
    m_model.setBrightness(tbYa->value());
    showPicture();
    lbYa->setText(m_model.brightnessReadout());
}

// The plus and minus keys act as the buttons, even while those are disabled; the key still
// goes on to its control.
void TfmRezak::frameKeyPressed(const QKeyEvent *event)
{
    const FrameKey key = frameKeyFor(event->key(), event->modifiers());
    if (key == FrameKey::None)
        return;
    m_model.keyPressed(key);
    showFrame();
}

void TfmRezak::showPicture()
{
    const QSize display = m_model.displaySize();
    im1->setGeometry(QRect(QPoint(0, 0), display));
    im1->setPicture(shownAt(m_model.picture(), display));
}

void TfmRezak::showFrame()
{
    if (imSel->picture().size() != m_model.frame().size())
        showFramePicture();
    imSel->setGeometry(m_model.frame());
    imSel->raise();
    btnPlus->setEnabled(m_model.plusEnabled());
    btnMinus->setEnabled(m_model.minusEnabled());
}

// The outline of imBlack or imWhite drawn at the frame's own size, rather than their 100 x 100
// picture stretched to it: the dashes then keep one thickness along all four edges whatever
// the frame's proportions.
void TfmRezak::showFramePicture()
{
    const QColor &colour = kFrameColours[rgColor->itemIndex() == 1 ? 1 : 0];
    imSel->setPicture(FramePicture::dashedOutline(colour, m_model.frame().size(), kFrameLine));
}
