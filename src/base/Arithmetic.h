// The two roundings every pixel computation of the program uses.
#pragma once

#include <cmath>
#include <cstdint>

// A quotient of exactly formed integer products, to the nearest integer, a half going to
// the even neighbour.
inline int nearest(double value) { return static_cast<int>(std::nearbyint(value)); }

inline int nearestQuotient(std::int64_t numerator, std::int64_t denominator)
{
    return nearest(static_cast<double>(numerator) / static_cast<double>(denominator));
}

// a * b / c with an exact intermediate, to the nearest integer, a half going away from zero.
inline int mulDiv(std::int64_t a, std::int64_t b, std::int64_t c)
{
    const std::int64_t product = a * b;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t p = product < 0 ? -product : product;
    const std::int64_t d = c < 0 ? -c : c;
    const std::int64_t q = (p + d / 2) / d;
    return static_cast<int>(negative ? -q : q);
}
