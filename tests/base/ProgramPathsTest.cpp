// Where the program's files live: beside a program folder it may write to; in the user's
// folders for an installed tree or a folder it may not write to, the shipped files untouched.
#include "base/ProgramPaths.h"
#include "../support/ScopedVariable.h"
#include "base/Error.h"
#include "base/IniFolder.h"
#include "base/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

class ProgramPathsTest : public ::testing::Test {
protected:
    ~ProgramPathsTest() override { ProgramFolder::setPathForTesting(QString()); }

    QString at(const QString &relative) const { return m_dir.filePath(relative); }

    QTemporaryDir m_dir;
};

TEST_F(ProgramPathsTest, AProgramFolderOfItsOwnKeepsEverythingBesideTheExecutable)
{
    const ScopedVariable config("XDG_CONFIG_HOME", at("config"));
    ProgramFolder::setPathForTesting(at("Quorvex"));
    const QString folder = at("Quorvex/");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(ProgramPaths::besideProgram());
    EXPECT_EQ(ProgramPaths::settingsFile(), folder + "qvx.ini");
    EXPECT_EQ(ProgramPaths::shippedCatalogue(), folder + "model.ini");
    EXPECT_EQ(ProgramPaths::userCatalogue(), folder + "model.ini");
    EXPECT_EQ(ProgramPaths::helpPage("en"), folder + "help/en/index.html");
    EXPECT_EQ(ProgramPaths::dataFolders(), QStringList{folder});
    writeFile(folder + "Lang/English.ini", "[GENERAL]\nName=English\n");
    EXPECT_EQ(ProgramPaths::dataFile("lang/english.ini"), folder + "Lang/English.ini");
    // The file changed is the program's own: no copy anywhere.
    EXPECT_EQ(ProgramPaths::userDataFile("Lang/English.ini"), folder + "Lang/English.ini");
    EXPECT_FALSE(QFileInfo::exists(at("config")));
}

// bin/ beside share/quorvex/: the user's folders, even for root, who may write anywhere.
TEST_F(ProgramPathsTest, AnInstalledProgramKeepsTheUsersFilesInTheUsersFolders)
{
    const QString shipped = at("usr/share/quorvex/");
    writeFile(shipped + "model.ini", "[Nokia]\n3310=84-48\n");
    writeFile(shipped + "Lang/English.ini", "[GENERAL]\nName=English\n");
    writeFile(shipped + "Lang/Deutsch.ini", "[GENERAL]\nName=Deutsch\n");
    writeFile(shipped + "Skins/Light.ini", "");
    writeFile(shipped + "help/ru/index.html", "");
    writeFile(shipped + "help/en/index.html", "");
    ASSERT_TRUE(QDir().mkpath(at("usr/bin")));
    ProgramFolder::setPathForTesting(at("usr/bin"));
    const struct {
        const char *name;
        QString configHome, dataHome, home, config, data;
    } cases[] = {
        {"XDG folders set", at("xdg-config"), at("xdg-data"), at("home"), at("xdg-config/quorvex/"),
         at("xdg-data/quorvex/")},
        {"XDG folders unset", QString(), QString(), at("home"), at("home/.config/quorvex/"),
         at("home/.local/share/quorvex/")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedVariable configHome("XDG_CONFIG_HOME", c.configHome);
        const ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        const ScopedVariable home("HOME", c.home);
        EXPECT_FALSE(ProgramPaths::besideProgram());
        EXPECT_EQ(ProgramPaths::settingsFile(), c.config + "qvx.ini");
        EXPECT_EQ(ProgramPaths::userCatalogue(), c.config + "model.ini");
        EXPECT_EQ(ProgramPaths::shippedCatalogue(), shipped + "model.ini");
        // The manual in the language asked for where there is one, else in English.
        EXPECT_EQ(ProgramPaths::helpPage("ru"), shipped + "help/ru/index.html");
        EXPECT_EQ(ProgramPaths::helpPage("de"), shipped + "help/en/index.html");
        EXPECT_EQ(ProgramPaths::dataFolders(), QStringList({c.data, shipped}));
        // The first closing creates the settings file in a folder that a first start lacks.
        EXPECT_TRUE(QFileInfo(c.config).isDir());
    }

    const ScopedVariable dataHome("XDG_DATA_HOME", at("data"));
    const QString user = at("data/quorvex/");
    // The user's file wins on an equal name, whatever its letter case; a name nobody has is the user's.
    writeFile(user + "lang/english.INI", "[GENERAL]\nName=Mine\n");
    writeFile(user + "lang/Mine.ini", "");
    EXPECT_EQ(ProgramPaths::dataFile("Lang/English.ini"), user + "lang/english.INI");
    EXPECT_EQ(ProgramPaths::dataFile("Lang/Deutsch.ini"), shipped + "Lang/Deutsch.ini");
    EXPECT_EQ(ProgramPaths::dataFile("Skins/None.ini"), user + "Skins/None.ini");
    EXPECT_EQ(IniFolder::names("Lang"), QStringList({"Deutsch", "english", "Mine"}));
    EXPECT_EQ(IniFolder::names("Skins"), QStringList({"Light"}));

    // A change goes to the user's copy, made from the shipped file once; the shipped file stays.
    const QString copy = ProgramPaths::userDataFile("Lang/Deutsch.ini");
    // The user's folder keeps the letter case it has.
    EXPECT_EQ(copy, user + "lang/Deutsch.ini");
    EXPECT_EQ(readFile(copy), "[GENERAL]\nName=Deutsch\n");
    writeFile(copy, "changed");
    EXPECT_EQ(ProgramPaths::userDataFile("Lang/Deutsch.ini"), copy);
    EXPECT_EQ(readFile(copy), "changed");
    EXPECT_EQ(readFile(shipped + "Lang/Deutsch.ini"), "[GENERAL]\nName=Deutsch\n");
    EXPECT_EQ(ProgramPaths::dataFile("Lang/Deutsch.ini"), copy);
    // A template of a skin nobody has goes into a folder made for it.
    EXPECT_EQ(ProgramPaths::userDataFile("Skins/default.ini"), user + "Skins/default.ini");
    EXPECT_TRUE(QFileInfo(user + "Skins").isDir());
}

TEST_F(ProgramPathsTest, AUserCopyThatCannotBeMadeIsReportedAndLeavesNothingBehind)
{
    writeFile(at("shipped.ini"), "[s]\n");
    writeFile(at("blocked"), "a file where a folder should be");
    try {
        ProgramPaths::copyBeforeFirstChange(at("shipped.ini"), at("blocked/quorvex/model.ini"));
        FAIL() << "no error";
    } catch (const AppError &e) {
        EXPECT_EQ(e.message(), "Unable to write to " + at("blocked/quorvex/model.ini"));
    }
    // Nothing to copy from: nothing is made, and later reads see no file.
    ProgramPaths::copyBeforeFirstChange(at("none.ini"), at("copy/model.ini"));
    EXPECT_FALSE(QFileInfo::exists(at("copy")));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"blocked", "shipped.ini"}));
}

// A copy of the program in a folder the user may not write to (as nobody when the tests run
// as root) keeps the user's files in the user's folders; the same folder opened to everyone
// keeps them beside the program.
TEST_F(ProgramPathsTest, AProgramFolderTheUserMayNotWriteToSendsTheUsersFilesHome)
{
    const QString folder = at("portable");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVEX_PATHS_TOOL), folder + "/paths_tool"));
    const QFile::Permissions everyoneReads = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                             QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), everyoneReads));
    const auto run = [&] {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", at("config"));
        environment.insert("XDG_DATA_HOME", at("data"));
        process.setProcessEnvironment(environment);
        if (::geteuid() == 0)
            process.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", folder + "/paths_tool"});
        else
            process.start(folder + "/paths_tool");
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed().split('\n');
    };
    ASSERT_TRUE(QFile::setPermissions(folder, everyoneReads));
    EXPECT_EQ(run(), QStringList({at("config/quorvex/qvx.ini"), at("config/quorvex/model.ini"),
                                  at("data/quorvex/") + ";" + folder + "/"}));
    ASSERT_TRUE(QFile::setPermissions(folder, everyoneReads | QFile::WriteGroup | QFile::WriteOther));
    EXPECT_EQ(run(), QStringList({folder + "/qvx.ini", folder + "/model.ini", folder + "/"}));
}

} // namespace
