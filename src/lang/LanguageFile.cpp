#include "lang/LanguageFile.h"

#include "base/ProgramFolder.h"

namespace LanguageFile {

QString path(const QString &languageName)
{
    return ProgramFolder::resolve(ProgramFolder::path(),
                                  QStringLiteral("Lang/") + languageName + QStringLiteral(".ini"));
}

IniFile open(const QString &languageName)
{
    return IniFile(path(languageName), IniFile::Charset::Utf8OrCp1251);
}

} // namespace LanguageFile
