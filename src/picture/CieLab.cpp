/*
 * Converts L*a*b* colours to 8-bit sRGB. The constructor turns the white point's chromaticity into
 * XYZ and builds one matrix from XYZ under that white to linear sRGB, with Bradford adaptation
 * onto D65 folded in. toSrgb then undoes the Lab curve, applies that matrix and encodes each
 * channel with the sRGB curve.
 */
#include "picture/CieLab.h"

#include <algorithm>
#include <cmath>

namespace {

using Matrix = double[3][3];

// The Bradford cone response.
constexpr Matrix kBradford = {{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}};
constexpr Matrix kBradfordInverse = {
    {0.9869929, -0.1470543, 0.1599627}, {0.4323053, 0.5183603, 0.0492912}, {-0.0085287, 0.0400428, 0.9684867}};
// XYZ under D65 -> linear sRGB.
constexpr Matrix kXyzToSrgb = {
    {3.2404542, -1.5371385, -0.4985314}, {-0.9692660, 1.8760108, 0.0415560}, {0.0556434, -0.2040259, 1.0572252}};
constexpr double kD65[3] = {0.95047, 1.0, 1.08883};

// Matrices act on column vectors from the right, so the right operand is the step applied to a
// colour first.
void multiply(const Matrix &left, const Matrix &right, Matrix &product)
{
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            product[row][column] =
                left[row][0] * right[0][column] + left[row][1] * right[1][column] + left[row][2] * right[2][column];
}

// Inverse Lab curve: the cube above 6/29 and the straight segment below. L* 100 gives 1; L* 0
// gives 4/29 here, which gives 0.
double labInverse(double t)
{
    constexpr double kDelta = 6.0 / 29.0;
    return t > kDelta ? t * t * t : 3 * kDelta * kDelta * (t - 4.0 / 29.0);
}

// Out-of-gamut values are clamped before the sRGB curve; linear 0.5 encodes to 0.7354, which gives
// 187.5 and rounds to 188.
int srgbByte(double linear)
{
    linear = std::clamp(linear, 0.0, 1.0);
    const double encoded = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    return int(std::lround(encoded * 255));
}

} // namespace

// White at Y = 1: X = x/y and Z = (1 − x − y)/y. For D50 that is about (0.9643, 1, 0.8251).
CieLab::CieLab(double whiteX, double whiteY) : m_white{whiteX / whiteY, 1.0, (1 - whiteX - whiteY) / whiteY}
{
    // Bradford: scale the cone responses of the file's white onto D65's.
    double source[3], target[3];
    for (int i = 0; i < 3; ++i) {
        source[i] = kBradford[i][0] * m_white[0] + kBradford[i][1] * m_white[1] + kBradford[i][2] * m_white[2];
        target[i] = kBradford[i][0] * kD65[0] + kBradford[i][1] * kD65[1] + kBradford[i][2] * kD65[2];
    }
    Matrix scaled;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            scaled[row][column] = target[row] / source[row] * kBradford[row][column];
    // The result is inverse Bradford × diag(target/source) × Bradford, with the sRGB matrix then
    // multiplied on the left.
    Matrix adaptation;
    multiply(kBradfordInverse, scaled, adaptation);
    multiply(kXyzToSrgb, adaptation, m_toSrgb);
}

QRgb CieLab::toSrgb(double lightness, double a, double b) const
{
    // At L* 100 with a* = b* = 0 every factor is 1, so XYZ is the file's white, which the adapted
    // matrix maps to 255 in each channel.
    const double fy = (lightness + 16) / 116;
    const double xyz[3] = {m_white[0] * labInverse(fy + a / 500), m_white[1] * labInverse(fy),
                           m_white[2] * labInverse(fy - b / 200)};
    int rgb[3];
    for (int i = 0; i < 3; ++i)
        rgb[i] = srgbByte(m_toSrgb[i][0] * xyz[0] + m_toSrgb[i][1] * xyz[1] + m_toSrgb[i][2] * xyz[2]);
    return qRgb(rgb[0], rgb[1], rgb[2]);
}
