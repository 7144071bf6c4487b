// `quorvex --export-language FILE [--name TEXT]` and `quorvex --export-skin FILE [--name TEXT]`:
// the language or skin template of every window, in its built-in texts and look, written into
// FILE with the windows built on the offscreen platform and never shown. quorvex-cli's
// export-language and export-skin run the program this way.
#pragma once

#include <optional>

// The exit status of an export when the command line asks for one; none otherwise, and the
// program starts as usual.
std::optional<int> exportTemplateIfAsked(int &argc, char **argv);
