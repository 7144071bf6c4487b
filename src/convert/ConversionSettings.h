// What one conversion run needs to know besides its work list.
#pragma once

#include "convert/FitMode.h"
#include "picture/Pipeline.h"

#include <QSize>
#include <QString>

// The largest side of a target picture, in pixels (the smallest is 1): room for today's phone
// screens, 1440 x 3200 and more, and for the tablets beside them.
inline constexpr int kMaxTargetSide = 4096;

struct ConversionSettings {
    QSize target{128, 96}; // each side 1..kMaxTargetSide
    FitMode fitMode = FitMode::Crop;
    CropAnchor anchor = CropAnchor::Centre;
    bool alwaysShowCropDialog = false; // the hand-picked anchor shows the dialog even when proportions match
    int quality = 80;                  // JPEG quality 1..100
    QString outputFolder;              // without trailing "/" or with; both work
    bool autoOrient = true;            // JPEG photographs turned upright by their EXIF orientation
    int maxKb = 0;                     // the largest output wanted, in KB (1024 bytes); 0 for none
    Pipeline pipeline = Pipeline::Smooth;
};
