/*
 * Turns the conversion core's reports into the message table's texts. gifProgressContent starts
 * from the gauges gifStepGauges gives, then fills in the title, the frame counter and the step's
 * own line. runReportText splits the finishedMessage text into lines, adjusts the first line and
 * inserts the written count as the second line, then appends the entries not converted and the
 * warnings.
 */
#include "app/ConversionTexts.h"

#include "lang/MessageTable.h"

#include <QDir>

ProgressContent gifProgressContent(const MessageTable &messages, const GifStepReport &report)
{
    const auto text = [&messages](const char *key) { return messages.text(QString::fromLatin1(key)); };
    const auto withNumber = [](const QString &words, int number) {
        return words + QLatin1Char(' ') + QString::number(number);
    };
    ProgressContent content = gifStepGauges(report);
    content.caption = text("ConvertGIF");
    // Frame 0 gives the bare "Frame" word. Otherwise, for frame 2 of 3, the line reads the Frame
    // text, 2, the pic2 text, then 3.
    content.caption1 =
        report.frame == 0
            ? text("Frame")
            : withNumber(withNumber(text("Frame"), report.frame) + QLatin1Char(' ') + text("pic2"), report.frames);
    switch (report.step) {
    case GifStep::Started:
        break;
    case GifStep::GoingToFrame:
        content.caption2 = withNumber(text("GoToFrame"), report.frame);
        break;
    case GifStep::Turning:
        content.caption2 = text("Rotate");
        break;
    case GifStep::SavingFrame:
    case GifStep::FrameSaved:
        content.caption2 = text("SaveFrame");
        break;
    case GifStep::SavingGif:
        content.caption2 = text("SaveGIF");
        break;
    }
    return content;
}

QString runReportText(const MessageTable &messages, const RunReport &report)
{
    QStringList lines = messages
                            .finishedMessage({report.renamedToKeepSources, report.renamedToKeepOutputs,
                                              report.oversizedOutputs, int(report.warnings.size())})
                            .split(QLatin1Char('\n'));
    // Only the first line, the finished wording, is replaced for a stopped run; the counts below
    // it stay.
    if (report.stopped)
        lines[0] = messages.text(QStringLiteral("Conv1"));
    // Inserted at index 1, so the written count and the output folder always come right after the
    // first line.
    lines.insert(1, messages.text(QStringLiteral("RunWritten"))
                        .arg(report.written)
                        .arg(QDir::toNativeSeparators(report.outputFolder)));
    if (!report.notConverted.isEmpty())
        lines << messages.text(QStringLiteral("RunNotConverted")) << report.notConverted;
    return (lines + report.warnings).join(QLatin1Char('\n'));
}
