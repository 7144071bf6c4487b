#include "skins/DesignedLook.h"

#include "skins/ControlLook.h"
#include "skins/SkinKeys.h"
#include "widgets/ComponentRegistry.h"
#include "widgets/ImageControl.h"

DesignedLook::DesignedLook(const ComponentRegistry &window) : m_window(window.window())
{
    for (const Component &component : window.components()) {
        auto *control = qobject_cast<QWidget *>(component.object());
        if (!control || !SkinKeys::hasBounds(component.kind()))
            continue;
        const auto *image = qobject_cast<const ImageControl *>(control);
        m_controls.push_back({control, control->geometry(), control->palette(), control->autoFillBackground(),
                              control->font(), ControlLook::transparent(control), image ? image->picture() : QImage(),
                              image != nullptr});
    }
}

bool DesignedLook::isOf(const ComponentRegistry &window) const
{
    return m_window && m_window == window.window();
}

void DesignedLook::restore() const
{
    for (const Control &control : m_controls) {
        if (!control.widget)
            continue;
        control.widget->setGeometry(control.geometry);
        control.widget->setPalette(control.palette);
        control.widget->setAutoFillBackground(control.fillsBackground);
        control.widget->setFont(control.font);
        if (control.isImage) {
            ControlLook::setTransparent(control.widget, control.transparent);
            ControlLook::setPicture(control.widget, control.picture);
        }
    }
}
