// The main window of an installed program (bin/ beside share/quorvex/): what it ships is read
// and never written; the settings, the changed catalogue and the templates go to the user's
// folders.
#include "../support/ScopedVariable.h"
#include "Form1Fixture.h"

#include "base/IniFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QTest>
#include <QToolButton>

namespace {

class InstalledFormTest : public Form1Fixture {
protected:
    InstalledFormTest()
        : m_config("XDG_CONFIG_HOME", path(QStringLiteral("config"))),
          m_data("XDG_DATA_HOME", path(QStringLiteral("data")))
    {
        EXPECT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("usr/bin")));
        ProgramFolder::setPathForTesting(path(QStringLiteral("usr/bin")));
    }

    // Every file under usr/ with a digest of its bytes.
    QStringList installedFiles() const
    {
        QStringList files;
        QDirIterator it(path(QStringLiteral("usr")), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            files << file + QLatin1Char(' ') +
                         QString::fromLatin1(QCryptographicHash::hash(readFile(file), QCryptographicHash::Md5).toHex());
        }
        files.sort();
        return files;
    }

    ScopedVariable m_config;
    ScopedVariable m_data;
};

TEST_F(InstalledFormTest, TheUsersFilesGoToTheUsersFoldersAndTheShippedOnesStay)
{
    const QByteArray catalogue = "[NOKIA]\n3310=84-48\n";
    ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("usr/share/quorvex/Skins")));
    writeFile(QStringLiteral("usr/share/quorvex/model.ini"), catalogue);
    writeFile(QStringLiteral("usr/share/quorvex/Skins/default.ini"), "[GENERAL]\nName=Shipped\n");
    const QStringList shipped = installedFiles();

    MainWindow &form = createForm();
    m_dialogs.answerInput(QStringLiteral("Siemens"));
    QTest::mouseClick(control<QToolButton>("SpeedButton1"), Qt::LeftButton);
    EXPECT_EQ(readFile(QStringLiteral("config/quorvex/model.ini")), catalogue + "\n[Siemens]\n");
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    form.close();

    const IniFile skin(path(QStringLiteral("data/quorvex/Skins/default.ini")));
    EXPECT_EQ(skin.readString(QStringLiteral("GENERAL"), QStringLiteral("Name"), {}), QStringLiteral("Shipped"));
    EXPECT_TRUE(skin.sectionExists(QStringLiteral("Form1")));
    const IniFile settings(path(QStringLiteral("config/quorvex/qvx.ini")));
    EXPECT_EQ(settings.readString(QStringLiteral("GENERAL"), QStringLiteral("Firma"), {}), QStringLiteral("Siemens"));
    EXPECT_EQ(settings.readString(QStringLiteral("GENERAL"), QStringLiteral("Skin"), {}), QStringLiteral("default"));
    EXPECT_EQ(installedFiles(), shipped);
    EXPECT_TRUE(m_dialogs.calls().size() == 1 && m_dialogs.calls()[0].kind == ScriptedDialogs::Kind::Input);
}

} // namespace
