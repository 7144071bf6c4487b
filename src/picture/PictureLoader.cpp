/*
 * Chooses a reader by the file's lowercased extension from a table of built-in readers that
 * registerReader can extend or replace, runs it, and turns its result into an RGB32 picture. A
 * reader's AppError is raised again with the native path in front, and its warnings go into the
 * Loaded result. A picture with an alpha channel is painted onto a new picture, and any other is
 * converted to RGB32. When the picture is wanted upright and the reader does not turn it itself,
 * the orientation read from the file is applied afterwards.
 */
#include "picture/PictureLoader.h"

#include "base/Error.h"
#include "base/QtMessageCapture.h"
#include "base/Reasons.h"
#include "picture/BitmapReader.h"
#include "picture/ExifOrientation.h"
#include "picture/HeifCodec.h"
#include "picture/JpegCodec.h"
#include "picture/PngReader.h"
#include "picture/Raster.h"
#include "picture/TiffReader.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>

namespace PictureLoader {

namespace {

QImage readWithQt(const QString &path, const char *format, const char *formatName)
{
    // Checked before Qt reads, so a missing path or a directory is reported as a file that cannot
    // be opened, not as a damaged picture.
    if (!QFileInfo(path).isFile())
        throw AppError(Reasons::text("ReasonCannotOpen").arg(Reasons::text("ReasonNoSuchFile")));
    const QtMessageCapture said; // what Qt's reader complains of becomes the reason, not terminal output
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false); // the extension decides, as it does for every format
    // Qt refuses pictures over 128 MB by default, a 6000 x 6000 picture among them; allow what
    // the JPEG decoder allows.
    reader.setAllocationLimit(int(Raster::kMaxPictureBytes >> 20));
    QImage picture = reader.read();
    if (picture.isNull()) {
        // Only a missing file or a device error counts as a failure to open; any other null result
        // is reported as damaged or not of this format, with Qt's first captured message in
        // parentheses when it said one.
        if (reader.error() == QImageReader::FileNotFoundError || reader.error() == QImageReader::DeviceError)
            throw AppError(Reasons::text("ReasonCannotOpen").arg(reader.errorString()));
        const QString detail =
            said.messages().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(said.messages().first());
        throw AppError(Reasons::text("ReasonDamagedOrNot").arg(QLatin1String(formatName)) + detail);
    }
    return picture;
}

// The orientation and warnings go unused: Qt's readers are not told the orientation, and because
// these readers are not registered as turning themselves, read turns what they return.
QImage readIcon(const QString &path, Orientation, QStringList &)
{
    return readWithQt(path, "ico", "icon");
}
QImage readWebp(const QString &path, Orientation, QStringList &)
{
    return readWithQt(path, "webp", "WebP");
}

// A picture with transparent parts as it shows on white paper.
QImage composedOnWhite(const QImage &picture)
{
    QImage white = Raster::newPicture(picture.width(), picture.height());
    QPainter painter(&white);
    painter.drawImage(0, 0, picture);
    return white;
}

QImage readJpeg(const QString &path, Orientation, QStringList &warnings)
{
    return JpegCodec::decodeFile(path, &warnings);
}

struct Registered {
    Reader reader = nullptr;
    bool turnsItself = false;
};

QHash<QString, Registered> &readers()
{
    // Built on first use and shared by every call. registerReader lowercases its key and the
    // lookups lowercase theirs too, so the extension's case never matters.
    static QHash<QString, Registered> table = {
        {QStringLiteral("bmp"), {BitmapReader::readFile}},
        {QStringLiteral("png"), {PngReader::decodeFile}},
        {QStringLiteral("ico"), {readIcon}},
        {QStringLiteral("jpg"), {readJpeg}},
        {QStringLiteral("jpeg"), {readJpeg}},
        {QStringLiteral("jpe"), {readJpeg}},
        {QStringLiteral("webp"), {readWebp}},
        {QStringLiteral("tif"), {TiffReader::decodeFile}},
        {QStringLiteral("tiff"), {TiffReader::decodeFile}},
        {QStringLiteral("heic"), {HeifCodec::decodeFile, true}},
        {QStringLiteral("heif"), {HeifCodec::decodeFile, true}},
        {QStringLiteral("avif"), {HeifCodec::decodeFile, true}},
    };
    return table;
}

} // namespace

void registerReader(const QString &extension, Reader reader, bool turnsItself)
{
    readers().insert(extension.toLower(), {reader, turnsItself});
}

bool hasReader(const QString &extension)
{
    return readers().contains(extension.toLower());
}

QString extensionOf(const QString &path)
{
    // Only '/' is taken as a separator, so a dot in a directory name is never read as the
    // extension: "a.dir/file" gives an empty string, while "x/photo.JPG" gives "JPG" with its case
    // kept.
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

Loaded read(const QString &path, Orientation orientation)
{
    const QString extension = extensionOf(path);
    // For an unknown extension, value() returns a default Registered whose reader is null.
    const Registered registered = readers().value(extension.toLower());
    if (!registered.reader)
        throw AppError(Reasons::text("ReasonUnknownExtension").arg(extension));
    Loaded loaded;
    QImage picture;
    try {
        picture = registered.reader(path, orientation, loaded.warnings);
    } catch (const AppError &e) {
        // The reader's reason keeps its own text and gains only the path, shown with the
        // platform's separators.
        throw AppError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), e.message()));
    }
    picture = picture.hasAlphaChannel() ? composedOnWhite(picture) : Raster::toRgb32(picture);
    if (orientation == Orientation::Upright && !registered.turnsItself)
        picture = ExifOrientation::upright(std::move(picture), ExifOrientation::read(path));
    loaded.picture = std::move(picture);
    return loaded;
}

QImage load(const QString &path)
{
    return read(path, Orientation::AsStored).picture;
}

} // namespace PictureLoader
