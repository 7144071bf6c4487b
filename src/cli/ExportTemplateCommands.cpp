#include "cli/ExportTemplateCommands.h"

#include "app/AllWindows.h"
#include "base/Error.h"
#include "base/IniFile.h"
#include "base/ProgramFolder.h"
#include "lang/SaveLanguageTemplate.h"
#include "skins/SaveSkinTemplate.h"
#include "widgets/ProgramWindows.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

namespace {

// [--name TEXT] FILE: the windows' template written into FILE by `write`, with GENERAL/Name
// first when --name gives it.
int exportTemplate(const QStringList &args, QTextStream &out, QTextStream &err, const QString &command,
                   const QString &what, const std::function<void(const AllWindows &, IniFile &)> &write)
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
        err << "quorvex-cli " << command << ": " << wrong << "\n"
            << "Usage: quorvex-cli " << command << " [--name TEXT] FILE\n";
        return 2;
    }
    const QString path = QFileInfo(files.first()).absoluteFilePath();

    // The windows are built in an empty program folder, so no settings, language or skin of
    // an installation touches them: they show their built-in texts and look, as on a first start.
    QTemporaryDir emptyFolder;
    ProgramFolder::setPathForTesting(emptyFolder.path());
    const AllWindows windows;
    ProgramFolder::setPathForTesting(QString());

    IniFile file(path);
    try {
        if (!name.isEmpty())
            file.writeString(QStringLiteral("GENERAL"), QStringLiteral("Name"), name);
        write(windows, file);
    } catch (const AppError &e) {
        err << "quorvex-cli " << command << ": " << e.message() << "\n";
        return 1;
    }
    out << what << " template of " << ProgramWindows::registries().size() << " windows written to " << path << "\n";
    return 0;
}

} // namespace

int runExportLanguage(const QStringList &args, QTextStream &out, QTextStream &err)
{
    return exportTemplate(args, out, err, QStringLiteral("export-language"), QStringLiteral("Language"),
                          [](const AllWindows &windows, IniFile &file) {
                              SaveLanguageTemplates(ProgramWindows::registries(), file, windows.form1.messages());
                          });
}

int runExportSkin(const QStringList &args, QTextStream &out, QTextStream &err)
{
    return exportTemplate(
        args, out, err, QStringLiteral("export-skin"), QStringLiteral("Skin"),
        [](const AllWindows &, IniFile &file) { saveSkinTemplates(ProgramWindows::registries(), file); });
}
