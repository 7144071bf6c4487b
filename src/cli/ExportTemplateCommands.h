// quorvex-cli export-language and export-skin: the language or skin template of every window
// of the program, in its built-in texts and look, written into a file; the windows are built
// but never shown.
#pragma once

#include <QStringList>
#include <QTextStream>

int runExportLanguage(const QStringList &args, QTextStream &out, QTextStream &err);
int runExportSkin(const QStringList &args, QTextStream &out, QTextStream &err);
