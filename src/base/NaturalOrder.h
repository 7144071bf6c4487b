// The order people expect of names with numbers in them: "Note9" before "Note20 Ultra",
// "X100" after "X20". Lists the user reads (the phone catalogue) are sorted by it.
#pragma once

#include <QString>

namespace NaturalOrder {

// Negative, zero or positive as `a` comes before, with or after `b`. Runs of the digits 0-9
// compare by their value, everything else character by character without regard to letter
// case. Names equal that way (for example "x7" and "X07") still differ: the fewer leading
// zeros and then the plain case-insensitive and exact comparisons decide, so only equal
// names compare equal.
int compare(const QString &a, const QString &b);

inline bool less(const QString &a, const QString &b)
{
    return compare(a, b) < 0;
}

} // namespace NaturalOrder
