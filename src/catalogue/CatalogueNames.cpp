#include "catalogue/CatalogueNames.h"

#include "base/Error.h"
#include "base/Reasons.h"

namespace {

// Blanks around a section or key name are dropped when the file is read, so they are
// dropped here too: otherwise " N70" would not find the line that "N70" wrote. The keys
// name the refusals in the words for a manufacturer or a model.
QString commonCheck(const QString &entered, const char *emptyKey, const char *linesKey)
{
    const QString name = entered.trimmed();
    if (name.isEmpty())
        throw AppError(Reasons::text(emptyKey));
    if (name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r')))
        throw AppError(Reasons::text(linesKey).arg(name.simplified()));
    return name;
}

} // namespace

namespace CatalogueNames {

QString manufacturer(const QString &entered)
{
    const QString name = commonCheck(entered, "CatalogueFirmEmpty", "CatalogueFirmLines");
    // The header "[a]b]" reads back as "a".
    if (name.contains(QLatin1Char(']')))
        throw AppError(Reasons::text("CatalogueFirmBracket").arg(name));
    return name;
}

QString model(const QString &entered)
{
    const QString name = commonCheck(entered, "CatalogueModelEmpty", "CatalogueModelLines");
    // "a=b=1-1" is the model "a" with the value "b=1-1".
    if (name.contains(QLatin1Char('=')))
        throw AppError(Reasons::text("CatalogueModelEquals").arg(name));
    // A line that starts with "[" begins a new manufacturer's section.
    if (name.startsWith(QLatin1Char('[')))
        throw AppError(Reasons::text("CatalogueModelBracket").arg(name));
    return name;
}

} // namespace CatalogueNames
