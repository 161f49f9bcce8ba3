// Test fixture: a library's history written as the programs write it, each event both into the tables of the
// main database and as its row of the books, subscriber or main log, with the fields that log row carries.
#pragma once

#include "platform/dao/dao.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <cstdint>

namespace sheld::testing {

class Library_history {
public:
    // Writes into dbMain and dbTransactions, which must be open.
    Library_history() = default;

    void Register_book(std::int32_t number, const QString& title, const QDateTime& when);
    void Edit_book(std::int32_t number, const QString& title, const QDateTime& when);
    void Deregister_book(std::int32_t number, const QString& reason, const QString& remark, const QDateTime& when);
    void Register_subscriber(const QString& id, const QString& surname, const QDateTime& when);
    void Edit_subscriber(const QString& id, const QString& surname, const QDateTime& when);
    void Terminate_subscription(const QString& id, const QString& reason, const QString& remark, const QDateTime& when);
    // Main log events: a loan or request row added (10, 30), its date changed (11, 32) or removed (20, 21, 31, 33).
    void Circulation(std::int16_t type, std::int32_t book, const QString& id, const QDateTime& when,
                     const QDateTime& extra_date);
};

// A log row of the books or subscriber log with only the fields given (for rows no program would write).
void Add_log_row(const QString& table, const QVariantMap& fields);

} // namespace sheld::testing
