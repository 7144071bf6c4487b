#include "lang/FirstStartLanguage.h"

#include "base/ProgramFolder.h"

#include <QFileInfo>

namespace FirstStartLanguage {

QString desktopLocale()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

QString choose(const QString &locale, const QString &programFolder)
{
    const QString builtIn = QStringLiteral("default");
    if (locale.startsWith(QLatin1String("ru"), Qt::CaseInsensitive))
        return builtIn;
    const QString english = ProgramFolder::resolve(programFolder, QStringLiteral("Lang/English.ini"));
    return QFileInfo(english).isFile() ? QStringLiteral("English") : builtIn;
}

} // namespace FirstStartLanguage
