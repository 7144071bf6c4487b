#include "convert/ConversionHost.h"

#include "convert/Geometry.h"
#include "picture/QuarterTurns.h"

CropOutcome EntryHost::cropStep(const QImage &source, const ConversionSettings &settings)
{
    CropOutcome outcome;
    outcome.drawRect = computeGeometry(source.size(), settings.target, FitMode::Crop, CropAnchor::Centre).drawRect;
    return outcome;
}

void EntryHost::turnPicture(QImage &picture, int turns)
{
    RotateQuarterTurns(picture, turns);
}

std::unique_ptr<GifEntry> EntryHost::loadGif(const QString &)
{
    return nullptr;
}

CropResult EntryHost::videoEntry(const QString &, const ConversionSettings &)
{
    return CropResult::Skip;
}
