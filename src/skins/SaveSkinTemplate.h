// The skin template: the bounds, colours, fonts and image transparency of a window's controls
// as they stand now, written into a skin file in the format skins are read in. Pictures are
// never written: a template names none, so it keeps the pictures a file already names.
#pragma once

#include <vector>

class ComponentRegistry;
class IniFile;

// The window's section; keys already in the file get their values replaced where they stand.
void saveSkinTemplate(const ComponentRegistry &window, IniFile &skinFile);
// The same for each window in turn; a refused write stops before the windows after it.
void saveSkinTemplates(const std::vector<ComponentRegistry *> &windows, IniFile &skinFile);
