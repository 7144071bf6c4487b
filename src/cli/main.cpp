// quorvex-cli: the headless companion of Quorvex (see Commands.cpp for its commands).
#include "cli/Commands.h"
#include "gif/GifPictureReader.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    // A command that builds the windows gets the widget toolkit on the offscreen platform,
    // so it needs no display either.
    const CliCommand *command = argc > 1 ? findCliCommand(QString::fromLocal8Bit(argv[1])) : nullptr;
    std::unique_ptr<QCoreApplication> app;
    if (command && command->buildsWindows) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The toolkit's own notes about a session without a desktop (no runtime folder, no
        // fonts configured) say nothing about the command; its output stays its own.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "%s\n", qPrintable(message));
        });
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("quorvex-cli"));
    registerGifPictureReader();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = runCli(QCoreApplication::arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return code;
}
