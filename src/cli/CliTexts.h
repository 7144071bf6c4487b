// The texts quorvex-cli reports a run in (convert, video-gif), all from one language: the
// message table of a language file (the counter, the closing messages, the GIF progress texts)
// and the report's own texts, section CLI of the same file. Both fall back to the built-in
// Russian texts key by key, as the program's message table does.
#pragma once

#include "lang/MessageTable.h"

#include <QHash>
#include <QString>

#include <optional>

class IniFile;

class CliTexts {
public:
    static QString section() { return QStringLiteral("CLI"); }

    // The language named by --language: "default" or "Russian" the built-in texts; a name
    // without "/" and without ".ini" at its end the program's Lang/<name>.ini (the user's
    // first); anything else the path of a language file. Without a name (empty):
    // Lang/English.ini when the program has it, else the built-in texts. nullopt with `error`
    // set for a missing file.
    static std::optional<CliTexts> load(const QString &language, QString *error);

    // Writes the report's own texts, in the built-in Russian, into section CLI of a language
    // template; raises AppError when the file cannot be written.
    static void saveTemplate(IniFile &file);

    const MessageTable &messages() const { return m_messages; }
    // The report's own text of that key, with %1, %2... for its values.
    QString text(const char *key) const { return m_texts.value(QString::fromLatin1(key)); }
    // The report line of a GIF written: "  -> <path> (<width>x<height>, <frames>)".
    QString gifWritten(const QString &path, int width, int height, int frames) const;

private:
    MessageTable m_messages;
    QHash<QString, QString> m_texts;
};
