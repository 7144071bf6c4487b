#include "picture/ExifOrientation.h"

#include "picture/QuarterTurns.h"

#include <QFile>

#include <libexif/exif-data.h>
#include <libexif/exif-loader.h>

#include <memory>

namespace ExifOrientation {

namespace {

struct LoaderRelease {
    void operator()(ExifLoader *loader) const { exif_loader_unref(loader); }
};
struct DataRelease {
    void operator()(ExifData *data) const { exif_data_unref(data); }
};

// What each orientation asks for: clockwise quarter turns after an optional left-right mirror.
struct Transform {
    bool mirror;
    int turns;
};
constexpr Transform kTransforms[9] = {{false, 0}, {false, 0}, {true, 0}, {false, 2}, {true, 2},
                                      {true, 3},  {false, 1}, {true, 1}, {false, 3}};

} // namespace

int read(const QString &path)
{
    const std::unique_ptr<ExifLoader, LoaderRelease> loader(exif_loader_new());
    if (!loader)
        return 1;
    exif_loader_write_file(loader.get(), QFile::encodeName(path).constData());
    const std::unique_ptr<ExifData, DataRelease> data(exif_loader_get_data(loader.get()));
    if (!data)
        return 1;
    const ExifEntry *entry = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->components < 1 || entry->size < 2 || !entry->data)
        return 1;
    const int orientation = exif_get_short(entry->data, exif_data_get_byte_order(data.get()));
    return orientation >= 1 && orientation <= 8 ? orientation : 1;
}

QImage upright(QImage picture, int orientation)
{
    if (orientation < 2 || orientation > 8)
        return picture;
    const Transform transform = kTransforms[orientation];
    if (transform.mirror)
        picture.mirror(true, false);
    if (transform.turns != 0)
        RotateQuarterTurns(picture, transform.turns);
    return picture;
}

bool turnsSideways(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

QRectF uprightArea(const QRectF &area, QSize size, int orientation)
{
    if (orientation < 2 || orientation > 8)
        return area;
    const Transform transform = kTransforms[orientation];
    QRectF mirrored = area;
    if (transform.mirror)
        mirrored.moveLeft(size.width() - area.right());
    return turnedArea(mirrored, size, transform.turns);
}

} // namespace ExifOrientation
