// Installations of a chosen size for benchmarks: a new installation made with the set-up procedures, filled
// through the database layer with rows shaped as the record forms and the desks write them.
#pragma once

#include "Bench_size.h"
#include "Test_installation.h"

namespace sheld::bench {

struct Installation_size {
    int books = Sized(100000, 400);
    int subscribers = Sized(20000, 100);
    int loans = Sized(30000, 120);              // at most one per book, so at most `books`
    int requests = Sized(5000, 20);             // each for a book on loan, so at most `loans`
    int deregistered_books = Sized(2000, 10);
    int terminated_subscriptions = Sized(1000, 5);
};

// Makes the installation in folder (see testing::Create_installation; the caller names the system settings
// folder) and fills it, each table in transactions of a few thousand rows:
// - books, numbered from 1, each with its "new book" row in the books log; deregistered books numbered after
//   them, each with its "new book" and "deregister" rows;
// - subscribers with IDs that fit the installation's format, each with its "new subscriber" log row, about one
//   in ten expired; terminated subscriptions with their "new" and "terminate" rows;
// - loans of books 1, 2, ... spread over the subscribers, borrowed over the last 30 days for 14 days (so about
//   half are overdue), each with its "borrow" row in the main log;
// - requests for the first books on loan by another subscriber, each with its "request" row, valid for 7 days
//   from a day of the last 10 (so some have expired).
// Dates count back from today. dbMain, dbTransactions and rsSetup stay open. Errors reach the caller.
testing::Installation Generate_installation(const QString& folder, const Installation_size& size = {});

} // namespace sheld::bench
