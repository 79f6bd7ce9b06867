#pragma once

// Whether two names lead to one file on disk, so that an output is never written over the input
// it is made from.

#include <QString>

// True when A and B name the same existing file: the same device and inode once symbolic links
// are followed, whatever the spelling (relative, with "..", through a link or a hard link).
// False when either does not exist or cannot be examined.
[[nodiscard]] bool IsSameFile(const QString& A, const QString& B);
