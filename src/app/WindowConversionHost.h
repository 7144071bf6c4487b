// The main window's side of a conversion run: the work list is `lb2`, the gauge `pb`, the
// counter `lbWarning`, the preview `imSample`, and the closing messages are modal boxes.
#pragma once

#include "convert/ConversionHost.h"

struct GifConversionState;
class GifProgress;
class MessageTable;
class ProgressWindowModel;

class ImageControl;
class QLabel;
class QListWidget;
class QProgressBar;

class WindowConversionHost : public ConversionHost {
public:
    WindowConversionHost(QListWidget *workList, QProgressBar *gauge, QLabel *counter, ImageControl *preview);
    ~WindowConversionHost() override;

    // GIF entries are converted into the window's `state` (GifFrames, GifDelays, GifResult),
    // their progress shown in `progressWindow`; without this call they are left out.
    void setGifConversion(GifConversionState &state, const MessageTable &messages, ProgressWindowModel &progressWindow);
    std::unique_ptr<GifEntry> loadGif(const QString &path) override;

    int entryCount() const override;
    QString firstEntry() const override;
    void removeFirstEntry() override;
    void runStarted(int total) override;
    void entryStarted(int position, int total, const QString &counterText) override;
    void runEnded() override;
    void outputWritten(const QString &path, const QImage &picture) override;
    void showMessage(const QString &text, const QString &caption) override;

private:
    QListWidget *m_workList;
    QProgressBar *m_gauge;
    QLabel *m_counter;
    ImageControl *m_preview;
    GifConversionState *m_gifState = nullptr;
    const MessageTable *m_messages = nullptr;
    std::unique_ptr<GifProgress> m_gifProgress;
};
