// The program's run-time texts (message boxes, input boxes, progress texts), each named by
// its key in section STRINGS of a language file, with the built-in Russian defaults.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class IniFile;

class MessageTable {
public:
    // The section of a language file that holds the table.
    static QString section() { return QStringLiteral("STRINGS"); }
    // The keys in the order a language file is read.
    static const QStringList &keys();
    // The keys in the order the language template writes them: the progress texts come as
    // the GIF conversion shows them.
    static const QStringList &templateKeys();
    static QString russianDefault(const QString &key);

    // Empty until the first load; after it, the file's value or the Russian default.
    QString text(const QString &key) const { return m_texts.value(key); }
    // The counter of the conversion page: "Картинка 3 из 10" in the Russian texts.
    QString pictureCounter(int position, int total) const;
    // The counts a finished run reports.
    struct RunCounts {
        int renamedToKeepSources = 0; // outputs written under another name so as not to replace a source
        int renamedToKeepOutputs = 0; // ... or a file written earlier in the run
        int oversizedOutputs = 0;     // outputs over the size limit
        int warnings = 0;             // files read with a warning
    };
    // The message of a finished run: Conv2, then on lines of their own Conv3 and Conv6 with the
    // numbers of outputs written under another name, Conv4 with the number over the size limit
    // and Conv5 with the number of warnings, each when not 0.
    QString finishedMessage(const RunCounts &counts) const;

    // Re-reads every key from STRINGS of the language file; a missing key takes its Russian
    // default, not the previous value.
    void load(const IniFile &languageFile);
    void loadDefaults();
    // Makes the readers and writers give their reasons in these texts, from now on.
    void useForReasons() const;

private:
    QHash<QString, QString> m_texts;
};
