#include "lang/QtTranslation.h"

#include "lang/LanguageFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

namespace {

QLocale::Language languageNamed(const QString &name)
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return QLocale::AnyLanguage;
    for (int value = QLocale::C + 1; value <= QLocale::LastLanguage; ++value) {
        const auto language = QLocale::Language(value);
        if (QLocale::languageToString(language).compare(wanted, Qt::CaseInsensitive) == 0 ||
            QLocale(language).nativeLanguageName().compare(wanted, Qt::CaseInsensitive) == 0)
            return language;
    }
    return QLocale::AnyLanguage;
}

} // namespace

QLocale::Language QtTranslation::languageOf(const QString &languageName)
{
    if (!QFileInfo::exists(LanguageFile::path(languageName)))
        return QLocale::Russian;
    QLocale::Language language = languageNamed(languageName);
    if (language == QLocale::AnyLanguage)
        language = languageNamed(LanguageFile::menuCaption(languageName));
    return language == QLocale::AnyLanguage ? QLocale::English : language;
}

// Without Qt's translation for the language, its texts stay English.
void QtTranslation::follow(const QString &languageName)
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
    m_installed = m_translator.load(QLocale(languageOf(languageName)), QStringLiteral("qtbase"), QStringLiteral("_"),
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                  QCoreApplication::installTranslator(&m_translator);
}
