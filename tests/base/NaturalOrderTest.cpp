// Names with numbers sort by the numbers' values; letter case alone never decides unless the
// names are otherwise the same.
#include "base/NaturalOrder.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Each pair in the order expected: `first` strictly before `second`.
TEST(NaturalOrder, NumbersCompareByValue)
{
    const struct {
        const char *first;
        const char *second;
    } cases[] = {
        {"Note9", "Note20 Ultra"},
        {"X20", "X100"},
        {"Mi 8", "Mi 10"},
        {"Redmi Note 9", "Redmi Note 10 Pro"},
        {"Galaxy S24", "Galaxy S24 Ultra"}, // a name before its longer forms
        {"iPhone 15 Pro", "iPhone 15 Pro Max"},
        {"6600", "N-Gage"}, // digits before letters
        {"A1", "AB"},
        {"Mi 8", "Mi8"},      // a blank before a digit
        {"alcatel", "Empty"}, // letter case ignored...
        {"Empty", "NOKIA"},
        {"nokia 2", "NOKIA 10"},
        {"X7", "x7"},                                                  // ...unless the names differ in nothing else
        {"7", "07"},                                                   // the same value: fewer leading zeros first
        {"a7b01", "A07b1"},                                            // the first number that differs in zeros decides
        {"Model 99999999999999999999", "Model 100000000000000000000"}, // longer than any integer
        {"Model 9", "Model 9a"},
        {"Ёж 2", "Ёж 10"},
    };
    for (const auto &pair : cases) {
        const QString first = QString::fromUtf8(pair.first);
        const QString second = QString::fromUtf8(pair.second);
        SCOPED_TRACE(std::string(pair.first) + " / " + pair.second);
        EXPECT_LT(NaturalOrder::compare(first, second), 0);
        EXPECT_GT(NaturalOrder::compare(second, first), 0);
        EXPECT_EQ(NaturalOrder::compare(first, first), 0);
    }
}

TEST(NaturalOrder, SortsACatalogueListAsPeopleReadIt)
{
    QStringList models = {"Note20 Ultra", "Note9", "note10", "Note 8", "Note20", "Note100", "Note010", "", "Note9 Pro"};
    std::sort(models.begin(), models.end(), NaturalOrder::less);
    EXPECT_EQ(models, QStringList({"", "Note 8", "Note9", "Note9 Pro", "note10", "Note010", "Note20", "Note20 Ultra",
                                   "Note100"}));
}

} // namespace
