// The replay of the three logs into the tables of a new main database: the books log rebuilds the catalogue and
// the deregistered books, the subscriber log the register and the terminated subscriptions, the main log the
// loans and requests. Each reads its backup copy in date order, rows of one moment in the order they were
// written, and applies every row again; a row whose book, subscriber, loan or request is missing stops it.
#pragma once

#include "platform/dao/dao.h"
#include "platform/ui/verdict.h"

#include <QDateTime>
#include <functional>
#include <optional>

namespace restore {

// The tables of the new main database that the replay writes, each a table-type recordset.
struct Main_tables {
    dao::Recordset books;
    dao::Recordset deregistered_books;
    dao::Recordset subscribers;
    dao::Recordset terminated_subscriptions;
    dao::Recordset books_borrowed;
    dao::Recordset books_requested;
};

// Called after each row with the whole percentage of the rows done.
using Progress = std::function<void(int percent)>;

// Each replays its log copy (a table-type recordset with its Date index) and gives the stop message when a row
// cannot be applied; the rows before it stay applied. A type that is none of the log's is skipped.
std::optional<ui::Verdict> Replay_books_log(dao::Recordset& log, Main_tables& tables, const Progress& progress);
std::optional<ui::Verdict> Replay_subscriber_log(dao::Recordset& log, Main_tables& tables, const Progress& progress);
std::optional<ui::Verdict> Replay_main_log(dao::Recordset& log, Main_tables& tables, const Progress& progress);

// The calendar day of a date and time, at midnight.
QDateTime Date_only(const QVariant& date_and_time);

} // namespace restore
