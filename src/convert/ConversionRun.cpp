#include "convert/ConversionRun.h"

#include "base/Error.h"
#include "convert/EntryKind.h"
#include "convert/Geometry.h"
#include "lang/MessageTable.h"
#include "picture/Brightness.h"
#include "picture/ExifOrientation.h"
#include "picture/JpegCodec.h"
#include "picture/JpegSizeLimit.h"
#include "picture/PictureLoader.h"
#include "picture/Raster.h"

#include <QFileInfo>

#include <new>

namespace {
bool g_running = false;

struct RunningFlag {
    RunningFlag() { g_running = true; }
    ~RunningFlag() { g_running = false; }
    RunningFlag(const RunningFlag &) = delete;
    RunningFlag &operator=(const RunningFlag &) = delete;
};
} // namespace

ConversionRun::ConversionRun(ConversionHost &host, const MessageTable &messages) : m_host(host), m_messages(messages)
{
}

bool ConversionRun::inProgress()
{
    return g_running;
}

void ConversionRun::run()
{
    if (g_running)
        return;
    RunningFlag running;
    m_names = OutputNames(m_host.workList());
    m_oversized = 0;

    const int maximum = m_host.entryCount();
    m_host.runStarted(maximum);
    int position = 0;
    try {
        while (m_host.entryCount() > 0) {
            ++position;
            m_host.entryStarted(position, maximum, m_messages.pictureCounter(position, maximum));
            // The host processes pending events in entryStarted, where the user may have
            // emptied the list (the Delete key on the work list); then there is nothing left.
            if (m_host.entryCount() == 0)
                break;
            const QString entry = m_host.firstEntry();
            m_names.addSource(entry); // the list may have been refilled meanwhile
            const Outcome outcome = convertEntry(entry, m_host.currentSettings());
            if (m_host.entryCount() > 0)
                m_host.removeFirstEntry();
            if (outcome == Outcome::Cancelled) {
                m_host.runEnded();
                m_host.showMessage(m_messages.text(QStringLiteral("Conv1")),
                                   m_messages.text(QStringLiteral("Warning")));
                return;
            }
        }
    } catch (const std::bad_alloc &) {
        m_host.runEnded();
        throw AppError(QStringLiteral("Out of memory"));
    } catch (...) {
        m_host.runEnded();
        throw;
    }
    m_host.runEnded();
    m_host.showMessage(finishedMessage(), m_messages.text(QStringLiteral("Warning")));
}

QString ConversionRun::finishedMessage() const
{
    QString message = m_messages.text(QStringLiteral("Conv2"));
    const auto addCount = [&](const char *key, int count) {
        if (count == 0)
            return;
        const QString text = m_messages.text(QString::fromLatin1(key));
        const QString number = QString::number(count);
        message += QLatin1Char('\n') +
                   (text.contains(QLatin1String("%1")) ? text.arg(number) : text + QLatin1Char(' ') + number);
    };
    addCount("Conv3", m_names.renamed());
    addCount("Conv4", m_oversized);
    return message;
}

ConversionRun::Outcome ConversionRun::convertEntry(const QString &entry, const ConversionSettings &settings)
{
    int result = 1;
    EntryKind kind = entryKindOf(entry);

    // B. Loading. Everything made here is released when this function returns.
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
        gif = m_host.loadGif(entry);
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
            crop = m_host.cropStep(source, settings);
            geometry.drawRect = crop.drawRect;
        }
        result = crop.result;
    }

    if (result == 1) {
        switch (kind) {
        case EntryKind::Jpeg:
        case EntryKind::Bitmap:
        case EntryKind::OtherStill:
            writeStill(m_names.claim(outputPath(settings.outputFolder, entry, QStringLiteral("jpg"))), source, geometry,
                       crop, settings);
            break;
        case EntryKind::Gif: {
            source = QImage();
            const QString path = m_names.claim(outputPath(settings.outputFolder, entry, QStringLiteral("gif")));
            gif->convert(geometry, crop.turns, crop.brightness, path);
            checkSize(path, settings);
            break;
        }
        case EntryKind::Video:
            result = m_host.videoEntry(entry, settings);
            break;
        case EntryKind::None:
            break;
        }
    }
    return result == 2 ? Outcome::Cancelled : Outcome::Continue;
}

// The source is ours alone from here, so it is turned and stretched in place: a 1:1 work
// copy would hold the same pixels, and skipping it keeps one full-size picture less
// in memory.
void ConversionRun::writeStill(const QString &path, QImage &source, const OutputGeometry &geometry,
                               const CropOutcome &outcome, const ConversionSettings &settings)
{
    QImage target = Raster::newPicture(geometry.target.width(), geometry.target.height());
    if (outcome.turns != 0)
        m_host.turnPicture(source, outcome.turns);
    Raster::stretchDraw(target, geometry.drawRect.rect(), source);
    source = QImage();
    if (outcome.brightness != 10)
        ApplyBrightness(target, outcome.brightness);
    if (settings.maxKb > 0) {
        const LimitedJpeg limited = encodeWithin(target, settings.quality, qint64(settings.maxKb) * 1024);
        JpegCodec::writeEncoded(limited.bytes, path);
        m_oversized += limited.fits ? 0 : 1;
    } else {
        JpegCodec::writeFile(target, settings.quality, path);
    }
    m_host.outputWritten(path, target);
}

void ConversionRun::checkSize(const QString &path, const ConversionSettings &settings)
{
    if (settings.maxKb > 0 && QFileInfo(path).size() > qint64(settings.maxKb) * 1024)
        ++m_oversized;
}
