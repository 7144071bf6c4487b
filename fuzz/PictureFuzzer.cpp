// libFuzzer target: see PictureExercise.h.
#include "FuzzMain.h"
#include "PictureExercise.h"

int fuzzOne(const uchar *data, qsizetype size)
{
    (void)PictureExercise::exercise(data, size);
    return 0;
}
