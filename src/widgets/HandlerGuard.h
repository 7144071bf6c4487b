// Event handlers do not catch errors: every handler runs through this guard, which shows
// an error's message in the standard error box and lets the program go on with the next
// event. Whatever the handler made is released by unwinding on the way out.
#pragma once

#include <functional>
#include <utility>

// Runs one handler; false when it ended with an error (already shown).
bool runHandler(const std::function<void()> &handler);

// Wraps a handler for a signal connection: connect(sender, &Sender::signal, this, guarded(...)).
template <class F> auto guarded(F handler)
{
    return [handler = std::move(handler)]() { runHandler(handler); };
}
