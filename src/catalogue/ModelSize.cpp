/*
 * Reads and writes the "W-H" size text. A strict decimal reader fills the width and then the
 * height. A failed part leaves its message in the result, and raiseError throws it once the caller
 * has used whatever did parse.
 */
#include "catalogue/ModelSize.h"

#include "base/Error.h"
#include "base/Reasons.h"

#include <climits>

namespace {

// An optional sign and ASCII digits that fit an int; no blanks, no hexadecimal.
std::optional<int> decimalInteger(const QString &text)
{
    qsizetype i = 0;
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative || text.startsWith(QLatin1Char('+')))
        i = 1;
    if (i == text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
        value = value * 10 + (ch - u'0');
        // Stopping as soon as the magnitude passes INT_MAX + 1 keeps the qint64 from overflowing
        // on long digit runs, yet still lets "-2147483648" through; "2147483648" then fails the
        // check below.
        if (value > qint64(INT_MAX) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

QString badNumber(const QString &text)
{
    return Reasons::text("ReasonNotInteger").arg(text);
}

} // namespace

void ModelSize::raiseError() const
{
    if (!error.isEmpty())
        throw AppError(error);
}

ModelSize parseModelSize(const QString &value)
{
    ModelSize size;
    if (value.isEmpty())
        return size;
    // Without a "-" the width part is empty, so nothing is taken.
    const qsizetype dash = value.indexOf(QLatin1Char('-'));
    // Only the first "-" splits the text. "176-208" gives 176 and 208. "-5-10" gets an empty width
    // and fails, and "176-20-8" fails on the height "20-8".
    const QString widthText = dash < 0 ? QString() : value.left(dash);
    const QString heightText = value.mid(dash + 1);
    size.width = decimalInteger(widthText);
    if (!size.width) {
        size.error = badNumber(widthText);
        return size;
    }
    size.height = decimalInteger(heightText);
    if (!size.height)
        size.error = badNumber(heightText);
    return size;
}

QString formatModelSize(int width, int height)
{
    return QStringLiteral("%1-%2").arg(width).arg(height);
}
