// Paths whose components are matched without regard to letter case, as the files the program
// ships and the files users add may spell a folder or file name in any case. One object keeps
// the listing of every folder it has looked in, so resolving many names in the same folders
// (the pictures of a skin) lists each folder once; use one only while the folders stay as
// they are.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class CaseInsensitivePaths {
public:
    // base + relative, where every component of relative that does not exist with its exact
    // name is matched without regard to letter case; the exact path when nothing matches.
    QString resolve(const QString &base, const QString &relative);

private:
    // The entries of `folder`, sorted by name ignoring case; read at the first call.
    const QStringList &entries(const QString &folder);

    QHash<QString, QStringList> m_listings;
};
