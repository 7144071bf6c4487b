// Page 2's catalogue: the manufacturer and model lists, the six small buttons that add,
// delete and rename them, the button that stores the typed size for the chosen model, and
// the twelve brand logos. The lists are refilled from model.ini after every change.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class Catalogue;
class ChoiceList;
class ComponentRegistry;
class MessageTable;
class QListWidget;
class QWidget;
class SpinEdit;

class CatalogueControls : public QObject {
    Q_OBJECT
public:
    // Builds the controls in the group box (lists, buttons) and on the page (logos); the size
    // fields are the group box's own.
    CatalogueControls(QWidget *groupBox, QWidget *page, ComponentRegistry &components, const MessageTable &messages,
                      SpinEdit *seWidth, SpinEdit *seHeight);

    // The catalogue in use, open from the main window's creation to its closing; without one
    // every command does nothing.
    void setModelIni(Catalogue *modelIni) { m_modelIni = modelIni; }

    // Refills the manufacturer list and chooses the manufacturer of that name (in any letter
    // case), or else the catalogue's first choice: the first one with models.
    void loadManufacturers(const QString &firma = QString());
    void showChosenManufacturer();
    void showChosenModel();
    void applyModelSize();
    // The stored choice at start: the manufacturer and then the model of these exact names,
    // where the lists hold them.
    void restoreChoice(const QString &firma, const QString &model);

    // The texts of the chosen entries; empty when a list has none chosen.
    QString chosenFirma() const;
    QString chosenModel() const;

    ChoiceList *lbFirma = nullptr;
    ChoiceList *lbModel = nullptr;

    // The button that stores the size, each list followed by its buttons, then the logos: the
    // order Tab reaches them.
    QList<QWidget *> keyboardOrder() const;

private:
    void createButtons(QWidget *groupBox, ComponentRegistry &components);
    void createLogos(QWidget *page, ComponentRegistry &components);
    // Selects a row without raising the list's click, as code choosing an entry does.
    static void choose(QListWidget *list, int row);
    // Chooses the entry of that name (in any letter case), or else the first one.
    static void chooseNamed(QListWidget *list, const QString &name);
    // Refills the model list of the chosen manufacturer, chooses the model of that name or
    // else the first one, and applies its size.
    void showModels(const QString &model);

    void addManufacturer();
    void deleteManufacturer();
    void renameManufacturer();
    void addModel();
    void deleteModel();
    void renameModel();
    void storeModelSize();
    void chooseBrand(const QString &logoName);

    const MessageTable &m_messages;
    SpinEdit *m_seWidth;
    SpinEdit *m_seHeight;
    Catalogue *m_modelIni = nullptr;
    // The add, delete and rename buttons of the manufacturers, then of the models.
    QList<QWidget *> m_listButtons;
    QWidget *m_storeButton = nullptr;
    QList<QWidget *> m_logos;
};
