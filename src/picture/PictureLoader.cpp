#include "picture/PictureLoader.h"

#include "base/Error.h"
#include "picture/BitmapChannels.h"
#include "picture/JpegCodec.h"
#include "picture/Raster.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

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

QHash<QString, Reader> &readers()
{
    static QHash<QString, Reader> table = {
        {QStringLiteral("bmp"), readBitmap},
        {QStringLiteral("png"), readPng},
        {QStringLiteral("ico"), readIcon},
        {QStringLiteral("jpg"), JpegCodec::decodeFile},
        {QStringLiteral("jpeg"), JpegCodec::decodeFile},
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
    return Raster::toRgb32(reader(path));
}

} // namespace PictureLoader
