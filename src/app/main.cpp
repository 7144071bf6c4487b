// The program: the main window and the windows after it, hints, and the event loop until
// the main window closes.
#include "app/AllWindows.h"
#include "app/HintTimings.h"
#include "app/TemplateExport.h"
#include "app/TerminationSignal.h"
#include "gif/GifPictureReader.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const std::optional<int> exported = exportTemplateIfAsked(argc, argv))
        return *exported;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvex"));
    registerGifPictureReader();

    AllWindows windows;
    installHintTimings();
    // A desktop session ending or `kill` closes the window whatever box is open, so the
    // settings are written.
    TerminationSignal closeOnTerminate([&windows] { windows.form1.closeOnTermination(); });

    windows.form1.show();
    // `quorvex FILE...`, as a file manager's "Open with" starts it.
    windows.form1.openFiles(QApplication::arguments().mid(1));
    return application.exec();
}
