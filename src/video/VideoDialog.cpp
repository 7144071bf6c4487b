// The video dialog's components by the names language and skin files give them (made in
// VideoDialogControls.cpp); a name that is also the member's is given once:
//   name                              control                          handler
//   fmFilm                            the dialog (VideoDialog)         activate, reject (closeWith)
//   Panel1, Panel6                    transportPanel, buttonPanel
//   imFirst, imLast                   to the first, last frame         goToFirst, goToLast
//   imPrev1, imNext1                  a frame back, on                 stepBack, stepOn
//   imPlay, imPause, imStop           playing                          play, togglePlay, stop
//   imPlus, imMinus                   the selection frame's size       enlargeSelection, shrinkSelection
//   BitBtn5                           saveGifButton                    saveGif
//   BitBtn3, BitBtn2, BitBtn1         doneButton, skipButton,          closeWith(Done, Skip, Cancel)
//                                     cancelButton
//   Panel2                            framesColumn
//   pc1, TabSheet1, TabSheet2         the frame pages: chosenFramesTab, addRangeTab
//   Label4, lbCountPics               the count of frames chosen       showStrip
//   Shape1, imSelect1                 the strip's frame and highlight
//   imSel1..imSel3, lbFrame1..3       the strip's slots                slotClicked
//   sbPrev, sbNext                    the strip's pages                FrameStrip::scrollBack, scrollOn
//   sbAdd, sbDelete, sbClear          the strip's frames               addCurrentFrame, removeHighlightedFrame,
//                                                                      clearFrames
//   Label6, edFirst, SpeedButton5     the range's first frame, takeFirstButton
//   Label7, edLast, SpeedButton6      the range's last frame, takeLastButton
//   rb1, RadioButton2 (skipRadio)     how the range is divided         chooseRangeMode
//   Label8 (countLabel), se1          the frames of a divided range
//   Label9 (skipLabel), se2           the frames skipped
//   cbObratn                          the range backwards
//   Button1                           addRangeButton                   addRange
//   Panel5, Label2, seSpeed           the GIF's delay
//   btnCreateGIF                      assembles the GIF                assembleGif
//   Label3, Image2 (gifPreview)       the GIF made
//   Panel3, Panel4                    the picture area and the range bar
//   shpMain, imPath, imPointer1       the range bar, its handle and the film marker
//                                                                      rangeBarMouse
//   Panel7 (filmFrame), paFilm        the picture                      showPlayerFrame
//   imSel                             the selection frame              selectionMouse
//   paShkala, imShkala, imPointer     the scale and its pointer        scrubMouse
//   lb1, lb2, lb3                     the scale's frame numbers
//   Label5, lbFrame                   the current frame
//   Label10, seFrame, SpeedButton1    goToFrameButton                  goToTypedFrame
//   Timer1                            pointerTimer                     movePointerWithPlayback
//   Timer2                            followTimer                      followPlayer
//   ApplicationEvents1                m_keyHook: Space, Left, Right    transportKey
#include "video/VideoDialog.h"

#include "base/Error.h"
#include "base/Reasons.h"
#include "gif/GifImage.h"
#include "video/FilmDisplay.h"
#include "video/RangePick.h"
#include "video/VideoGif.h"
#include "widgets/BusyCursor.h"
#include "widgets/ClickFilter.h"
#include "widgets/Dialogs.h"
#include "widgets/HandlerGuard.h"
#include "widgets/ImageControl.h"
#include "widgets/Panel.h"
#include "widgets/SpinEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace {

// Sees every key pressed in the program while installed; a key the handler takes goes no
// further, so no control of the dialog receives it.
class TransportKeyHook : public QObject {
public:
    TransportKeyHook(QObject *parent, std::function<bool(const QKeyEvent *)> handler)
        : QObject(parent), m_handler(std::move(handler))
    {
        setObjectName(QStringLiteral("ApplicationEvents1"));
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        bool taken = false;
        runHandler([&] { taken = m_handler(static_cast<QKeyEvent *>(event)); });
        return taken;
    }

private:
    std::function<bool(const QKeyEvent *)> m_handler;
};

// "With the left button only": the left button held, no other button and no modifier key.
bool leftButtonOnly(const QMouseEvent *event)
{
    return event->buttons() == Qt::LeftButton && event->modifiers() == Qt::NoModifier;
}

int mouseX(const QMouseEvent *event)
{
    return int(event->position().x());
}

// A whole number typed into a field; anything else raises the conversion's error.
int integerOf(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw AppError(Reasons::text("ReasonNotInteger").arg(text));
    return value;
}

} // namespace

VideoDialog::VideoDialog()
    : m_components(this),
      m_keyHook(new TransportKeyHook(this, [this](const QKeyEvent *event) { return transportKey(event); }))
{
    setObjectName(QStringLiteral("fmFilm"));
    m_caption = QStringLiteral("Создание GIF из видео");
    showTitle();
    m_components.setCaptionAccess([this] { return m_caption; },
                                  [this](const QString &caption) {
                                      m_caption = caption;
                                      showTitle();
                                  });
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setModal(true);
    setFixedSize(782, 487);
    QFont face = font();
    face.setPointSize(8);
    setFont(face);
    createControls();
    connectControls();
    setReadingOrder();
}

VideoDialog::~VideoDialog() = default;

void VideoDialog::connectControls()
{
    const auto onClick = [this](QWidget *control, std::function<void()> handler) {
        ClickFilter::onClick(control, this, std::move(handler));
    };
    onClick(imPlay, [this] { play(); });
    onClick(imPause, [this] { togglePlay(); });
    onClick(imStop, [this] { stop(); });
    onClick(imFirst, [this] { goToFirst(); });
    onClick(imLast, [this] { goToLast(); });
    onClick(imPrev1, [this] { stepBack(); });
    onClick(imNext1, [this] { stepOn(); });
    onClick(imPlus, [this] { enlargeSelection(); });
    onClick(imMinus, [this] { shrinkSelection(); });
    onClick(imSel1, [this] { slotClicked(0); });
    onClick(imSel2, [this] { slotClicked(1); });
    onClick(imSel3, [this] { slotClicked(2); });
    for (QWidget *control :
         {static_cast<QWidget *>(imPath), static_cast<QWidget *>(imShkala), static_cast<QWidget *>(imPointer), imSel})
        control->installEventFilter(this);

    connect(goToFrameButton, &QToolButton::clicked, this, guarded([this] { goToTypedFrame(); }));
    connect(sbAdd, &QToolButton::clicked, this, guarded([this] { addCurrentFrame(); }));
    connect(sbPrev, &QToolButton::clicked, this, guarded([this] {
                m_strip.scrollBack();
                showStrip();
            }));
    connect(sbNext, &QToolButton::clicked, this, guarded([this] {
                m_strip.scrollOn();
                showStrip();
            }));
    connect(sbDelete, &QToolButton::clicked, this, guarded([this] { removeHighlightedFrame(); }));
    connect(sbClear, &QToolButton::clicked, this, guarded([this] { clearFrames(); }));
    connect(takeFirstButton, &QToolButton::clicked, this,
            guarded([this] { edFirst->setText(QString::number(m_player.position())); }));
    connect(takeLastButton, &QToolButton::clicked, this,
            guarded([this] { edLast->setText(QString::number(m_player.position())); }));
    connect(rb1, &QRadioButton::clicked, this, guarded([this] { chooseRangeMode(); }));
    connect(skipRadio, &QRadioButton::clicked, this, guarded([this] { chooseRangeMode(); }));
    connect(addRangeButton, &QPushButton::clicked, this, guarded([this] { addRange(); }));
    connect(btnCreateGIF, &QPushButton::clicked, this, guarded([this] { assembleGif(); }));
    connect(saveGifButton, &QPushButton::clicked, this, guarded([this] { saveGif(); }));
    connect(doneButton, &QPushButton::clicked, this, guarded([this] { closeWith(Done); }));
    connect(skipButton, &QPushButton::clicked, this, guarded([this] { closeWith(Skip); }));
    connect(cancelButton, &QPushButton::clicked, this, guarded([this] { closeWith(Cancel); }));
    // Assembling reads the frames of the first page; on the other page there is nothing to assemble.
    connect(pc1, &QTabWidget::currentChanged, this, guarded([this] {
                btnCreateGIF->setEnabled(pc1->currentWidget() == chosenFramesTab && m_strip.canAssemble());
            }));

    connect(pointerTimer, &QTimer::timeout, this, guarded([this] { movePointerWithPlayback(); }));
    connect(followTimer, &QTimer::timeout, this, guarded([this] { followPlayer(); }));
    connect(&m_playback, &QTimer::timeout, this, guarded([this] { playbackTick(); }));
}

// ---- Opening and closing ----

void VideoDialog::openVideo(const QString &path, const ConversionSettings &settings)
{
    m_player.open(path);
    m_player.seek(0);
    paFilm->move(1, 1);
    const QSize display = SelectionFrame::fitDisplay(m_player.displayRect().size(), filmFrame->size());
    paFilm->resize(display);
    m_player.setDisplayRect(QRect(QPoint(0, 0), display));
    m_videoPath = path;
    m_outputFolder = settings.outputFolder;
    m_selection.place(display, settings.target, settings.fitMode, settings.anchor, m_player.naturalSize());
    m_frameMaker.emplace(m_selection.pictureSize(), settings.pipeline);
    showTitle();
    showPlayerFrame();
    showSelection();
}

VideoDialog::Result VideoDialog::execute()
{
    // Centred on the window that opens it (the main window during a run), yet whole on its
    // screen: the dialog is wider than the main window.
    if (const QWidget *opener = QApplication::activeWindow(); opener && opener != this) {
        QRect place(QPoint(0, 0), frameGeometry().size());
        place.moveCenter(opener->frameGeometry().center());
        const QRect room = opener->screen()->availableGeometry();
        place.moveLeft(std::max(room.left(), std::min(place.left(), room.right() + 1 - place.width())));
        place.moveTop(std::max(room.top(), std::min(place.top(), room.bottom() + 1 - place.height())));
        move(place.topLeft());
    }
    switch (exec()) {
    case Done:
        return Done;
    case Skip:
        return Skip;
    default:
        return Cancel;
    }
}

void VideoDialog::reject()
{
    runHandler([this] { closeWith(Cancel); });
}

void VideoDialog::closeWith(Result result)
{
    if (gifSavedOrLetGo())
        done(result);
}

void VideoDialog::done(int result)
{
    m_playback.stop();
    m_player.close();
    followTimer->stop();
    qApp->removeEventFilter(m_keyHook);
    QDialog::done(result);
}

void VideoDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return; // the window coming back from the taskbar is no new showing
    qApp->installEventFilter(m_keyHook);
    runHandler([this] { activate(); });
}

// Escape skips this video, as "Пропустить" does. Enter presses the focused button: Space,
// with which buttons are pressed elsewhere, plays and pauses the video in this window.
void VideoDialog::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        runHandler([this] { closeWith(Skip); });
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (auto *button = qobject_cast<QAbstractButton *>(focusWidget()); button && button->isEnabled()) {
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

// Each showing starts with an empty strip, no GIF and the timeline over the whole film.
void VideoDialog::activate()
{
    m_strip.clear();
    m_assembled.reset();
    m_assembledSaved = false;
    m_scrubbing = false;
    gifPreview->setPicture(QImage());
    m_timeline.activate(m_player.isOpen() ? m_player.length() : 0);
    se1->setRange(1, 9999);
    se2->setRange(1, 9999);
    skipRadio->setEnabled(true);
    cbObratn->setEnabled(true);
    showStrip();
    showTimeline();
    movePointerWithPlayback();
    pointerTimer->start();
    followTimer->start();
}

// ---- Transport ----

void VideoDialog::play()
{
    m_player.play();
    showPlayerFrame(); // from the last frame, play starts again at the first
    m_playback.start(m_player.frameInterval());
}

void VideoDialog::togglePlay()
{
    if (m_player.mode() == MediaPlayer::Mode::Playing)
        m_player.pauseOrResume();
    else
        play();
}

void VideoDialog::stop()
{
    m_player.stop();
    seekAndShow(0);
}

void VideoDialog::goToFirst()
{
    m_player.stop();
    seekAndShow(0);
}

void VideoDialog::goToLast()
{
    m_player.stop();
    seekAndShow(m_player.length());
}

void VideoDialog::stepBack()
{
    m_player.stop();
    seekAndShow(m_player.position() - 1);
}

void VideoDialog::stepOn()
{
    m_player.stop();
    seekAndShow(m_player.position() + 1);
}

void VideoDialog::goToTypedFrame()
{
    seekAndShow(seFrame->value());
}

bool VideoDialog::transportKey(const QKeyEvent *event)
{
    if (QApplication::activeWindow() != this)
        return false;
    switch (event->key()) {
    case Qt::Key_Space:
        // Held down, the key plays or pauses once.
        if (!event->isAutoRepeat())
            togglePlay();
        return true;
    case Qt::Key_Left:
        stepBack();
        return true;
    case Qt::Key_Right:
        stepOn();
        return true;
    default:
        return false;
    }
}

void VideoDialog::playbackTick()
{
    if (m_player.advance())
        showPlayerFrame();
    if (m_player.mode() != MediaPlayer::Mode::Playing)
        m_playback.stop();
}

// ---- Timeline ----

void VideoDialog::rangeBarMouse(const QMouseEvent *event)
{
    const int x = mouseX(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (leftButtonOnly(event))
            m_timeline.pathPressed(x);
        break;
    case QEvent::MouseMove:
        imPath->setCursor(m_timeline.onPathEdge(x) ? Qt::SizeHorCursor : Qt::OpenHandCursor);
        if (leftButtonOnly(event)) {
            m_timeline.pathDragged(x);
            showTimeline();
        }
        break;
    default:
        break;
    }
}

// The pointer follows the mouse from the press on, and the picture shows the frame under it;
// playback waits meanwhile and goes on from there after the release if it ran before. The
// mouse is read where it is on the screen: the pointer moves under it.
void VideoDialog::scrubMouse(const QMouseEvent *event)
{
    const int x = imShkala->mapFromGlobal(event->globalPosition().toPoint()).x();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (leftButtonOnly(event)) {
            m_scrubbing = true;
            m_playingBeforeScrub = m_player.mode() == MediaPlayer::Mode::Playing;
            pointerTimer->stop();
            scrubTo(x);
        }
        break;
    case QEvent::MouseMove:
        if (m_scrubbing && leftButtonOnly(event))
            scrubTo(x);
        break;
    case QEvent::MouseButtonRelease:
        if (m_scrubbing) {
            m_scrubbing = false;
            pointerTimer->start();
            if (m_playingBeforeScrub)
                play();
        }
        break;
    default:
        break;
    }
}

void VideoDialog::scrubTo(int x)
{
    imPointer->move(m_timeline.pointerLeftAt(x), imPointer->y());
    imPointer->show();
    m_playback.stop();
    seekAndShow(m_timeline.frameAtScale(x));
}

void VideoDialog::movePointerWithPlayback()
{
    const std::optional<int> left = m_timeline.pointerLeftFor(m_player.position());
    if (left)
        imPointer->move(*left, imPointer->y());
    imPointer->setVisible(left.has_value());
}

void VideoDialog::followPlayer()
{
    const QString position = QString::number(m_player.position());
    if (lbFrame->text() != position)
        lbFrame->setText(position);
    imPointer1->move(m_timeline.markerLeftFor(m_player.position()), imPointer1->y());
}

void VideoDialog::showTimeline()
{
    imPath->setGeometry(m_timeline.pathLeft(), imPath->y(), m_timeline.pathWidth(), imPath->height());
    lb1->setText(QString::number(m_timeline.rangeStart()));
    lb2->setText(QString::number(m_timeline.rangeMiddle()));
    lb3->setText(QString::number(m_timeline.rangeEnd()));
}

// ---- Picture and selection frame ----

void VideoDialog::seekAndShow(int frame)
{
    m_player.seek(frame);
    showPlayerFrame();
}

void VideoDialog::showPlayerFrame()
{
    paFilm->showFrame(m_player.displayedImage());
}

// Where the whole video goes into the GIF there is no part to frame: no outline and nothing to drag.
void VideoDialog::showSelection()
{
    const bool choosing = !m_selection.takesWholeVideo();
    imSel->setGeometry(m_selection.rect());
    imSel->setVisible(choosing);
    paFilm->setOutline(choosing ? m_selection.rect() : QRect());
    imPlus->setEnabled(m_selection.canEnlarge());
    imMinus->setEnabled(m_selection.canShrink());
}

void VideoDialog::selectionMouse(const QMouseEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        m_selection.pressed(event->position().toPoint());
    } else if (event->type() == QEvent::MouseMove && leftButtonOnly(event)) {
        m_selection.dragged(event->position().toPoint());
        showSelection();
    }
}

void VideoDialog::enlargeSelection()
{
    m_selection.enlarge();
    showSelection();
}

void VideoDialog::shrinkSelection()
{
    m_selection.shrink();
    showSelection();
}

bool VideoDialog::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Filters see the mouse of a disabled control too; a disabled control takes none of it.
    const bool enabled = !watched->isWidgetType() || static_cast<QWidget *>(watched)->isEnabled();
    if (enabled &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease)) {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        if (watched == imPath)
            runHandler([&] { rangeBarMouse(mouse); });
        else if (watched == imShkala || watched == imPointer)
            runHandler([&] { scrubMouse(mouse); });
        else if (watched == imSel)
            runHandler([&] { selectionMouse(mouse); });
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Picking frames ----

void VideoDialog::captureFrame()
{
    if (m_frameMaker)
        m_strip.add(m_frameMaker->make(m_player, m_selection.drawRect()));
}

void VideoDialog::addCurrentFrame()
{
    const bool wasPlaying = m_player.mode() == MediaPlayer::Mode::Playing;
    if (wasPlaying)
        m_player.pauseOrResume();
    captureFrame();
    showStrip();
    if (wasPlaying)
        play();
}

void VideoDialog::addRange()
{
    const bool wasPlaying = m_player.mode() == MediaPlayer::Mode::Playing;
    if (wasPlaying)
        m_player.pauseOrResume();
    RangePick pick;
    pick.first = integerOf(edFirst->text());
    pick.last = integerOf(edLast->text());
    pick.mode = rb1->isChecked() ? RangePick::Mode::EvenSplit : RangePick::Mode::EveryKth;
    pick.count = rb1->isChecked() ? se1->value() : se2->value();
    pick.reverse = cbObratn->isChecked();
    {
        const BusyCursor busy;
        pickRange(m_player, pick, [this] { captureFrame(); });
    }
    showPlayerFrame();
    if (wasPlaying)
        play();
    showStrip();
}

void VideoDialog::chooseRangeMode()
{
    const bool evenSplit = rb1->isChecked();
    countLabel->setEnabled(evenSplit);
    se1->setEnabled(evenSplit);
    skipLabel->setEnabled(!evenSplit);
    se2->setEnabled(!evenSplit);
}

void VideoDialog::slotClicked(int slot)
{
    m_strip.highlight(slot);
    showStrip();
}

void VideoDialog::removeHighlightedFrame()
{
    m_strip.removeHighlighted();
    showStrip();
}

void VideoDialog::clearFrames()
{
    m_strip.clear();
    showStrip();
}

void VideoDialog::showStrip()
{
    ImageControl *const slotPictures[] = {imSel1, imSel2, imSel3};
    QLabel *const slotLabels[] = {lbFrame1, lbFrame2, lbFrame3};
    for (int slot = 0; slot < FrameStrip::kSlots; ++slot) {
        const std::optional<int> frame = m_strip.frameInSlot(slot);
        slotPictures[slot]->setPicture(frame ? m_strip.frames()[*frame - 1] : QImage());
        slotLabels[slot]->setText(frame ? QString::number(*frame) : QString());
    }
    lbCountPics->setText(QString::number(m_strip.count()));
    sbClear->setEnabled(m_strip.canClear());
    btnCreateGIF->setEnabled(m_strip.canAssemble() && pc1->currentWidget() == chosenFramesTab);
    sbNext->setEnabled(m_strip.canScrollOn());
    sbPrev->setEnabled(m_strip.canScrollBack());
    sbDelete->setEnabled(m_strip.canRemove());
    sbAdd->setEnabled(true);
    if (const std::optional<int> slot = m_strip.highlightedSlot()) {
        QImage surface(imSelect1->size(), QImage::Format_RGB32);
        surface.fill(Qt::black);
        QPainter painter(&surface);
        painter.setPen(QPen(Qt::white, 1));
        const QRect place = slotPictures[*slot]->geometry().translated(-imSelect1->pos());
        painter.drawRect(place.adjusted(-1, -1, 1, 1));
        painter.end();
        imSelect1->setPicture(surface);
    }
}

// ---- The GIF ----

void VideoDialog::assembleGif()
{
    const BusyCursor busy;
    const QList<QImage> frames = pc1->currentWidget() == chosenFramesTab ? m_strip.frames() : QList<QImage>();
    const Pipeline pipeline = m_frameMaker ? m_frameMaker->pipeline() : Pipeline::Smooth;
    m_assembled = assembleVideoGif(frames, gifDelayOf(seSpeed->value()), pipeline);
    m_assembledSaved = false;
    gifPreview->setAnimation(m_assembled);
}

bool VideoDialog::saveGif()
{
    if (!m_assembled)
        return false;
    Dialogs::SaveRequest request;
    request.title = Reasons::text("VideoSaveTitle");
    request.folder = m_outputFolder;
    request.fileName = QFileInfo(m_videoPath).completeBaseName() + QStringLiteral(".gif");
    request.filter = Reasons::text("VideoSaveFilter");
    request.defaultSuffix = QStringLiteral("gif");
    QString path = Dialogs::current().saveFile(request);
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".gif");
    m_assembled->saveToFile(path);
    m_assembledSaved = true;
    return true;
}

// Closing would lose a GIF made and not saved: the user saves it (closing only once it is
// saved), lets it go, or stays.
bool VideoDialog::gifSavedOrLetGo()
{
    if (!m_assembled || m_assembled->count() == 0 || m_assembledSaved)
        return true;
    const QStringList buttons{Reasons::text("VideoSave"), Reasons::text("VideoDiscard"), Reasons::text("VideoStay")};
    switch (Dialogs::current().choice(Reasons::text("VideoUnsavedGif"), windowTitle(), buttons, false)) {
    case 0:
        return saveGif();
    case 1:
        return true;
    default:
        return false;
    }
}

void VideoDialog::showTitle()
{
    const QString name = QFileInfo(m_videoPath).fileName();
    setWindowTitle(name.isEmpty() ? m_caption : m_caption + QStringLiteral(" — ") + name);
}
