// The program: the main window and the windows after it, hints, and the event loop until
// the main window closes.
#include "app/HintTimings.h"
#include "app/StartupWindows.h"
#include "app/TForm1.h"
#include "app/TerminationSignal.h"
#include "app/TfmAbout.h"
#include "convert/TfmGauge.h"
#include "convert/TfmRezak.h"
#include "gif/GifPictureReader.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvex"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvex"));
    registerGifPictureReader();

    TForm1 form1;
    TfmRezak fmRezak;
    TfmFilm fmFilm;
    TfmAbout fmAbout;
    TfmGauge fmGauge(&form1, form1.messages());
    form1.setConversionWindows(&fmRezak, &fmGauge);
    installHintTimings();
    // A desktop session ending or `kill` closes the window as its close button does, so the
    // settings are written.
    TerminationSignal closeOnTerminate([&form1] { form1.close(); });

    form1.show();
    return application.exec();
}
