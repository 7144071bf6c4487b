#include "base/ProgramPaths.h"

#include "base/Error.h"
#include "base/ProgramFolder.h"
#include "base/Reasons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kName = QStringLiteral("quorvex");

// share/quorvex/ of an installed tree, beside the bin/ folder of the executable.
QString installedDataFolder()
{
    return QDir::cleanPath(ProgramFolder::path() + QStringLiteral("../share/") + kName) + QLatin1Char('/');
}

// The path, after making its folder when missing, so that a first write can create the file; a
// folder that cannot be made leaves the write to report "Unable to write to <path>".
QString inMadeFolder(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

QString userFolder(QStandardPaths::StandardLocation location)
{
    // $XDG_CONFIG_HOME or ~/.config, $XDG_DATA_HOME or ~/.local/share.
    return QStandardPaths::writableLocation(location) + QLatin1Char('/') + kName + QLatin1Char('/');
}

} // namespace

namespace ProgramPaths {

bool besideProgram()
{
    // Root may write anywhere, so an installed tree is told apart by its layout as well.
    return !QFileInfo(installedDataFolder()).isDir() && QFileInfo(ProgramFolder::path()).isWritable();
}

QString shippedFolder()
{
    const QString installed = installedDataFolder();
    return QFileInfo(installed).isDir() ? installed : ProgramFolder::path();
}

QString configFolder()
{
    return besideProgram() ? ProgramFolder::path() : userFolder(QStandardPaths::GenericConfigLocation);
}

QString userDataFolder()
{
    return besideProgram() ? ProgramFolder::path() : userFolder(QStandardPaths::GenericDataLocation);
}

QString settingsFile()
{
    return inMadeFolder(configFolder() + QStringLiteral("qvx.ini"));
}

QString shippedCatalogue()
{
    return shippedFolder() + QStringLiteral("model.ini");
}

QString userCatalogue()
{
    return configFolder() + QStringLiteral("model.ini");
}

QString helpPage(const QString &languageCode)
{
    const QString help = shippedFolder() + QStringLiteral("help/");
    const QString inLanguage = help + languageCode + QStringLiteral("/index.html");
    return QFileInfo::exists(inLanguage) ? inLanguage : help + QStringLiteral("en/index.html");
}

QStringList dataFolders()
{
    const QString user = userDataFolder();
    const QString shipped = shippedFolder();
    return user == shipped ? QStringList{user} : QStringList{user, shipped};
}

QString dataFile(const QString &relative)
{
    const QStringList folders = dataFolders();
    for (const QString &folder : folders) {
        const QString path = ProgramFolder::resolve(folder, relative);
        if (QFileInfo::exists(path))
            return path;
    }
    return ProgramFolder::resolve(folders.first(), relative);
}

QString userDataFile(const QString &relative)
{
    const QString user = ProgramFolder::resolve(userDataFolder(), relative);
    copyBeforeFirstChange(dataFile(relative), user);
    return inMadeFolder(user);
}

void copyBeforeFirstChange(const QString &from, const QString &to)
{
    if (from == to || QFileInfo::exists(to) || !QFileInfo::exists(from))
        return;
    // The copy is made under a temporary name and renamed, so no half copy is ever read.
    const QString partial = to + QStringLiteral(".partial");
    QFile::remove(partial);
    if (!QDir().mkpath(QFileInfo(to).absolutePath()) || !QFile::copy(from, partial) ||
        !QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther) ||
        !QFile::rename(partial, to)) {
        QFile::remove(partial);
        throw AppError(Reasons::text("ReasonCannotWrite").arg(to));
    }
}

} // namespace ProgramPaths
