// Reducing a true-colour picture to 256 colours for a GIF frame: 236 colours chosen for the
// picture by the octree quantizer between the 20 static colours of the default palette, and
// every pixel mapped with Floyd–Steinberg error diffusion.
#pragma once

#include "gif/ColorLookup.h"
#include "gif/GifColorMap.h"

#include <QImage>

#include <array>

enum class TPaletteMethod { OctreeWithStaticColours };
enum class TDitherKernel { FloydSteinberg };

// The 20 static colours: slots 0–9 and 246–255 of the palette.
extern const std::array<TGIFColor, 20> kStaticColors;

// The 256-entry palette of a picture (any format; read as RGB).
std::array<TGIFColor, 256> buildPalette(const QImage &picture);

// An 8-bit picture of the same size carrying the 256-entry palette.
QImage reduceColors(const QImage &picture, TPaletteMethod method = TPaletteMethod::OctreeWithStaticColours,
                    TDitherKernel kernel = TDitherKernel::FloydSteinberg,
                    TSlowColorLookup::Search search = TSlowColorLookup::Search::Grid);
