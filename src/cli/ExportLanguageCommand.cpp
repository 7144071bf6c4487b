#include "cli/ExportLanguageCommand.h"

#include "app/AllWindows.h"
#include "base/Error.h"
#include "base/IniFile.h"
#include "base/ProgramFolder.h"
#include "lang/SaveLanguageTemplate.h"
#include "widgets/ProgramWindows.h"

#include <QFileInfo>
#include <QTemporaryDir>

int runExportLanguage(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QString name;
    QStringList files;
    QString wrong;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--name") && i + 1 < args.size())
            name = args[++i];
        else if (args[i] == QLatin1String("--name"))
            wrong = QStringLiteral("--name needs a value");
        else if (args[i].startsWith(QLatin1String("--")))
            wrong = QStringLiteral("unknown option ") + args[i];
        else
            files << args[i];
    }
    if (wrong.isEmpty() && files.size() != 1)
        wrong = QStringLiteral("name one file");
    if (!wrong.isEmpty()) {
        err << "quorvex-cli export-language: " << wrong << "\n"
            << "Usage: quorvex-cli export-language [--name TEXT] FILE\n";
        return 2;
    }
    const QString path = QFileInfo(files.first()).absoluteFilePath();

    // The windows are built in an empty program folder, so no settings, language or skin of
    // an installation touches them: they show their built-in texts, as on a first start.
    QTemporaryDir emptyFolder;
    ProgramFolder::setPathForTesting(emptyFolder.path());
    const AllWindows windows;
    ProgramFolder::setPathForTesting(QString());

    IniFile languageFile(path);
    try {
        if (!name.isEmpty())
            languageFile.writeString(QStringLiteral("GENERAL"), QStringLiteral("Name"), name);
        SaveLanguageTemplates(ProgramWindows::registries(), languageFile, windows.form1.messages());
    } catch (const AppError &e) {
        err << "quorvex-cli export-language: " << e.message() << "\n";
        return 1;
    }
    out << "Language template of " << ProgramWindows::registries().size() << " windows written to " << path << "\n";
    return 0;
}
