// Runs the built quorvex-cli as a script would, without a display of any kind.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <unistd.h>

struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};

enum class As { Caller, Unprivileged };

// Unprivileged: as the user nobody when the tests run as root (as in CI), so that file
// permissions refuse writes; a caller without root refuses them already. `program`: a copy of
// the executable elsewhere, whose program folder is its own.
inline CliResult cli(const QStringList &args, const QString &workingDirectory = {}, As as = As::Caller,
                     QString program = QStringLiteral(QUORVEX_CLI))
{
    QStringList arguments = args;
    if (as == As::Unprivileged && ::geteuid() == 0) {
        arguments = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                QStringLiteral("--clear-groups"), program} +
                    args;
        program = QStringLiteral("setpriv");
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name)); // headless: no display of any kind
    process.setProcessEnvironment(environment);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    process.waitForFinished(120000);
    CliResult result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}
