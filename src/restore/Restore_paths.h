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

// Empty boxes first, then a destination that is the source file, then one file for both destinations, then a
// destination that is the working database that the new settings file will name. Paths name one file however
// they are spelt: the same file under another name, or the same name in a folder reached another way.
std::optional<ui::Verdict> Path_refusal(const Restore_paths& paths, const QString& working_path);

} // namespace restore
