/*
 * Maps an errno value to a message: the common reasons a write fails get a translated text from
 * Reasons, and any other value gets the standard library's generic text.
 */
#include "base/SystemReason.h"

#include "base/Reasons.h"

#include <cerrno>
#include <system_error>

QString systemReason(int error)
{
    const char *key = nullptr;
    switch (error) {
    case ENOSPC:
        key = "ReasonNoSpace";
        break;
    case EDQUOT:
        key = "ReasonQuota";
        break;
    case EFBIG:
        key = "ReasonFileTooLarge";
        break;
    case EROFS:
        key = "ReasonReadOnly";
        break;
    case EACCES:
        key = "ReasonPermission";
        break;
    case EPERM:
        key = "ReasonNotPermitted";
        break;
    case ENOENT:
        key = "ReasonNoSuchPath";
        break;
    case ENOTDIR:
        key = "ReasonNotFolder";
        break;
    case EISDIR:
        key = "ReasonIsFolder";
        break;
    case EEXIST:
        key = "ReasonExists";
        break;
    default:
        // Thread-safe, unlike strerror: the command-line companion writes on several threads.
        return QString::fromLocal8Bit(std::generic_category().message(error));
    }
    // Only a case above reaches this line, so key is never null here.
    return Reasons::text(key);
}
