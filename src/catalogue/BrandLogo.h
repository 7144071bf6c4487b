// The brand logos of the catalogue page: each chooses the manufacturer its control name names.
#pragma once

#include <QString>
#include <QStringList>

namespace BrandLogo {
// The twelve logo control names, in the page's order.
const QStringList &names();

// Row in manufacturers of the one a logo chooses: the first entry equal to the logo's control
// name from its third character on, ASCII letters compared without regard to case; -1 if none.
int choice(const QString &logoName, const QStringList &manufacturers);
} // namespace BrandLogo
