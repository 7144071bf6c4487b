/*
 * Collects the registries of the top-level windows and sorts them by a fixed list of window names,
 * then by name.
 */
#include "widgets/ProgramWindows.h"

#include "widgets/ComponentRegistry.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace ProgramWindows {

std::vector<ComponentRegistry *> registries()
{
    static const QStringList kOrder = {QStringLiteral("Form1"), QStringLiteral("fmAbout"), QStringLiteral("fmRezak"),
                                       QStringLiteral("fmFilm"), QStringLiteral("fmGauge")};
    std::vector<ComponentRegistry *> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (ComponentRegistry *registry = ComponentRegistry::of(window))
            windows.push_back(registry);
    }
    // The application keeps its windows unordered.
    auto rank = [](const ComponentRegistry *registry) {
        const qsizetype index = kOrder.indexOf(registry->windowName());
        // Unlisted names rank at kOrder.size(), after all listed ones, and the name breaks ties;
        // for example, fmZoom ranks (5, fmZoom), behind fmGauge at (4, fmGauge).
        return std::make_pair(index < 0 ? kOrder.size() : index, registry->windowName());
    };
    std::sort(windows.begin(), windows.end(),
              [&](const ComponentRegistry *a, const ComponentRegistry *b) { return rank(a) < rank(b); });
    return windows;
}

} // namespace ProgramWindows
