#include "skins/SkinColor.h"

namespace {

struct SystemColour {
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The system colours by their numbers, each with the palette role that plays its part on this
// desktop. Number 25 is unused.
const SystemColour kSystemColours[] = {
    {0, QPalette::Active, QPalette::Button},             // scroll bar
    {1, QPalette::Active, QPalette::Dark},               // desktop background
    {2, QPalette::Active, QPalette::Highlight},          // active caption
    {3, QPalette::Active, QPalette::Mid},                // inactive caption
    {4, QPalette::Active, QPalette::Window},             // menu
    {5, QPalette::Active, QPalette::Window},             // window
    {6, QPalette::Active, QPalette::Shadow},             // window frame
    {7, QPalette::Active, QPalette::WindowText},         // menu text
    {8, QPalette::Active, QPalette::WindowText},         // window text
    {9, QPalette::Active, QPalette::HighlightedText},    // caption text
    {10, QPalette::Active, QPalette::Midlight},          // active border
    {11, QPalette::Active, QPalette::Midlight},          // inactive border
    {12, QPalette::Active, QPalette::Dark},              // application workspace
    {13, QPalette::Active, QPalette::Highlight},         // highlight
    {14, QPalette::Active, QPalette::HighlightedText},   // highlighted text
    {15, QPalette::Active, QPalette::Button},            // button face
    {16, QPalette::Active, QPalette::Dark},              // button shadow
    {17, QPalette::Disabled, QPalette::WindowText},      // grey text
    {18, QPalette::Active, QPalette::ButtonText},        // button text
    {19, QPalette::Inactive, QPalette::HighlightedText}, // inactive caption text
    {20, QPalette::Active, QPalette::Light},             // button highlight
    {21, QPalette::Active, QPalette::Shadow},            // 3D dark shadow
    {22, QPalette::Active, QPalette::Midlight},          // 3D light
    {23, QPalette::Active, QPalette::ToolTipText},       // info text
    {24, QPalette::Active, QPalette::ToolTipBase},       // info background
    {26, QPalette::Active, QPalette::Link},              // hot light
    {27, QPalette::Active, QPalette::Highlight},         // gradient active caption
    {28, QPalette::Active, QPalette::Mid},               // gradient inactive caption
    {29, QPalette::Active, QPalette::Highlight},         // menu highlight
    {30, QPalette::Active, QPalette::Window},            // menu bar
};

const int kWindowIndex = 5;
const int kWindowTextIndex = 8;
const int kButtonFaceIndex = 15;
const int kButtonTextIndex = 18;

int systemNumber(int index)
{
    return int(0xff000000u | unsigned(index));
}

} // namespace

namespace SkinColor {

std::optional<QColor> fromNumber(int number, const QPalette &desktop)
{
    if (number >= 0)
        return QColor(number & 0xff, (number >> 8) & 0xff, (number >> 16) & 0xff);
    const int index = number & 0xff;
    for (const SystemColour &colour : kSystemColours) {
        if (colour.index == index)
            return desktop.color(colour.group, colour.role);
    }
    return std::nullopt;
}

int numberOf(const QColor &color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

int systemNumberOf(QPalette::ColorRole role)
{
    switch (role) {
    case QPalette::WindowText:
        return systemNumber(kWindowTextIndex);
    case QPalette::Button:
        return systemNumber(kButtonFaceIndex);
    case QPalette::ButtonText:
        return systemNumber(kButtonTextIndex);
    default:
        return systemNumber(kWindowIndex);
    }
}

} // namespace SkinColor
