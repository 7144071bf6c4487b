// Times the media player's seeks to the frames listed in frames.txt of the folder make-inputs
// wrote, reading each displayed frame's number from its top band to check that the seek was
// exact, then playback of the whole film scaled into the dialog's display panel. Prints the
// times and the number of inexact frames. Arguments: that folder.
// With --strip first, it only fills a strip of 200 frames captured at the largest display
// size, as the video dialog keeps them, for the caller to read the peak memory.
#include "video/FrameCapture.h"
#include "video/MediaPlayer.h"
#include "video/RangePick.h"

#include <QFile>
#include <QString>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

// The number in the band of ten black or white blocks across the top of the frame.
int bandNumber(const QImage &frame)
{
    int number = 0;
    for (int bit = 0; bit < 10; ++bit) {
        if (qGreen(frame.pixel((2 * bit + 1) * frame.width() / 20, frame.height() / 16)) > 128)
            number |= 1 << bit;
    }
    return number;
}

struct Times {
    double wall, cpu;
};

Times measure(const std::function<void()> &work)
{
    const auto wallStart = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    work();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count(),
            double(std::clock() - cpuStart) / CLOCKS_PER_SEC};
}

std::vector<int> framesToSeek(const QString &path)
{
    std::vector<int> frames;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.trimmed().isEmpty())
                frames.push_back(line.trimmed().toInt());
        }
    }
    return frames;
}

// Every third frame of the film, 200 in all, captured whole from the widest display panel.
int fillStrip(const QString &film)
{
    MediaPlayer player;
    player.open(film);
    const QRect panel(0, 0, 542, 333);
    player.setDisplayRect(panel);
    QList<QImage> strip;
    pickRange(player, RangePick{0, 597, RangePick::Mode::EveryKth, 3, false}, [&] {
        strip << FrameCapture::capture(player.displayedImage(), panel, FrameCapture::Border::KeepOutlineWhite);
    });
    std::printf("strip: %lld frames of %d x %d captured\n", static_cast<long long>(strip.size()), panel.width(),
                panel.height());
    return strip.size() == 200 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && QByteArray(argv[1]) == "--strip")
        return fillStrip(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/film.avi"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_video [--strip] INPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    const std::vector<int> frames = framesToSeek(folder + QStringLiteral("frames.txt"));

    MediaPlayer player;
    int inexact = 0;
    const Times seeking = measure([&] {
        player.open(folder + QStringLiteral("film.avi"));
        for (const int frame : frames) {
            player.seek(frame);
            inexact += bandNumber(player.displayedImage()) != frame;
        }
    });
    std::printf("MediaPlayer: open and %zu seeks: %.3f s wall, %.3f s CPU, %d inexact\n", frames.size(), seeking.wall,
                seeking.cpu, inexact);

    // The panel a 4:3 video fills in the dialog.
    player.seek(0);
    player.setDisplayRect(QRect(0, 0, 542, 406));
    int played = 1;
    const Times playing = measure([&] {
        player.play();
        while (player.advance())
            ++played;
    });
    std::printf("MediaPlayer: %d frames played at 542 x 406: %.2f ms wall, %.2f ms CPU a frame, %.0f frames a second "
                "(%d ms between frames)\n",
                played, 1000 * playing.wall / played, 1000 * playing.cpu / played, played / playing.wall,
                player.frameInterval());
    return inexact == 0 ? 0 : 1;
}
