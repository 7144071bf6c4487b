#include "picture/Brightness.h"

#include "base/Arithmetic.h"
#include "picture/Raster.h"

#include <array>

namespace Brightness {

namespace {
using Table = std::array<quint8, 256>;

Table darkenTable(int k)
{
    Table table{};
    for (int v = 0; v < 256; ++v)
        table[std::size_t(v)] = quint8(v - mulDiv(v, k, 100));
    return table;
}

Table brightenTable(int k)
{
    Table table{};
    for (int v = 0; v < 256; ++v)
        table[std::size_t(v)] = quint8(v + mulDiv(255 - v, k, 100));
    return table;
}

QRgb mapped(QRgb c, const Table &t)
{
    return qRgb(t[qRed(c)], t[qGreen(c)], t[qBlue(c)]);
}
} // namespace

QRgb darkenColor(QRgb colour, int percent)
{
    return mapped(colour, darkenTable(percent));
}
QRgb brightenColor(QRgb colour, int percent)
{
    return mapped(colour, brightenTable(percent));
}

void apply(QImage &picture, int position)
{
    if (position == 10)
        return;
    const Table table = position > 10 ? darkenTable((position - 10) * 10) : brightenTable((10 - position) * 10);
    picture = Raster::toRgb32(std::move(picture));
    const int w = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = mapped(row[x], table);
    }
}

} // namespace Brightness
