// libFuzzer entry point for the GIF reader.
#include "ReaderExercise.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    exerciseReader(data, qsizetype(size));
    return 0;
}
