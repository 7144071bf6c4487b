#include "cli/VideoGifCommand.h"

#include "base/EntryKind.h"
#include "base/Error.h"
#include "cli/CliOptions.h"
#include "cli/CliTexts.h"
#include "convert/Geometry.h"
#include "convert/OutputNames.h"
#include "gif/GifImage.h"
#include "video/GifFrameMaker.h"
#include "video/MediaPlayer.h"
#include "video/RangePick.h"
#include "video/VideoGif.h"

#include <QFileInfo>

#include <limits>
#include <optional>

namespace {

struct Options {
    FittingOptions fitting; // target, fitting and output folder
    ReportOptions report;
    int every = 0;
    int from = 0;
    std::optional<int> to; // the last frame when not given
    bool reverse = false;
    int delay = 0;
    QStringList files;
};

std::optional<Options> parse(const QStringList &args, QString *error)
{
    Options options;
    constexpr int kAnyFrame = std::numeric_limits<int>::max();
    options.files = readArguments(
        args, QStringList{QStringLiteral("--reverse")} + FittingOptions::flags() + ReportOptions::flags(),
        [&](const QString &name, const QString &value) {
            QString wrong;
            if (options.fitting.read(name, value, &wrong) || options.report.read(name, value))
                return wrong;
            if (name == QLatin1String("--every"))
                return readNumber(name, value, 1, 9999, options.every);
            if (name == QLatin1String("--from"))
                return readNumber(name, value, 0, kAnyFrame, options.from);
            if (name == QLatin1String("--to"))
                return readNumber(name, value, 0, kAnyFrame, options.to.emplace());
            if (name == QLatin1String("--delay"))
                return readNumber(name, value, 1, 9999, options.delay);
            if (name == QLatin1String("--reverse")) {
                options.reverse = true;
                return wrong;
            }
            return QStringLiteral("unknown option %1").arg(name);
        },
        error);
    if (error->isEmpty())
        *error = options.fitting.missing();
    if (error->isEmpty() && options.every == 0)
        *error = QStringLiteral("--every is required");
    if (error->isEmpty() && options.delay == 0)
        *error = QStringLiteral("--delay is required");
    if (error->isEmpty() && options.files.isEmpty())
        *error = QStringLiteral("no videos to make GIFs of");
    if (!error->isEmpty())
        return std::nullopt;
    return options;
}

// Picks every k-th frame of one video and assembles the GIF; returns the GIF, still to be
// saved. Raises AppError naming the file.
std::shared_ptr<TGIFImage> videoGif(const QString &path, const Options &options)
{
    MediaPlayer player;
    player.open(path);
    const int last = std::min(options.to.value_or(player.length()), player.length());
    if (options.from > last)
        throw AppError(QStringLiteral("No frame of %1 lies between %2 and %3: its last frame is %4")
                           .arg(path)
                           .arg(options.from)
                           .arg(options.to.value_or(last))
                           .arg(player.length()));

    const ConversionSettings &settings = options.fitting.settings;
    const OutputGeometry geometry =
        computeGeometry(player.naturalSize(), settings.target, settings.fitMode, settings.anchor);
    const QRect drawRect = geometry.drawRect.rect();
    GifFrameMaker frames(geometry.target, settings.pipeline);
    // Nothing is shown: the player scales each frame once, to the size the GIF takes it at.
    player.setDisplayRect(QRect(QPoint(0, 0), frames.sourceSize(player.naturalSize(), drawRect)));
    VideoGifBuilder gif(options.delay, settings.pipeline);
    pickRange(player, RangePick{options.from, last, RangePick::Mode::EveryKth, options.every, options.reverse},
              [&] { gif.add(frames.make(player, drawRect)); });
    return gif.gif();
}

} // namespace

int runVideoGif(const QStringList &args, QTextStream &out, QTextStream &err)
{
    QString error;
    const std::optional<Options> options = parse(args, &error);
    if (!options)
        return usageError("video-gif", error, err);
    const std::optional<CliTexts> texts = CliTexts::load(options->report.language, &error);
    if (!texts)
        return usageError("video-gif", error, err);
    const bool report = !options->report.quiet;
    QStringList videos;
    for (const QString &file : options->files)
        videos << QFileInfo(file).absoluteFilePath();
    if (const QString failure = makeOutputFolder(options->fitting.settings.outputFolder); !failure.isEmpty()) {
        err << "quorvex-cli video-gif: " << failure << "\n";
        return 1;
    }

    // No GIF replaces a video of the run or a GIF made earlier in it ("a.avi" and "a.mp4").
    OutputNames names(videos);
    int written = 0;
    for (const QString &video : videos) {
        if (report) {
            out << video << "\n";
            out.flush();
        }
        try {
            const std::shared_ptr<TGIFImage> gif = videoGif(video, *options);
            const QString path =
                names.claim(outputPath(options->fitting.settings.outputFolder, video, QStringLiteral("gif"))).path;
            gif->saveToFile(path);
            if (report)
                out << texts->gifWritten(path, gif->width(), gif->height(), gif->count());
            ++written;
        } catch (const AppError &e) {
            out.flush();
            err << "quorvex-cli video-gif: " << e.message() << "\n";
            err.flush();
        }
    }
    const auto count = [](qsizetype number) { return QString::number(number); };
    if (report)
        out << texts->text("VideoSummary").arg(count(videos.size()), count(written), count(videos.size() - written))
            << "\n";
    return written == videos.size() ? 0 : 1;
}
