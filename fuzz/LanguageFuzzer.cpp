// libFuzzer target: see LanguageExercise.h.
#include "FuzzMain.h"
#include "LanguageExercise.h"

int fuzzOne(const uchar *data, qsizetype size)
{
    static FuzzWindow window;
    (void)LanguageExercise::exercise(window, data, size);
    return 0;
}
