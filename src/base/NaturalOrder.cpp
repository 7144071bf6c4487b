#include "base/NaturalOrder.h"

namespace {

bool isDigit(QChar ch)
{
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
}

int sign(qsizetype value)
{
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

// Compares the digit runs starting at a[i] and b[j] by value and moves both indices past
// them. `zeros` takes the first difference in leading zeros, for names otherwise equal.
int compareNumbers(const QString &a, qsizetype &i, const QString &b, qsizetype &j, int &zeros)
{
    const auto skipZeros = [](const QString &text, qsizetype &at) {
        const qsizetype start = at;
        while (at < text.size() && text[at] == QLatin1Char('0'))
            ++at;
        return at - start;
    };
    const qsizetype zerosA = skipZeros(a, i);
    const qsizetype zerosB = skipZeros(b, j);
    if (zeros == 0)
        zeros = sign(zerosA - zerosB);
    qsizetype endA = i;
    while (endA < a.size() && isDigit(a[endA]))
        ++endA;
    qsizetype endB = j;
    while (endB < b.size() && isDigit(b[endB]))
        ++endB;
    // Without leading zeros, the longer number is the larger; of two as long, the first
    // differing digit decides.
    int result = sign((endA - i) - (endB - j));
    for (; result == 0 && i < endA; ++i, ++j)
        result = sign(a[i].unicode() - b[j].unicode());
    i = endA;
    j = endB;
    return result;
}

} // namespace

namespace NaturalOrder {

int compare(const QString &a, const QString &b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    int zeros = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            if (const int result = compareNumbers(a, i, b, j, zeros))
                return result;
            continue;
        }
        const char32_t x = a[i].toCaseFolded().unicode();
        const char32_t y = b[j].toCaseFolded().unicode();
        if (x != y)
            return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    if (const int rest = sign((a.size() - i) - (b.size() - j)))
        return rest;
    if (zeros != 0)
        return zeros;
    if (const int folded = a.compare(b, Qt::CaseInsensitive))
        return sign(folded);
    return sign(a.compare(b, Qt::CaseSensitive));
}

} // namespace NaturalOrder
