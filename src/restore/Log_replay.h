// The replay of the three logs into the tables of a new main database: the books log rebuilds the catalogue and
// the deregistered books, the subscriber log the register and the terminated subscriptions, the main log the
// loans and requests. Each reads its copy in the backup file in date order, rows of one moment in the order they
// were written, and applies every row again; a row whose book, subscriber, loan or request is missing stops it.
#pragma once

#include "platform/dao/dao.h"
#include "platform/ui/verdict.h"

#include <functional>
#include <optional>

namespace restore {

// Called after each row with the whole percentage of the rows done.
using Progress = std::function<void(int percent)>;

// Each replays its log copy of `backup` (which must have its Date index) into the tables of `main` and gives the
// stop message when a row cannot be applied; the rows before it stay applied. A type that is none of the log's is
// skipped. Meant to run inside a transaction: a row that raises an error leaves the rows before it applied.
std::optional<ui::Verdict> Replay_books_log(dao::Database backup, dao::Database main, const Progress& progress);
std::optional<ui::Verdict> Replay_subscriber_log(dao::Database backup, dao::Database main, const Progress& progress);
std::optional<ui::Verdict> Replay_main_log(dao::Database backup, dao::Database main, const Progress& progress);

} // namespace restore
