#include "skins/ApplySkin.h"

#include "base/CaseInsensitivePaths.h"
#include "base/IniFile.h"
#include "base/ProgramPaths.h"
#include "picture/PictureLoader.h"
#include "skins/ControlLook.h"
#include "skins/MainWindowPictures.h"
#include "skins/SkinFile.h"
#include "skins/SkinKeys.h"
#include "skins/SkinPicturePath.h"
#include "widgets/ComponentRegistry.h"

#include <QFileInfo>
#include <QWidget>

#include <algorithm>

namespace {

class SkinReader {
public:
    SkinReader(const IniFile &file, const QString &section) : m_file(file), m_section(section) {}

    int integer(const QString &name, const char *property, int current) const
    {
        return m_file.readInteger(m_section, SkinKeys::key(name, property), current);
    }
    QString text(const QString &name, const char *property, const QString &current) const
    {
        return m_file.readString(m_section, SkinKeys::key(name, property), current);
    }
    QString value(const QString &key, const QString &current) const
    {
        return m_file.readString(m_section, key, current);
    }

private:
    const IniFile &m_file;
    QString m_section;
};

// Qt keeps a control's edges as integers, which a position near the integers' end would
// overflow: positions are held within the largest size a control can have, far off any screen.
int position(int value)
{
    return std::clamp(value, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// Each bound is set on its own, in this order, as the file gives it: a width of 0 is 0 wide.
void applyBounds(const SkinReader &skin, const QString &name, QWidget *control)
{
    control->move(position(skin.integer(name, "Left", control->x())), control->y());
    control->move(control->x(), position(skin.integer(name, "Top", control->y())));
    control->resize(skin.integer(name, "Width", control->width()), control->height());
    control->resize(control->width(), skin.integer(name, "Height", control->height()));
}

void applyFont(const SkinReader &skin, const QString &name, QWidget *control)
{
    ControlLook::setFontSize(control, skin.integer(name, "FontSize", ControlLook::fontSize(control)));
    ControlLook::setFontName(control, skin.text(name, "FontName", ControlLook::fontName(control)));
    ControlLook::setFontColor(control, skin.integer(name, "FontColor", ControlLook::fontColor(control)));
}

// Where the pictures a skin names are looked for, found once for the whole window.
struct PictureFolders {
    explicit PictureFolders(const QString &skinName)
    {
        data = ProgramPaths::dataFolders();
        skin = SkinFile::pictureFolders(skinName, data, paths);
    }

    CaseInsensitivePaths paths;
    QStringList data; // the folders holding Skins/, for the main window's pictures
    QStringList skin; // the skin's own folders, for its image controls
};

// Loads the picture a key names, from the first of the folders (the user's first) that has it.
void loadPicture(QWidget *control, const QStringList &folders, CaseInsensitivePaths &paths, const QString &key,
                 const QString &value)
{
    if (value.isEmpty())
        return;
    for (const QString &folder : folders) {
        const QString path = SkinPicturePath::resolve(paths, folder, key, value);
        if (QFileInfo(path).isFile()) {
            ControlLook::setPicture(control, PictureLoader::load(path));
            return;
        }
    }
}

void applyImage(const SkinReader &skin, const QString &name, QWidget *control, PictureFolders &pictures)
{
    ControlLook::setTransparent(control, skin.integer(name, "Transparent", ControlLook::transparent(control)) != 0);
    const QString key = SkinKeys::key(name, "Path");
    loadPicture(control, pictures.skin, pictures.paths, key, skin.value(key, QString()));
}

} // namespace

void applySkin(ComponentRegistry &window, const QString &skinName)
{
    // One reading of the file serves the whole window.
    const IniFile file = SkinFile::open(skinName).snapshot();
    const SkinReader skin(file, window.windowName());
    PictureFolders pictures(skinName);
    for (const Component &component : window.components()) {
        auto *control = qobject_cast<QWidget *>(component.object());
        if (!control || !SkinKeys::hasBounds(component.kind()))
            continue;
        const QString name = component.name();
        applyBounds(skin, name, control);
        if (SkinKeys::hasColor(component.kind()))
            ControlLook::setColor(control, skin.integer(name, "Color", ControlLook::color(control)));
        if (SkinKeys::hasFont(component.kind()))
            applyFont(skin, name, control);
        if (SkinKeys::isImage(component.kind()))
            applyImage(skin, name, control, pictures);
    }
    // The main window's own pictures come after, so they replace what its images' paths loaded.
    if (window.windowName() != MainWindowPictures::kWindow)
        return;
    for (const MainWindowPictures::Picture &picture : MainWindowPictures::all()) {
        if (QWidget *control = window.get<QWidget>(QString::fromLatin1(picture.image)))
            loadPicture(
                control, pictures.data, pictures.paths, QString::fromLatin1(picture.key),
                skin.value(QString::fromLatin1(picture.key), MainWindowPictures::defaultPath(picture, skinName)));
    }
}
