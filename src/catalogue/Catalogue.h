// The phone model catalogue model.ini: manufacturers as sections, their models as keys, each
// model's screen size as "W-H". Nothing is cached; every call reads or writes the file.
#pragma once

#include "base/IniFile.h"
#include "catalogue/ModelSize.h"

#include <QString>
#include <QStringList>

// The commands that add or rename return the new entry's name (the page chooses the entry of
// that name, in any letter case), or an empty text when the command ended without a change. Names the file
// cannot hold, and an added name that is in the catalogue already, raise AppError (see
// CatalogueNames) and leave the file as it was.
class Catalogue {
public:
    explicit Catalogue(const QString &path);
    // A catalogue read from `shippedPath` until its first change, which writes a copy to
    // `userPath` and changes that; the copy is read from then on. The shipped file is never
    // written.
    Catalogue(const QString &shippedPath, const QString &userPath);

    // Both in natural order ("Note9" before "Note20 Ultra", letter case aside); a name present
    // twice is listed once.
    QStringList manufacturers() const;
    QStringList models(const QString &manufacturer) const;
    // The manufacturer chosen when none is named: the first one that has models, so that a
    // size comes with the choice, or else the first one; empty for an empty catalogue.
    QString firstChoice() const;
    // The stored size of a model; nothing (and no error) when the model has no value.
    ModelSize modelSize(const QString &manufacturer, const QString &model) const;

    // An empty name ends the command. Otherwise a new section is appended at the very end of
    // the file, in the file's own line ends; raises "File not found" when the file does not
    // exist.
    QString addManufacturer(const QString &name);
    void deleteManufacturer(const QString &name);
    // A name equal to the old one ends the command. Renaming onto another manufacturer moves
    // the models into its section, the moved sizes replacing its own.
    QString renameManufacturer(const QString &oldName, const QString &newName);

    // An empty name ends the command; a new model gets the size given (the page gives the one
    // its size fields hold).
    QString addModel(const QString &manufacturer, const QString &name, int width, int height);
    void deleteModel(const QString &manufacturer, const QString &model);
    // A name equal to the old one ends the command; renaming onto another model of the same
    // manufacturer replaces that model's size with the moved one.
    QString renameModel(const QString &manufacturer, const QString &oldName, const QString &newName);
    void storeSize(const QString &manufacturer, const QString &model, int width, int height);

private:
    const IniFile &reading() const;
    IniFile &writing();

    IniFile m_shipped;
    IniFile m_user;
};
