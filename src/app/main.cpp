// The program: the main window and the windows after it, hints, and the event loop until
// the main window closes.
#include "app/HintTimings.h"
#include "app/StartupWindows.h"
#include "app/TForm1.h"
#include "convert/TfmGauge.h"
#include "convert/TfmRezak.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvex"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvex"));

    TForm1 form1;
    TfmRezak fmRezak;
    TfmFilm fmFilm;
    TfmAbout fmAbout;
    TfmGauge fmGauge(&form1, form1.messages());
    form1.setConversionWindows(&fmRezak, &fmGauge);
    installHintTimings();

    form1.show();
    return application.exec();
}
