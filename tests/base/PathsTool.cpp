// A separate program that prints where ProgramPaths puts the program's files when the program
// runs from this executable's folder, so that tests can ask as another user:
//   paths_tool    prints the settings file, the user's catalogue and the data folders, one a line
#include "base/ProgramPaths.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList lines = {ProgramPaths::settingsFile(), ProgramPaths::userCatalogue(),
                               ProgramPaths::dataFolders().join(QLatin1Char(';'))};
    std::printf("%s\n", lines.join(QLatin1Char('\n')).toUtf8().constData());
    return 0;
}
