#include "picture/Brightness.h"

#include "base/Arithmetic.h"
#include "base/Error.h"
#include "base/Reasons.h"

#include <array>

namespace {

int darkened(int v, int k)
{
    return v - mulDiv(v, k, 100);
}

int brightened(int v, int k)
{
    return v + mulDiv(255 - v, k, 100);
}

template <typename ChannelChange> QRgb changedChannels(QRgb colour, ChannelChange change)
{
    return qRgb(change(qRed(colour)), change(qGreen(colour)), change(qBlue(colour)));
}

// The channel change of one position, looked up instead of computed: a photograph has millions
// of pixels but each channel only 256 values. Each table holds its result already shifted into
// its channel's place, so a pixel costs three look-ups and three ORs.
class ChannelTables {
public:
    template <typename ChannelChange> explicit ChannelTables(ChannelChange change)
    {
        for (int v = 0; v < 256; ++v) {
            const auto changed = static_cast<quint32>(change(v));
            m_red[v] = changed << 16;
            m_green[v] = changed << 8;
            m_blue[v] = changed;
        }
    }

    QRgb operator()(QRgb colour) const
    {
        return 0xff000000u | m_red[(colour >> 16) & 0xff] | m_green[(colour >> 8) & 0xff] | m_blue[colour & 0xff];
    }

private:
    std::array<quint32, 256> m_red{};
    std::array<quint32, 256> m_green{};
    std::array<quint32, 256> m_blue{};
};

} // namespace

QRgb DarkenColor(QRgb colour, int k)
{
    Q_ASSERT(k >= 0 && k <= 100);
    return changedChannels(colour, [k](int v) { return darkened(v, k); });
}

QRgb BrightenColor(QRgb colour, int k)
{
    Q_ASSERT(k >= 0 && k <= 100);
    return changedChannels(colour, [k](int v) { return brightened(v, k); });
}

void ApplyBrightness(QImage &picture, int position)
{
    if (position != 10)
        ApplyBrightness(picture, picture, position);
}

void ApplyBrightness(const QImage &from, QImage &into, int position)
{
    Q_ASSERT(position >= 0 && position <= 20);
    // Pointed at, not copied: a second reference would make `into` copy pixels it shares with
    // `from` before writing them, also when the two are the same picture.
    const QImage *source = &from;
    QImage converted;
    if (from.format() != QImage::Format_RGB32) {
        converted = from.convertToFormat(QImage::Format_RGB32);
        if (converted.isNull() && !from.isNull())
            throw AppError(Reasons::text("ReasonOutOfMemory"));
        source = &converted;
    }
    if (into.size() != source->size() || into.format() != QImage::Format_RGB32) {
        into = QImage(source->size(), QImage::Format_RGB32);
        if (into.isNull() && !source->isNull())
            throw AppError(Reasons::text("ReasonOutOfMemory"));
    }
    const int k = position > 10 ? (position - 10) * 10 : (10 - position) * 10;
    const ChannelTables tables = position >= 10 ? ChannelTables([k](int v) { return darkened(v, k); })
                                                : ChannelTables([k](int v) { return brightened(v, k); });
    const int width = source->width();
    for (int y = 0; y < source->height(); ++y) {
        // The row to write is taken first: when `into` shares its pixels, taking it makes them its
        // own, and `source` may be `into` itself.
        auto *to = reinterpret_cast<QRgb *>(into.scanLine(y));
        const auto *row = reinterpret_cast<const QRgb *>(source->constScanLine(y));
        for (int x = 0; x < width; ++x)
            to[x] = tables(row[x]);
    }
}
