// The program's windows, created in the order the program starts them: the main window, the
// crop dialog, the video dialog, the About window and the progress window.
#pragma once

#include "app/TForm1.h"
#include "app/TfmAbout.h"
#include "convert/TfmGauge.h"
#include "convert/TfmRezak.h"
#include "video/TfmFilm.h"

struct AllWindows {
    AllWindows() { form1.setConversionWindows(&fmRezak, &fmGauge, &fmFilm); }

    TForm1 form1;
    TfmRezak fmRezak;
    TfmFilm fmFilm;
    TfmAbout fmAbout;
    TfmGauge fmGauge{&form1};
};
