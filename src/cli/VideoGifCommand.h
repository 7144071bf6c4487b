// quorvex-cli video-gif: every k-th frame of videos made into looping animated GIFs, as the
// video dialog picks a range's every k-th frame and assembles them.
#pragma once

#include <QStringList>
#include <QTextStream>

int runVideoGif(const QStringList &args, QTextStream &out, QTextStream &err);
