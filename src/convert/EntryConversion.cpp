#include "convert/EntryConversion.h"

#include "base/EntryKind.h"
#include "base/Error.h"
#include "convert/Geometry.h"
#include "gif/GifException.h"
#include "picture/Brightness.h"
#include "picture/ExifOrientation.h"
#include "picture/JpegCodec.h"
#include "picture/JpegSizeLimit.h"
#include "picture/PictureLoader.h"
#include "picture/Raster.h"
#include "picture/ScaledDrawing.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A still picture as loaded: its pixels, perhaps decoded at a reduced size, the picture's size
// at full resolution, upright, which the geometry works on, and what its reader warned of.
struct LoadedStill {
    QImage picture;
    QSize fullSize;
    QRectF area; // where the whole picture lies in `picture`'s pixels; empty: all of `picture`
    QStringList warnings;
};

bool handPicked(const ConversionSettings &settings)
{
    return settings.fitMode == FitMode::Crop && settings.anchor == CropAnchor::HandPicked;
}

// A JPEG photograph that is going to be made smaller is decoded at the smallest reduction that
// leaves the filter a shrink of two or more; the hand-picked part needs the whole picture, since
// the crop dialog may frame any part of it.
LoadedStill loadReduced(const QString &entry, const ConversionSettings &settings)
{
    const int orientation = settings.autoOrient ? ExifOrientation::read(entry) : 1;
    const bool sideways = ExifOrientation::turnsSideways(orientation);
    const auto reductionFor = [&](QSize stored) {
        const QSize upright = sideways ? stored.transposed() : stored;
        const QSize drawn =
            computeGeometry(upright, settings.target, settings.fitMode, settings.anchor).drawRect.rect().size();
        return JpegCodec::reductionFor(stored, sideways ? drawn.transposed() : drawn);
    };
    JpegCodec::ReducedPicture reduced;
    try {
        reduced = JpegCodec::decodeFileReduced(entry, reductionFor);
    } catch (const AppError &e) {
        throw AppError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(entry), e.message()));
    }
    const QRectF stored(QPointF(0, 0), QSizeF(reduced.storedSize) / reduced.reduction);
    const QRectF area = ExifOrientation::uprightArea(stored, reduced.picture.size(), orientation);
    return {ExifOrientation::upright(std::move(reduced.picture), orientation),
            sideways ? reduced.storedSize.transposed() : reduced.storedSize, area, reduced.warnings};
}

LoadedStill loadStill(const QString &entry, EntryKind kind, const ConversionSettings &settings)
{
    if (kind == EntryKind::Jpeg && settings.pipeline == Pipeline::Smooth && !handPicked(settings))
        return loadReduced(entry, settings);
    PictureLoader::Loaded loaded = PictureLoader::read(
        entry, settings.autoOrient ? PictureLoader::Orientation::Upright : PictureLoader::Orientation::AsStored);
    const QSize size = loaded.picture.size();
    return {std::move(loaded.picture), size, {}, loaded.warnings};
}

// The source is ours alone from here, so it is turned and stretched in place: a 1:1 work
// copy would hold the same pixels, and skipping it keeps one full-size picture less
// in memory. Returns whether the file is larger than the size limit.
bool writeStill(EntryHost &host, const QString &path, LoadedStill &source, const OutputGeometry &geometry,
                const CropOutcome &outcome, const ConversionSettings &settings)
{
    QImage target = Raster::newPicture(geometry.target.width(), geometry.target.height());
    if (outcome.turns != 0)
        host.turnPicture(source.picture, outcome.turns); // only the hand-picked part turns: never reduced
    drawScaled(target, geometry.drawRect.rect(), source.picture, settings.pipeline, source.area);
    source.picture = QImage();
    if (outcome.brightness != 10)
        ApplyBrightness(target, outcome.brightness);
    bool oversized = false;
    if (settings.maxKb > 0) {
        const LimitedJpeg limited =
            encodeWithin(target, settings.quality, qint64(settings.maxKb) * 1024, settings.pipeline);
        JpegCodec::writeEncoded(limited.bytes, path);
        oversized = !limited.fits;
    } else {
        JpegCodec::writeFile(target, settings.quality, JpegCodec::chromaFor(settings.quality, settings.pipeline), path);
    }
    host.outputWritten(path, target);
    return oversized;
}

// Runs a step of a GIF entry's conversion; the GIF codec's reasons (a damaged file) come out
// after the file's name, as the picture loader's do.
template <typename Step> auto namingTheFile(const QString &entry, Step step)
{
    try {
        return step();
    } catch (const GIFException &e) {
        throw AppError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(entry), e.message()));
    }
}

} // namespace

EntryOutcome convertEntry(EntryHost &host, const QString &entry, const ConversionSettings &settings,
                          const std::function<QString(const QString &wanted)> &claimOutput)
{
    EntryOutcome outcome;
    EntryKind kind = entryKindOf(entry);

    // Loading. Everything made here is released when this function returns.
    LoadedStill source;
    std::unique_ptr<GifEntry> gif;
    switch (kind) {
    case EntryKind::Jpeg:
    case EntryKind::Bitmap:
    case EntryKind::OtherStill:
        source = loadStill(entry, kind, settings);
        break;
    case EntryKind::Gif:
        gif = namingTheFile(entry, [&] { return host.loadGif(entry); });
        if (gif) {
            source.picture = namingTheFile(entry, [&] { return gif->firstFrame(); });
            source.fullSize = source.picture.size();
        } else {
            kind = EntryKind::None; // no GIF conversion available: left out without output
        }
        break;
    case EntryKind::Video:
    case EntryKind::None:
        break;
    }

    const bool picture = kind != EntryKind::Video && kind != EntryKind::None;
    OutputGeometry geometry;
    CropOutcome crop;
    if (picture) {
        geometry = computeGeometry(source.fullSize, settings.target, settings.fitMode, settings.anchor);
        crop.drawRect = geometry.drawRect;
        if (handPicked(settings)) {
            crop = host.cropStep(source.picture, settings);
            geometry.drawRect = crop.drawRect;
        }
        outcome.result = crop.result;
    }

    outcome.warnings = source.warnings;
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
        source.picture = QImage();
        namingTheFile(entry,
                      [&] { gif->convert(geometry, crop.turns, crop.brightness, settings.pipeline, outcome.output); });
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
