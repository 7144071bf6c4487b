// A conversion host for tests: a work list of paths, the settings the run reads at each
// entry, every call recorded as a line of text, and scripted answers for the hand-off points
// (crop step, GIF entries, video entries).
#pragma once

#include "convert/ConversionHost.h"
#include "convert/Geometry.h"
#include "lang/MessageTable.h"

#include <QStringList>

#include <deque>
#include <functional>

class ScriptedHost : public ConversionHost {
public:
    explicit ScriptedHost(QStringList entries) : entries(std::move(entries)) {}

    QStringList workList() const override { return entries; }
    int entryCount() const override { return int(entries.size()); }
    QString firstEntry() const override { return entries.first(); }
    void removeFirstEntry() override { entries.removeFirst(); }

    void runStarted(int total) override { events << QStringLiteral("started %1").arg(total); }
    void entryStarted(int position, int total) override
    {
        events
            << QStringLiteral("entry %1/%2 %3").arg(position).arg(total).arg(messages->pictureCounter(position, total));
        if (onEntryStarted)
            onEntryStarted();
    }
    void runEnded() override { events << QStringLiteral("ended"); }
    ConversionSettings currentSettings() const override { return settings; }
    void outputWritten(const QString &path, const QImage &picture) override
    {
        events << QStringLiteral("written %1 %2x%3").arg(path).arg(picture.width()).arg(picture.height());
    }
    // The closing message's counts and lists, worded by the message table: a stopped run says so
    // on a line of its own, then come the files written, the entries not converted and the
    // warnings.
    // The closing message's counts and lists, worded by the message table: a stopped run says so
    // on a line of its own, then come the entries not converted and the warnings. The report is
    // kept whole in `report`.
    void runFinished(const RunReport &finished) override
    {
        report = finished;
        QStringList lines{messages->finishedMessage({report.renamedToKeepSources, report.renamedToKeepOutputs,
                                                     report.oversizedOutputs, int(report.warnings.size())})};
        if (report.stopped)
            lines << QStringLiteral("stopped");
        message((lines + report.notConverted + report.warnings).join(QLatin1Char('\n')));
    }
    FailureChoice entryFailed(const QString &reason) override
    {
        events << QStringLiteral("failed %1").arg(reason);
        if (failureAnswers.empty())
            return FailureChoice::Stop;
        const FailureChoice answer = failureAnswers.front();
        failureAnswers.pop_front();
        return answer;
    }
    bool stopRequested() const override { return stopAsked; }
    void runCancelled() override { message(messages->text(QStringLiteral("Conv1"))); }
    // The closing message with its caption, worded as the window words it.
    void message(const QString &text)
    {
        events << QStringLiteral("message %1 | %2").arg(text, messages->text(QStringLiteral("Warning")));
    }

    CropOutcome cropStep(const QImage &source, const ConversionSettings &settings) override
    {
        events << QStringLiteral("crop %1x%2").arg(source.width()).arg(source.height());
        if (cropAnswers.empty())
            return ConversionHost::cropStep(source, settings);
        const CropOutcome answer = cropAnswers.front();
        cropAnswers.pop_front();
        return answer;
    }

    void turnPicture(QImage &picture, int turns) override
    {
        events << QStringLiteral("turn %1").arg(turns);
        ConversionHost::turnPicture(picture, turns);
    }

    std::unique_ptr<GifEntry> loadGif(const QString &path) override
    {
        return gifLoader ? gifLoader(path) : ConversionHost::loadGif(path);
    }

    CropResult videoEntry(const QString &path, const ConversionSettings &settings) override
    {
        events << QStringLiteral("video %1").arg(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
        if (videoAnswers.empty())
            return ConversionHost::videoEntry(path, settings);
        const CropResult answer = videoAnswers.front();
        videoAnswers.pop_front();
        return answer;
    }

    QStringList entries;
    ConversionSettings settings;
    // The texts of the counter and the closing messages.
    const MessageTable *messages = nullptr;
    QStringList events;
    std::deque<CropOutcome> cropAnswers;
    std::deque<CropResult> videoAnswers;
    std::function<std::unique_ptr<GifEntry>(const QString &)> gifLoader;
    std::function<void()> onEntryStarted;
    std::deque<FailureChoice> failureAnswers; // with none left, a failure stops the run
    bool stopAsked = false;
    RunReport report; // of the last run finished
};
