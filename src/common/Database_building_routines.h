// Builders of the main and transactions databases, used by the set-up program and by the restore program.
// Each creates a new, empty database at the path (replacing a file that stands there and is not in use),
// leaves it open in dbMain or dbTransactions and sets wsDefault. Failures reach the caller as dao::Error.
#pragma once

#include <QString>

namespace sheld {

void Create_main_database(const QString& path);
void Create_transactions_database(const QString& path);

// The table builders, called only by the two above, in this order.
void Create_setup_table();
void Create_books_table();
void Create_deregistered_books_table();
void Create_subscriber_table();
void Create_terminated_subscriptions_table();
void Create_books_borrowed_table();
void Create_books_requested_table();

void Create_main_log_table();
void Create_books_log_table();
void Create_subscriber_log_table();
void Create_users_log_table();

} // namespace sheld
