// The program: the main window and the windows after it, hints, and the event loop until
// the main window closes.
#include "app/AllWindows.h"
#include "app/HintTimings.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvex"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvex"));

    AllWindows windows;
    installHintTimings();

    windows.form1.show();
    return application.exec();
}
