// What the catalogue fuzzer does with each input, shared with fuzz/check: the first byte picks
// one command of the catalogue page, the rest is model.ini. Every maker, model and size is read,
// the command applied to the first maker and its first model (or onto the second, where a
// command joins two entries), and the lists read again as the page shows them after a command.
#pragma once

#include "FuzzFile.h"
#include "base/Error.h"
#include "catalogue/Catalogue.h"

namespace CatalogueExercise {

// The number of models read.
inline int readAll(const Catalogue &catalogue)
{
    int models = 0;
    for (const QString &maker : catalogue.manufacturers()) {
        for (const QString &model : catalogue.models(maker)) {
            (void)catalogue.modelSize(maker, model);
            ++models;
        }
    }
    return models;
}

inline void apply(Catalogue &catalogue, uchar command)
{
    const QStringList makers = catalogue.manufacturers();
    const QString maker = makers.value(0);
    const QStringList models = catalogue.models(maker);
    const QString model = models.value(0);
    switch (command % 9) {
    case 0:
        catalogue.addManufacturer(QStringLiteral("Fuzz maker"));
        break;
    case 1:
        catalogue.deleteManufacturer(maker);
        break;
    case 2:
        catalogue.renameManufacturer(maker, QStringLiteral("Fuzz maker"));
        break;
    case 3:
        catalogue.renameManufacturer(maker, makers.value(1, QStringLiteral("Another maker")));
        break;
    case 4:
        catalogue.addModel(maker, QStringLiteral("Fuzz phone"), 240, 320);
        break;
    case 5:
        catalogue.deleteModel(maker, model);
        break;
    case 6:
        catalogue.renameModel(maker, model, QStringLiteral("Renamed"));
        break;
    case 7:
        catalogue.renameModel(maker, model, models.value(1, QStringLiteral("Another phone")));
        break;
    default:
        catalogue.storeSize(maker, model, 176, 208);
        break;
    }
}

// The number of models of the first maker after the command.
inline int exercise(const uchar *data, qsizetype size)
{
    if (size < 1)
        return 0;
    const FuzzFile file(data + 1, size - 1, QStringLiteral("ini"));
    Catalogue catalogue(file.path());
    try {
        (void)readAll(catalogue);
        apply(catalogue, data[0]);
        return int(catalogue.models(catalogue.manufacturers().value(0)).size());
    } catch (const AppError &) {
        return 0;
    }
}

} // namespace CatalogueExercise
