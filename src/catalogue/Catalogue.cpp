#include "catalogue/Catalogue.h"

#include "base/Error.h"
#include "base/NaturalOrder.h"
#include "base/ProgramPaths.h"
#include "base/Reasons.h"
#include "catalogue/CatalogueNames.h"

#include <algorithm>

namespace {

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QStringList sortedNaturally(QStringList names)
{
    std::sort(names.begin(), names.end(), NaturalOrder::less);
    return names;
}

// The entry of `names` that `name` denotes, in its own spelling; empty when there is none.
QString entryNamed(const QStringList &names, const QString &name)
{
    for (const QString &entry : names) {
        if (sameName(entry, name))
            return entry;
    }
    return QString();
}

} // namespace

Catalogue::Catalogue(const QString &path) : Catalogue(path, path)
{
}

Catalogue::Catalogue(const QString &shippedPath, const QString &userPath) : m_shipped(shippedPath), m_user(userPath)
{
}

const IniFile &Catalogue::reading() const
{
    // A catalogue of one file (no separate user's copy) reads it without asking whether it is there.
    if (m_user.fileName() == m_shipped.fileName() || m_user.exists())
        return m_user;
    return m_shipped;
}

IniFile &Catalogue::writing()
{
    ProgramPaths::copyBeforeFirstChange(m_shipped.fileName(), m_user.fileName());
    return m_user;
}

QStringList Catalogue::manufacturers() const
{
    return sortedNaturally(reading().sectionNames());
}

QStringList Catalogue::models(const QString &manufacturer) const
{
    return sortedNaturally(reading().keyNames(manufacturer));
}

QString Catalogue::firstChoice() const
{
    const QStringList names = manufacturers();
    for (const QString &name : names) {
        if (!reading().keyNames(name).isEmpty())
            return name;
    }
    return names.value(0);
}

ModelSize Catalogue::modelSize(const QString &manufacturer, const QString &model) const
{
    return parseModelSize(reading().readString(manufacturer, model, QString()));
}

QString Catalogue::addManufacturer(const QString &name)
{
    if (name.isEmpty())
        return QString();
    const QString added = CatalogueNames::manufacturer(name);
    // The file reads only the first section of a name: a second one would stay empty.
    const QString existing = entryNamed(reading().sectionNames(), added);
    if (!existing.isEmpty())
        throw AppError(Reasons::text("CatalogueHasFirm").arg(existing));
    writing().appendSection(added);
    return added;
}

void Catalogue::deleteManufacturer(const QString &name)
{
    writing().eraseSection(name);
}

QString Catalogue::renameManufacturer(const QString &oldName, const QString &newName)
{
    if (newName == oldName)
        return QString();
    const QString name = CatalogueNames::manufacturer(newName);
    if (name == oldName)
        return QString();
    // A name that differs only in letter case denotes the same section, and copying into it
    // before erasing it would lose every model; a section without models, having nothing to
    // copy, would vanish. So where no other section takes the models, the header is renamed
    // where it stands; only a rename onto another manufacturer copies and erases.
    if (sameName(name, oldName) || !reading().sectionExists(name)) {
        writing().renameSection(oldName, name);
        return name;
    }
    // All the models move in one write: the other manufacturer gets all of them or none.
    QList<std::pair<QString, QString>> models;
    for (const QString &model : reading().keyNames(oldName))
        models.append({model, reading().readString(oldName, model, QString())});
    writing().writeStrings(name, models);
    writing().eraseSection(oldName);
    return name;
}

QString Catalogue::addModel(const QString &manufacturer, const QString &name, int width, int height)
{
    if (name.isEmpty())
        return QString();
    const QString added = CatalogueNames::model(name);
    // Writing it again would throw away the size stored for it.
    const QString existing = entryNamed(reading().keyNames(manufacturer), added);
    if (!existing.isEmpty())
        throw AppError(Reasons::text("CatalogueHasModel").arg(existing, manufacturer));
    writing().writeString(manufacturer, added, formatModelSize(width, height));
    return added;
}

void Catalogue::deleteModel(const QString &manufacturer, const QString &model)
{
    writing().deleteKey(manufacturer, model);
}

QString Catalogue::renameModel(const QString &manufacturer, const QString &oldName, const QString &newName)
{
    if (newName == oldName)
        return QString();
    const QString name = CatalogueNames::model(newName);
    if (name == oldName)
        return QString();
    // As with manufacturers: a case-only rename would write the size onto the very key it
    // then deletes, so a rename onto no other model renames the key in place.
    if (sameName(name, oldName) || !reading().keyExists(manufacturer, name)) {
        writing().renameKey(manufacturer, oldName, name);
        return name;
    }
    writing().writeString(manufacturer, name, reading().readString(manufacturer, oldName, QString()));
    writing().deleteKey(manufacturer, oldName);
    return name;
}

void Catalogue::storeSize(const QString &manufacturer, const QString &model, int width, int height)
{
    writing().writeString(manufacturer, model, formatModelSize(width, height));
}
