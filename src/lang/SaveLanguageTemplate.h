// The language template: every translatable text of a window as it stands now, and the
// message table, written into a language file in the format the language files are read in.
#pragma once

#include <vector>

class ComponentRegistry;
class IniFile;
class MessageTable;

// The window's section and section STRINGS. Keys already in the file get their values
// replaced where they stand; anything the template does not write stays as it is.
void saveLanguageTemplate(const ComponentRegistry &window, IniFile &languageFile, const MessageTable &messages);
// The same for each window in turn; a refused write stops before the windows after it.
void saveLanguageTemplates(const std::vector<ComponentRegistry *> &windows, IniFile &languageFile,
                           const MessageTable &messages);
