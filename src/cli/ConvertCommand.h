// quorvex-cli convert: the conversion run of the window over a list of files named on the
// command line.
#pragma once

#include <QStringList>
#include <QTextStream>

int runConvert(const QStringList &args, QTextStream &out, QTextStream &err);
