#pragma once
// Two paths name the same file when they resolve to the same device and inode.
#include <QString>

namespace dao {

// False when either file does not exist.
bool IsSameFile(const QString& a, const QString& b);

}  // namespace dao
