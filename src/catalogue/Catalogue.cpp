#include "catalogue/Catalogue.h"

#include "catalogue/CatalogueNames.h"

#include <algorithm>

namespace {

const QString kNewModelSize = QStringLiteral("1-1");

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QStringList sortedIgnoringCase(QStringList names)
{
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

} // namespace

Catalogue::Catalogue(QString path) : m_ini(std::move(path))
{
}

QStringList Catalogue::manufacturers() const
{
    return sortedIgnoringCase(m_ini.sectionNames());
}

QStringList Catalogue::models(const QString &manufacturer) const
{
    return sortedIgnoringCase(m_ini.keyNames(manufacturer));
}

ModelSize Catalogue::modelSize(const QString &manufacturer, const QString &model) const
{
    return parseModelSize(m_ini.readString(manufacturer, model, QString()));
}

bool Catalogue::addManufacturer(const QString &name)
{
    if (name.isEmpty())
        return false;
    // The leading CR ends a last line that has no line ending of its own.
    m_ini.appendRaw("\r[" + CatalogueNames::manufacturer(name).toUtf8() + "]\r\n");
    return true;
}

void Catalogue::deleteManufacturer(const QString &name)
{
    m_ini.eraseSection(name);
}

bool Catalogue::renameManufacturer(const QString &oldName, const QString &newName)
{
    if (newName == oldName)
        return false;
    const QString name = CatalogueNames::manufacturer(newName);
    if (name == oldName)
        return false;
    // A name that differs only in letter case denotes the same section, and copying into it
    // before erasing it would lose every model; a section without models, having nothing to
    // copy, would vanish. So where no other section takes the models, the header is renamed
    // where it stands; only a rename onto another manufacturer copies and erases.
    if (sameName(name, oldName) || !m_ini.sectionExists(name)) {
        m_ini.renameSection(oldName, name);
        return true;
    }
    for (const QString &model : m_ini.keyNames(oldName))
        m_ini.writeString(name, model, m_ini.readString(oldName, model, QString()));
    m_ini.eraseSection(oldName);
    return true;
}

bool Catalogue::addModel(const QString &manufacturer, const QString &name)
{
    if (name.isEmpty())
        return false;
    m_ini.writeString(manufacturer, CatalogueNames::model(name), kNewModelSize);
    return true;
}

void Catalogue::deleteModel(const QString &manufacturer, const QString &model)
{
    m_ini.deleteKey(manufacturer, model);
}

bool Catalogue::renameModel(const QString &manufacturer, const QString &oldName, const QString &newName)
{
    if (newName == oldName)
        return false;
    const QString name = CatalogueNames::model(newName);
    if (name == oldName)
        return false;
    // As with manufacturers: a case-only rename would write the size onto the very key it
    // then deletes, so a rename onto no other model renames the key in place.
    if (sameName(name, oldName) || !m_ini.keyExists(manufacturer, name)) {
        m_ini.renameKey(manufacturer, oldName, name);
        return true;
    }
    m_ini.writeString(manufacturer, name, m_ini.readString(manufacturer, oldName, QString()));
    m_ini.deleteKey(manufacturer, oldName);
    return true;
}

void Catalogue::storeSize(const QString &manufacturer, const QString &model, int width, int height)
{
    m_ini.writeString(manufacturer, model, formatModelSize(width, height));
}
