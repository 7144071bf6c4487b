// The windows created at start after the main window, hidden until their features show
// them: the crop dialog, the video dialog, the About window and the progress window.
#pragma once

#include "widgets/ComponentRegistry.h"

#include <QDialog>

class StartupWindow : public QDialog {
public:
    StartupWindow(const QString &name, const QString &caption)
    {
        setObjectName(name);
        setWindowTitle(caption);
    }

    ComponentRegistry &components() { return m_components; }

private:
    ComponentRegistry m_components{this};
};

class TfmRezak : public StartupWindow {
public:
    TfmRezak() : StartupWindow(QStringLiteral("fmRezak"), QStringLiteral("Параметры обрезки")) {}
};

class TfmFilm : public StartupWindow {
public:
    TfmFilm() : StartupWindow(QStringLiteral("fmFilm"), QStringLiteral("Видео")) {}
};

class TfmAbout : public StartupWindow {
public:
    TfmAbout() : StartupWindow(QStringLiteral("fmAbout"), QStringLiteral("О программе")) {}
};

class TfmGauge : public StartupWindow {
public:
    TfmGauge() : StartupWindow(QStringLiteral("fmGauge"), QString()) {}
};
