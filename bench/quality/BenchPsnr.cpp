// bench_psnr REFERENCE TEST: the mean PSNR of pictures against their references, over red, green
// and blue, in decibels. Each argument is a picture or a folder of pictures, paired in the order
// of their names; transparent parts are shown on white, as the program shows them. Prints the
// mean over the pairs and their number: "38.61 dB over 205 frames".
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>

namespace {

QStringList picturesOf(const QString &path)
{
    if (!QFileInfo(path).isDir())
        return {path};
    QStringList files;
    const QDir dir(path);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

QImage onWhite(const QString &path)
{
    const QImage picture(path);
    QImage white(picture.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    QPainter(&white).drawImage(0, 0, picture);
    return white;
}

double psnr(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int dr = qRed(p[x]) - qRed(q[x]);
            const int dg = qGreen(p[x]) - qGreen(q[x]);
            const int db = qBlue(p[x]) - qBlue(q[x]);
            sum += dr * dr + dg * dg + db * db;
        }
    }
    if (sum == 0)
        return 99; // equal pictures
    return 10 * std::log10(255.0 * 255.0 * 3 * a.width() * a.height() / sum);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_psnr REFERENCE TEST\n");
        return 2;
    }
    const QStringList references = picturesOf(QString::fromLocal8Bit(argv[1]));
    const QStringList tests = picturesOf(QString::fromLocal8Bit(argv[2]));
    if (references.size() != tests.size() || tests.isEmpty()) {
        std::fprintf(stderr, "bench_psnr: %lld references but %lld pictures\n", qlonglong(references.size()),
                     qlonglong(tests.size()));
        return 1;
    }
    double sum = 0;
    for (qsizetype i = 0; i < tests.size(); ++i) {
        const QImage reference = onWhite(references[i]);
        const QImage test = onWhite(tests[i]);
        if (reference.size() != test.size() || reference.isNull()) {
            std::fprintf(stderr, "bench_psnr: %s and %s differ in size\n", qPrintable(references[i]),
                         qPrintable(tests[i]));
            return 1;
        }
        sum += psnr(reference, test);
    }
    std::printf("%.2f dB over %lld frames\n", sum / double(tests.size()), qlonglong(tests.size()));
    return 0;
}
