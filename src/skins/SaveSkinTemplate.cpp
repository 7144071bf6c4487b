#include "skins/SaveSkinTemplate.h"

#include "base/IniFile.h"
#include "skins/ControlLook.h"
#include "skins/SkinKeys.h"
#include "widgets/ComponentRegistry.h"

#include <QWidget>

// The section is written in one go: a refused write leaves the file as it was.
void saveSkinTemplate(const ComponentRegistry &window, IniFile &skinFile)
{
    QList<std::pair<QString, QString>> keys;
    for (const Component &component : window.components()) {
        const auto *control = qobject_cast<const QWidget *>(component.object());
        if (!control || !SkinKeys::hasBounds(component.kind()))
            continue;
        const QString name = component.name();
        const auto add = [&](const char *property, const QString &value) {
            keys.append({SkinKeys::key(name, property), value});
        };
        add("Left", QString::number(control->x()));
        add("Top", QString::number(control->y()));
        add("Width", QString::number(control->width()));
        add("Height", QString::number(control->height()));
        if (SkinKeys::hasColor(component.kind()))
            add("Color", QString::number(ControlLook::color(control)));
        if (SkinKeys::hasFont(component.kind())) {
            add("FontSize", QString::number(ControlLook::fontSize(control)));
            add("FontName", ControlLook::fontName(control));
            add("FontColor", QString::number(ControlLook::fontColor(control)));
        }
        if (SkinKeys::isImage(component.kind()))
            add("Transparent", ControlLook::transparent(control) ? QStringLiteral("1") : QStringLiteral("0"));
    }
    skinFile.writeStrings(window.windowName(), keys);
}

void saveSkinTemplates(const std::vector<ComponentRegistry *> &windows, IniFile &skinFile)
{
    for (const ComponentRegistry *window : windows)
        saveSkinTemplate(*window, skinFile);
}
