#include "catalogue/ModelSize.h"
#include "base/Error.h"

#include <gtest/gtest.h>

namespace {

TEST(ModelSizeTest, WidthIsTakenBeforeTheHeightIsRead)
{
    const int none = -999;
    const struct {
        const char *value;
        int width, height;
        const char *error;
    } cases[] = {
        {"176-208", 176, 208, ""},
        {"2000-50", 2000, 50, ""}, // the size field brings 2000 to its bound, not the catalogue
        {"1--5", 1, -5, ""},
        {"+8-08", 8, 8, ""},
        {"", none, none, ""},
        {"abc", none, none, "'' is not a valid integer value"}, // no "-": the width part is empty
        {"128", none, none, "'' is not a valid integer value"},
        {"x-5", none, none, "'x' is not a valid integer value"},
        {"0x10-5", none, none, "'0x10' is not a valid integer value"},
        {"5 -6", none, none, "'5 ' is not a valid integer value"},
        {"99999999999-1", none, none, "'99999999999' is not a valid integer value"},
        {"128-x", 128, none, "'x' is not a valid integer value"},
        {"128-", 128, none, "'' is not a valid integer value"},
        {"128-96-3", 128, none, "'96-3' is not a valid integer value"},
        {"2147483647-1", 2147483647, 1, ""},
    };
    for (const auto &c : cases) {
        const ModelSize size = parseModelSize(QString::fromUtf8(c.value));
        EXPECT_EQ(size.width.value_or(none), c.width) << c.value;
        EXPECT_EQ(size.height.value_or(none), c.height) << c.value;
        EXPECT_EQ(size.error, QString::fromUtf8(c.error)) << c.value;
    }
}

TEST(ModelSizeTest, RaisesTheBadNumberErrorOnlyWhenAPartFailed)
{
    EXPECT_NO_THROW(parseModelSize("176-208").raiseError());
    EXPECT_NO_THROW(parseModelSize("").raiseError());
    try {
        parseModelSize("128-x").raiseError();
        ADD_FAILURE() << "no error";
    } catch (const AppError &error) {
        EXPECT_EQ(error.message(), "'x' is not a valid integer value");
    }
    EXPECT_EQ(formatModelSize(128, 96), "128-96");
}

} // namespace
