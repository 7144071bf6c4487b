#include "app/TemplateExport.h"

#include "app/AllWindows.h"
#include "base/Error.h"
#include "base/IniFile.h"
#include "base/ProgramFolder.h"
#include "base/Reasons.h"
#include "gif/GifPictureReader.h"
#include "lang/SaveLanguageTemplate.h"
#include "skins/SaveSkinTemplate.h"
#include "widgets/ProgramWindows.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <cstring>

namespace {

struct ExportRequest {
    bool language = false;
    QString file;
    QString name;
};

// --export-language|--export-skin FILE [--name TEXT], exactly.
std::optional<ExportRequest> requestOf(int argc, char **argv)
{
    if (argc < 2)
        return std::nullopt;
    ExportRequest request;
    if (std::strcmp(argv[1], "--export-language") == 0)
        request.language = true;
    else if (std::strcmp(argv[1], "--export-skin") != 0)
        return std::nullopt;
    if ((argc == 3 || argc == 5) && (argc == 3 || std::strcmp(argv[3], "--name") == 0)) {
        request.file = QString::fromLocal8Bit(argv[2]);
        if (argc == 5)
            request.name = QString::fromLocal8Bit(argv[4]);
    }
    return request;
}

int writeTemplate(const ExportRequest &request, QTextStream &out, QTextStream &err)
{
    const QString path = QFileInfo(request.file).absoluteFilePath();
    // The windows are built in an empty program folder, so no settings, language or skin of
    // an installation touches them: they show their built-in texts and look, as on a first start.
    QTemporaryDir emptyFolder;
    ProgramFolder::setPathForTesting(emptyFolder.path());
    const AllWindows windows;
    ProgramFolder::setPathForTesting(QString());
    // Building the windows chose their built-in language for the reasons too; the command
    // reports in English, as the rest of its output does.
    Reasons::useEnglish();

    IniFile file(path);
    try {
        if (!request.name.isEmpty())
            file.writeString(QStringLiteral("GENERAL"), QStringLiteral("Name"), request.name);
        if (request.language)
            saveLanguageTemplates(ProgramWindows::registries(), file, windows.form1.messages());
        else
            saveSkinTemplates(ProgramWindows::registries(), file);
    } catch (const AppError &e) {
        err << e.message() << "\n";
        return 1;
    }
    out << (request.language ? "Language" : "Skin") << " template of " << ProgramWindows::registries().size()
        << " windows written to " << path << "\n";
    return 0;
}

} // namespace

std::optional<int> exportTemplateIfAsked(int &argc, char **argv)
{
    const std::optional<ExportRequest> request = requestOf(argc, argv);
    if (!request)
        return std::nullopt;
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (request->file.isEmpty()) {
        err << "Usage: quorvex --export-language FILE [--name TEXT]\n"
               "       quorvex --export-skin FILE [--name TEXT]\n";
        return 2;
    }
    // No display is needed. The toolkit's own notes about a session without a desktop (no
    // runtime folder, no fonts configured) say nothing about the export; its output stays its own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication application(argc, argv);
    registerGifPictureReader();
    return writeTemplate(*request, out, err);
}
