// The main window's nine pictures that a skin names by keys of their own in section Form1,
// relative to the folders holding Skins/ (the user's, then the shipped one): the background
// (which also gives the window its outline), the two tab pictures and the exit and title-bar
// buttons.
#pragma once

#include <QString>

#include <span>

namespace MainWindowPictures {

inline const QString kWindow = QStringLiteral("Form1");

struct Picture {
    const char *key;
    const char *file; // in the skin's picture folder when the skin names none
    const char *image;
};

// In the order a skin reads them.
std::span<const Picture> all();
// Skins\<skin>\<file>, the value the key has when the skin file lacks it.
QString defaultPath(const Picture &picture, const QString &skinName);

} // namespace MainWindowPictures
