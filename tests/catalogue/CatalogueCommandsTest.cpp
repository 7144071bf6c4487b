#include "base/Error.h"
#include "catalogue/Catalogue.h"
#include "support/Unprivileged.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

class CatalogueCommandsTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("model.ini")); }

    void writeBytes(const QByteArray &bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray bytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
    }

    QTemporaryDir m_dir;
};

struct CommandCase {
    const char *what;
    QByteArray before;
    std::function<QString(Catalogue &)> command;
    QByteArray after;
    QString result; // the name the page chooses next; empty for none
};

TEST_F(CatalogueCommandsTest, EachCommandWritesExactlyThisFile)
{
    const CommandCase cases[] = {
        {"add manufacturer", "[NOKIA]\n3310=84-48\n", [](Catalogue &c) { return c.addManufacturer("SIEMENS"); },
         "[NOKIA]\n3310=84-48\n\n[SIEMENS]\n", "SIEMENS"},
        {"add manufacturer to a file of CR LF lines", "[NOKIA]\r\n3310=84-48\r\n",
         [](Catalogue &c) { return c.addManufacturer("SIEMENS"); }, "[NOKIA]\r\n3310=84-48\r\n\r\n[SIEMENS]\r\n",
         "SIEMENS"},
        {"add manufacturer after a last line without ending", "[A]\nx=1-1",
         [](Catalogue &c) { return c.addManufacturer("B"); }, "[A]\nx=1-1\n[B]\n", "B"},
        {"add manufacturer after a CR LF line without ending", "[A]\r\nx=1-1",
         [](Catalogue &c) { return c.addManufacturer("B"); }, "[A]\r\nx=1-1\r\n[B]\r\n", "B"},
        {"add manufacturer to an empty file", "", [](Catalogue &c) { return c.addManufacturer("LG"); }, "\n[LG]\n",
         "LG"},
        {"add manufacturer without surrounding blanks", "", [](Catalogue &c) { return c.addManufacturer("  LG "); },
         "\n[LG]\n", "LG"},
        {"add manufacturer with an empty name ends", "[A]\n", [](Catalogue &c) { return c.addManufacturer(""); },
         "[A]\n", ""},
        {"delete manufacturer with its models", "[A]\nx=1-1\n[B]\ny=2-2\n",
         [](Catalogue &c) {
             c.deleteManufacturer("a");
             return QString();
         },
         "[B]\ny=2-2\n", ""},
        {"rename manufacturer", "[A]\nx=1-1\ny=2-2\n[B]\n", [](Catalogue &c) { return c.renameManufacturer("A", "C"); },
         "[C]\nx=1-1\ny=2-2\n[B]\n", "C"},
        {"rename manufacturer in letter case only", "[nokia]\r\n3310=84-48\r\n",
         [](Catalogue &c) { return c.renameManufacturer("nokia", "NOKIA"); }, "[NOKIA]\r\n3310=84-48\r\n", "NOKIA"},
        {"rename manufacturer without models", "[A]\n[B]\nx=1-1\n",
         [](Catalogue &c) { return c.renameManufacturer("A", "C"); }, "[C]\n[B]\nx=1-1\n", "C"},
        {"rename manufacturer onto another merges, moved sizes win", "[A]\nx=1-1\ny=2-2\n[B]\ny=9-9\nz=3-3\n",
         [](Catalogue &c) { return c.renameManufacturer("A", "b"); }, "[B]\ny=2-2\nz=3-3\nx=1-1\n", "b"},
        {"rename manufacturer to the same name ends", "[A]\nx=1-1\n",
         [](Catalogue &c) { return c.renameManufacturer("A", "A"); }, "[A]\nx=1-1\n", ""},
        {"rename manufacturer to the same name with blanks ends", "[A]\nx=1-1\n",
         [](Catalogue &c) { return c.renameManufacturer("A", " A "); }, "[A]\nx=1-1\n", ""},
        {"rename in a file with a byte-order mark", "\xEF\xBB\xBF[a]\r\nx=1-1\r\n",
         [](Catalogue &c) { return c.renameManufacturer("a", "A"); }, "\xEF\xBB\xBF[A]\r\nx=1-1\r\n", "A"},
        {"add model with the size given", "[A]\nx=5-5\n[B]\n",
         [](Catalogue &c) { return c.addModel("a", " y ", 720, 1520); }, "[A]\nx=5-5\ny=720-1520\n[B]\n", "y"},
        {"add model to a manufacturer without models", "[A]\n[B]\n",
         [](Catalogue &c) { return c.addModel("A", "m", 1, 1); }, "[A]\nm=1-1\n[B]\n", "m"},
        {"add model with an empty name ends", "[A]\n", [](Catalogue &c) { return c.addModel("A", "", 1, 1); }, "[A]\n",
         ""},
        {"delete model", "[A]\nx=1-1\ny=2-2\n",
         [](Catalogue &c) {
             c.deleteModel("A", "Y");
             return QString();
         },
         "[A]\nx=1-1\n", ""},
        {"rename model keeps its size and place", "[A]\nn70=176-208\nz=1-1\n",
         [](Catalogue &c) { return c.renameModel("A", "n70", "N72"); }, "[A]\nN72=176-208\nz=1-1\n", "N72"},
        {"rename model in letter case only", "[A]\n n70 = 176-208\n",
         [](Catalogue &c) { return c.renameModel("A", "n70", "N70"); }, "[A]\nN70= 176-208\n", "N70"},
        {"rename model onto another replaces its size", "[A]\nn70=176-208\nz=1-1\n",
         [](Catalogue &c) { return c.renameModel("A", "n70", "Z"); }, "[A]\nz=176-208\n", "Z"},
        {"rename model only in its own manufacturer", "[A]\nm=1-1\n[B]\nm=2-2\n",
         [](Catalogue &c) { return c.renameModel("B", "m", "M"); }, "[A]\nm=1-1\n[B]\nM=2-2\n", "M"},
        {"rename model to the same name ends", "[A]\nm=1-1\n",
         [](Catalogue &c) { return c.renameModel("A", "m", "m"); }, "[A]\nm=1-1\n", ""},
        {"store size", "[A]\nx=1-1\ny=2-2\n",
         [](Catalogue &c) {
             c.storeSize("A", "x", 128, 96);
             return QString();
         },
         "[A]\nx=128-96\ny=2-2\n", ""},
    };
    for (const CommandCase &c : cases) {
        writeBytes(c.before);
        Catalogue catalogue(path());
        EXPECT_EQ(c.command(catalogue), c.result) << c.what;
        EXPECT_EQ(bytes(), c.after) << c.what;
    }
}

TEST_F(CatalogueCommandsTest, ListsAreSortedNaturallyWithoutRegardToCase)
{
    writeBytes("[siemens]\nSX1=176-220\nc55=101-64\nC60=101-80\n[NOKIA]\n[Alcatel]\n[nokia]\nlate=1-1\n"
               "[SAMSUNG]\nGalaxy Note20 Ultra=1440-3088\nGalaxy Note9=1440-2960\ngalaxy note10=1080-2280\n");
    const Catalogue catalogue(path());
    EXPECT_EQ(catalogue.manufacturers(), QStringList({"Alcatel", "NOKIA", "SAMSUNG", "siemens"}));
    EXPECT_EQ(catalogue.models("SIEMENS"), QStringList({"c55", "C60", "SX1"}));
    EXPECT_EQ(catalogue.models("SAMSUNG"), QStringList({"Galaxy Note9", "galaxy note10", "Galaxy Note20 Ultra"}));
    EXPECT_TRUE(catalogue.models("NOKIA").isEmpty()) << "the first section of a name is the one read";
}

TEST_F(CatalogueCommandsTest, TheFirstChoiceIsTheFirstManufacturerWithModels)
{
    const struct {
        QByteArray file;
        const char *choice;
    } cases[] = {
        {"[NOKIA]\n3310=84-48\n[ALCATEL]\n[Apple]\niPhone 15=1179-2556\n", "Apple"},
        {"[B]\n[A]\n", "A"}, // none has models: the first
        {"", ""},
    };
    for (const auto &c : cases) {
        writeBytes(c.file);
        EXPECT_EQ(Catalogue(path()).firstChoice(), QString::fromLatin1(c.choice)) << c.file.constData();
    }
}

TEST_F(CatalogueCommandsTest, AddedManufacturerAndModelReadBack)
{
    writeBytes("[A]\nx=2-3");
    Catalogue catalogue(path());
    ASSERT_EQ(catalogue.addManufacturer("B"), "B");
    ASSERT_EQ(catalogue.addModel("B", "m", 1, 1), "m");
    EXPECT_EQ(catalogue.manufacturers(), QStringList({"A", "B"}));
    EXPECT_EQ(*catalogue.modelSize("A", "x").height, 3) << "the appended header must not touch the last line";
    catalogue.storeSize("B", "m", 176, 208);
    const ModelSize size = catalogue.modelSize("b", "M");
    EXPECT_EQ(size.width, 176);
    EXPECT_EQ(size.height, 208);
}

TEST_F(CatalogueCommandsTest, NamesTheFileCanHoldSurviveARoundTrip)
{
    writeBytes("");
    Catalogue catalogue(path());
    for (const QString maker : {"[bracket", "a=b", ";semi", "Сименс"}) {
        catalogue.addManufacturer(maker);
        EXPECT_TRUE(catalogue.manufacturers().contains(maker)) << maker.toStdString();
    }
    for (const QString model : {";semi", "x]", "SGH-E700", "Моторола V3"}) {
        catalogue.addModel("a=b", model, 1, 1);
        EXPECT_TRUE(catalogue.models("a=b").contains(model)) << model.toStdString();
        EXPECT_EQ(catalogue.modelSize("a=b", model).width, 1) << model.toStdString();
    }
}

// Names the file cannot hold, and added names that are in the catalogue already (in any letter
// case, as the file compares them).
TEST_F(CatalogueCommandsTest, RefusedNamesRaiseAndChangeNothing)
{
    const QByteArray before = "[A]\nm=5-5\n";
    const struct {
        std::function<void(Catalogue &)> command;
        const char *message;
    } cases[] = {
        {[](Catalogue &c) { c.addManufacturer("A]B"); }, "contains \"]\""},
        {[](Catalogue &c) { c.addManufacturer("   "); }, "is empty"},
        {[](Catalogue &c) { c.addManufacturer("A\nB"); }, "several lines"},
        {[](Catalogue &c) { c.renameManufacturer("A", "X]"); }, "contains \"]\""},
        {[](Catalogue &c) { c.renameManufacturer("A", ""); }, "is empty"},
        {[](Catalogue &c) { c.renameManufacturer("A", "B\rC"); }, "several lines"},
        {[](Catalogue &c) { c.addModel("A", "a=b", 1, 1); }, "contains \"=\""},
        {[](Catalogue &c) { c.addModel("A", " [x", 1, 1); }, "starts with \"[\""},
        {[](Catalogue &c) { c.addModel("A", "a\r\nb", 1, 1); }, "several lines"},
        {[](Catalogue &c) { c.renameModel("A", "m", "m=2"); }, "contains \"=\""},
        {[](Catalogue &c) { c.renameModel("A", "m", "\t"); }, "is empty"},
        {[](Catalogue &c) { c.addManufacturer(" a"); }, "The catalogue already has the manufacturer \"A\"."},
        {[](Catalogue &c) { c.addModel("a", "M", 1, 1); }, "The catalogue already has the model \"m\" of a."},
    };
    for (const auto &c : cases) {
        writeBytes(before);
        Catalogue catalogue(path());
        try {
            c.command(catalogue);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const AppError &error) {
            EXPECT_TRUE(error.message().contains(QLatin1String(c.message))) << error.what();
        }
        EXPECT_EQ(bytes(), before) << c.message;
    }
}

TEST_F(CatalogueCommandsTest, MissingFile)
{
    Catalogue catalogue(path());
    EXPECT_TRUE(catalogue.manufacturers().isEmpty());
    EXPECT_TRUE(catalogue.models("A").isEmpty());
    EXPECT_FALSE(catalogue.modelSize("A", "m").width);
    try {
        catalogue.addManufacturer("NOKIA");
        ADD_FAILURE() << "no error";
    } catch (const AppError &error) {
        EXPECT_EQ(error.message(), "File not found");
    }
    EXPECT_FALSE(QFile::exists(path()));
}

// An installed catalogue: read from the shipped file until the first change, which writes the
// user's copy; the shipped file is never written, and the copy is read from then on.
TEST_F(CatalogueCommandsTest, TheFirstChangeOfAShippedCatalogueWritesTheUsersCopy)
{
    const QByteArray shipped = "[NOKIA]\n3310=84-48\n";
    writeBytes(shipped);
    const QString user = m_dir.filePath(QStringLiteral("config/quorvex/model.ini"));
    Catalogue catalogue(path(), user);
    EXPECT_EQ(catalogue.models("NOKIA"), QStringList{"3310"});
    EXPECT_THROW(catalogue.addManufacturer("nokia"), AppError);
    EXPECT_FALSE(QFile::exists(user));

    EXPECT_EQ(catalogue.addModel("NOKIA", "N70", 1, 1), "N70");
    EXPECT_EQ(bytes(), shipped);
    QFile copy(user);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "[NOKIA]\n3310=84-48\nN70=1-1\n");
    catalogue.deleteModel("NOKIA", "3310");
    writeBytes("[SIEMENS]\n");
    EXPECT_EQ(catalogue.manufacturers(), QStringList{"NOKIA"});
    EXPECT_EQ(catalogue.models("NOKIA"), QStringList{"N70"});
}

TEST_F(CatalogueCommandsTest, RefusedWritesRaiseAndLeaveTheFileAlone)
{
    const QByteArray before = "[nokia]\nn70=176-208\n";
    writeBytes(before);
    // A folder that everybody may read but nobody may write into.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                            QFile::ReadOther | QFile::ExeOther);
    const QString refused = "Unable to write to " + path();
    // Exits with 0 when every write was refused with the message.
    const auto tryTheWrites = [&] {
        if (!Unprivileged::dropRoot())
            std::_Exit(2);
        Catalogue catalogue(path());
        const std::function<void()> commands[] = {
            [&] { catalogue.addManufacturer("LG"); },
            [&] { catalogue.renameManufacturer("nokia", "NOKIA"); },
            [&] { catalogue.renameModel("nokia", "n70", "N70"); },
            [&] { catalogue.storeSize("nokia", "n70", 240, 320); },
        };
        int refusals = 0;
        for (const auto &command : commands) {
            try {
                command();
                std::fputs("a write was not refused\n", stderr);
            } catch (const AppError &error) {
                refusals += error.message() == refused;
                std::fprintf(stderr, "%s\n", error.what());
            }
        }
        std::_Exit(refusals == 4 ? 0 : 1);
    };
    EXPECT_EXIT(tryTheWrites(), ::testing::ExitedWithCode(0), "");
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(bytes(), before);
}

} // namespace
