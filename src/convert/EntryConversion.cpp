#include "convert/EntryConversion.h"

#include "base/EntryKind.h"
#include "convert/Geometry.h"
#include "picture/Brightness.h"
#include "picture/ExifOrientation.h"
#include "picture/JpegCodec.h"
#include "picture/JpegSizeLimit.h"
#include "picture/PictureLoader.h"
#include "picture/Raster.h"

#include <QFileInfo>

namespace {

// The source is ours alone from here, so it is turned and stretched in place: a 1:1 work
// copy would hold the same pixels, and skipping it keeps one full-size picture less
// in memory. Returns whether the file is larger than the size limit.
bool writeStill(EntryHost &host, const QString &path, QImage &source, const OutputGeometry &geometry,
                const CropOutcome &outcome, const ConversionSettings &settings)
{
    QImage target = Raster::newPicture(geometry.target.width(), geometry.target.height());
    if (outcome.turns != 0)
        host.turnPicture(source, outcome.turns);
    Raster::stretchDraw(target, geometry.drawRect.rect(), source);
    source = QImage();
    if (outcome.brightness != 10)
        ApplyBrightness(target, outcome.brightness);
    bool oversized = false;
    if (settings.maxKb > 0) {
        const LimitedJpeg limited = encodeWithin(target, settings.quality, qint64(settings.maxKb) * 1024);
        JpegCodec::writeEncoded(limited.bytes, path);
        oversized = !limited.fits;
    } else {
        JpegCodec::writeFile(target, settings.quality, path);
    }
    host.outputWritten(path, target);
    return oversized;
}

} // namespace

EntryOutcome convertEntry(EntryHost &host, const QString &entry, const ConversionSettings &settings,
                          const std::function<QString(const QString &wanted)> &claimOutput)
{
    EntryOutcome outcome;
    EntryKind kind = entryKindOf(entry);

    // Loading. Everything made here is released when this function returns.
    QImage source;
    std::unique_ptr<GifEntry> gif;
    switch (kind) {
    case EntryKind::Jpeg:
        source = PictureLoader::load(entry);
        if (settings.autoOrient)
            source = ExifOrientation::upright(std::move(source), ExifOrientation::read(entry));
        break;
    case EntryKind::Bitmap:
    case EntryKind::OtherStill:
        source = PictureLoader::load(entry);
        break;
    case EntryKind::Gif:
        gif = host.loadGif(entry);
        if (gif)
            source = gif->firstFrame();
        else
            kind = EntryKind::None; // no GIF conversion available: left out without output
        break;
    case EntryKind::Video:
    case EntryKind::None:
        break;
    }

    const bool picture = kind != EntryKind::Video && kind != EntryKind::None;
    OutputGeometry geometry;
    CropOutcome crop;
    if (picture) {
        geometry = computeGeometry(source.size(), settings.target, settings.fitMode, settings.anchor);
        crop.drawRect = geometry.drawRect;
        if (settings.fitMode == FitMode::Crop && settings.anchor == CropAnchor::HandPicked) {
            crop = host.cropStep(source, settings);
            geometry.drawRect = crop.drawRect;
        }
        outcome.result = crop.result;
    }

    if (outcome.result != CropResult::Accept)
        return outcome;
    if (picture)
        outcome.output = claimOutput(outputPath(settings.outputFolder, entry, outputExtension(kind)));
    switch (kind) {
    case EntryKind::Jpeg:
    case EntryKind::Bitmap:
    case EntryKind::OtherStill:
        outcome.oversized = writeStill(host, outcome.output, source, geometry, crop, settings);
        break;
    case EntryKind::Gif:
        source = QImage();
        gif->convert(geometry, crop.turns, crop.brightness, outcome.output);
        // The limit does not change a GIF; it is only reported.
        outcome.oversized = settings.maxKb > 0 && QFileInfo(outcome.output).size() > qint64(settings.maxKb) * 1024;
        break;
    case EntryKind::Video:
        outcome.result = host.videoEntry(entry, settings);
        break;
    case EntryKind::None:
        break;
    }
    return outcome;
}
