// Page 2's catalogue driven through its controls: lists from model.ini, every command with
// its boxes and the file it leaves, the logos, sizes that are no numbers, refusals in the
// window's language, and the choice and the size restored at start and written at closing.
#include "Form1Fixture.h"

#include "catalogue/BrandLogo.h"
#include "catalogue/Catalogue.h"
#include "convert/ConversionSettings.h"
#include "widgets/ImageControl.h"
#include "widgets/SpinEdit.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

namespace {

using Kind = ScriptedDialogs::Kind;

// The first manufacturer in the list has no models.
const QByteArray kCatalogue = "[NOKIA]\n6600=176-208\n3310=84-48\n[alcatel]\nOT 511=128-128\n"
                              "[Acer]\n[SonyEricsson]\nK750=176-220\n";

class CataloguePageTest : public Form1Fixture {
protected:
    void start(const QByteArray &catalogue = kCatalogue, const QByteArray &settings = QByteArray())
    {
        writeFile(QStringLiteral("model.ini"), catalogue);
        if (!settings.isEmpty())
            writeFile(QStringLiteral("qvx.ini"), settings);
        createForm();
        lbFirma = control<QListWidget>("lbFirma");
        lbModel = control<QListWidget>("lbModel");
        seWidth = control<SpinEdit>("seWidth");
        seHeight = control<SpinEdit>("seHeight");
    }

    static QStringList texts(const QListWidget *list)
    {
        QStringList entries;
        for (int row = 0; row < list->count(); ++row)
            entries << list->item(row)->text();
        return entries;
    }
    static QString chosen(const QListWidget *list)
    {
        const QList<QListWidgetItem *> selected = list->selectedItems();
        return selected.size() == 1 ? selected.first()->text() : QString();
    }
    QSize size() const { return QSize(seWidth->value(), seHeight->value()); }
    QString catalogue() const { return QString::fromUtf8(readFile(QStringLiteral("model.ini"))); }
    void press(const char *button) { QTest::mouseClick(control<QToolButton>(button), Qt::LeftButton); }
    // A press of the left button on the entry, as the user chooses it.
    static void click(QListWidget *list, const QString &name, Qt::KeyboardModifiers modifiers = {})
    {
        const QListWidgetItem *item = list->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive).value(0);
        ASSERT_NE(item, nullptr) << name.toStdString();
        list->scrollToItem(item); // the user scrolls an entry into sight before pressing it
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(item).center());
    }
    // Replaces a size field's text by typing, as the user does.
    static void type(SpinEdit *field, const QString &text)
    {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }
    void chooseFirma(const QString &name) { click(lbFirma, name); }
    void chooseModel(const QString &name) { click(lbModel, name); }
    void expectAsked(Kind kind, const QString &text, const QString &caption)
    {
        ASSERT_EQ(m_dialogs.calls().size(), 1u);
        EXPECT_EQ(m_dialogs.calls()[0].kind, kind);
        EXPECT_EQ(m_dialogs.calls()[0].text, text);
        EXPECT_EQ(m_dialogs.calls()[0].caption, caption);
        m_dialogs.clear();
    }
    // An input box, and the error box that refused its answer.
    void expectRefused(const QString &error)
    {
        ASSERT_EQ(m_dialogs.calls().size(), 2u);
        EXPECT_EQ(m_dialogs.calls()[0].kind, Kind::Input);
        EXPECT_EQ(m_dialogs.calls()[1].kind, Kind::Error);
        EXPECT_EQ(m_dialogs.calls()[1].text, error);
        m_dialogs.clear();
    }

    QListWidget *lbFirma = nullptr;
    QListWidget *lbModel = nullptr;
    SpinEdit *seWidth = nullptr;
    SpinEdit *seHeight = nullptr;
};

TEST_F(CataloguePageTest, ListsAreSortedAndTheFirstMakerWithModelsSetsTheSize)
{
    start();
    EXPECT_EQ(texts(lbFirma), QStringList({"Acer", "alcatel", "NOKIA", "SonyEricsson"}));
    EXPECT_EQ(chosen(lbFirma), QStringLiteral("alcatel"));
    EXPECT_EQ(chosen(lbModel), QStringLiteral("OT 511"));
    EXPECT_EQ(size(), QSize(128, 128));

    chooseFirma(QStringLiteral("NOKIA"));
    EXPECT_EQ(texts(lbModel), QStringList({"3310", "6600"}));
    EXPECT_EQ(size(), QSize(84, 48));
    chooseModel(QStringLiteral("6600"));
    EXPECT_EQ(size(), QSize(176, 208));
    // A manufacturer without models empties the model list and keeps the size.
    chooseFirma(QStringLiteral("Acer"));
    EXPECT_EQ(lbModel->count(), 0);
    EXPECT_EQ(size(), QSize(176, 208));
    EXPECT_TRUE(m_dialogs.calls().empty());
}

TEST_F(CataloguePageTest, TheMouseAndTheKeyboardChooseEntries)
{
    start();
    chooseFirma(QStringLiteral("NOKIA"));
    EXPECT_EQ(chosen(lbFirma), QStringLiteral("NOKIA"));
    EXPECT_EQ(texts(lbModel), QStringList({"3310", "6600"}));
    EXPECT_EQ(size(), QSize(84, 48));

    // A press on the chosen model puts its stored size back over a typed one.
    type(seWidth, QStringLiteral("300"));
    EXPECT_EQ(size(), QSize(300, 48));
    chooseModel(QStringLiteral("3310"));
    EXPECT_EQ(size(), QSize(84, 48));

    // A Ctrl+click on a chosen entry leaves it chosen, and counts as a click.
    type(seWidth, QStringLiteral("300"));
    click(lbModel, QStringLiteral("3310"), Qt::ControlModifier);
    EXPECT_EQ(chosen(lbModel), QStringLiteral("3310"));
    EXPECT_EQ(size(), QSize(84, 48));
    click(lbFirma, QStringLiteral("NOKIA"), Qt::ControlModifier);
    EXPECT_EQ(chosen(lbFirma), QStringLiteral("NOKIA"));
    EXPECT_EQ(texts(lbModel), QStringList({"3310", "6600"}));
    // Nor does a press below the last entry take the choice away.
    QTest::mouseClick(lbModel->viewport(), Qt::LeftButton, Qt::ControlModifier, QPoint(10, 290));
    EXPECT_EQ(chosen(lbModel), QStringLiteral("3310"));
    // Ctrl+Space would toggle the chosen entry off.
    QTest::keyClick(lbModel, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(chosen(lbModel), QStringLiteral("3310"));

    // The arrow keys choose as the mouse does.
    QTest::keyClick(lbModel, Qt::Key_Down);
    EXPECT_EQ(chosen(lbModel), QStringLiteral("6600"));
    EXPECT_EQ(size(), QSize(176, 208));
    QTest::keyClick(lbFirma, Qt::Key_Down);
    EXPECT_EQ(chosen(lbFirma), QStringLiteral("SonyEricsson"));
    EXPECT_EQ(texts(lbModel), QStringList({"K750"}));
    EXPECT_EQ(size(), QSize(176, 220));
    EXPECT_TRUE(m_dialogs.calls().empty());
}

TEST_F(CataloguePageTest, StoringTheSizeAfterAMouseChoiceWritesItUnderTheChosenModel)
{
    start("[NOKIA]\n3310=84-48\n6600=176-208\n[Alcatel]\nOT 511=128-128\n");
    chooseFirma(QStringLiteral("NOKIA"));
    chooseModel(QStringLiteral("6600"));
    type(seWidth, QStringLiteral("240"));
    m_dialogs.answerQuestion(true);
    press("SpeedButton7");
    m_dialogs.clear();
    EXPECT_EQ(catalogue(), QStringLiteral("[NOKIA]\n3310=84-48\n6600=240-208\n[Alcatel]\nOT 511=128-128\n"));
}

TEST_F(CataloguePageTest, ManufacturerCommandsAskTheirQuestionsAndChooseWhatTheyMade)
{
    const QString before = QStringLiteral("[NOKIA]\n3310=84-48\n[Alcatel]\nOT 511=128-128\n");
    start(before.toUtf8());
    const QString warning = QStringLiteral("Внимание");

    m_dialogs.answerInput(QStringLiteral("Siemens"));
    press("SpeedButton1");
    expectAsked(Kind::Input, QStringLiteral("Введите название фирмы:"), QStringLiteral("Ввод фирмы"));
    EXPECT_EQ(catalogue(), before + QStringLiteral("\n[Siemens]\n"));
    EXPECT_EQ(texts(lbFirma), QStringList({"Alcatel", "NOKIA", "Siemens"}));
    EXPECT_EQ(chosen(lbFirma), QStringLiteral("Siemens"));

    // Cancelling the input box gives back its empty initial text: nothing is added.
    press("SpeedButton1");
    m_dialogs.clear();
    // A manufacturer that is there already, in any letter case, is not added again.
    m_dialogs.answerInput(QStringLiteral("nokia"));
    press("SpeedButton1");
    expectRefused(QStringLiteral("В каталоге уже есть фирма «NOKIA»."));
    EXPECT_EQ(catalogue(), before + QStringLiteral("\n[Siemens]\n"));

    // The question names the manufacturer that goes: the one just added, not the first.
    m_dialogs.answerQuestion(false);
    press("SpeedButton2");
    expectAsked(Kind::Question, QStringLiteral("Удалить фирму?\nSiemens"), warning);
    EXPECT_EQ(texts(lbFirma).size(), 3);
    m_dialogs.answerQuestion(true);
    press("SpeedButton2");
    m_dialogs.clear();
    EXPECT_EQ(catalogue(), before + QStringLiteral("\n"));
    EXPECT_EQ(texts(lbFirma), QStringList({"Alcatel", "NOKIA"}));
    EXPECT_EQ(chosen(lbFirma), QStringLiteral("Alcatel"));

    // A rename in another letter case keeps the models; the renamed manufacturer stays chosen.
    chooseFirma(QStringLiteral("NOKIA"));
    m_dialogs.answerInput(QStringLiteral("Nokia"));
    press("SpeedButton3");
    expectAsked(Kind::Input, QStringLiteral("Введите название фирмы:"), QStringLiteral("Редактирование фирмы"));
    EXPECT_EQ(catalogue(), QStringLiteral("[Nokia]\n3310=84-48\n[Alcatel]\nOT 511=128-128\n\n"));
    EXPECT_EQ(chosen(lbFirma), QStringLiteral("Nokia"));
    EXPECT_EQ(texts(lbModel), QStringList({"3310"}));
}

TEST_F(CataloguePageTest, ModelCommandsAskTheirQuestionsAndChooseWhatTheyMade)
{
    start("[NOKIA]\n6600=176-208\n3310=84-48\n");
    chooseModel(QStringLiteral("6600"));

    // A new model is made for the size in the fields, which keep it.
    type(seWidth, QStringLiteral("720"));
    type(seHeight, QStringLiteral("1520"));
    m_dialogs.answerInput(QStringLiteral("7610"));
    press("SpeedButton4");
    expectAsked(Kind::Input, QStringLiteral("Введите модель телефона:"), QStringLiteral("Ввод модели телефона"));
    EXPECT_EQ(catalogue(), QStringLiteral("[NOKIA]\n6600=176-208\n3310=84-48\n7610=720-1520\n"));
    EXPECT_EQ(chosen(lbModel), QStringLiteral("7610"));
    EXPECT_EQ(size(), QSize(720, 1520));
    chooseModel(QStringLiteral("6600"));
    chooseModel(QStringLiteral("7610"));
    EXPECT_EQ(size(), QSize(720, 1520));

    // A model that is there already keeps its size.
    m_dialogs.answerInput(QStringLiteral("3310"));
    press("SpeedButton4");
    expectRefused(QStringLiteral("В каталоге уже есть модель «3310» фирмы NOKIA."));
    EXPECT_EQ(catalogue(), QStringLiteral("[NOKIA]\n6600=176-208\n3310=84-48\n7610=720-1520\n"));

    chooseModel(QStringLiteral("3310"));
    m_dialogs.answerInput(QStringLiteral("N-Gage"));
    press("SpeedButton6");
    expectAsked(Kind::Input, QStringLiteral("Введите название телефона:"), QStringLiteral("Редактирование модели"));
    EXPECT_EQ(catalogue(), QStringLiteral("[NOKIA]\n6600=176-208\nN-Gage=84-48\n7610=720-1520\n"));
    EXPECT_EQ(chosen(lbModel), QStringLiteral("N-Gage"));
    EXPECT_EQ(size(), QSize(84, 48));

    m_dialogs.answerQuestion(true);
    press("SpeedButton5");
    expectAsked(Kind::Question, QStringLiteral("Удалить модель телефона?\nNOKIA N-Gage"), QStringLiteral("Внимание"));
    EXPECT_EQ(catalogue(), QStringLiteral("[NOKIA]\n6600=176-208\n7610=720-1520\n"));
    EXPECT_EQ(texts(lbModel), QStringList({"6600", "7610"}));
    EXPECT_EQ(chosen(lbModel), QStringLiteral("6600"));
}

TEST_F(CataloguePageTest, StoredSizeComesBackWhenTheModelIsChosenAgain)
{
    start("[NOKIA]\n3310=84-48\n6600=176-208\n");
    seWidth->setValue(240);
    seHeight->setValue(320);
    m_dialogs.answerQuestion(false);
    press("SpeedButton7");
    expectAsked(
        Kind::Question,
        QStringLiteral("Внимание! Данные размеры картинки будут сохранены. Вы уверены, что хотите сохранить их?"),
        QStringLiteral("Внимание"));
    EXPECT_EQ(catalogue(), QStringLiteral("[NOKIA]\n3310=84-48\n6600=176-208\n"));

    m_dialogs.answerQuestion(true);
    press("SpeedButton7");
    EXPECT_EQ(catalogue(), QStringLiteral("[NOKIA]\n3310=240-320\n6600=176-208\n"));
    EXPECT_EQ(chosen(lbModel), QStringLiteral("3310"));
    chooseModel(QStringLiteral("6600"));
    chooseModel(QStringLiteral("3310"));
    EXPECT_EQ(size(), QSize(240, 320));
}

// Every refusal the page can meet, in the built-in Russian texts and in the shipped English
// file; the catalogue is left as it was.
TEST_F(CataloguePageTest, RefusalsSpeakTheWindowsLanguage)
{
    struct Refusal {
        const char *button; // none: the model named `answer` is chosen
        const char *answer;
        const char *russian;
        const char *english;
    };
    const Refusal refusals[] = {
        {"SpeedButton1", "nokia", "В каталоге уже есть фирма «NOKIA».",
         "The catalogue already has the manufacturer \"NOKIA\"."},
        {"SpeedButton1", "  ", "Название фирмы пустое.", "The manufacturer name is empty."},
        {"SpeedButton3", "Sony]Ericsson",
         "В названии фирмы «Sony]Ericsson» есть знак «]», которым в model.ini заканчивается название раздела.",
         "The manufacturer name \"Sony]Ericsson\" contains \"]\", which ends a section name in model.ini."},
        {"SpeedButton4", "3310", "В каталоге уже есть модель «3310» фирмы NOKIA.",
         "The catalogue already has the model \"3310\" of NOKIA."},
        {"SpeedButton4", "a=b",
         "В названии модели «a=b» есть знак «=», которым в model.ini модель отделяется от своего размера.",
         "The model name \"a=b\" contains \"=\", which separates a model from its size in model.ini."},
        {"SpeedButton6", "[x",
         "Название модели «[x» начинается со знака «[», с которого в model.ini начинается раздел фирмы.",
         "The model name \"[x\" starts with \"[\", which begins a manufacturer's section in model.ini."},
        {"SpeedButton6", " ", "Название модели пустое.", "The model name is empty."},
        {nullptr, "bad", "«x» — не целое число", "'x' is not a valid integer value"},
    };
    const QByteArray before = "[NOKIA]\n3310=84-48\nbad=x-1\n";
    QFile english(QStringLiteral(QUORVEX_DATA "/Lang/English.ini"));
    ASSERT_TRUE(english.open(QIODevice::ReadOnly));
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("Lang")));
    writeFile(QStringLiteral("Lang/English.ini"), english.readAll());

    for (const char *language : {"default", "English"}) {
        SCOPED_TRACE(language);
        start(before, QByteArray("[GENERAL]\nLanguage=") + language + "\n");
        for (const Refusal &refusal : refusals) {
            SCOPED_TRACE(refusal.answer);
            if (refusal.button) {
                m_dialogs.answerInput(QString::fromUtf8(refusal.answer));
                press(refusal.button);
                ASSERT_EQ(m_dialogs.calls().size(), 2u);
            } else {
                chooseModel(QString::fromUtf8(refusal.answer));
                ASSERT_EQ(m_dialogs.calls().size(), 1u);
            }
            EXPECT_EQ(m_dialogs.calls().back().kind, Kind::Error);
            EXPECT_EQ(m_dialogs.calls().back().text,
                      QString::fromUtf8(language == std::string("English") ? refusal.english : refusal.russian));
            m_dialogs.clear();
        }
        EXPECT_EQ(catalogue(), QString::fromLatin1(before));
        m_form.reset();
    }
}

TEST_F(CataloguePageTest, SizesThatAreNoNumbersShowTheBadNumberBox)
{
    start("[A]\n1 wide=5000-50\n2 bad width=abc-50\n3 bad height=176-x\n4 no dash=176\n");
    EXPECT_EQ(size(), QSize(kMaxTargetSide, 50)); // brought to the nearer bound

    struct Case {
        const char *model;
        QSize size;
        const char *error;
    };
    const Case cases[] = {
        {"2 bad width", QSize(kMaxTargetSide, 50), "«abc» — не целое число"},
        {"3 bad height", QSize(176, 50), "«x» — не целое число"},
        {"4 no dash", QSize(176, 50), "«» — не целое число"},
    };
    for (const Case &bad : cases) {
        SCOPED_TRACE(bad.model);
        chooseModel(QString::fromUtf8(bad.model));
        EXPECT_EQ(size(), bad.size);
        expectAsked(Kind::Error, QString::fromUtf8(bad.error), QString());
    }
}

TEST_F(CataloguePageTest, LogosChooseTheirManufacturerInAnyLetterCase)
{
    start();
    QTest::mouseClick(control<ImageControl>("imsonyericsson"), Qt::LeftButton);
    EXPECT_EQ(chosen(lbFirma), QStringLiteral("SonyEricsson"));
    EXPECT_EQ(size(), QSize(176, 220));
    QTest::mouseClick(control<ImageControl>("imNOKIA"), Qt::LeftButton);
    EXPECT_EQ(chosen(lbFirma), QStringLiteral("NOKIA"));
    // No such manufacturer: nothing changes.
    QTest::mouseClick(control<ImageControl>("imPHILIPS"), Qt::LeftButton);
    EXPECT_EQ(chosen(lbFirma), QStringLiteral("NOKIA"));
    for (const QString &name : BrandLogo::names())
        EXPECT_EQ(control<ImageControl>(name.toLatin1().constData())->picture().size(), QSize(80, 20));
}

// The shipped catalogue: every maker in the list by name, the twelve with a logo and the others
// alike, and today's screens taken whole into the size fields.
TEST_F(CataloguePageTest, MakersWithoutALogoAreChosenByNameAndGiveTodaysSizes)
{
    QFile shipped(QStringLiteral(QUORVEX_DATA "/model.ini"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    start(shipped.readAll());
    EXPECT_EQ(texts(lbFirma), Catalogue(path(QStringLiteral("model.ini"))).manufacturers());

    struct Case {
        const char *maker;
        bool logo;
        const char *model;
        QSize size;
    };
    const Case cases[] = {
        {"Google", false, "Pixel 8 Pro", {1344, 2992}},
        {"Sony", false, "Xperia 1 V", {1644, 3840}},
        {"Apple", false, "iPhone 15", {1179, 2556}},
        {"SAMSUNG", true, "Galaxy S24 Ultra", {1440, 3120}},
    };
    for (const Case &phone : cases) {
        SCOPED_TRACE(phone.model);
        const QString maker = QString::fromLatin1(phone.maker);
        EXPECT_EQ(m_form->findChild<ImageControl *>(QStringLiteral("im") + maker) != nullptr, phone.logo);
        chooseFirma(maker);
        chooseModel(QString::fromLatin1(phone.model));
        EXPECT_EQ(chosen(lbFirma), maker);
        EXPECT_EQ(size(), phone.size);
    }
    EXPECT_TRUE(m_dialogs.calls().empty());
}

TEST_F(CataloguePageTest, WithoutACatalogueOnlyAddingAManufacturerAsksAndItFails)
{
    createForm();
    for (const char *button :
         {"SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton7"})
        press(button);
    EXPECT_TRUE(m_dialogs.calls().empty());
    m_dialogs.answerInput(QStringLiteral("LG"));
    press("SpeedButton1");
    ASSERT_EQ(m_dialogs.calls().size(), 2u);
    EXPECT_EQ(m_dialogs.calls()[1].kind, Kind::Error);
    EXPECT_EQ(m_dialogs.calls()[1].text, QStringLiteral("Файл не найден"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("model.ini"))));
}

struct RestoreCase {
    const char *what;
    const char *firma;
    const char *model;
    const char *chosenFirma;
    const char *chosenModel;
    QSize size;
};

TEST_F(CataloguePageTest, StartRestoresTheStoredChoiceWhereTheListsHoldIt)
{
    const RestoreCase cases[] = {
        {"both found", "NOKIA", "6600", "NOKIA", "6600", QSize(176, 208)},
        {"model only under another manufacturer", "SonyEricsson", "6600", "SonyEricsson", "K750", QSize(176, 220)},
        {"manufacturer in another letter case", "nokia", "6600", "alcatel", "OT 511", QSize(128, 128)},
        {"manufacturer without models", "Acer", "", "Acer", "", QSize(128, 128)},
        {"nothing stored", "", "", "alcatel", "OT 511", QSize(128, 128)},
    };
    for (const RestoreCase &restore : cases) {
        SCOPED_TRACE(restore.what);
        start(kCatalogue, QStringLiteral("[GENERAL]\nFirma=%1\nModel=%2\n")
                              .arg(QString::fromUtf8(restore.firma), QString::fromUtf8(restore.model))
                              .toUtf8());
        EXPECT_EQ(chosen(lbFirma), QString::fromUtf8(restore.chosenFirma));
        EXPECT_EQ(chosen(lbModel), QString::fromUtf8(restore.chosenModel));
        EXPECT_EQ(size(), restore.size);

        // Closing writes the entries chosen now, whatever was stored.
        m_form->close();
        IniFile settings(path(QStringLiteral("qvx.ini")));
        EXPECT_EQ(settings.readString(QStringLiteral("GENERAL"), QStringLiteral("Firma"), QStringLiteral("?")),
                  QString::fromUtf8(restore.chosenFirma));
        EXPECT_EQ(settings.readString(QStringLiteral("GENERAL"), QStringLiteral("Model"), QStringLiteral("?")),
                  QString::fromUtf8(restore.chosenModel));
        m_form.reset();
    }
}

// The shipped catalogue begins with a manufacturer without models; the choice passes over it,
// at the first start and after the chosen manufacturer is deleted, and the models read in the
// order of their numbers.
TEST_F(CataloguePageTest, TheChoiceGoesToAManufacturerWithModelsInNaturalOrder)
{
    start("[ALCATEL]\n[Apple]\niPhone 15 Pro=1179-2556\niPhone 9=750-1334\niPhone 15=1179-2556\n"
          "[Xiaomi]\nMi 10=1080-2340\nMi 8=1080-2248\n");
    EXPECT_EQ(chosen(lbFirma), QStringLiteral("Apple"));
    EXPECT_EQ(texts(lbModel), QStringList({"iPhone 9", "iPhone 15", "iPhone 15 Pro"}));
    EXPECT_EQ(size(), QSize(750, 1334));

    m_dialogs.answerQuestion(true);
    press("SpeedButton2");
    m_dialogs.clear();
    EXPECT_EQ(texts(lbFirma), QStringList({"ALCATEL", "Xiaomi"}));
    EXPECT_EQ(chosen(lbFirma), QStringLiteral("Xiaomi"));
    EXPECT_EQ(texts(lbModel), QStringList({"Mi 8", "Mi 10"}));
    EXPECT_EQ(size(), QSize(1080, 2248));
}

// The size in the fields at closing comes back at the next start, over the size of the model
// restored with it: whether typed or taken from a model, it is the size the user last saw.
TEST_F(CataloguePageTest, TheSizeTypedBeforeClosingComesBackAtTheNextStart)
{
    start();
    chooseFirma(QStringLiteral("NOKIA"));
    chooseModel(QStringLiteral("6600"));
    type(seWidth, QStringLiteral("300"));
    type(seHeight, QStringLiteral("500"));
    QTest::mouseClick(control<QLabel>("Label29"), Qt::LeftButton); // Exit
    ASSERT_FALSE(m_form->isVisible());
    m_form.reset();

    createForm();
    EXPECT_EQ(chosen(control<QListWidget>("lbFirma")), QStringLiteral("NOKIA"));
    EXPECT_EQ(chosen(control<QListWidget>("lbModel")), QStringLiteral("6600"));
    EXPECT_EQ(QSize(control<SpinEdit>("seWidth")->value(), control<SpinEdit>("seHeight")->value()), QSize(300, 500));
}

TEST_F(CataloguePageTest, AStoredSizeIsTakenWithinTheFieldsRange)
{
    const struct {
        const char *stored;
        QSize size;
    } cases[] = {
        {"Width=300\nHeight=500\n", QSize(300, 500)},
        {"Width=9000\nHeight=9000\n", QSize(kMaxTargetSide, kMaxTargetSide)},
        {"", QSize(176, 208)},                          // none stored: the model's own
        {"Width=wide\nHeight=tall\n", QSize(176, 208)}, // no numbers: the same
        {"Width=300\n", QSize(176, 208)},               // half a size: the same
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        start(kCatalogue, QByteArray("[GENERAL]\nFirma=NOKIA\nModel=6600\n") + c.stored);
        EXPECT_EQ(size(), c.size);
        m_form.reset();
        QFile::remove(path(QStringLiteral("qvx.ini")));
    }
}

TEST_F(CataloguePageTest, ABadSizeAtStartIsReportedAndTheWindowStillOpens)
{
    start("[A]\nx=wide-1\n");
    EXPECT_FALSE(m_form->isHidden());
    expectAsked(Kind::Error, QStringLiteral("«wide» — не целое число"), QString());
}

} // namespace
