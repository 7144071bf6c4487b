// What the skin fuzzer does with each input, shared with fuzz/check: arbitrary bytes as a skin
// file of the program folder's Skins/, applied to a window holding a component of every kind
// skin files address and the main window's picture controls (FuzzWindow.h), as choosing the
// skin in the menu does. The program folder holds one small picture, Skins/pictures/fon.bmp,
// so that a value naming it is loaded; any other value is resolved (and refused when it leads
// out of its folder) and skipped for want of a file.
#pragma once

#include "FuzzFile.h"
#include "FuzzWindow.h"
#include "base/Error.h"
#include "base/ProgramFolder.h"
#include "skins/ApplySkin.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace SkinExercise {

// The program folder in /dev/shm, which the program is pointed at while it lasts.
class SkinFolder {
public:
    SkinFolder() : m_folder(QStringLiteral("/dev/shm/quorvex-fuzz-skin-XXXXXX"))
    {
        QDir(m_folder.path()).mkpath(QStringLiteral("Skins/pictures"));
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        picture.save(m_folder.filePath(QStringLiteral("Skins/pictures/fon.bmp")));
        ProgramFolder::setPathForTesting(m_folder.path());
    }
    ~SkinFolder() { ProgramFolder::setPathForTesting(QString()); }
    SkinFolder(const SkinFolder &) = delete;
    SkinFolder &operator=(const SkinFolder &) = delete;

private:
    QTemporaryDir m_folder;
};

// The number of picture controls that show a picture afterwards.
inline int exercise(FuzzWindow &window, const uchar *data, qsizetype size)
{
    const FuzzFile file(data, size, QStringLiteral("ini"), ProgramFolder::path() + QStringLiteral("Skins"));
    try {
        applySkin(window.components(), QFileInfo(file.path()).completeBaseName());
    } catch (const AppError &) {
    }
    int pictures = 0;
    for (const Component &component : window.components().components()) {
        if (const auto *image = qobject_cast<const ImageControl *>(component.object()))
            pictures += image->picture().isNull() ? 0 : 1;
    }
    return pictures;
}

} // namespace SkinExercise
