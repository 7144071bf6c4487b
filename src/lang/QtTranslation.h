// Qt's own texts (the standard buttons Yes, No, OK, Cancel of message boxes) in the language
// the program speaks, taken from Qt's translations installed on the system.
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

class QtTranslation {
public:
    // The language behind a language name: without its file the built-in texts speak
    // Russian; a file named after a language, in English or in its own words ("English",
    // "Deutsch"), or whose menu caption names one, speaks that language; any other file
    // leaves Qt's texts in English.
    static QLocale::Language languageOf(const QString &languageName);

    // Makes Qt's texts speak the language of this name from now on.
    void follow(const QString &languageName);

private:
    QTranslator m_translator;
    bool m_installed = false;
};
