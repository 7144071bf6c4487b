// The program's windows, created in the order the program starts them: the main window, the
// crop dialog, the video dialog, the About window and the progress window.
#pragma once

#include "app/AboutWindow.h"
#include "app/MainWindow.h"
#include "convert/TfmGauge.h"
#include "convert/TfmRezak.h"
#include "video/VideoDialog.h"

struct AllWindows {
    AllWindows() { form1.setConversionWindows(&fmRezak, &fmGauge, &fmFilm); }

    MainWindow form1;
    TfmRezak fmRezak;
    VideoDialog fmFilm;
    AboutWindow fmAbout;
    TfmGauge fmGauge{&form1};
};
