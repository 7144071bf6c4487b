#include "picture/PictureLoader.h"

#include "base/Error.h"
#include "picture/BitmapChannels.h"
#include "picture/JpegCodec.h"
#include "picture/Raster.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>

namespace PictureLoader {

namespace {

QImage readWithQt(const QString &path, const char *format, const QString &damagedMessage)
{
    if (!QFileInfo(path).isFile())
        throw AppError(QStringLiteral("Cannot open file %1").arg(path));
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false); // the extension decides, as it does for every format
    // Qt refuses pictures over 128 MB by default, a 6000 x 6000 bitmap among them; allow what
    // the JPEG decoder allows.
    reader.setAllocationLimit(int(Raster::kMaxPictureBytes >> 20));
    QImage picture = reader.read();
    if (picture.isNull()) {
        if (reader.error() == QImageReader::FileNotFoundError)
            throw AppError(QStringLiteral("Cannot open file %1").arg(path));
        throw AppError(damagedMessage);
    }
    return picture;
}

QImage readBitmap(const QString &path)
{
    QImage picture = readWithQt(path, "bmp", QStringLiteral("Bitmap image is not valid"));
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        BitmapChannels::widenToFullRange(picture, file.read(BitmapChannels::kHeaderBytes));
    return picture;
}
QImage readPng(const QString &path)
{
    return readWithQt(path, "png", QStringLiteral("PNG image is not valid"));
}
QImage readIcon(const QString &path)
{
    return readWithQt(path, "ico", QStringLiteral("Icon image is not valid"));
}
QImage readWebp(const QString &path)
{
    return readWithQt(path, "webp", QStringLiteral("WebP image is not valid"));
}
QImage readTiff(const QString &path)
{
    return readWithQt(path, "tiff", QStringLiteral("TIFF image is not valid"));
}

// A picture with transparent parts as it shows on white paper.
QImage composedOnWhite(const QImage &picture)
{
    QImage white = Raster::newPicture(picture.width(), picture.height());
    QPainter painter(&white);
    painter.drawImage(0, 0, picture);
    return white;
}

QHash<QString, Reader> &readers()
{
    static QHash<QString, Reader> table = {
        {QStringLiteral("bmp"), readBitmap},
        {QStringLiteral("png"), readPng},
        {QStringLiteral("ico"), readIcon},
        {QStringLiteral("jpg"), JpegCodec::decodeFile},
        {QStringLiteral("jpeg"), JpegCodec::decodeFile},
        {QStringLiteral("jpe"), JpegCodec::decodeFile},
        {QStringLiteral("webp"), readWebp},
        {QStringLiteral("tif"), readTiff},
        {QStringLiteral("tiff"), readTiff},
    };
    return table;
}

} // namespace

void registerReader(const QString &extension, Reader reader)
{
    readers().insert(extension.toLower(), reader);
}

bool hasReader(const QString &extension)
{
    return readers().contains(extension.toLower());
}

QString extensionOf(const QString &path)
{
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QImage load(const QString &path)
{
    const QString extension = extensionOf(path);
    const Reader reader = readers().value(extension.toLower());
    if (!reader)
        throw AppError(QStringLiteral("Unknown picture file extension (.%1)").arg(extension));
    const QImage picture = reader(path);
    return picture.hasAlphaChannel() ? composedOnWhite(picture) : Raster::toRgb32(picture);
}

} // namespace PictureLoader
