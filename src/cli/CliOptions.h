// Reading a command's arguments, shared by the commands that fit pictures to a target size.
#pragma once

#include "convert/ConversionSettings.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

// Walks the arguments in order: a "--name" listed in `flags` is handed to `option` alone (with
// an empty value), any other "--name" with the argument after it; the other arguments, and
// every one after "--", are the files returned. `option` returns an error text for a wrong
// option or value, empty when it took it. On the first error `error` is set.
QStringList readArguments(const QStringList &args, const QStringList &flags,
                          const std::function<QString(const QString &name, const QString &value)> &option,
                          QString *error);

// The options of the commands that write pictures fitted to a target size, read the way
// `convert` reads them: --size WxH, --fit, --anchor, --out DIR and --classic.
struct FittingOptions {
    ConversionSettings settings;
    bool sizeGiven = false;
    bool outGiven = false;

    // Those of them that take no value, for readArguments.
    static QStringList flags();
    // Takes the option when it is one of them and returns true, setting `error` for a wrong
    // value; false for any other option.
    bool read(const QString &name, const QString &value, QString *error);
    // "--size is required" or "--out is required" when one is missing; empty otherwise.
    QString missing() const;
};

// The options of the commands that report their run, read the way `convert` reads them:
// --language NAME|FILE, the language of the report (see CliTexts::load), and --quiet, nothing
// but errors.
struct ReportOptions {
    QString language; // empty: English when the program has it
    bool quiet = false;

    // Those of them that take no value, for readArguments.
    static QStringList flags();
    // Takes the option when it is one of them and returns true; false for any other option.
    bool read(const QString &name, const QString &value);
};

// --classic, the option of every command that writes pictures: the classic pipeline.
inline const QString kClassicOption = QStringLiteral("--classic");

// Reads the option's whole number in min..max into `field`; the error text when it holds none.
QString readNumber(const QString &name, const QString &value, int min, int max, int &field);

// Makes the output folder and its parents when missing; the message when it cannot.
QString makeOutputFolder(const QString &folder);

// Prints "quorvex-cli <command>: <error>" and the command's synopsis; the exit code of a
// wrong command line.
int usageError(const char *command, const QString &error, QTextStream &err);
