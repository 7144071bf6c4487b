/*
 * Lists the page's logo control names and maps a logo to a manufacturer row. It compares the name
 * after the logo's two-character prefix with each manufacturer, folding only ASCII case.
 */
#include "catalogue/BrandLogo.h"

namespace {

// Only A-Z and a-z are folded: other letters must match exactly.
bool equalIgnoringAsciiCase(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    // Adding 32 turns 'A' (65) into 'a' (97); letters outside A-Z, such as Cyrillic capitals, keep
    // their code and must match exactly.
    const auto fold = [](char16_t ch) { return ch >= u'A' && ch <= u'Z' ? char16_t(ch + 32) : ch; };
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (fold(a[i].unicode()) != fold(b[i].unicode()))
            return false;
    }
    return true;
}

} // namespace

namespace BrandLogo {

const QStringList &names()
{
    static const QStringList logos = {
        QStringLiteral("imALCATEL"),   QStringLiteral("imEricsson"),     QStringLiteral("imLG"),
        QStringLiteral("imMAXON"),     QStringLiteral("imMOTOROLA"),     QStringLiteral("imNOKIA"),
        QStringLiteral("imPANASONIC"), QStringLiteral("imPHILIPS"),      QStringLiteral("imSAMSUNG"),
        QStringLiteral("imSIEMENS"),   QStringLiteral("imsonyericsson"), QStringLiteral("imvkmobile"),
    };
    return logos;
}

int choice(const QString &logoName, const QStringList &manufacturers)
{
    // "imNOKIA" becomes "NOKIA", which matches a row "Nokia"; if the list holds that name twice,
    // the first row wins.
    const QString name = logoName.mid(2);
    for (qsizetype row = 0; row < manufacturers.size(); ++row) {
        if (equalIgnoringAsciiCase(manufacturers[row], name))
            return static_cast<int>(row);
    }
    return -1;
}

} // namespace BrandLogo
