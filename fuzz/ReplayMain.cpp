// The test build's driver of a fuzz target: the empty input, then every file named or lying in
// a folder named, each handed to the target once as libFuzzer hands over an input. A crash or a
// sanitizer's report ends the run; the input under way is named on the error output first.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

QStringList inputsNamed(int argc, char **argv)
{
    QStringList inputs;
    for (int i = 1; i < argc; ++i) {
        const QString named = QString::fromLocal8Bit(argv[i]);
        if (!QFileInfo(named).isDir()) {
            inputs << named;
            continue;
        }
        const QDir folder(named);
        for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
            inputs << folder.filePath(name);
    }
    return inputs;
}

void replay(const QByteArray &input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(input.constData()), std::size_t(input.size()));
}

} // namespace

int main(int argc, char **argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    const QStringList inputs = inputsNamed(argc, argv);
    replay(QByteArray());
    for (const QString &path : inputs) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        std::fprintf(stderr, "%s\n", qPrintable(path));
        replay(file.readAll());
    }
    std::fprintf(stderr, "%lld inputs replayed\n", static_cast<long long>(inputs.size()) + 1);
    return 0;
}
