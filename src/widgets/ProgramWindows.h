// The program's windows that keep a component registry, found among the application's
// top-level windows, in the order the template exports write them.
#pragma once

#include <vector>

class ComponentRegistry;

namespace ProgramWindows {
// Main window, About window, crop dialog, video dialog, progress window; windows of other
// names follow them by name, and a window not created yet is left out.
std::vector<ComponentRegistry *> registries();
} // namespace ProgramWindows
