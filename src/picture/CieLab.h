// CIE L*a*b* colours as TIFF files store them, shown in sRGB. A Lab colour is relative to a
// white point: the file's, D50 when it names none (as Lab files from photo editors are). The
// white is adapted to sRGB's D65 by the Bradford transform, so that the file's white shows white.
#pragma once

#include <QRgb>

class CieLab {
public:
    // The white point's chromaticity (x, y); D50 is (0.3457, 0.3585).
    CieLab(double whiteX, double whiteY);
    static CieLab d50() { return CieLab(0.3457, 0.3585); }

    // L* from 0 to 100, a* and b* about -128 to 127; colours outside sRGB are clipped.
    QRgb toSrgb(double lightness, double a, double b) const;

private:
    double m_white[3];     // XYZ of the white point, Y = 1
    double m_toSrgb[3][3]; // XYZ relative to that white -> linear sRGB
};
