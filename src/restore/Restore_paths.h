// The checks of the restore's three paths, in their order; the first that fails gives the message.
#pragma once

#include "platform/ui/verdict.h"

#include <QString>
#include <optional>

namespace restore {

struct Restore_paths {
    QString source;         // the backup file
    QString transactions;   // the new transactions database
    QString main;           // the new main database
};

// Empty boxes first, then a destination that is the source file, then one file for both destinations. Paths are
// compared as typed and, when the files exist, as files (another name of the same file is the same file).
std::optional<ui::Verdict> Path_refusal(const Restore_paths& paths);

} // namespace restore
