// The video dialog: plays a video entry of the work list, moves through it frame by frame or
// by the two-level timeline, picks frames inside the selection frame into the thumbnail strip
// and assembles and saves the looping GIF made of them. What the timeline, the selection
// frame and the strip do is FilmTimeline's, SelectionFrame's and FrameStrip's; the player is
// MediaPlayer; this window shows them and routes the user's input to them.
#pragma once

#include "convert/ConversionSettings.h"
#include "video/FilmTimeline.h"
#include "video/FrameStrip.h"
#include "video/GifFrameMaker.h"
#include "video/MediaPlayer.h"
#include "video/SelectionFrame.h"
#include "widgets/ComponentRegistry.h"

#include <QDialog>
#include <QTimer>

#include <memory>
#include <optional>

class FilmDisplay;
class ImageControl;
class Panel;
class SpinEdit;
class TGIFImage;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

class VideoDialog : public QDialog {
    Q_OBJECT
public:
    // What the buttons that close the dialog answer.
    enum Result { Done = 1, Cancel = 2, Skip = 5 };

    VideoDialog();
    ~VideoDialog() override;

    ComponentRegistry &components() { return m_components; }
    MediaPlayer &player() { return m_player; }
    const FrameStrip &strip() const { return m_strip; }
    const std::shared_ptr<TGIFImage> &assembledGif() const { return m_assembled; }

    // Opens the video, shows its first frame fitted into the viewing area and, when the
    // settings crop, places the selection frame with the proportions of their target where
    // their anchor keeps a cropped picture; when they stretch or fit, the whole video goes into
    // the GIF and no frame is shown. Raises AppError naming the file when it cannot be played
    // (the dialog is then not shown). GIFs are made by the settings' pipeline, fitted as they
    // say, and saved starting in their output folder.
    void openVideo(const QString &path, const ConversionSettings &settings);
    // Shows the dialog modally: Done, Skip, or Cancel (also for the close box).
    Result execute();

    // ---- The controls, by the names language and skin files give them. ----
    Panel *transportPanel = nullptr;
    ImageControl *imFirst = nullptr;
    ImageControl *imPrev1 = nullptr;
    ImageControl *imPlay = nullptr;
    ImageControl *imPause = nullptr;
    ImageControl *imStop = nullptr;
    ImageControl *imNext1 = nullptr;
    ImageControl *imLast = nullptr;
    ImageControl *imPlus = nullptr;
    ImageControl *imMinus = nullptr;
    Panel *buttonPanel = nullptr;
    QPushButton *saveGifButton = nullptr;
    QPushButton *doneButton = nullptr;
    QPushButton *skipButton = nullptr;
    QPushButton *cancelButton = nullptr;
    Panel *framesColumn = nullptr;
    QTabWidget *pc1 = nullptr;
    QWidget *chosenFramesTab = nullptr;
    QLabel *lbCountPics = nullptr;
    ImageControl *imSelect1 = nullptr;
    ImageControl *imSel1 = nullptr;
    ImageControl *imSel2 = nullptr;
    ImageControl *imSel3 = nullptr;
    QLabel *lbFrame1 = nullptr;
    QLabel *lbFrame2 = nullptr;
    QLabel *lbFrame3 = nullptr;
    QToolButton *sbPrev = nullptr;
    QToolButton *sbAdd = nullptr;
    QToolButton *sbDelete = nullptr;
    QToolButton *sbClear = nullptr;
    QToolButton *sbNext = nullptr;
    QWidget *addRangeTab = nullptr;
    QLineEdit *edFirst = nullptr;
    QToolButton *takeFirstButton = nullptr;
    QLineEdit *edLast = nullptr;
    QToolButton *takeLastButton = nullptr;
    QRadioButton *rb1 = nullptr;
    QLabel *countLabel = nullptr;
    SpinEdit *se1 = nullptr;
    QRadioButton *skipRadio = nullptr;
    QLabel *skipLabel = nullptr;
    SpinEdit *se2 = nullptr;
    QCheckBox *cbObratn = nullptr;
    QPushButton *addRangeButton = nullptr;
    SpinEdit *seSpeed = nullptr;
    QPushButton *btnCreateGIF = nullptr;
    ImageControl *gifPreview = nullptr;
    QWidget *shpMain = nullptr;
    ImageControl *imPath = nullptr;
    ImageControl *imPointer1 = nullptr;
    Panel *filmFrame = nullptr;
    FilmDisplay *paFilm = nullptr;
    QWidget *imSel = nullptr;
    Panel *paShkala = nullptr;
    ImageControl *imShkala = nullptr;
    ImageControl *imPointer = nullptr;
    QLabel *lb1 = nullptr;
    QLabel *lb2 = nullptr;
    QLabel *lb3 = nullptr;
    QLabel *lbFrame = nullptr;
    SpinEdit *seFrame = nullptr;
    QToolButton *goToFrameButton = nullptr;
    QTimer *pointerTimer = nullptr; // moves the scale's pointer while playing
    QTimer *followTimer = nullptr;  // keeps the frame number, the film marker and the outline current

public slots:
    // The close box cancels the whole run, as "Отмена" does.
    void reject() override;
    // Closes the dialog at once, releasing the video.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createTransportBar();
    void createFramePages();
    void createGifColumn();
    void createPictureArea();
    void connectControls();
    void setReadingOrder();

    // ---- What the user does. ----
    void activate();
    // Closes with the result unless a GIF made and not saved is to be kept after all.
    void closeWith(Result result);
    void play();
    // Pauses while playing, plays otherwise.
    void togglePlay();
    void stop();
    void goToFirst();
    void goToLast();
    void stepBack();
    void stepOn();
    void goToTypedFrame();
    void enlargeSelection();
    void shrinkSelection();
    void rangeBarMouse(const QMouseEvent *event);
    // The scale and its pointer dragged: the picture follows the pointer.
    void scrubMouse(const QMouseEvent *event);
    void scrubTo(int x);
    void selectionMouse(const QMouseEvent *event);
    void addCurrentFrame();
    void addRange();
    void chooseRangeMode();
    void slotClicked(int slot);
    void removeHighlightedFrame();
    void clearFrames();
    void assembleGif();
    // Whether the GIF was saved (not when the user cancelled the save dialog).
    bool saveGif();
    // Whether the dialog may close: no GIF made and unsaved, or the user saved it or let it go.
    bool gifSavedOrLetGo();
    // Space, Left and Right act as play or pause, previous and next while the dialog is active.
    bool transportKey(const QKeyEvent *event);

    // ---- The state on the controls. ----
    void showTitle();
    void seekAndShow(int frame);
    void showPlayerFrame();
    void showTimeline();
    void showSelection();
    void showStrip();
    void movePointerWithPlayback();
    void followPlayer();
    void playbackTick();
    void captureFrame();

    ComponentRegistry m_components;
    MediaPlayer m_player;
    FilmTimeline m_timeline;
    SelectionFrame m_selection;
    FrameStrip m_strip;
    std::shared_ptr<TGIFImage> m_assembled;
    bool m_assembledSaved = false;
    std::optional<GifFrameMaker> m_frameMaker;
    QString m_videoPath;
    QString m_outputFolder;
    // The caption language files give the window; its title adds the video's name.
    QString m_caption;
    // While the scale is dragged: playback waits, and goes on after the release if it ran before.
    bool m_scrubbing = false;
    bool m_playingBeforeScrub = false;
    // Shows the next frame at the film's frame rate while the player plays.
    QTimer m_playback;
    // The program-wide key hook `ApplicationEvents1`, installed while the dialog is shown.
    QObject *m_keyHook;
};
