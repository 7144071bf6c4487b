// The windows open over the others, each in an event loop of its own (dialogs, message boxes).
#pragma once

// Closes every such window, the innermost first, as if refused, and without any question a
// window would ask before it closes: each one's loop ends once control comes back to it.
void closeModalWindows();
