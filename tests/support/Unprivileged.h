// Root writes into read-only files and folders, and tests run as root in CI. A test of a refused
// write therefore tries the write in a child process that first drops root's rights to those of
// the user nobody, so the refusal really happens.
#pragma once

#include <grp.h>
#include <unistd.h>

namespace Unprivileged {

// Gives up root's rights for good (nothing to do for another user); false when that failed.
// Call it only in a child process, such as the statement of EXPECT_EXIT.
inline bool dropRoot()
{
    constexpr uid_t kNobody = 65534;
    constexpr gid_t kNogroup = 65534;
    if (geteuid() != 0)
        return true;
    return setgroups(0, nullptr) == 0 && setgid(kNogroup) == 0 && setuid(kNobody) == 0 && geteuid() == kNobody;
}

} // namespace Unprivileged
