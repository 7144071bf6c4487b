#include "base/Arithmetic.h"

#include <gtest/gtest.h>

TEST(Arithmetic, NearestTakesHalvesToTheEvenNeighbour)
{
    const struct {
        std::int64_t num, den;
        int expected;
    } cases[] = {{5, 2, 2},     {7, 2, 4},         {3, 2, 2},  {1, 2, 0}, {-5, 2, -2},
                 {202, 1, 202}, {20200, 100, 202}, {10, 3, 3}, {20, 3, 7}};
    for (const auto &c : cases)
        EXPECT_EQ(nearestQuotient(c.num, c.den), c.expected) << c.num << "/" << c.den;
}

TEST(Arithmetic, MulDivTakesHalvesAwayFromZero)
{
    const struct {
        std::int64_t a, b, c;
        int expected;
    } cases[] = {{1, 1, 2, 1}, {3, 1, 2, 2}, {200, 10, 20, 100}, {255, 0, 20, 0}, {-1, 1, 2, -1}, {7, 3, 7, 3}};
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(mulDiv(cases[i].a, cases[i].b, cases[i].c), cases[i].expected) << i;
}
