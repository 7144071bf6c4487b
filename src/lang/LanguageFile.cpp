#include "lang/LanguageFile.h"

#include "base/IniFolder.h"
#include "base/ProgramPaths.h"

namespace {
QString relativePath(const QString &languageName)
{
    return QStringLiteral("Lang/") + languageName + QStringLiteral(".ini");
}
} // namespace

namespace LanguageFile {

QString path(const QString &languageName)
{
    return ProgramPaths::dataFile(relativePath(languageName));
}

IniFile open(const QString &languageName)
{
    return IniFile(path(languageName));
}

IniFile openForChange(const QString &languageName)
{
    return IniFile(ProgramPaths::userDataFile(relativePath(languageName)));
}

QStringList installedNames()
{
    return IniFolder::names(QStringLiteral("Lang"));
}

QString menuCaption(const QString &languageName)
{
    return IniFolder::menuCaption(path(languageName));
}

} // namespace LanguageFile
