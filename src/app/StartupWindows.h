// The windows created at start after the main window that are still empty shells, hidden
// until their features show them: the video dialog and the About window.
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

class TfmFilm : public StartupWindow {
public:
    TfmFilm() : StartupWindow(QStringLiteral("fmFilm"), QStringLiteral("Видео")) {}
};

class TfmAbout : public StartupWindow {
public:
    TfmAbout() : StartupWindow(QStringLiteral("fmAbout"), QStringLiteral("О программе")) {}
};
