// libFuzzer target: see ReaderExercise.h.
#include "FuzzMain.h"
#include "ReaderExercise.h"

int fuzzOne(const uchar *data, qsizetype size)
{
    (void)exerciseReader(data, size);
    return 0;
}
