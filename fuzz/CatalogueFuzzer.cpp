// libFuzzer target: see CatalogueExercise.h.
#include "CatalogueExercise.h"
#include "FuzzMain.h"

int fuzzOne(const uchar *data, qsizetype size)
{
    (void)CatalogueExercise::exercise(data, size);
    return 0;
}
