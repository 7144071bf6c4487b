// HDR video as phones record it, 10-bit HEVC over BT.2020 with the HLG or the PQ curve, shown
// in SDR colours: the player's frames against ffmpeg's rendering of the same frames through
// its zscale and tonemap filters; 10-bit SDR video as ffmpeg shows it, without tone mapping.
#include "support/TestTools.h"
#include "video/MediaPlayer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iostream>

namespace {

constexpr int kFrames = 6;
constexpr int kWidth = 64, kHeight = 48;

const QString kToneMapping = QStringLiteral("zscale=t=linear:npl=100,format=gbrpf32le,zscale=p=bt709,"
                                            "tonemap=hable:desat=0,zscale=t=bt709:m=bt709:r=tv");

const QString kUntaggedToneMapping =
    QStringLiteral("zscale=t=linear:npl=100:min=bt2020nc:pin=bt2020:p=bt2020,format=gbrpf32le,zscale=p=bt709,"
                   "tonemap=hable:desat=0,zscale=t=bt709:m=bt709:r=tv");

struct Clip {
    const char *name;
    QStringList colours; // ffmpeg's tags of the coded colours
    QString reference;   // ffmpeg's filters that show it
};

const Clip kClips[] = {
    {"Hlg", {"-color_trc", "arib-std-b67", "-color_primaries", "bt2020", "-colorspace", "bt2020nc"}, kToneMapping},
    {"Pq", {"-color_trc", "smpte2084", "-color_primaries", "bt2020", "-colorspace", "bt2020nc"}, kToneMapping},
    // Only the curve tagged: the colours are taken for BT.2020's.
    {"HlgUntaggedColours", {"-color_trc", "arib-std-b67"}, kUntaggedToneMapping},
    {"Sdr10Bit", {"-color_trc", "bt709", "-color_primaries", "bt709", "-colorspace", "bt709"}, "scale=flags=bilinear"},
};

// The frames of ffmpeg's RGB output, one after another.
std::vector<QImage> rawFrames(const QByteArray &data, QSize size)
{
    std::vector<QImage> frames;
    const qsizetype bytes = qsizetype(size.width()) * size.height() * 3;
    for (qsizetype at = 0; at + bytes <= data.size(); at += bytes) {
        QImage frame(size, QImage::Format_RGB32);
        const auto *p = reinterpret_cast<const uchar *>(data.constData() + at);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x, p += 3)
                frame.setPixel(x, y, qRgb(p[0], p[1], p[2]));
        frames.push_back(frame);
    }
    return frames;
}

class HdrVideoTest : public ::testing::TestWithParam<Clip> {
protected:
    QTemporaryDir m_folder;
};

TEST_P(HdrVideoTest, FramesLookAsFfmpegRendersThemInSdr)
{
    const Clip &clip = GetParam();
    const QString path = m_folder.filePath(QString::fromLatin1(clip.name) + ".mp4");
    const TestTools::ToolResult made =
        TestTools::runTool("ffmpeg", QStringList{"-v", "error", "-y", "-f", "lavfi", "-i",
                                                 QStringLiteral("testsrc2=s=%1x%2:r=25").arg(kWidth).arg(kHeight),
                                                 "-frames:v", QString::number(kFrames), "-c:v", "libx265",
                                                 "-x265-params", "log-level=error", "-pix_fmt", "yuv420p10le"} +
                                         clip.colours + QStringList{path});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    const TestTools::ToolResult shown = TestTools::runTool(
        "ffmpeg", {"-v", "error", "-i", path, "-vf", clip.reference, "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
    ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
    const std::vector<QImage> reference = rawFrames(shown.out, {kWidth, kHeight});
    ASSERT_EQ(reference.size(), std::size_t(kFrames));

    MediaPlayer player;
    player.open(path);
    ASSERT_EQ(player.length(), kFrames - 1);
    double natural = 0, reduced = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        player.seek(frame);
        natural += TestTools::psnr(player.displayedImage(), reference[frame]);
        // The display panel's smaller picture is tone-mapped as well.
        player.setDisplayRect(QRect(0, 0, kWidth / 2, kHeight / 2));
        const auto small = [](const QImage &p) {
            return p.scaled(kWidth / 8, kHeight / 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        reduced += TestTools::psnr(small(player.displayedImage()), small(reference[frame]));
        player.setDisplayRect(QRect(QPoint(0, 0), player.naturalSize()));
    }
    natural /= kFrames;
    reduced /= kFrames;
    std::cout << clip.name << ": mean PSNR " << natural << " dB at the natural size, " << reduced
              << " dB at half the size\n";
    EXPECT_GE(natural, 30.0);
    EXPECT_GE(reduced, 30.0);
}

INSTANTIATE_TEST_SUITE_P(Clips, HdrVideoTest, ::testing::ValuesIn(kClips),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
