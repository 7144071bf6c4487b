// quorvex-cli export-language: the language template of every window of the program, in
// its built-in texts, written into a file; the windows are built but never shown.
#pragma once

#include <QStringList>
#include <QTextStream>

int runExportLanguage(const QStringList &args, QTextStream &out, QTextStream &err);
