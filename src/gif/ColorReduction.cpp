#include "gif/ColorReduction.h"

#include "base/Reasons.h"
#include "gif/ColorQuantizer.h"
#include "gif/Ditherer.h"
#include "gif/GifException.h"

const std::array<TGIFColor, 20> kStaticColors = {{
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},     {128, 0, 128},   {0, 128, 128},
    {192, 192, 192}, {192, 220, 192}, {166, 202, 240}, {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},
    {0, 255, 0},     {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
}};

namespace {

constexpr int kQuantizerColors = 236;

QImage asRgb32(const QImage &picture)
{
    if (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32)
        return picture;
    QImage converted = picture.convertToFormat(QImage::Format_RGB32);
    if (converted.isNull())
        throw GIFException(Reasons::text("ReasonPictureMemory").arg(picture.width()).arg(picture.height()));
    return converted;
}

std::array<TGIFColor, 256> paletteOf(const QImage &rgb)
{
    TColorQuantizer quantizer(kQuantizerColors, 8);
    quantizer.addColors(rgb);
    const std::vector<TGIFColor> colors = quantizer.palette();
    // Slots the quantizer leaves empty hold black, a copy of slot 0: the lookup prefers the
    // lower index on ties, so they never change which entry a colour maps to.
    std::array<TGIFColor, 256> palette{};
    std::copy(kStaticColors.begin(), kStaticColors.begin() + 10, palette.begin());
    std::copy(colors.begin(), colors.begin() + qMin<qsizetype>(qsizetype(colors.size()), kQuantizerColors),
              palette.begin() + 10);
    std::copy(kStaticColors.begin() + 10, kStaticColors.end(), palette.begin() + 246);
    return palette;
}

} // namespace

std::array<TGIFColor, 256> buildPalette(const QImage &picture)
{
    return paletteOf(asRgb32(picture));
}

QImage reduceColors(const QImage &picture, TPaletteMethod, TDitherKernel, TSlowColorLookup::Search search)
{
    const QImage rgb = asRgb32(picture);
    const int width = rgb.width();
    const int height = rgb.height();
    const std::array<TGIFColor, 256> palette = paletteOf(rgb);

    QImage output(width, height, QImage::Format_Indexed8);
    if (output.isNull() && width > 0 && height > 0)
        throw GIFException(Reasons::text("ReasonPictureMemory").arg(width).arg(height));
    QList<QRgb> table(256);
    for (int i = 0; i < 256; ++i)
        table[i] = palette[size_t(i)].rgb();
    output.setColorTable(table);

    TSlowColorLookup lookup(palette.data(), 256, search);
    TFloydSteinbergDitherer ditherer(width, lookup);
    for (int y = 0; y < height; ++y) {
        const QRgb *source = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *target = output.scanLine(y);
        for (int x = ditherer.column(); x >= 0 && x < width; x = ditherer.column())
            target[x] = uchar(ditherer.dither(qRed(source[x]), qGreen(source[x]), qBlue(source[x])));
        ditherer.nextLine();
    }
    return output;
}
