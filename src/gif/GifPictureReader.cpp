#include "gif/GifPictureReader.h"

#include "gif/GifImage.h"
#include "picture/PictureLoader.h"

namespace {
QImage readGif(const QString &path, PictureLoader::Orientation, QStringList &)
{
    TGIFImage image;
    image.loadFromFile(path);
    return image.bitmap();
}
} // namespace

void registerGifPictureReader()
{
    PictureLoader::registerReader(QStringLiteral("gif"), readGif);
}
