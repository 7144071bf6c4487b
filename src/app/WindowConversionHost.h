// The main window's side of a conversion run: the work list is `lb2`, the gauge `pb`, the
// counter `lbWarning`, the preview `imSample`, the settings those the pages show at each
// entry's start, and the closing messages are modal boxes. The crop step shows the crop
// dialog and quarter turns show the progress window.
#pragma once

#include "convert/ConversionHost.h"

#include <functional>

struct GifConversionState;
class ComponentRegistry;
class GifProgress;
class MessageTable;
class ProgressWindowModel;
class ImageControl;
class VideoDialog;
class TfmGauge;
class TfmRezak;
class QLabel;
class QListWidget;
class QProgressBar;

// The windows a run shows besides the main one. Without the crop dialog the crop step keeps
// the host's default, without the progress window turns show no progress, and without the
// video dialog video entries are skipped.
struct ConversionWindows {
    TfmRezak *fmRezak = nullptr;
    TfmGauge *fmGauge = nullptr;
    VideoDialog *fmFilm = nullptr;
    // The current language, applied to a dialog each time before it is shown.
    std::function<void(ComponentRegistry &)> applyLanguage;
    // The current skin, applied to the video dialog after the language each time before it is
    // shown.
    std::function<void(ComponentRegistry &)> applySkin;
};

class WindowConversionHost : public ConversionHost {
public:
    // The counter, the closing messages and the progress texts are worded from `messages`.
    WindowConversionHost(QListWidget *workList, QProgressBar *gauge, QLabel *counter, ImageControl *preview,
                         const MessageTable &messages, std::function<ConversionSettings()> settings,
                         ConversionWindows windows = {});
    ~WindowConversionHost() override;

    // GIF entries are converted into the window's `state` (GifFrames, GifDelays, GifResult),
    // their progress shown in the progress window (or, without one, kept in `progressWindow`);
    // without this call they are left out.
    void setGifConversion(GifConversionState &state, ProgressWindowModel &progressWindow);
    // How the page controls a run: whether the user asked it to stop (the Stop button, Esc,
    // closing the window), whether the window is closing (no questions, no closing message then),
    // and what the page does when the run ends, before its closing message.
    struct RunControl {
        std::function<bool()> stopRequested;
        std::function<bool()> closing;
        std::function<void()> ended;
    };
    void setRunControl(RunControl control) { m_control = std::move(control); }
    std::unique_ptr<GifEntry> loadGif(const QString &path) override;

    QStringList workList() const override;
    int entryCount() const override;
    QString firstEntry() const override;
    void removeFirstEntry() override;
    void runStarted(int total) override;
    void entryStarted(int position, int total) override;
    void runEnded() override;
    ConversionSettings currentSettings() const override;
    void outputWritten(const QString &path, const QImage &picture) override;
    FailureChoice entryFailed(const QString &reason) override;
    bool stopRequested() const override;
    void runFinished(const RunReport &report) override;
    void runCancelled() override;
    CropOutcome cropStep(const QImage &source, const ConversionSettings &settings) override;
    void turnPicture(QImage &picture, int turns) override;
    CropResult videoEntry(const QString &path, const ConversionSettings &settings) override;

private:
    QListWidget *m_workList;
    QProgressBar *m_gauge;
    QLabel *m_counter;
    ImageControl *m_preview;
    const MessageTable &m_messages;
    std::function<ConversionSettings()> m_settings;
    ConversionWindows m_windows;
    GifConversionState *m_gifState = nullptr;
    std::unique_ptr<GifProgress> m_gifProgress;
    RunControl m_control;
};
