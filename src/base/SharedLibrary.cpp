/*
 * Opens a library with dlopen and looks up functions with dlsym. Either failure becomes AppError
 * with the same "cannot be loaded" message and the system's own reason.
 */
#include "base/SharedLibrary.h"

#include "base/Error.h"
#include "base/Reasons.h"

#include <dlfcn.h>

// RTLD_NOW resolves every reference at once, so a missing dependency fails here rather than at a
// later call; RTLD_LOCAL keeps the library's symbols to itself.
SharedLibrary::SharedLibrary(const QByteArray &fileName, const QString &what)
    : m_handle(dlopen(fileName.constData(), RTLD_NOW | RTLD_LOCAL)), m_what(what)
{
    if (!m_handle)
        throw AppError(Reasons::text("ReasonLibraryNotLoaded").arg(what, QString::fromLocal8Bit(dlerror())));
}

void *SharedLibrary::symbol(const char *name) const
{
    void *found = dlsym(m_handle, name);
    if (!found)
        throw AppError(Reasons::text("ReasonLibraryNotLoaded").arg(m_what, QString::fromLocal8Bit(dlerror())));
    return found;
}
