// Times the reads a start-up and the catalogue make on large settings files: a few hundred
// keys of a 3 MB language file, every key of a 5,000-model catalogue, and the key list of a
// 45,000-key section. Arguments: the folder make-inputs wrote.
#include "base/IniFile.h"

#include <QString>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

// Runs the work once and prints a table row with its wall and CPU time.
void measure(const char *what, const std::function<qsizetype()> &work)
{
    const auto wallStart = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    const qsizetype count = work();
    const double cpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("| %s | %lld | %.3f | %.3f |\n", what, static_cast<long long>(count), wall, cpu);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_ini INPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    std::printf("| work | values | wall s | CPU s |\n|---|---|---|---|\n");

    measure("300 keys of a 3 MB language file", [&] {
        const IniFile language(folder + QStringLiteral("language.ini"));
        qsizetype found = 0;
        for (int i = 0; i < 300; ++i)
            found += !language
                          .readString(QStringLiteral("Form%1").arg(i % 40),
                                      QStringLiteral("Control%1").arg(i * 37 % 1500), QString())
                          .isEmpty();
        return found;
    });

    measure("every size of a 5,000-model catalogue", [&] {
        const IniFile catalogue(folder + QStringLiteral("catalogue.ini"));
        qsizetype found = 0;
        for (const QString &maker : catalogue.sectionNames())
            for (const QString &model : catalogue.keyNames(maker))
                found += !catalogue.readString(maker, model, QString()).isEmpty();
        return found;
    });

    measure("key list of a 45,000-key section",
            [&] { return IniFile(folder + QStringLiteral("keys.ini")).keyNames(QStringLiteral("Models")).size(); });
    return 0;
}
