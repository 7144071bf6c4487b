// The fitting page's choice without its widgets: the fitting mode, the part kept when a
// picture is cropped, and whether the option to show the crop dialog for every picture is
// offered. The eight mode pictures and the hidden anchor controls change it; the page shows it.
#pragma once

#include "convert/FitMode.h"

class FittingChoice {
public:
    // The mode pictures carry the tags 1 to 8: stretch, fit, the four corners (upper left,
    // upper right, lower left, lower right), the centre and a hand-picked part.
    static constexpr int FirstModeTag = 1;
    static constexpr int LastModeTag = 8;

    // A mode picture or its caption: the mode of its tag and, for a crop, its anchor; the
    // scaling modes keep the anchor as it was.
    void chooseModeTag(int tag);
    // The hidden anchor controls: a side of the vertical group (0 bottom cut, so top kept;
    // 1 top cut) or of the horizontal group (0 right cut, so left kept; 1 left cut)
    // completes a corner with the other group's first side; the centre and the hand-picked
    // part clear both groups.
    void chooseVerticalSide(int side);
    void chooseHorizontalSide(int side);
    void chooseCentre();
    void chooseHandPicked();

    FitMode mode() const { return m_mode; }
    CropAnchor anchor() const;
    // The tag whose caption shows as chosen.
    int chosenModeTag() const { return m_modeTag; }
    // -1 while the group has no side chosen.
    int verticalSide() const { return m_vertical; }
    int horizontalSide() const { return m_horizontal; }
    bool centreChosen() const { return m_centre; }
    bool handPickedChosen() const { return m_handPicked; }
    // Only cropping to a hand-picked part offers to show the crop dialog for every picture.
    bool offersCropDialog() const { return m_mode == FitMode::Crop && m_handPicked; }

private:
    // The program starts cropping, keeping the centre.
    FitMode m_mode = FitMode::Crop;
    int m_modeTag = 7;
    int m_vertical = -1;
    int m_horizontal = -1;
    bool m_centre = true;
    bool m_handPicked = false;
};
