#include "lang/LanguageFile.h"

#include "base/IniFolder.h"
#include "base/ProgramFolder.h"

namespace LanguageFile {

QString path(const QString &languageName)
{
    return ProgramFolder::resolve(ProgramFolder::path(),
                                  QStringLiteral("Lang/") + languageName + QStringLiteral(".ini"));
}

IniFile open(const QString &languageName)
{
    return IniFile(path(languageName));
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
