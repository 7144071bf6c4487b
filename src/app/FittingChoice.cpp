/*
 * Maps the mode tags and the hidden anchor controls onto a fit mode and a crop anchor. The two
 * side groups, the centre flag and the hand-picked flag are kept so that at most one of a corner,
 * the centre or the hand-picked part is set, and anchor() reads them back.
 */
#include "app/FittingChoice.h"

void FittingChoice::chooseModeTag(int tag)
{
    if (tag < FirstModeTag || tag > LastModeTag)
        return;
    m_modeTag = tag;
    switch (tag) {
    case 1:
        m_mode = FitMode::Stretch;
        break;
    case 2:
        m_mode = FitMode::Fit;
        break;
    case 7:
        m_mode = FitMode::Crop;
        chooseCentre();
        break;
    case 8:
        m_mode = FitMode::Crop;
        chooseHandPicked();
        break;
    default: // the corners, 3 to 6
        m_mode = FitMode::Crop;
        // Tag 3 gives horizontal 0 and vertical 0 (upper left), 4 gives 1 and 0, 5 gives 0 and 1,
        // and 6 gives 1 and 1 (lower right). The horizontal call may first fill the vertical side
        // with 0; the vertical call then overwrites it.
        chooseHorizontalSide((tag - 3) % 2);
        chooseVerticalSide((tag - 3) / 2);
        break;
    }
}

void FittingChoice::chooseVerticalSide(int side)
{
    m_vertical = side;
    m_centre = false;
    m_handPicked = false;
    if (m_horizontal < 0)
        m_horizontal = 0;
}

void FittingChoice::chooseHorizontalSide(int side)
{
    m_horizontal = side;
    m_centre = false;
    m_handPicked = false;
    if (m_vertical < 0)
        chooseVerticalSide(0);
}

void FittingChoice::chooseCentre()
{
    m_vertical = -1;
    m_horizontal = -1;
    m_centre = true;
    m_handPicked = false;
}

void FittingChoice::chooseHandPicked()
{
    m_vertical = -1;
    m_horizontal = -1;
    m_centre = false;
    m_handPicked = true;
}

CropAnchor FittingChoice::anchor() const
{
    if (m_handPicked)
        return CropAnchor::HandPicked;
    // A corner needs both groups set; a single -1 falls back to the centre.
    if (m_centre || m_vertical < 0 || m_horizontal < 0)
        return CropAnchor::Centre;
    const bool right = m_horizontal == 1;
    if (m_vertical == 0)
        return right ? CropAnchor::TopRight : CropAnchor::TopLeft;
    return right ? CropAnchor::BottomRight : CropAnchor::BottomLeft;
}
