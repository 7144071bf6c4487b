// libFuzzer target: see SkinExercise.h.
#include "FuzzMain.h"
#include "SkinExercise.h"

int fuzzOne(const uchar *data, qsizetype size)
{
    static const SkinExercise::SkinFolder folder;
    static FuzzWindow window;
    (void)SkinExercise::exercise(window, data, size);
    return 0;
}
