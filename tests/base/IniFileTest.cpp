#include "base/Error.h"
#include "base/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    QString path(const QString &name = QStringLiteral("test.ini")) const { return m_dir.filePath(name); }

    void writeBytes(const QByteArray &bytes, const QString &name = QStringLiteral("test.ini")) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray bytes(const QString &name = QStringLiteral("test.ini")) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

TEST_F(IniFileTest, ReadsValuesByTheProfileRules)
{
    writeBytes("[General]\n"
               "  Name =  spaced value  \n"
               "Quoted=\"  inside quotes \"\n"
               "Single='x'\n"
               "Unbalanced=\"x\n"
               "Empty=\n"
               "Twice=first\n"
               "twice=second\n"
               "[other]\r\n"
               "Name=other section\r\n"
               "[GENERAL]\n"
               "Late=second general section is not read\n");
    const IniFile ini(path());
    const struct {
        const char *section, *key, *expected;
    } cases[] = {
        {"general", "NAME", "spaced value"},  {"GENERAL", "quoted", "  inside quotes "},
        {"General", "Single", "x"},           {"General", "Unbalanced", "\"x"},
        {"General", "Empty", ""},             {"General", "Twice", "first"},
        {"Other", "name", "other section"},   {"General", "Missing", "<default>"},
        {"Missing", "Name", "<default>"},     {"General", "Late", "<default>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ini.readString(c.section, c.key, QStringLiteral("<default>")), QString::fromUtf8(c.expected))
            << c.section << "/" << c.key;
}

TEST_F(IniFileTest, MissingFileYieldsDefaults)
{
    const IniFile ini(path(QStringLiteral("absent.ini")));
    EXPECT_EQ(ini.readString("A", "B", "def"), "def");
    EXPECT_EQ(ini.readInteger("A", "B", 7), 7);
    EXPECT_TRUE(ini.readBool("A", "B", true));
    EXPECT_TRUE(ini.sectionNames().isEmpty());
    EXPECT_FALSE(ini.exists());
}

TEST_F(IniFileTest, ValuesAreCutAt2047Characters)
{
    writeBytes("[s]\nk=" + QByteArray(3000, 'a') + "\n");
    EXPECT_EQ(IniFile(path()).readString("s", "k", "").size(), 2047);
}

TEST_F(IniFileTest, IntegersAndBooleans)
{
    const struct {
        const char *text;
        int expected;
    } cases[] = {{"42", 42},   {"-17", -17}, {"0x1F", 31}, {"0X1f", 31},     {"$FF", 255},     {"$", -1},
                 {"12abc", -1}, {"", -1},    {" 5 ", 5},   {"1e3", -1},      {"99999999999", -1}, {"0xFFFFFFFF", -1},
                 {"+8", 8},    {"0x", -1},   {"abc", -1},  {"2147483647", 2147483647}};
    for (const auto &c : cases) {
        writeBytes(QByteArray("[s]\nk=") + c.text + "\n");
        EXPECT_EQ(IniFile(path()).readInteger("s", "k", -1), c.expected) << c.text;
    }
    writeBytes("[s]\nt=1\nf=0\nn=2\nbad=yes\n");
    const IniFile ini(path());
    EXPECT_TRUE(ini.readBool("s", "t", false));
    EXPECT_FALSE(ini.readBool("s", "f", true));
    EXPECT_TRUE(ini.readBool("s", "n", false));
    EXPECT_TRUE(ini.readBool("s", "bad", true));
    EXPECT_FALSE(ini.readBool("s", "bad", false));
}

TEST_F(IniFileTest, WritesReplaceInPlaceAppendKeysAndSections)
{
    writeBytes("; a comment stays\r\n[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3");
    IniFile ini(path());
    ini.writeString("a", "X", "10");     // replaced in place, the stored key's spelling kept
    ini.writeString("A", "new", "n");    // appended after the section's last key
    ini.writeString("b", "w", "4");      // section B ended without a line ending
    ini.writeInteger("C", "num", -5);    // a new section at the end
    ini.writeBool("C", "flag", true);
    EXPECT_EQ(bytes(), QByteArray("; a comment stays\r\n[A]\r\nx=10\r\ny=2\r\nnew=n\r\n\r\n[B]\r\nz=3\r\nw=4\r\n"
                                  "\r\n[C]\r\nnum=-5\r\nflag=1\r\n"));
}

TEST_F(IniFileTest, WriteCreatesTheFile)
{
    IniFile ini(path(QStringLiteral("fresh.ini")));
    ini.writeString("GENERAL", "Language", "default");
    EXPECT_EQ(bytes(QStringLiteral("fresh.ini")), QByteArray("[GENERAL]\nLanguage=default\n"));
    EXPECT_EQ(ini.readString("general", "language", ""), "default");
}

TEST_F(IniFileTest, SectionAndKeyListsDeleteAndErase)
{
    writeBytes("[One]\na=1\nb=2\nnot a key line\n[Two]\nc=3\n[one]\nd=4\n");
    IniFile ini(path());
    EXPECT_EQ(ini.sectionNames(), QStringList({"One", "Two"}));
    EXPECT_EQ(ini.keyNames("ONE"), QStringList({"a", "b"}));
    EXPECT_TRUE(ini.keyExists("one", "B"));
    ini.deleteKey("One", "a");
    EXPECT_FALSE(ini.keyExists("One", "a"));
    ini.eraseSection("Two");
    EXPECT_EQ(bytes(), QByteArray("[One]\nb=2\nnot a key line\n[one]\nd=4\n"));
    ini.deleteKey("Absent", "x");
    ini.eraseSection("Absent");
    EXPECT_EQ(bytes(), QByteArray("[One]\nb=2\nnot a key line\n[one]\nd=4\n"));
}

TEST_F(IniFileTest, CodePageFilesReadAndWriteInTheirOwnEncoding)
{
    // "Картинка" in code page 1251.
    const QByteArray cp1251Picture("\xCA\xE0\xF0\xF2\xE8\xED\xEA\xE0");
    writeBytes("[STRINGS]\npic1=" + cp1251Picture + "\n");
    IniFile lang(path(), IniFile::Charset::Utf8OrCp1251);
    EXPECT_EQ(lang.readString("STRINGS", "pic1", ""), QStringLiteral("Картинка"));
    lang.writeString("STRINGS", "pic2", QStringLiteral("из"));
    EXPECT_EQ(bytes(), "[STRINGS]\npic1=" + cp1251Picture + "\npic2=\xE8\xE7\n");
    // A character the code page lacks turns the whole file into UTF-8 without losing a text.
    lang.writeString("STRINGS", "pic3", QStringLiteral("日本"));
    EXPECT_EQ(lang.readString("STRINGS", "pic1", ""), QStringLiteral("Картинка"));
    EXPECT_EQ(lang.readString("STRINGS", "pic3", ""), QStringLiteral("日本"));
    EXPECT_EQ(bytes(), QStringLiteral("[STRINGS]\npic1=Картинка\npic2=из\npic3=日本\n").toUtf8());

    writeBytes(QStringLiteral("\xFEFF[S]\nk=Ёлка\n").toUtf8());
    EXPECT_EQ(IniFile(path(), IniFile::Charset::Utf8OrCp1251).readString("s", "k", ""), QStringLiteral("Ёлка"));
}

TEST_F(IniFileTest, RefusedWriteRaisesAndLeavesTheFileAlone)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    writeBytes("[s]\nk=old\n");
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    IniFile ini(path());
    try {
        ini.writeString("s", "k", "new");
        ADD_FAILURE() << "no error";
    } catch (const AppError &error) {
        EXPECT_EQ(error.message(), "Unable to write to " + path());
    }
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(bytes(), QByteArray("[s]\nk=old\n"));
}

TEST_F(IniFileTest, WritesThatCannotReachTheDiskRaise)
{
    EXPECT_THROW(IniFile(path(QStringLiteral("no/such/folder/x.ini"))).writeString("s", "k", "v"), AppError);
    // A folder in the file's place: refused even for root, and the folder stays.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("taken.ini")));
    EXPECT_THROW(IniFile(path(QStringLiteral("taken.ini"))).writeString("s", "k", "v"), AppError);
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("taken.ini"))).isDir());
}

} // namespace

namespace {

TEST_F(IniFileTest, RenamesWhereTheEntryStandsAndAppendsRawBytes)
{
    writeBytes("[Nokia]\r\n 3310 =84-48\r\n[LG]\r\nx=1-1\r\n");
    IniFile ini(path());
    ini.renameSection("NOKIA", "nokia");
    ini.renameKey("nokia", "3310", "3310i");
    ini.renameKey("absent", "3310", "y");
    ini.appendRaw("\r[New]\r\n");
    EXPECT_EQ(bytes(), QByteArray("[nokia]\r\n3310i=84-48\r\n[LG]\r\nx=1-1\r\n\r[New]\r\n"));
    EXPECT_EQ(ini.sectionNames(), QStringList({"nokia", "LG", "New"}));

    IniFile absent(path(QStringLiteral("absent.ini")));
    try {
        absent.appendRaw("x");
        ADD_FAILURE() << "no error";
    } catch (const AppError &error) {
        EXPECT_EQ(error.message(), "File not found");
    }
    EXPECT_FALSE(absent.exists());
}

} // namespace
