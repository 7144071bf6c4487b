// The windows created at start after the main window, hidden until their features show
// them: the crop dialog, the video dialog and the progress window.
#pragma once

#include <QDialog>

class StartupWindow : public QDialog {
public:
    StartupWindow(const QString &name, const QString &caption)
    {
        setObjectName(name);
        setWindowTitle(caption);
    }
};

class TfmRezak : public StartupWindow {
public:
    TfmRezak() : StartupWindow(QStringLiteral("fmRezak"), QStringLiteral("Параметры обрезки")) {}
};

class TfmFilm : public StartupWindow {
public:
    TfmFilm() : StartupWindow(QStringLiteral("fmFilm"), QStringLiteral("Видео")) {}
};

class TfmGauge : public StartupWindow {
public:
    TfmGauge() : StartupWindow(QStringLiteral("fmGauge"), QString()) {}
};
