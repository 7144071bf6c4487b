// The files named on the program's command line (a file manager's "Open with" names them
// there): those the selection list takes, and those it leaves out.
#pragma once

#include <QStringList>

struct OpenedFiles {
    // Full paths of existing files of a kind the program converts, in the order given.
    QStringList taken;
    // The others as they were named: missing files, folders, files of other kinds.
    QStringList leftOut;
};

// Relative names are taken from the current folder.
OpenedFiles openedFiles(const QStringList &arguments);
