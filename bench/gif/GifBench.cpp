// Times the GIF codec against giflib on the same inputs in one run: decoding whole files,
// LZW-encoding the same indices, and colour reduction with the cell search against the plain
// 256-entry scan (whose output must be identical). Prints one line per measurement.
#include "gif/ColorReduction.h"
#include "gif/GifImage.h"

#include <QFile>
#include <QImage>

#include <gif_lib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// The best of several runs, in milliseconds.
double bestOf(int runs, const std::function<void()> &work)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
    }
    return best;
}

struct Reader {
    const QByteArray *bytes;
    qsizetype position = 0;
};

int readBytes(GifFileType *file, GifByteType *buffer, int length)
{
    auto *reader = static_cast<Reader *>(file->UserData);
    const qsizetype n = std::min<qsizetype>(length, reader->bytes->size() - reader->position);
    std::memcpy(buffer, reader->bytes->constData() + reader->position, size_t(n));
    reader->position += n;
    return int(n);
}

int writeBytes(GifFileType *file, const GifByteType *buffer, int length)
{
    static_cast<QByteArray *>(file->UserData)->append(reinterpret_cast<const char *>(buffer), length);
    return length;
}

int giflibDecode(const QByteArray &bytes)
{
    Reader reader{&bytes};
    int error = 0;
    GifFileType *gif = DGifOpen(&reader, readBytes, &error);
    if (!gif || DGifSlurp(gif) != GIF_OK) {
        std::fprintf(stderr, "giflib cannot read the input\n");
        std::exit(1);
    }
    const int frames = gif->ImageCount;
    DGifCloseFile(gif, &error);
    return frames;
}

QByteArray giflibEncode(const TGIFSubImage &frame)
{
    QByteArray out;
    int error = 0;
    GifFileType *gif = EGifOpen(&out, writeBytes, &error);
    std::vector<GifColorType> colors(256);
    for (int i = 0; i < frame.colorMap().count(); ++i)
        colors[size_t(i)] = {frame.colorMap().color(i).red, frame.colorMap().color(i).green,
                             frame.colorMap().color(i).blue};
    ColorMapObject *map = GifMakeMapObject(256, colors.data());
    EGifPutScreenDesc(gif, frame.width(), frame.height(), 8, 0, nullptr);
    EGifPutImageDesc(gif, 0, 0, frame.width(), frame.height(), false, map);
    EGifPutLine(gif, const_cast<GifPixelType *>(frame.data()), int(frame.dataSize()));
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    return file.readAll();
}

void report(const char *what, const char *input, double ours, double theirs, const char *theirName)
{
    std::printf("%-22s %-28s quorvex %9.2f ms   %-14s %9.2f ms   ratio %.2f\n", what, input, ours, theirName, theirs,
                theirs / ours);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: gif_bench PHOTO.png GIF...\n");
        return 2;
    }
    const QImage photo = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const int runs = 15;

    // Colour reduction: cell search against the plain scan, same output required.
    QImage grid, scan;
    const double gridMs = bestOf(runs, [&] {
        grid = reduceColors(photo, TPaletteMethod::OctreeWithStaticColours, TDitherKernel::FloydSteinberg,
                            TSlowColorLookup::Search::Grid);
    });
    const double scanMs = bestOf(2, [&] {
        scan = reduceColors(photo, TPaletteMethod::OctreeWithStaticColours, TDitherKernel::FloydSteinberg,
                            TSlowColorLookup::Search::Scan);
    });
    if (grid != scan) {
        std::fprintf(stderr, "colour reduction: the cell search and the scan differ\n");
        return 1;
    }
    report("colour reduction", "photo 1920x1080", gridMs, scanMs, "256-entry scan");

    // LZW encoding of the reduced photo's indices.
    TGIFImage image;
    image.add(grid);
    const TGIFSubImage &frame = *image.frame(0);
    QByteArray ours, theirs;
    const double encodeOurs = bestOf(runs, [&] { ours = image.saveToBytes(); });
    const double encodeTheirs = bestOf(runs, [&] { theirs = giflibEncode(frame); });
    report("LZW encoding", "reduced photo", encodeOurs, encodeTheirs, "giflib");
    std::printf("%-22s %-28s quorvex %9lld bytes giflib %lld bytes\n", "", "encoded size", (long long)ours.size(),
                (long long)theirs.size());

    // Decoding whole files.
    for (int i = 2; i < argc; ++i) {
        const QByteArray bytes = readFile(QString::fromLocal8Bit(argv[i]));
        const double decodeOurs = bestOf(runs, [&] {
            TGIFImage gif;
            gif.loadFromBytes(bytes);
        });
        const double decodeTheirs = bestOf(runs, [&] { giflibDecode(bytes); });
        const char *name = std::strrchr(argv[i], '/');
        report("decoding", name ? name + 1 : argv[i], decodeOurs, decodeTheirs, "giflib DGifSlurp");
    }
    return 0;
}
