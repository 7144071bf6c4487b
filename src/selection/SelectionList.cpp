#include "selection/SelectionList.h"

#include <algorithm>
#include <vector>

namespace SelectionList {

QString pathIn(const QString &folder, const QString &fileName)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + fileName : folder + QLatin1Char('/') + fileName;
}

QStringList merged(const QStringList &entries, const QStringList &added)
{
    QStringList all = entries + added;
    // Letter case decides only between entries equal without it, so the order is total and
    // exact duplicates end up side by side.
    std::sort(all.begin(), all.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

QStringList withoutRows(const QStringList &entries, const QList<int> &rows)
{
    std::vector<bool> removed(entries.size(), false);
    for (const int row : rows) {
        if (row >= 0 && row < entries.size())
            removed[row] = true;
    }
    QStringList kept;
    for (qsizetype row = 0; row < entries.size(); ++row) {
        if (!removed[row])
            kept << entries[row];
    }
    return kept;
}

} // namespace SelectionList
