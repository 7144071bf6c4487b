// quorvex-cli: the headless companion of Quorvex (see Commands.cpp for its commands).
#include "cli/Commands.h"
#include "gif/GifPictureReader.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char *argv[])
{
    // Over the file-size limit a write fails with EFBIG, which names the reason, instead of the
    // signal ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    // No command needs a display or a window; the templates of the windows are the program's
    // own work (ExportTemplateCommands.cpp).
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvex-cli"));
    registerGifPictureReader();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = runCli(QCoreApplication::arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return code;
}
