#include "cli/ExportTemplateCommands.h"

#include "base/Error.h"
#include "base/IniFile.h"
#include "cli/CliTexts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <functional>

namespace {

// [--name TEXT] FILE, handed to `quorvex <programOption> FILE [--name TEXT]`; then, when the
// program wrote it, the sections quorvex-cli adds of its own.
int exportTemplate(const QStringList &args, QTextStream &out, QTextStream &err, const QString &command,
                   const QString &programOption, const std::function<void(IniFile &)> &addOwnSections = {})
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

    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/quorvex");
    if (!QFileInfo(program).isExecutable()) {
        err << "quorvex-cli " << command << ": the program quorvex, which builds the windows, is not beside "
            << "quorvex-cli (looked for " << program << ")\n";
        return 1;
    }
    const QString path = QFileInfo(files.first()).absoluteFilePath();
    QStringList programArgs = {programOption, path};
    if (!name.isEmpty())
        programArgs << QStringLiteral("--name") << name;
    QProcess process;
    process.start(program, programArgs);
    const bool finished = process.waitForFinished(-1);
    out << QString::fromLocal8Bit(process.readAllStandardOutput());
    err << QString::fromLocal8Bit(process.readAllStandardError());
    if (!finished || process.exitStatus() != QProcess::NormalExit) {
        err << "quorvex-cli " << command << ": " << program << " did not finish: " << process.errorString() << "\n";
        return 1;
    }
    if (process.exitCode() != 0 || !addOwnSections)
        return process.exitCode();
    try {
        IniFile file(path);
        addOwnSections(file);
    } catch (const AppError &e) {
        err << e.message() << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int runExportLanguage(const QStringList &args, QTextStream &out, QTextStream &err)
{
    return exportTemplate(args, out, err, QStringLiteral("export-language"), QStringLiteral("--export-language"),
                          [](IniFile &file) { CliTexts::saveTemplate(file); });
}

int runExportSkin(const QStringList &args, QTextStream &out, QTextStream &err)
{
    return exportTemplate(args, out, err, QStringLiteral("export-skin"), QStringLiteral("--export-skin"));
}
