#include "video/DisplayMatrix.h"

#include <cmath>
#include <numbers>

namespace DisplayMatrix {

int orientation(const int32_t *matrix)
{
    if (!matrix)
        return 1;
    // The picture's pixel (p, q) is shown at (a p + c q, b p + d q), with y pointing down.
    const double a = matrix[0], b = matrix[1], c = matrix[3], d = matrix[4];
    const double determinant = a * d - b * c;
    if (determinant == 0)
        return 1;
    // A mirror turns the matrix's orientation over; undone (by negating the first column),
    // what is left is a turn, clockwise on the screen by the angle of the first column.
    const bool mirrored = determinant < 0;
    const double degrees = std::atan2(mirrored ? -b : b, mirrored ? -a : a) * 180 / std::numbers::pi;
    const int turns = (int(std::lround(degrees / 90)) % 4 + 4) % 4;
    // EXIF's numbers for zero to three clockwise quarter turns, after a left-right mirror or not.
    constexpr int kOrientations[2][4] = {{1, 6, 3, 8}, {2, 7, 4, 5}};
    return kOrientations[mirrored][turns];
}

} // namespace DisplayMatrix
