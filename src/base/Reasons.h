// Why a file cannot be read or written, or a name cannot go into the phone catalogue, in the
// user's language: the texts of the messages that the readers, the writers, the codecs, the
// skins and the catalogue raise, and the few captions and questions the dialogs below the main
// window need. Each has a key of section STRINGS of the language files, its English text and its
// built-in Russian one. Until a language is chosen (use()), the English texts serve.
#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace Reasons {

struct Entry {
    const char *key;
    const char *english;
    const char *russian;
};
const std::vector<Entry> &entries();

// The text of `key` in the language chosen last; %1, %2... stand for its values.
QString text(const char *key);

// Takes every text from `textOf`, given a key; any thread may ask for texts meanwhile.
void use(const std::function<QString(const QString &key)> &textOf);
// Goes back to the English texts, as before any language was chosen.
void useEnglish();

} // namespace Reasons
