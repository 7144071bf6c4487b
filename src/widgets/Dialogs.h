// Every modal box and the save dialog of the program go through this service, so that
// tests can stand a scripted one in for the real one.
#pragma once

#include <QString>
#include <QStringList>

class Dialogs {
public:
    struct SaveRequest {
        QString title;
        QString folder;   // where the dialog starts
        QString fileName; // proposed name
        QString filter;   // e.g. "GIF (*.gif)"
        QString defaultSuffix;
    };

    virtual ~Dialogs() = default;

    // A message with a caption, no icon and a single OK button.
    virtual void message(const QString &text, const QString &caption) = 0;
    // The standard error box, captioned with the application title.
    virtual void error(const QString &text) = 0;
    // OK yields the edited text, cancel the initial text.
    virtual QString input(const QString &caption, const QString &prompt, const QString &initial) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool question(const QString &text, const QString &caption) = 0;
    // The chosen path; empty when cancelled.
    virtual QString saveFile(const SaveRequest &request) = 0;
    // A box with the buttons given, the first the default; the index of the button pressed, -1
    // when the box was closed without one (Esc or its close box).
    virtual int choice(const QString &text, const QString &caption, const QStringList &buttons, bool isError) = 0;
    // Opens a folder in the desktop's file manager.
    virtual void showFolder(const QString &folder) = 0;

    // The service in use: the Qt boxes unless another has been installed.
    static Dialogs &current();
    // Installs a service (nullptr restores the Qt boxes); returns the one it replaces.
    static Dialogs *install(Dialogs *dialogs);
};
