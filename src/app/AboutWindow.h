// The About window: the program's name, version, purpose and contact lines on a black
// borderless window, closed by its OK button.
#pragma once

#include "widgets/ComponentRegistry.h"

#include <QDialog>

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow();

    ComponentRegistry &components() { return m_components; }

    // The About window of the running program, if it has been created.
    static AboutWindow *find();

private:
    ComponentRegistry m_components;
};
