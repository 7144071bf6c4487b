#include "skins/MainWindowPictures.h"

namespace MainWindowPictures {

namespace {
const Picture kPictures[] = {
    {"ImageFon", "fon.bmp", "imFon"},
    {"ImageActive", "active.bmp", "imActive"},
    {"ImagePassive", "passive.bmp", "imPassive"},
    {"Button", "button.bmp", "imExit"},
    {"Minimize", "minimize.bmp", "imMinimize"},
    {"Close", "close.bmp", "imClose"},
    {"Help", "Help.bmp", "imHelp"},
    {"Prop", "prop.bmp", "imProp"},
    {"Top", "top.bmp", "imTop"},
};
} // namespace

std::span<const Picture> all()
{
    return kPictures;
}

QString defaultPath(const Picture &picture, const QString &skinName)
{
    return QStringLiteral("Skins\\") + skinName + QLatin1Char('\\') + QLatin1String(picture.file);
}

} // namespace MainWindowPictures
