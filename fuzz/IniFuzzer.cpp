// libFuzzer target: see IniExercise.h.
#include "FuzzMain.h"
#include "IniExercise.h"

int fuzzOne(const uchar *data, qsizetype size)
{
    (void)IniExercise::exercise(data, size);
    return 0;
}
