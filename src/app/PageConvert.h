// Page 4, the conversion: the work list `lb2`, the button that starts a run, its gauge,
// and the result panel with the counter and the preview of the last output.
#pragma once

#include "app/WindowConversionHost.h"
#include "convert/AssembleGif.h"
#include "convert/ConversionSettings.h"
#include "convert/ProgressWindowModel.h"
#include "widgets/Panel.h"

#include <functional>

class ComponentRegistry;
class ImageControl;
class MessageTable;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QShortcut;

class PageConvert : public Panel {
    Q_OBJECT
public:
    PageConvert(QWidget *form, ComponentRegistry &components, const MessageTable &messages,
                std::function<ConversionSettings()> settings);

    // The controls by their component names, for tests that drive the page as a user does.
    QListWidget *lb2 = nullptr;
    QPushButton *btnGo = nullptr;
    QProgressBar *pb = nullptr;
    Panel *p1 = nullptr;
    QLabel *lbWarning = nullptr;
    ImageControl *imSample = nullptr;

    // The crop dialog and the progress window, which exist only after the main window.
    void setWindows(ConversionWindows windows) { m_windows = std::move(windows); }
    // The counter shows how many pictures the work list holds (after a language has replaced
    // the counter's text with its designed one).
    void showWorkListCount();
    // The files to convert, replacing the list's entries.
    void setWorkList(const QStringList &files);
    // Whether a run is under way.
    static bool running();
    // Stops the run under way after the entry being converted, without the closing message,
    // then closes the window.
    void stopRunAndClose();
    // The work list, then the button that converts it: the order Tab reaches them.
    QList<QWidget *> keyboardOrder() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Starts a run; during one, stops it after the entry being converted (the button then reads
    // Stop, and Esc does the same).
    void convertOrStop();
    void convert();
    void removeSelectedOnDelete(int key);

    const MessageTable &m_messages;
    std::function<ConversionSettings()> m_settings; // as pages 2 and 3 show them, read at each entry
    ConversionWindows m_windows;
    // `GifFrames`, `GifDelays` and `GifResult` of the last GIF conversion, and the progress
    // window's state while a GIF converts.
    GifConversionState m_gifState;
    ProgressWindowModel m_progressWindow;
    QShortcut *m_stopKey = nullptr;
    bool m_stopRequested = false;
    bool m_closeAfterRun = false;
};
