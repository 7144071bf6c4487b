// The catalogue's components on page 2, by the names language and skin files give them:
//   name                control                                    handler
//   Label4, Label5      captions of the lists
//   lbFirma             lbFirma, the manufacturers                 showChosenManufacturer; loadManufacturers
//   lbModel             lbModel, the models                        showChosenModel, applyModelSize
//   SpeedButton1        adds a manufacturer                        addManufacturer
//   SpeedButton2        deletes the manufacturer                   deleteManufacturer
//   SpeedButton3        renames the manufacturer                   renameManufacturer
//   SpeedButton4        adds a model                               addModel
//   SpeedButton5        deletes the model                          deleteModel
//   SpeedButton6        renames the model                          renameModel
//   SpeedButton7        stores the typed size for the model        storeModelSize
//   imEricsson and the other brand logos (BrandLogo::names)         chooseBrand
#include "app/CatalogueControls.h"

#include "catalogue/BrandLogo.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueArt.h"
#include "lang/MessageTable.h"
#include "widgets/ChoiceList.h"
#include "widgets/ClickFilter.h"
#include "widgets/Dialogs.h"
#include "widgets/HandlerGuard.h"
#include "widgets/ImageControl.h"
#include "widgets/Label.h"
#include "widgets/NamedControl.h"
#include "widgets/SpinEdit.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// Logos in three rows, in the order the page owns them.
const QPoint kLogoPlaces[] = {{8, 375},   {8, 401},   {8, 427},   {103, 375}, {103, 401}, {103, 427},
                              {203, 375}, {203, 401}, {203, 427}, {303, 375}, {303, 401}, {303, 427}};

// The brands of the logos, in the order of BrandLogo::names, as screen readers and hints name them.
const char *const kLogoNames[] = {"Alcatel",   "Ericsson", "LG",      "Maxon",   "Motorola",      "Nokia",
                                  "Panasonic", "Philips",  "Samsung", "Siemens", "Sony Ericsson", "VK Mobile"};

// Creates a flat tool button, raised only under the mouse, registered under the name given. The
// six list buttons and the size button are all made this way.
QToolButton *createSpeedButton(ComponentRegistry &components, QWidget *parent, const QString &name, const QRect &place)
{
    auto *button = components.create<QToolButton>(parent, name, ComponentKind::SpeedButton, place);
    button->setAutoRaise(true);
    // The keyboard reaches the buttons; a click leaves the focus on the list it acts on.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// The captions of the lists stand below the group box's title and the top line of its frame,
// with room for larger faces; the lists end above the small buttons.
constexpr int kCaptionTop = 18;
constexpr int kListTop = 34;
// The lists run from 34 to 329, so each is 295 pixels tall and ends 5 pixels above the small
// buttons, whose top is 334.
constexpr int kListBottom = 329;

// Both lists share their top, height and 145-pixel width; only the left edge differs (128 for the
// manufacturers, 288 for the models).
ChoiceList *createList(ComponentRegistry &components, QWidget *parent, const QString &name, int left)
{
    return components.create<ChoiceList>(parent, name, ComponentKind::OtherControl,
                                         QRect(left, kListTop, 145, kListBottom - kListTop));
}

// A delete question followed by what it deletes, on a line of its own.
QString namedQuestion(const QString &question, const QString &name)
{
    // For a question "Delete?" and the name "Nokia" the text is "Delete?", a line break, then
    // "Nokia".
    return question + QLatin1Char('\n') + name;
}

} // namespace

// Builds the captions, the lists, the buttons and the logos, and connects each handler through
// guarded. m_modelIni stays null until setModelIni, so until then the catalogue commands return at
// once.
CatalogueControls::CatalogueControls(QWidget *groupBox, QWidget *page, ComponentRegistry &components,
                                     const MessageTable &messages, SpinEdit *seWidth, SpinEdit *seHeight)
    : QObject(page), m_messages(messages), m_seWidth(seWidth), m_seHeight(seHeight)
{
    createLabel(components, groupBox, QStringLiteral("Label4"), QStringLiteral("Производитель"),
                QRect(128, kCaptionTop, 145, 14));
    createLabel(components, groupBox, QStringLiteral("Label5"), QStringLiteral("Модель телефона"),
                QRect(288, kCaptionTop, 145, 14));
    lbFirma = createList(components, groupBox, QStringLiteral("lbFirma"), 128);
    lbModel = createList(components, groupBox, QStringLiteral("lbModel"), 288);
    NamedControl::setName(lbFirma, QStringLiteral("Производители"));
    NamedControl::setName(lbModel, QStringLiteral("Модели телефонов"));
    createButtons(groupBox, components);
    createLogos(page, components);

    // The mouse and the keyboard choose an entry alike.
    connect(lbFirma, &ChoiceList::chosen, this, guarded([this] { showChosenManufacturer(); }));
    // Choosing a manufacturer refills the models and chooses the first one. Choosing a model only
    // applies its stored size to the two fields.
    connect(lbModel, &ChoiceList::chosen, this, guarded([this] { showChosenModel(); }));
}

void CatalogueControls::createButtons(QWidget *groupBox, ComponentRegistry &components)
{
    // One row for each list button: its registered name, its left edge on the shared row at top
    // 334, its icon, its hint (also its accessible name) and the member it calls.
    struct SmallButton {
        const char *name;
        int left;
        CatalogueArt::Icon icon;
        const char *hint;
        void (CatalogueControls::*click)();
    };
    const SmallButton smallButtons[] = {
        {"SpeedButton1", 128, CatalogueArt::Icon::Add, "Добавить фирму-производителя",
         &CatalogueControls::addManufacturer},
        {"SpeedButton2", 152, CatalogueArt::Icon::Delete, "Удалить фирму-производителя",
         &CatalogueControls::deleteManufacturer},
        {"SpeedButton3", 175, CatalogueArt::Icon::Rename, "Редактировать фирму",
         &CatalogueControls::renameManufacturer},
        {"SpeedButton4", 289, CatalogueArt::Icon::Add, "Добавить модель телефона", &CatalogueControls::addModel},
        {"SpeedButton5", 313, CatalogueArt::Icon::Delete, "Удалить модель телефона", &CatalogueControls::deleteModel},
        {"SpeedButton6", 336, CatalogueArt::Icon::Rename, "Редактировать модель телефона",
         &CatalogueControls::renameModel},
    };
    // The table's order becomes the order of m_listButtons. keyboardOrder splits that list after
    // the third entry, so the manufacturer buttons must stay first.
    for (const SmallButton &small : smallButtons) {
        QToolButton *button =
            createSpeedButton(components, groupBox, QString::fromLatin1(small.name), QRect(small.left, 334, 23, 23));
        button->setIcon(QPixmap::fromImage(CatalogueArt::buttonIcon(small.icon)));
        button->setIconSize(QSize(19, 19));
        // A button showing only its icon is named for screen readers by what it does.
        NamedControl::setName(button, QString::fromUtf8(small.hint));
        button->setToolTip(QString::fromUtf8(small.hint));
        m_listButtons << button;
        // The member pointer is copied into the lambda because the table entry is gone once
        // createButtons returns.
        connect(button, &QToolButton::clicked, this, guarded([this, click = small.click] { (this->*click)(); }));
    }

    // The store button sits apart from the list buttons, at (8, 120), 113 by 25 pixels.
    QToolButton *store =
        createSpeedButton(components, groupBox, QStringLiteral("SpeedButton7"), QRect(8, 120, 113, 25));
    store->setText(QStringLiteral("Сохранить размеры"));
    m_storeButton = store;
    // The caption fills the button; a slightly smaller face keeps it whole.
    QFont face = store->font();
    face.setPixelSize(10);
    store->setFont(face);
    connect(store, &QToolButton::clicked, this, guarded([this] { storeModelSize(); }));
}

void CatalogueControls::createLogos(QWidget *page, ComponentRegistry &components)
{
    const QStringList &names = BrandLogo::names();
    // Index i picks the place in kLogoPlaces and the accessible name in kLogoNames, so both arrays
    // must list the brands in the same order and number as BrandLogo::names.
    Q_ASSERT(names.size() == qsizetype(std::size(kLogoNames)));
    for (int i = 0; i < names.size(); ++i) {
        const QString name = names[i];
        auto *logo =
            components.create<ImageControl>(page, name, ComponentKind::Image, QRect(kLogoPlaces[i], QSize(80, 20)));
        // mid(2) drops the name's first two characters, so "imEricsson" asks CatalogueArt for
        // "Ericsson".
        logo->setPicture(CatalogueArt::brandLogo(name.mid(2), i));
        logo->makeButton(ImageControl::ButtonRole::Button, QString::fromUtf8(kLogoNames[i]));
        m_logos << logo;
        // The name is captured by value, so each logo passes its own registered name to
        // chooseBrand.
        ClickFilter::onClick(logo, this, [this, name] { chooseBrand(name); });
    }
}

QList<QWidget *> CatalogueControls::keyboardOrder() const
{
    // The order is SpeedButton7, lbFirma, SpeedButton1 to 3, lbModel, SpeedButton4 to 6, then the
    // logos in the order of BrandLogo::names.
    return QList<QWidget *>{m_storeButton, lbFirma} + m_listButtons.mid(0, 3) + QList<QWidget *>{lbModel} +
           m_listButtons.mid(3) + m_logos;
}

void CatalogueControls::choose(QListWidget *list, int row)
{
    // With the list's signals blocked, setCurrentRow raises no selection signal. Callers that need
    // the models or the size to follow call showChosenManufacturer or showChosenModel themselves.
    const QSignalBlocker blocker(list);
    list->setCurrentRow(row);
}

void CatalogueControls::chooseNamed(QListWidget *list, const QString &name)
{
    // MatchFixedString compares the whole text without regard to letter case. An empty name, or
    // one the list lacks, selects row 0; with several matches the first one wins.
    const QList<QListWidgetItem *> named = list->findItems(name, Qt::MatchFixedString);
    choose(list, named.isEmpty() || name.isEmpty() ? 0 : list->row(named.first()));
}

QString CatalogueControls::chosenFirma() const
{
    return lbFirma->chosenText();
}

QString CatalogueControls::chosenModel() const
{
    return lbModel->chosenText();
}

// m_modelIni is dereferenced for firstChoice only when the list has entries, and the list is
// filled only when a catalogue is set.
void CatalogueControls::loadManufacturers(const QString &firma)
{
    {
        const QSignalBlocker blocker(lbFirma);
        lbFirma->clear();
        if (m_modelIni)
            lbFirma->addItems(m_modelIni->manufacturers());
    }
    if (lbFirma->count() > 0)
        chooseNamed(lbFirma, firma.isEmpty() ? m_modelIni->firstChoice() : firma);
    // Called outside the blocker so the model list and the size fields follow the new
    // manufacturer, including an empty one.
    showChosenManufacturer();
}

void CatalogueControls::showChosenManufacturer()
{
    showModels(QString());
}

// Clearing comes first, so with no catalogue, no manufacturer chosen or a manufacturer without
// models, the model list ends up empty and the size fields keep their values.
void CatalogueControls::showModels(const QString &model)
{
    {
        const QSignalBlocker blocker(lbModel);
        lbModel->clear();
    }
    const QString firma = chosenFirma();
    if (!m_modelIni || firma.isEmpty())
        return;
    const QStringList models = m_modelIni->models(firma);
    if (models.isEmpty())
        return;
    {
        const QSignalBlocker blocker(lbModel);
        lbModel->addItems(models);
    }
    // An empty model name chooses the first model; its size is then applied.
    chooseNamed(lbModel, model);
    applyModelSize();
}

void CatalogueControls::showChosenModel()
{
    applyModelSize();
}

// The width goes in before the height is read, so a bad height leaves the new width.
void CatalogueControls::applyModelSize()
{
    const QString firma = chosenFirma();
    const QString model = chosenModel();
    if (!m_modelIni || firma.isEmpty() || model.isEmpty())
        return;
    const ModelSize size = m_modelIni->modelSize(firma, model);
    // A missing width or height leaves that field at its current value; raiseError runs only after
    // both fields have been updated.
    if (size.width)
        m_seWidth->setValue(*size.width);
    if (size.height)
        m_seHeight->setValue(*size.height);
    size.raiseError();
}

// Unlike chooseNamed, both lookups are exact and case-sensitive. If the manufacturer is missing,
// the choice loadManufacturers made stays. If only the model is missing, the first model stays
// chosen with its size applied.
void CatalogueControls::restoreChoice(const QString &firma, const QString &model)
{
    const QList<QListWidgetItem *> firms = lbFirma->findItems(firma, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The explicit empty check keeps an empty stored name from matching an entry with empty text.
    if (firma.isEmpty() || firms.isEmpty())
        return;
    choose(lbFirma, lbFirma->row(firms.first()));
    showChosenManufacturer();
    const QList<QListWidgetItem *> models = lbModel->findItems(model, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (model.isEmpty() || models.isEmpty())
        return;
    choose(lbModel, lbModel->row(models.first()));
    showChosenModel();
}

// An empty result from addManufacturer leaves the lists as they were. Otherwise both lists are
// refilled with the returned name chosen.
void CatalogueControls::addManufacturer()
{
    if (!m_modelIni)
        return;
    const QString name = Dialogs::current().input(m_messages.text(QStringLiteral("EnterFirm1")),
                                                  m_messages.text(QStringLiteral("EnterFirm2")), QString());
    const QString added = m_modelIni->addManufacturer(name);
    if (!added.isEmpty())
        loadManufacturers(added);
}

void CatalogueControls::deleteManufacturer()
{
    const QString firma = chosenFirma();
    if (!m_modelIni || firma.isEmpty())
        return;
    if (!Dialogs::current().question(namedQuestion(m_messages.text(QStringLiteral("DeleteFirm")), firma),
                                     m_messages.text(QStringLiteral("Warning"))))
        return;
    m_modelIni->deleteManufacturer(firma);
    // With no name given, loadManufacturers falls back to the catalogue's first choice once the
    // entry is gone.
    loadManufacturers();
}

void CatalogueControls::renameManufacturer()
{
    const QString firma = chosenFirma();
    if (!m_modelIni || firma.isEmpty())
        return;
    // The dialog opens with the current name, and the lists are reloaded under the name the
    // catalogue returns.
    const QString name = Dialogs::current().input(m_messages.text(QStringLiteral("EditFirm1")),
                                                  m_messages.text(QStringLiteral("EditFirm2")), firma);
    const QString renamed = m_modelIni->renameManufacturer(firma, name);
    if (!renamed.isEmpty())
        loadManufacturers(renamed);
}

void CatalogueControls::addModel()
{
    const QString firma = chosenFirma();
    if (!m_modelIni || firma.isEmpty())
        return;
    const QString name = Dialogs::current().input(m_messages.text(QStringLiteral("EnterModel1")),
                                                  m_messages.text(QStringLiteral("EnterModel2")), QString());
    // The new model is stored with the width and height typed in the fields. showModels then
    // chooses the model and writes its stored size back to the fields.
    const QString added = m_modelIni->addModel(firma, name, m_seWidth->value(), m_seHeight->value());
    if (!added.isEmpty())
        showModels(added);
}

void CatalogueControls::deleteModel()
{
    const QString firma = chosenFirma();
    const QString model = chosenModel();
    if (!m_modelIni || firma.isEmpty() || model.isEmpty())
        return;
    if (!Dialogs::current().question(
            namedQuestion(m_messages.text(QStringLiteral("DeleteModel")), firma + QLatin1Char(' ') + model),
            m_messages.text(QStringLiteral("Warning"))))
        return;
    m_modelIni->deleteModel(firma, model);
    // Refilling the models chooses the first remaining model and applies its size.
    showChosenManufacturer();
}

void CatalogueControls::renameModel()
{
    const QString firma = chosenFirma();
    const QString model = chosenModel();
    if (!m_modelIni || firma.isEmpty() || model.isEmpty())
        return;
    const QString name = Dialogs::current().input(m_messages.text(QStringLiteral("EditModel1_")),
                                                  m_messages.text(QStringLiteral("EditModel2_")), model);
    // An empty result leaves the model list and its choice as they were.
    const QString renamed = m_modelIni->renameModel(firma, model, name);
    if (!renamed.isEmpty())
        showModels(renamed);
}

void CatalogueControls::storeModelSize()
{
    const QString firma = chosenFirma();
    const QString model = chosenModel();
    if (!m_modelIni || firma.isEmpty() || model.isEmpty())
        return;
    // The typed size is stored only after the user confirms; declining leaves the catalogue
    // untouched.
    if (!Dialogs::current().question(m_messages.text(QStringLiteral("SavePic_")),
                                     m_messages.text(QStringLiteral("Warning"))))
        return;
    m_modelIni->storeSize(firma, model, m_seWidth->value(), m_seHeight->value());
}

void CatalogueControls::chooseBrand(const QString &logoName)
{
    QStringList firms;
    // The texts are collected in list order, so the row BrandLogo::choice returns indexes lbFirma
    // directly.
    for (int row = 0; row < lbFirma->count(); ++row)
        firms << lbFirma->item(row)->text();
    const int row = BrandLogo::choice(logoName, firms);
    // A negative row means no manufacturer matched the logo, and the current choice stays.
    if (row < 0)
        return;
    choose(lbFirma, row);
    showChosenManufacturer();
}
