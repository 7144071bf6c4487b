#include "base/Error.h"
#include "catalogue/Catalogue.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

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
    std::function<bool(Catalogue &)> command;
    QByteArray after;
    bool changed;
};

TEST_F(CatalogueCommandsTest, EachCommandWritesExactlyThisFile)
{
    const CommandCase cases[] = {
        {"add manufacturer", "[NOKIA]\n3310=84-48\n", [](Catalogue &c) { return c.addManufacturer("SIEMENS"); },
         "[NOKIA]\n3310=84-48\n\r[SIEMENS]\r\n", true},
        {"add manufacturer after a last line without ending", "[A]\nx=1-1",
         [](Catalogue &c) { return c.addManufacturer("B"); }, "[A]\nx=1-1\r[B]\r\n", true},
        {"add manufacturer to an empty file", "", [](Catalogue &c) { return c.addManufacturer("LG"); }, "\r[LG]\r\n",
         true},
        {"add manufacturer that exists appends a second section", "[NOKIA]\nx=1-1\n",
         [](Catalogue &c) { return c.addManufacturer("nokia"); }, "[NOKIA]\nx=1-1\n\r[nokia]\r\n", true},
        {"add manufacturer without surrounding blanks", "", [](Catalogue &c) { return c.addManufacturer("  LG "); },
         "\r[LG]\r\n", true},
        {"add manufacturer with an empty name ends", "[A]\n", [](Catalogue &c) { return c.addManufacturer(""); },
         "[A]\n", false},
        {"delete manufacturer with its models", "[A]\nx=1-1\n[B]\ny=2-2\n",
         [](Catalogue &c) {
             c.deleteManufacturer("a");
             return true;
         },
         "[B]\ny=2-2\n", true},
        {"rename manufacturer", "[A]\nx=1-1\ny=2-2\n[B]\n", [](Catalogue &c) { return c.renameManufacturer("A", "C"); },
         "[C]\nx=1-1\ny=2-2\n[B]\n", true},
        {"rename manufacturer in letter case only", "[nokia]\r\n3310=84-48\r\n",
         [](Catalogue &c) { return c.renameManufacturer("nokia", "NOKIA"); }, "[NOKIA]\r\n3310=84-48\r\n", true},
        {"rename manufacturer without models", "[A]\n[B]\nx=1-1\n",
         [](Catalogue &c) { return c.renameManufacturer("A", "C"); }, "[C]\n[B]\nx=1-1\n", true},
        {"rename manufacturer onto another merges, moved sizes win", "[A]\nx=1-1\ny=2-2\n[B]\ny=9-9\nz=3-3\n",
         [](Catalogue &c) { return c.renameManufacturer("A", "b"); }, "[B]\ny=2-2\nz=3-3\nx=1-1\n", true},
        {"rename manufacturer to the same name ends", "[A]\nx=1-1\n",
         [](Catalogue &c) { return c.renameManufacturer("A", "A"); }, "[A]\nx=1-1\n", false},
        {"rename manufacturer to the same name with blanks ends", "[A]\nx=1-1\n",
         [](Catalogue &c) { return c.renameManufacturer("A", " A "); }, "[A]\nx=1-1\n", false},
        {"rename in a file with a byte-order mark", "\xEF\xBB\xBF[a]\r\nx=1-1\r\n",
         [](Catalogue &c) { return c.renameManufacturer("a", "A"); }, "\xEF\xBB\xBF[A]\r\nx=1-1\r\n", true},
        {"add model", "[A]\nx=5-5\n[B]\n", [](Catalogue &c) { return c.addModel("a", "y"); },
         "[A]\nx=5-5\ny=1-1\n[B]\n", true},
        {"add model that exists resets its size", "[A]\nx=5-5\n", [](Catalogue &c) { return c.addModel("A", "X"); },
         "[A]\nx=1-1\n", true},
        {"add model to a manufacturer without models", "[A]\n[B]\n", [](Catalogue &c) { return c.addModel("A", "m"); },
         "[A]\nm=1-1\n[B]\n", true},
        {"add model with an empty name ends", "[A]\n", [](Catalogue &c) { return c.addModel("A", ""); }, "[A]\n",
         false},
        {"delete model", "[A]\nx=1-1\ny=2-2\n",
         [](Catalogue &c) {
             c.deleteModel("A", "Y");
             return true;
         },
         "[A]\nx=1-1\n", true},
        {"rename model keeps its size and place", "[A]\nn70=176-208\nz=1-1\n",
         [](Catalogue &c) { return c.renameModel("A", "n70", "N72"); }, "[A]\nN72=176-208\nz=1-1\n", true},
        {"rename model in letter case only", "[A]\n n70 = 176-208\n",
         [](Catalogue &c) { return c.renameModel("A", "n70", "N70"); }, "[A]\nN70= 176-208\n", true},
        {"rename model onto another replaces its size", "[A]\nn70=176-208\nz=1-1\n",
         [](Catalogue &c) { return c.renameModel("A", "n70", "Z"); }, "[A]\nz=176-208\n", true},
        {"rename model only in its own manufacturer", "[A]\nm=1-1\n[B]\nm=2-2\n",
         [](Catalogue &c) { return c.renameModel("B", "m", "M"); }, "[A]\nm=1-1\n[B]\nM=2-2\n", true},
        {"rename model to the same name ends", "[A]\nm=1-1\n",
         [](Catalogue &c) { return c.renameModel("A", "m", "m"); }, "[A]\nm=1-1\n", false},
        {"store size", "[A]\nx=1-1\ny=2-2\n",
         [](Catalogue &c) {
             c.storeSize("A", "x", 128, 96);
             return true;
         },
         "[A]\nx=128-96\ny=2-2\n", true},
    };
    for (const CommandCase &c : cases) {
        writeBytes(c.before);
        Catalogue catalogue(path());
        EXPECT_EQ(c.command(catalogue), c.changed) << c.what;
        EXPECT_EQ(bytes(), c.after) << c.what;
    }
}

TEST_F(CatalogueCommandsTest, ListsAreSortedWithoutRegardToCase)
{
    writeBytes("[siemens]\nSX1=176-220\nc55=101-64\nC60=101-80\n[NOKIA]\n[Alcatel]\n[nokia]\nlate=1-1\n");
    const Catalogue catalogue(path());
    EXPECT_EQ(catalogue.manufacturers(), QStringList({"Alcatel", "NOKIA", "siemens"}));
    EXPECT_EQ(catalogue.models("SIEMENS"), QStringList({"c55", "C60", "SX1"}));
    EXPECT_TRUE(catalogue.models("NOKIA").isEmpty()) << "the first section of a name is the one read";
}

TEST_F(CatalogueCommandsTest, AddedManufacturerAndModelReadBack)
{
    writeBytes("[A]\nx=2-3");
    Catalogue catalogue(path());
    ASSERT_TRUE(catalogue.addManufacturer("B"));
    ASSERT_TRUE(catalogue.addModel("B", "m"));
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
        catalogue.addModel("a=b", model);
        EXPECT_TRUE(catalogue.models("a=b").contains(model)) << model.toStdString();
        EXPECT_EQ(catalogue.modelSize("a=b", model).width, 1) << model.toStdString();
    }
}

TEST_F(CatalogueCommandsTest, NamesTheFileCannotHoldAreRefusedAndChangeNothing)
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
        {[](Catalogue &c) { c.addModel("A", "a=b"); }, "contains \"=\""},
        {[](Catalogue &c) { c.addModel("A", " [x"); }, "starts with \"[\""},
        {[](Catalogue &c) { c.addModel("A", "a\r\nb"); }, "several lines"},
        {[](Catalogue &c) { c.renameModel("A", "m", "m=2"); }, "contains \"=\""},
        {[](Catalogue &c) { c.renameModel("A", "m", "\t"); }, "is empty"},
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

TEST_F(CatalogueCommandsTest, RefusedWritesRaiseAndLeaveTheFileAlone)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const QByteArray before = "[nokia]\nn70=176-208\n";
    writeBytes(before);
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    Catalogue catalogue(path());
    const std::function<void()> commands[] = {
        [&] { catalogue.addManufacturer("LG"); },
        [&] { catalogue.renameManufacturer("nokia", "NOKIA"); },
        [&] { catalogue.renameModel("nokia", "n70", "N70"); },
    };
    for (const auto &command : commands) {
        try {
            command();
            ADD_FAILURE() << "no error";
        } catch (const AppError &error) {
            EXPECT_EQ(error.message(), "Unable to write to " + path());
        }
    }
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(bytes(), before);
}

} // namespace
