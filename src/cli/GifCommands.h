// The GIF commands of quorvex-cli: describe a GIF, draw its frames to PNG files, and build a
// looping animation from pictures the way the program builds its GIFs. Each takes the words
// after the command name and returns the exit code.
#pragma once

#include <QStringList>
#include <QTextStream>

// gif-info FILE
int runGifInfo(const QStringList &args, QTextStream &out, QTextStream &err);
// gif-frames FILE DIR
int runGifFrames(const QStringList &args, QTextStream &out, QTextStream &err);
// make-gif [--delay N] OUT.gif PICTURES...
int runMakeGif(const QStringList &args, QTextStream &out, QTextStream &err);
