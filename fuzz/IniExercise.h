// What the settings-file fuzzer does with each input, shared with the regression test of its
// findings: read every section, key and value of arbitrary bytes (UTF-8 or code page 1251),
// then write a key and read the file again. The write must read back as written, and every
// section must still be there: a disagreement is a finding (the function traps).
#pragma once

#include "FuzzFile.h"
#include "base/Error.h"
#include "base/IniFile.h"

namespace IniExercise {

// The number of values read.
inline int exercise(const uchar *data, qsizetype size)
{
    const FuzzFile file(data, size, QStringLiteral("ini"));
    IniFile ini(file.path());
    int values = 0;
    try {
        const QStringList sections = ini.sectionNames();
        for (const QString &section : sections) {
            for (const QString &key : ini.keyNames(section)) {
                (void)ini.readString(section, key, QString());
                (void)ini.readInteger(section, key, 0);
                ++values;
            }
        }
        const QString section = QStringLiteral("FuzzSection");
        const QString value = QStringLiteral("fuzz value %1").arg(values);
        ini.writeString(section, QStringLiteral("FuzzKey"), value);
        const IniFile again(file.path());
        if (again.readString(section, QStringLiteral("FuzzKey"), QString()) != value)
            __builtin_trap();
        const QStringList after = again.sectionNames();
        for (const QString &name : sections)
            if (!after.contains(name, Qt::CaseInsensitive))
                __builtin_trap();
    } catch (const AppError &) {
    }
    return values;
}

} // namespace IniExercise
