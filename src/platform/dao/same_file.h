#pragma once
// Two paths name the same file when they resolve to the same device and inode.
#include <QString>

namespace dao {

// False when either file does not exist.
bool IsSameFile(const QString& a, const QString& b);

// Whether the two paths name one file, whether it exists yet or not: the same text once made absolute and clean,
// the same file, or the same name in the same folder however each folder is spelt (through a symbolic link, with
// dots).
bool NameSameFile(const QString& a, const QString& b);

}  // namespace dao
