#include "lang/FirstStartLanguage.h"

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

QString choose(const QString &locale, const QString &englishFile)
{
    const QString builtIn = QStringLiteral("default");
    if (locale.startsWith(QLatin1String("ru"), Qt::CaseInsensitive))
        return builtIn;
    return QFileInfo(englishFile).isFile() ? QStringLiteral("English") : builtIn;
}

} // namespace FirstStartLanguage
