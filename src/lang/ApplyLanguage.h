// Applying a language file to one window: its caption and the captions, hints and radio
// items of the components it owns, then the whole message table.
#pragma once

class ComponentRegistry;
class IniFile;
class MessageTable;
class QString;

void applyLanguage(ComponentRegistry &window, const IniFile &languageFile, MessageTable &messages);
// The file of the named language (Lang/<name>.ini); a missing file changes no text and
// loads the Russian messages.
void applyLanguage(ComponentRegistry &window, const QString &languageName, MessageTable &messages);
