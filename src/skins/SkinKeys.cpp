#include "skins/SkinKeys.h"

namespace SkinKeys {

bool hasBounds(ComponentKind kind)
{
    return kind != ComponentKind::MenuItem && kind != ComponentKind::NonVisual;
}

bool hasColor(ComponentKind kind)
{
    return kind == ComponentKind::Label || kind == ComponentKind::GroupBox;
}

bool hasFont(ComponentKind kind)
{
    return kind == ComponentKind::Label || kind == ComponentKind::TabSheet || kind == ComponentKind::GroupBox;
}

bool isImage(ComponentKind kind)
{
    return kind == ComponentKind::Image;
}

} // namespace SkinKeys
