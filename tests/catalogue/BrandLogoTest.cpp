#include "catalogue/BrandLogo.h"

#include <gtest/gtest.h>

namespace {

TEST(BrandLogoTest, ChoosesTheFirstManufacturerNamedByTheLogoInAnyAsciiCase)
{
    const QStringList makers = {"LG", "NOKIA", "SonyEricsson", "SONYERICSSON2", "Samsung"};
    const struct {
        const char *logo;
        int row;
    } cases[] = {
        {"imsonyericsson", 2}, {"imLG", 0}, {"imSAMSUNG", 4}, {"imNOKIA", 1}, {"imMAXON", -1}, {"im", -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BrandLogo::choice(c.logo, makers), c.row) << c.logo;
    // Only ASCII letters are folded.
    EXPECT_EQ(BrandLogo::choice("imnokia", {"NOKİA", "nokia"}), 1);
    EXPECT_EQ(BrandLogo::choice("imÉricsson", {"éricsson"}), -1);
    EXPECT_EQ(BrandLogo::choice("imNOKIA", {}), -1);
}

} // namespace
