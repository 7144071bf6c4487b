#include "base/IniFile.h"
#include "base/EightBitText.h"
#include "base/Error.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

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
        {"general", "NAME", "spaced value"},
        {"GENERAL", "quoted", "  inside quotes "},
        {"General", "Single", "x"},
        {"General", "Unbalanced", "\"x"},
        {"General", "Empty", ""},
        {"General", "Twice", "first"},
        {"Other", "name", "other section"},
        {"General", "Missing", "<default>"},
        {"Missing", "Name", "<default>"},
        {"General", "Late", "<default>"},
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
    } cases[] = {{"42", 42},   {"-17", -17}, {"0x1F", 31},        {"0X1f", 31},
                 {"$FF", 255}, {"$", -1},    {"12abc", -1},       {"", -1},
                 {" 5 ", 5},   {"1e3", -1},  {"99999999999", -1}, {"0xFFFFFFFF", -1},
                 {"+8", 8},    {"0x", -1},   {"abc", -1},         {"2147483647", 2147483647}};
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
    ini.writeString("a", "X", "10");  // replaced in place, the stored key's spelling kept
    ini.writeString("A", "new", "n"); // appended after the section's last key
    ini.writeString("b", "w", "4");   // section B ended without a line ending
    ini.writeInteger("C", "num", -5); // a new section at the end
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
    IniFile lang(path());
    EXPECT_EQ(lang.readString("STRINGS", "pic1", ""), QStringLiteral("Картинка"));
    lang.writeString("STRINGS", "pic2", QStringLiteral("из"));
    EXPECT_EQ(bytes(), "[STRINGS]\npic1=" + cp1251Picture + "\npic2=\xE8\xE7\n");
    // A character the code page lacks turns the whole file into UTF-8 without losing a text.
    lang.writeString("STRINGS", "pic3", QStringLiteral("日本"));
    EXPECT_EQ(lang.readString("STRINGS", "pic1", ""), QStringLiteral("Картинка"));
    EXPECT_EQ(lang.readString("STRINGS", "pic3", ""), QStringLiteral("日本"));
    EXPECT_EQ(bytes(), QStringLiteral("[STRINGS]\npic1=Картинка\npic2=из\npic3=日本\n").toUtf8());

    writeBytes(QStringLiteral("\xFEFF[S]\nk=Ёлка\n").toUtf8());
    EXPECT_EQ(IniFile(path()).readString("s", "k", ""), QStringLiteral("Ёлка"));
}

// Settings and catalogues of older installations are in code page 1251: a write keeps them
// there, with every untouched line byte for byte and the Cyrillic of the rewritten one intact.
TEST_F(IniFileTest, SettingsAndCatalogueKeepTheirCodePage)
{
    const auto cp1251 = [](const QString &text) { return EightBitText::encode(text, TextEncoding::Cp1251); };
    const struct {
        const char *name;
        QString before, section, key, value, after;
    } cases[] = {
        {"model.ini, a size stored",
         QStringLiteral("[Нокиа]\r\nМодель 1=84-48\r\nМодель 2=128-128\r\n[ЛДЖИ]\r\nx=1-1\r\n"),
         QStringLiteral("НОКИА"), QStringLiteral("модель 1"), QStringLiteral("96-65"),
         QStringLiteral("[Нокиа]\r\nМодель 1=96-65\r\nМодель 2=128-128\r\n[ЛДЖИ]\r\nx=1-1\r\n")},
        {"model.ini, a model added", QStringLiteral("[Нокиа]\r\nМодель 1=84-48\r\n"), QStringLiteral("Нокиа"),
         QStringLiteral("Новая"), QStringLiteral("120-160"),
         QStringLiteral("[Нокиа]\r\nМодель 1=84-48\r\nНовая=120-160\r\n")},
        {"qvx.ini, the chosen model", QStringLiteral("[GENERAL]\nFirma=Нокиа\nModel=Старая\n"),
         QStringLiteral("GENERAL"), QStringLiteral("Model"), QStringLiteral("Новая"),
         QStringLiteral("[GENERAL]\nFirma=Нокиа\nModel=Новая\n")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(cp1251(c.before));
        IniFile ini(path());
        ini.writeString(c.section, c.key, c.value);
        EXPECT_EQ(bytes(), cp1251(c.after));
        EXPECT_EQ(ini.readString(c.section, c.key, ""), c.value);
        EXPECT_EQ(ini.sectionNames().front(), c.after.mid(1, c.after.indexOf(QLatin1Char(']')) - 1));
    }
}

// ini_tool run as a user who owns nothing here: "nobody" when the tests run as root (root
// reads and writes everything), the tests' own user otherwise.
struct ToolRun {
    int exitCode;
    QString output;
};

ToolRun runUnprivileged(const QStringList &arguments)
{
    QProcess process;
    if (geteuid() == 0)
        process.start(QStringLiteral("setpriv"),
                      QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", QUORVEX_INI_TOOL} + arguments);
    else
        process.start(QStringLiteral(QUORVEX_INI_TOOL), arguments);
    if (!process.waitForFinished(60000))
        return {-1, process.errorString()};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).trimmed()};
}

// What another user may not read or write is reported, and the file stays as it was: a file
// that cannot be read is never taken for an empty one, even where it could be replaced.
TEST_F(IniFileTest, FilesTheUserMayNotReadOrWriteAreLeftAlone)
{
    const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                   QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                   QFile::ExeOther;
    const QFile::Permissions readOnly =
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    const struct {
        const char *name;
        QFile::Permissions folder, file;
        const char *readOutput, *writeOutput;
    } cases[] = {
        {"read-only folder", readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther, "old",
         "Unable to write to %1"},
        {"unreadable file in a writable folder", all, {}, "Unable to read %1", "Unable to read %1"},
    };
    const QByteArray original("[s]\nk=old\n");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("qvx.ini"));
        {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(original);
        }
        QFile::setPermissions(file, c.file);
        QFile::setPermissions(dir.path(), c.folder);

        const ToolRun read = runUnprivileged({"read", file, "s", "k"});
        EXPECT_EQ(read.output, QString::fromUtf8(c.readOutput).arg(file));
        const ToolRun write = runUnprivileged({"write", file, "s", "k", "1"});
        EXPECT_EQ(write.exitCode, 1);
        EXPECT_EQ(write.output, QString::fromUtf8(c.writeOutput).arg(file));

        QFile::setPermissions(dir.path(), all);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        QFile in(file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(in.readAll(), original);
    }
}

// Two running copies writing the same file at once: every key of both is there at the end.
TEST_F(IniFileTest, RunningCopiesLoseNoWrite)
{
    constexpr int kKeysEach = 150;
    QProcess first;
    QProcess second;
    first.start(QStringLiteral(QUORVEX_INI_TOOL), {"write", path(), "s", "first", QString::number(kKeysEach)});
    second.start(QStringLiteral(QUORVEX_INI_TOOL), {"write", path(), "s", "second", QString::number(kKeysEach)});
    ASSERT_TRUE(first.waitForFinished(120000) && second.waitForFinished(120000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardOutput().constData();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardOutput().constData();

    const IniFile ini(path());
    EXPECT_EQ(ini.keyNames("s").size(), 2 * kKeysEach);
    for (int i = 0; i < kKeysEach; ++i) {
        EXPECT_EQ(ini.readInteger("s", QStringLiteral("first%1").arg(i), -1), i);
        EXPECT_EQ(ini.readInteger("s", QStringLiteral("second%1").arg(i), -1), i);
    }
    EXPECT_FALSE(QFileInfo::exists(path() + QStringLiteral(".lock")));
}

// A read after any change on disk sees it, however the change was made and however soon.
TEST_F(IniFileTest, ReadsSeeEveryChangeOnDisk)
{
    writeBytes("[s]\nk=1\n");
    const QDateTime longAgo = QDateTime::currentDateTime().addSecs(-600);
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    const IniFile ini(path());
    EXPECT_EQ(ini.readString("s", "k", ""), "1");
    writeBytes("[s]\nk=2\n"); // the same size, written in place
    EXPECT_EQ(ini.readString("s", "k", ""), "2");
    writeBytes("[s]\nk=3\n"); // again within the same moment
    EXPECT_EQ(ini.readString("s", "k", ""), "3");
    IniFile(path()).writeString("s", "k", "4");
    EXPECT_EQ(ini.readString("s", "k", ""), "4");
    EXPECT_EQ(ini.keyNames("s"), QStringList{"k"});
    IniFile(path()).writeString("t", "new", "5");
    EXPECT_EQ(ini.sectionNames(), QStringList({"s", "t"}));
    ASSERT_TRUE(QFile::remove(path()));
    EXPECT_EQ(ini.readString("s", "k", "gone"), "gone");
    EXPECT_TRUE(ini.sectionNames().isEmpty());
}

TEST_F(IniFileTest, ASnapshotKeepsOneReadingAndShowsItsOwnWrites)
{
    writeBytes("[s]\nk=1\n");
    const IniFile snapshot = IniFile(path()).snapshot();
    writeBytes("[s]\nk=2\nx=9\n"); // another program's change after the reading
    EXPECT_EQ(snapshot.readString("s", "k", ""), "1");
    EXPECT_EQ(snapshot.keyNames("s"), QStringList{"k"});
    const IniFile copy = snapshot;
    EXPECT_EQ(copy.readString("s", "k", ""), "1");

    // A write goes to the file as it is on disk, loses nothing of the other change, and the
    // snapshot that wrote reads the result.
    IniFile writer = snapshot;
    writer.writeString("s", "w", "3");
    EXPECT_EQ(bytes(), QByteArray("[s]\nk=2\nx=9\nw=3\n"));
    EXPECT_EQ(writer.keyNames("s"), QStringList({"k", "x", "w"}));
    EXPECT_EQ(snapshot.readString("s", "w", "none"), "none");

    IniFile absent = IniFile(path(QStringLiteral("absent.ini"))).snapshot();
    EXPECT_FALSE(absent.exists());
    EXPECT_EQ(absent.readString("s", "k", "default"), "default");
    absent.writeString("s", "k", "v");
    EXPECT_TRUE(absent.exists());
    EXPECT_EQ(absent.readString("s", "k", ""), "v");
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

TEST_F(IniFileTest, RenamesWhereTheEntryStandsAndAppendsSections)
{
    writeBytes("[Nokia]\r\n 3310 =84-48\r\n[LG]\r\nx=1-1\r\n");
    IniFile ini(path());
    ini.renameSection("NOKIA", "nokia");
    ini.renameKey("nokia", "3310", "3310i");
    ini.renameKey("absent", "3310", "y");
    ini.appendSection("New");
    EXPECT_EQ(bytes(), QByteArray("[nokia]\r\n3310i=84-48\r\n[LG]\r\nx=1-1\r\n\r\n[New]\r\n"));
    EXPECT_EQ(ini.sectionNames(), QStringList({"nokia", "LG", "New"}));

    // A code-page file takes the new name in its code page.
    writeBytes("[\xCD\xEE\xEA\xE8\xFF]\nx=1-1");
    ini.appendSection(QStringLiteral("Сименс"));
    EXPECT_EQ(bytes(), QByteArray("[\xCD\xEE\xEA\xE8\xFF]\nx=1-1\n[\xD1\xE8\xEC\xE5\xED\xF1]\n"));

    IniFile absent(path(QStringLiteral("absent.ini")));
    try {
        absent.appendSection("x");
        ADD_FAILURE() << "no error";
    } catch (const AppError &error) {
        EXPECT_EQ(error.message(), "File not found");
    }
    EXPECT_FALSE(absent.exists());
}

} // namespace
