// quorvex-cli export-language and export-skin: the language or skin template of every window
// of the program, in its built-in texts and look, written into a file. Building windows is the
// program's own work: these commands run `quorvex --export-language` or `--export-skin`, found
// beside quorvex-cli, and report what it reports.
#pragma once

#include <QStringList>
#include <QTextStream>

int runExportLanguage(const QStringList &args, QTextStream &out, QTextStream &err);
int runExportSkin(const QStringList &args, QTextStream &out, QTextStream &err);
