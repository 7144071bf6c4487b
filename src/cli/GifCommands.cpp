#include "cli/GifCommands.h"

#include "gif/AnimationEncoder.h"
#include "gif/GifAnimation.h"
#include "picture/Pipeline.h"
#include "picture/Raster.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace {

constexpr int kUsageError = 2;
constexpr int kFailure = 1;

QString disposalName(int method)
{
    switch (method) {
    case 0:
        return QStringLiteral("none");
    case 1:
        return QStringLiteral("keep");
    case 2:
        return QStringLiteral("background");
    case 3:
        return QStringLiteral("previous");
    default:
        return QString::number(method);
    }
}

QString quoted(const QByteArray &bytes)
{
    return QLatin1Char('"') + QString::fromLatin1(bytes).toHtmlEscaped() + QLatin1Char('"');
}

void describeExtension(const TGIFExtension &extension, QTextStream &out)
{
    out << "    extension: ";
    if (auto *control = dynamic_cast<const TGIFGraphicControlExtension *>(&extension)) {
        out << "graphic control, delay " << control->delay() << ", disposal " << disposalName(control->disposal())
            << ", user input " << (control->userInput() ? "yes" : "no") << ", transparent "
            << (control->transparent() ? QString::number(control->transparentColorIndex()) : QStringLiteral("no"));
    } else if (auto *loop = dynamic_cast<const TGIFAppExtNSLoop *>(&extension)) {
        out << "looping " << loop->identifier() << loop->authentication() << ", loop count " << loop->loops();
        if (loop->bufferSize() != 0)
            out << ", buffer size " << loop->bufferSize();
    } else if (auto *comment = dynamic_cast<const TGIFCommentExtension *>(&extension)) {
        out << "comment";
        for (const QByteArray &line : comment->text())
            out << ' ' << quoted(line);
    } else if (auto *text = dynamic_cast<const TGIFTextExtension *>(&extension)) {
        const TGIFTextExtension::Grid &g = text->grid();
        out << "plain text at " << g.left << "," << g.top << " " << g.width << "x" << g.height;
        for (const QByteArray &line : text->text())
            out << ' ' << quoted(line);
    } else if (auto *app = dynamic_cast<const TGIFApplicationExtension *>(&extension)) {
        out << "application " << quoted(app->identifier() + app->authentication());
        if (auto *unknown = dynamic_cast<const TGIFUnknownAppExtension *>(&extension))
            out << ", " << unknown->blocks().size() << " data sub-blocks";
    }
    out << '\n';
}

// The loop count of the first looping extension, or -1 without one.
int loopCount(const TGIFImage &gif)
{
    for (const auto &frame : gif.images())
        for (const auto &extension : frame->extensions())
            if (auto *loop = dynamic_cast<const TGIFAppExtNSLoop *>(extension.get()))
                return loop->loops();
    return -1;
}

void describe(const TGIFImage &gif, QTextStream &out)
{
    const TGIFHeader &header = gif.header();
    out << "version: GIF" << header.fileVersion << '\n';
    out << "screen: " << gif.width() << "x" << gif.height() << ", background index " << header.backgroundColorIndex
        << ", aspect ratio " << header.aspectRatio << '\n';
    out << "global color table: " << gif.globalColorMap().count() << " colors"
        << (gif.globalColorMap().sorted() ? ", sorted" : "") << '\n';
    const int loops = loopCount(gif);
    out << "loop count: "
        << (loops < 0    ? QStringLiteral("none")
            : loops == 0 ? QStringLiteral("0 (for ever)")
                         : QString::number(loops))
        << '\n';
    out << "frames: " << gif.count() << '\n';
    for (int i = 0; i < gif.count(); ++i) {
        const TGIFSubImage *frame = gif.frame(i);
        out << "frame " << i << ": ";
        if (frame->empty()) {
            out << "no image\n";
        } else {
            out << "at " << frame->left() << "," << frame->top() << " size " << frame->width() << "x" << frame->height()
                << (frame->interlaced() ? ", interlaced" : "") << ", ";
            if (frame->colorMap().count() > 0)
                out << "local color table " << frame->colorMap().count() << " colors"
                    << (frame->colorMap().sorted() ? " sorted" : "");
            else
                out << "no local color table";
            const TGIFGraphicControlExtension *control = frame->graphicControlExtension();
            out << ", delay " << (control ? control->delay() : 0);
            if (frame->transparentColorIndex() >= 0)
                out << ", transparent index " << frame->transparentColorIndex();
            out << '\n';
        }
        for (const auto &extension : frame->extensions())
            describeExtension(*extension, out);
    }
}

// A picture file as an RGB32 picture: GIFs through the codec (their first frame), others
// through the image readers.
QImage loadPicture(const QString &path)
{
    if (QFileInfo(path).suffix().compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0) {
        TGIFImage gif;
        gif.loadFromFile(path);
        return gif.bitmap();
    }
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull())
        throw AppError(QStringLiteral("Cannot read picture \"%1\": %2").arg(path, reader.errorString()));
    return picture.convertToFormat(QImage::Format_RGB32);
}

// The file read into `gif`; a refusal names the file.
void loadNamingTheFile(TGIFImage &gif, const QString &path)
{
    try {
        gif.loadFromFile(path);
    } catch (const GIFException &e) {
        throw AppError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), e.message()));
    }
}

} // namespace

int runGifInfo(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 1) {
        err << "usage: quorvex-cli gif-info FILE\n";
        return kUsageError;
    }
    TGIFImage gif;
    QStringList warnings;
    gif.setWarningHandler([&warnings](const void *, GIFSeverity, const QString &message) { warnings << message; });
    try {
        loadNamingTheFile(gif, args[0]);
    } catch (const AppError &e) {
        err << e.message() << '\n';
        return kFailure;
    }
    describe(gif, out);
    for (const QString &warning : warnings)
        out << "warning: " << warning << '\n';
    return 0;
}

int runGifFrames(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 2) {
        err << "usage: quorvex-cli gif-frames FILE DIR\n";
        return kUsageError;
    }
    try {
        TGIFImage gif;
        loadNamingTheFile(gif, args[0]);
        if (!QDir().mkpath(args[1]))
            throw AppError(QStringLiteral("Cannot create folder \"%1\"").arg(args[1]));
        // Each frame alone, at its place on the logical screen, over white.
        gif.setDrawOptions(gif.drawOptions() & ~TGIFDrawOptions(TGIFDrawOption::PlayFrames));
        gif.checkPictureSize(gif.width(), gif.height(), 4);
        for (int i = 0; i < gif.count(); ++i) {
            QImage picture(gif.width(), gif.height(), QImage::Format_RGB32);
            picture.fill(qRgb(255, 255, 255));
            gif.setShownFrame(i);
            gif.draw(picture, picture.rect());
            const QString path = QDir(args[1]).filePath(QStringLiteral("frame-%1.png").arg(i, 3, 10, QLatin1Char('0')));
            if (!picture.save(path, "PNG"))
                throw AppError(QStringLiteral("Cannot write \"%1\"").arg(path));
            out << path << '\n';
        }
    } catch (const AppError &e) {
        err << e.message() << '\n';
        return kFailure;
    }
    return 0;
}

namespace {

// The smooth pipeline's animation of the pictures: each drawn 1:1 at the top-left corner over
// the ones before it, as a viewer shows the classic GIF, on a logical screen as large as the
// largest of them.
std::shared_ptr<TGIFImage> smoothAnimation(const QList<QImage> &pictures, int delay)
{
    QSize screen;
    for (const QImage &picture : pictures)
        screen = screen.expandedTo(picture.size());
    auto gif = newPlayedAnimation();
    AnimationEncoder encoder(*gif, screen);
    QImage shown = Raster::newPicture(screen.width(), screen.height());
    for (const QImage &picture : pictures) {
        Raster::draw(shown, 0, 0, picture);
        encoder.add(shown, delay, picture.rect());
    }
    encoder.finish();
    return gif;
}

} // namespace

int runMakeGif(const QStringList &args, QTextStream &out, QTextStream &err)
{
    int delay = 20;
    Pipeline pipeline = Pipeline::Smooth;
    QStringList words = args;
    while (!words.isEmpty() && words[0].startsWith(QLatin1String("--"))) {
        if (words[0] == QLatin1String("--classic")) {
            pipeline = Pipeline::Classic;
            words.removeFirst();
            continue;
        }
        if (words[0] != QLatin1String("--delay") || words.size() < 2)
            break;
        bool ok = false;
        delay = words[1].toInt(&ok);
        if (!ok || delay < 0 || delay > 0xFFFF) {
            err << "make-gif: the delay must be a number of hundredths of a second from 0 to 65535\n";
            return kUsageError;
        }
        words = words.mid(2);
    }
    if (words.size() < 2 || words[0].startsWith(QLatin1String("--"))) {
        err << "usage: quorvex-cli make-gif [--delay N] [--classic] OUT.gif PICTURES...\n";
        return kUsageError;
    }
    try {
        std::shared_ptr<TGIFImage> result;
        if (pipeline == Pipeline::Smooth) {
            QList<QImage> pictures;
            for (const QString &path : words.mid(1))
                pictures << loadPicture(path);
            result = smoothAnimation(pictures, delay);
        } else {
            TGIFImage gif;
            prepareAnimation(gif);
            for (const QString &path : words.mid(1))
                addAnimationFrame(gif, loadPicture(path), delay);
            result = std::make_shared<TGIFImage>();
            result->assign(gif);
        }
        result->saveToFile(words[0]);
        out << words[0] << ": " << result->count() << " frames, " << result->width() << "x" << result->height() << '\n';
    } catch (const AppError &e) {
        err << e.message() << '\n';
        return kFailure;
    }
    return 0;
}
