// quorvex-cli: the headless companion of Quorvex (see Commands.cpp for its commands).
#include "cli/Commands.h"
#include "gif/GifPictureReader.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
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
