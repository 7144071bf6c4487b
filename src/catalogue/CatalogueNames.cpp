#include "catalogue/CatalogueNames.h"

#include "base/Error.h"

namespace {

// Blanks around a section or key name are dropped when the file is read, so they are
// dropped here too: otherwise " N70" would not find the line that "N70" wrote.
QString commonCheck(const QString &entered, const QString &what)
{
    const QString name = entered.trimmed();
    if (name.isEmpty())
        throw AppError(QStringLiteral("The %1 name is empty.").arg(what));
    if (name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r')))
        throw AppError(QStringLiteral("The %1 name \"%2\" spans several lines; model.ini keeps one name per line.")
                           .arg(what, name.simplified()));
    return name;
}

} // namespace

namespace CatalogueNames {

QString manufacturer(const QString &entered)
{
    const QString name = commonCheck(entered, QStringLiteral("manufacturer"));
    // The header "[a]b]" reads back as "a".
    if (name.contains(QLatin1Char(']')))
        throw AppError(QStringLiteral("The manufacturer name \"%1\" contains \"]\", which ends a section name in "
                                      "model.ini.")
                           .arg(name));
    return name;
}

QString model(const QString &entered)
{
    const QString name = commonCheck(entered, QStringLiteral("model"));
    // "a=b=1-1" is the model "a" with the value "b=1-1".
    if (name.contains(QLatin1Char('=')))
        throw AppError(
            QStringLiteral("The model name \"%1\" contains \"=\", which separates a model from its size in model.ini.")
                .arg(name));
    // A line that starts with "[" begins a new manufacturer's section.
    if (name.startsWith(QLatin1Char('[')))
        throw AppError(QStringLiteral("The model name \"%1\" starts with \"[\", which begins a manufacturer's "
                                      "section in model.ini.")
                           .arg(name));
    return name;
}

} // namespace CatalogueNames
