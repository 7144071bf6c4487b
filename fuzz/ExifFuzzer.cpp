// libFuzzer target: see ExifExercise.h.
#include "ExifExercise.h"
#include "FuzzMain.h"

int fuzzOne(const uchar *data, qsizetype size)
{
    (void)ExifExercise::exercise(data, size);
    return 0;
}
