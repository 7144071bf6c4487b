// The commands of quorvex-cli: one table, so that adding a command is adding a row.
#pragma once

#include <QStringList>
#include <QTextStream>

#include <span>

struct CliCommand {
    const char *name;
    const char *synopsis;    // the arguments after the command's name
    const char *description; // what it does, for --help; may span lines
    // Arguments after the command's name; output on `out`, messages on `err`; the exit code.
    int (*run)(const QStringList &args, QTextStream &out, QTextStream &err);
};

std::span<const CliCommand> cliCommands();
// The command of that name; nullptr for none.
const CliCommand *findCliCommand(const QString &name);

// The whole command line without the program name: `<command> args...`, `--help`, `help`.
int runCli(const QStringList &args, QTextStream &out, QTextStream &err);

void printHelp(QTextStream &out);
