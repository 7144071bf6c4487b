// Phones store video as the sensor saw it and write into the file how to show it upright: a
// display matrix that turns the picture by quarter turns, or mirrors it.
#pragma once

#include <cstdint>

namespace DisplayMatrix {

// The orientation the 3×3 display matrix asks for, numbered as EXIF numbers orientations (1
// as stored, 6 a quarter turn clockwise, 2 mirrored…; ExifOrientation::upright applies it).
// The matrix is FFmpeg's: nine values in rows, the 2×2 part in 16.16 fixed point. A turn by
// another angle is taken to the nearest quarter; no matrix, or one that flattens the picture
// to a line, gives 1.
int orientation(const int32_t *matrix);

} // namespace DisplayMatrix
