// What the catalogue fuzzer does with each input, shared with the regression test of its
// findings: arbitrary bytes as model.ini, every maker, model and size read, then each command
// of the catalogue page applied once.
#pragma once

#include "FuzzFile.h"
#include "base/Error.h"
#include "catalogue/Catalogue.h"

namespace CatalogueExercise {

// The number of models read.
inline int exercise(const uchar *data, qsizetype size)
{
    const FuzzFile file(data, size, QStringLiteral("ini"));
    Catalogue catalogue(file.path());
    int models = 0;
    const auto attempt = [](const auto &command) {
        try {
            command();
        } catch (const AppError &) {
        }
    };
    attempt([&] {
        const QStringList makers = catalogue.manufacturers();
        for (const QString &maker : makers) {
            for (const QString &model : catalogue.models(maker)) {
                (void)catalogue.modelSize(maker, model);
                ++models;
            }
        }
        if (makers.isEmpty())
            return;
        const QString maker = makers.first();
        const QStringList ofMaker = catalogue.models(maker);
        attempt([&] { catalogue.addModel(maker, QStringLiteral("Fuzz phone")); });
        if (!ofMaker.isEmpty()) {
            attempt([&] { catalogue.storeSize(maker, ofMaker.first(), 176, 208); });
            attempt([&] { catalogue.renameModel(maker, ofMaker.first(), QStringLiteral("Renamed")); });
            attempt([&] { catalogue.deleteModel(maker, QStringLiteral("Renamed")); });
        }
        attempt([&] { catalogue.renameManufacturer(maker, QStringLiteral("Fuzz maker")); });
        attempt([&] { catalogue.addManufacturer(QStringLiteral("Another maker")); });
        attempt([&] { catalogue.deleteManufacturer(QStringLiteral("Fuzz maker")); });
    });
    return models;
}

} // namespace CatalogueExercise
