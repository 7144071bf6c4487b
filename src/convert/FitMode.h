// How each picture is fitted to the target size.
#pragma once

// The values are the item indexes of the page-3 radio group.
enum class FitMode { Stretch = 0, Crop = 1, Fit = 2 };

// Which part of the scaled picture stays when it is cropped.
enum class CropAnchor { TopLeft, TopRight, BottomLeft, BottomRight, Centre, HandPicked };
