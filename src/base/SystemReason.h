// The system's reason for a failed call, from its errno, as the messages about files give it:
// in the user's language for the reasons a file commonly cannot be written (a full disk, a
// quota, a size limit, a read-only disk, no permission, a folder in the way), the C library's
// own text for the others.
#pragma once

#include <QString>

QString systemReason(int error);
