// The window created at start after the main window that is still an empty shell, hidden
// until its feature shows it: the video dialog.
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

class TfmFilm : public StartupWindow {
public:
    TfmFilm() : StartupWindow(QStringLiteral("fmFilm"), QStringLiteral("Видео")) {}
};
