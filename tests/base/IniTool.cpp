// A separate program over IniFile, so that tests can use a settings file from another process:
// as another user, or as several running copies at once.
//   ini_tool read FILE SECTION KEY            prints the value (empty when missing)
//   ini_tool write FILE SECTION PREFIX COUNT  writes PREFIX0=0 … PREFIX<COUNT-1>=COUNT-1
// An error prints its message and exits with 1.
#include "base/Error.h"
#include "base/IniFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    try {
        if (argc == 5 && std::strcmp(argv[1], "read") == 0) {
            const QString value = IniFile(QString::fromLocal8Bit(argv[2]))
                                      .readString(QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]), {});
            std::printf("%s\n", value.toUtf8().constData());
            return 0;
        }
        if (argc == 6 && std::strcmp(argv[1], "write") == 0) {
            IniFile file(QString::fromLocal8Bit(argv[2]));
            const QString section = QString::fromLocal8Bit(argv[3]);
            const QString prefix = QString::fromLocal8Bit(argv[4]);
            for (int i = 0, count = std::atoi(argv[5]); i < count; ++i)
                file.writeInteger(section, prefix + QString::number(i), i);
            return 0;
        }
    } catch (const AppError &error) {
        std::printf("%s\n", error.message().toUtf8().constData());
        return 1;
    }
    std::fprintf(stderr, "usage: ini_tool read FILE SECTION KEY | write FILE SECTION PREFIX COUNT\n");
    return 2;
}
