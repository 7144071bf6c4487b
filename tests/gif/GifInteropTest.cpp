// Interoperability with other GIF implementations: giflib reads exactly what we write, and we
// read exactly what giflib, ImageMagick, gifsicle and ffmpeg write, pixel for pixel.
#include "GifTestSupport.h"
#include "gif/GifAnimation.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

// Copies exactly count() entries, unpadded, in index order.
std::vector<Rgb> tableOf(const TGIFColorMap &map)
{
    std::vector<Rgb> table;
    for (int i = 0; i < map.count(); ++i)
        table.push_back({map.color(i).red, map.color(i).green, map.color(i).blue});
    return table;
}

// Pads a non-empty table to 2 to the power bitsPerPixel() entries, with default Rgb entries, to
// match the full table size giflib reports; a map with bitsPerPixel() 8 and 200 colours grows to
// 256 entries, and an empty map stays empty.
std::vector<Rgb> paddedTable(const TGIFColorMap &map)
{
    std::vector<Rgb> table = tableOf(map);
    if (map.count() > 0)
        table.resize(size_t(1) << map.bitsPerPixel());
    return table;
}

// Compares our reading of a file with giflib's, frame by frame.
void expectSameAsGiflib(const QByteArray &file, const QString &name)
{
    SCOPED_TRACE(name.toStdString());
    const GiflibImage reference = giflibRead(file);
    ASSERT_TRUE(reference.ok) << "giflib error " << reference.error;
    TGIFImage gif;
    gif.loadFromBytes(file);
    EXPECT_EQ(gif.width(), reference.width);
    EXPECT_EQ(gif.height(), reference.height);
    // Compared unpadded: our reader must keep every entry stored in the file, just as giflib does.
    EXPECT_EQ(tableOf(gif.globalColorMap()), reference.globalTable);
    std::vector<const TGIFSubImage *> frames;
    // Frames for which empty() is true are skipped, so the count and the order compared cover only
    // frames with pixel data.
    for (const auto &frame : gif.images())
        if (!frame->empty())
            frames.push_back(frame.get());
    ASSERT_EQ(frames.size(), reference.frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        const GiflibFrame &expected = reference.frames[i];
        const TGIFSubImage *frame = frames[i];
        EXPECT_EQ(frame->left(), expected.left) << "frame " << i;
        EXPECT_EQ(frame->top(), expected.top) << "frame " << i;
        ASSERT_EQ(frame->width(), expected.width) << "frame " << i;
        ASSERT_EQ(frame->height(), expected.height) << "frame " << i;
        EXPECT_EQ(frame->interlaced(), expected.interlaced) << "frame " << i;
        EXPECT_EQ(tableOf(frame->colorMap()), expected.localTable) << "frame " << i;
        // Frame data holds one index byte per pixel, compared with giflib's pixel bytes in the
        // same order, so an interlaced frame must come out with its rows in the same order as
        // giflib's.
        EXPECT_EQ(std::vector<quint8>(frame->data(), frame->data() + frame->dataSize()), expected.pixels)
            << "frame " << i;
        // A negative delay means giflib found no graphic control extension for the frame, so there
        // is nothing about it to compare.
        if (expected.delay >= 0) {
            ASSERT_NE(frame->graphicControlExtension(), nullptr);
            EXPECT_EQ(frame->graphicControlExtension()->delay(), expected.delay);
            EXPECT_EQ(frame->transparentColorIndex(), expected.transparentIndex);
        }
    }
}

// Fills the picture with three gradients plus 0–39 of seeded noise per channel, taken modulo 256;
// at (10, 0) red is 30 plus noise.
QImage photoLike(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y,
                             qRgb((x * 3 + int(random() % 40)) % 256, (y * 5 + int(random() % 40)) % 256,
                                  ((x + y) * 2 + int(random() % 40)) % 256));
    return picture;
}

} // namespace

TEST(GifInterop, GiflibReadsWhatWeWrite)
{
    // Frames as the program builds them: reduced pictures, looping and control extensions.
    TGIFImage gif;
    for (int i = 0; i < 3; ++i)
        addAnimationFrame(gif, photoLike(160, 120, unsigned(i)), 10 * (i + 1));
    const QByteArray file = gif.saveToBytes();
    const GiflibImage decoded = giflibRead(file);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    ASSERT_EQ(decoded.frames.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const TGIFSubImage *frame = gif.frame(i);
        // giflib reports the local table at its padded, power-of-two size.
        EXPECT_EQ(decoded.frames[size_t(i)].localTable, paddedTable(frame->colorMap()));
        EXPECT_EQ(decoded.frames[size_t(i)].pixels,
                  std::vector<quint8>(frame->data(), frame->data() + frame->dataSize()));
        EXPECT_EQ(decoded.frames[size_t(i)].delay, 10 * (i + 1));
    }
}

TEST(GifInterop, GiflibReadsEveryTableSizeAndGlobalTables)
{
    std::mt19937 random(5);
    // Counts that are not powers of two check that the written table is padded to a size giflib
    // accepts.
    for (int colors : {2, 3, 4, 7, 16, 33, 64, 128, 200, 256}) {
        TGIFImage gif;
        const std::vector<Rgb> grey = greyTable(colors);
        std::vector<TGIFColor> table;
        for (const Rgb &c : grey)
            table.push_back({c.r, c.g, c.b});
        gif.globalColorMap().setColors(table.data(), colors);
        for (bool interlaced : {false, true}) {
            auto frame = std::make_unique<TGIFSubImage>(&gif);
            TGIFImageDescriptor descriptor;
            descriptor.left = 1;
            descriptor.width = 50;
            descriptor.height = 13;
            // 0x40 is the interlace bit of the image descriptor's packed field.
            descriptor.packedFields = interlaced ? 0x40 : 0;
            frame->setImageDescriptor(descriptor);
            frame->allocateData();
            for (qsizetype i = 0; i < frame->dataSize(); ++i)
                frame->data()[i] = quint8(random() % unsigned(colors));
            gif.add(std::move(frame));
        }
        // The screen is 51 wide so that a 50-wide frame at left 1 fits inside it.
        gif.setWidth(51);
        gif.setHeight(13);
        const QByteArray file = gif.saveToBytes();
        const GiflibImage decoded = giflibRead(file);
        ASSERT_TRUE(decoded.ok) << colors << " colours, error " << decoded.error;
        EXPECT_EQ(decoded.globalTable, paddedTable(gif.globalColorMap())) << colors;
        ASSERT_EQ(decoded.frames.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(decoded.frames[size_t(i)].interlaced, i == 1);
            // The frames have no local table and use the global one.
            EXPECT_TRUE(decoded.frames[size_t(i)].localTable.empty());
            EXPECT_EQ(decoded.frames[size_t(i)].pixels,
                      std::vector<quint8>(gif.frame(i)->data(), gif.frame(i)->data() + gif.frame(i)->dataSize()))
                << colors << " colours, frame " << i;
        }
        // And we read our own file back to the same pixels.
        expectSameAsGiflib(file, QStringLiteral("own file, %1 colours").arg(colors));
    }
}

TEST(GifInterop, WeReadWhatGiflibWrites)
{
    std::mt19937 random(9);
    for (int colors : {2, 4, 8, 16, 32, 64, 128, 256}) {
        for (bool global : {false, true}) {
            for (bool interlaced : {false, true}) {
                const int width = 97, height = 61;
                std::vector<std::uint8_t> pixels(size_t(width * height));
                for (auto &p : pixels)
                    p = std::uint8_t(random() % unsigned(colors));
                const QByteArray file = giflibWrite(width, height, greyTable(colors), pixels, global, interlaced);
                // The same comparison runs on giflib's output, local and global tables, interlaced
                // or not, at every power-of-two size.
                expectSameAsGiflib(file, QStringLiteral("giflib %1 colours %2 %3")
                                             .arg(colors)
                                             .arg(global ? "global" : "local")
                                             .arg(interlaced ? "interlaced" : ""));
            }
        }
    }
}

TEST(GifInterop, WeReadWhatOtherToolsWrite)
{
    QTemporaryDir dir;
    const QString convert = toolPath("convert");
    const QString gifsicle = toolPath("gifsicle");
    const QString ffmpeg = toolPath("ffmpeg");
    struct Made {
        QString name;
        QString program;
        QStringList arguments;
    };
    const QString d = dir.path() + "/";
    // Order matters: the gifsicle entries read plasma-256.gif and animation.gif, which the convert
    // entries before them create.
    const Made made[] = {
        {"gradient-interlaced.gif",
         convert,
         {"-size", "64x48", "gradient:red-blue", "-interlace", "GIF", d + "gradient-interlaced.gif"}},
        {"two-colours.gif",
         convert,
         {"-size", "50x40", "xc:white", "-fill", "black", "-draw", "circle 25,20 25,5", "-colors", "2",
          d + "two-colours.gif"}},
        {"plasma-16.gif",
         convert,
         {"-seed", "3", "-size", "80x60", "plasma:fractal", "-colors", "16", d + "plasma-16.gif"}},
        {"plasma-256.gif", convert, {"-seed", "5", "-size", "240x180", "plasma:fractal", d + "plasma-256.gif"}},
        {"animation.gif", convert, backgroundDisposalAnimation(d + "animation.gif")},
        {"gifsicle-optimised.gif",
         gifsicle,
         {"-O3", "--colors", "64", d + "plasma-256.gif", "-o", d + "gifsicle-optimised.gif"}},
        {"gifsicle-transparent.gif",
         gifsicle,
         {"--transparent", "#FF0000", "--interlace", d + "animation.gif", "-o", d + "gifsicle-transparent.gif"}},
        {"ffmpeg.gif",
         ffmpeg,
         {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=96x64:rate=5", "-frames:v", "4", "-y", d + "ffmpeg.gif"}},
    };
    // The test script installs all three tools: a missing one is a failure.
    for (const Made &m : made) {
        // An empty program path means the tool was not found; either way the file is not read and
        // the loop goes on to the next one.
        if (!runTool(m.program, m.arguments)) {
            ADD_FAILURE() << m.name.toStdString() << ": " << (m.program.isEmpty() ? "tool missing" : "tool failed");
            continue;
        }
        expectSameAsGiflib(readFile(d + m.name), m.name);
    }
}
