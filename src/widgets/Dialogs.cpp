/*
 * Keeps the installed service in a function-local static pointer. current() falls back to one Qt
 * implementation built on first use.
 */
#include "widgets/Dialogs.h"

#include "widgets/QtDialogs.h"

#include <utility>

namespace {
Dialogs *&installed()
{
    static Dialogs *dialogs = nullptr;
    return dialogs;
}
} // namespace

Dialogs &Dialogs::current()
{
    static QtDialogs real;
    return installed() ? *installed() : real;
}

Dialogs *Dialogs::install(Dialogs *dialogs)
{
    // The replaced service is returned so the caller can reinstall it afterwards.
    return std::exchange(installed(), dialogs);
}
