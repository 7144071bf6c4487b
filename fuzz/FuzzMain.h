// The start of every fuzz target: Qt's application object on the offscreen platform and its
// fonts, made once before the first input, and the entry point handing each input to `fuzzOne`.
#pragma once

#include <QApplication>
#include <QFontDatabase>

#include <cstddef>
#include <cstdint>

int fuzzOne(const uchar *data, qsizetype size);

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    // Qt finds the system's fonts when a widget first needs them, seconds on a busy machine:
    // done here, before libFuzzer's time-out watches the first input.
    (void)QFontDatabase::families();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzOne(data, qsizetype(size));
    return 0;
}
