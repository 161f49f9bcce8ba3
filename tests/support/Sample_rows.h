// Rows of the main database's circulation tables, shaped as the record forms and the desks write them: the one
// place that lists their fields, for the tests' fixtures and the sample library program.
#pragma once

#include "platform/dao/dao.h"

#include <QDateTime>
#include <QString>
#include <QList>
#include <QVariantList>
#include <QVariantMap>
#include <cstdint>

namespace sheld::testing {

// Today at midnight, moved by a number of days.
QDateTime Days_from_today(int days);

// Adds one row with the given fields; the other fields stay empty.
void Add_row(dao::Database& database, const QString& table, const QVariantMap& fields);
// The same through a recordset open on the table, for many rows.
void Add_row(dao::Recordset& table, const QVariantMap& fields);

// A registered book, registered today; its optional texts are "(none)". The loan period is "MMDD" and the fee
// whole hundredths.
QVariantMap Book_fields(std::int32_t number, const QString& title, const QString& author, std::int16_t fee,
                        bool loanable, const QString& loan_period);
void Add_book(dao::Database& database, std::int32_t number, const QString& title, const QString& author,
              std::int16_t fee, bool loanable, const QString& loan_period);
// A deregistered book, lost, deregistered today.
void Add_deregistered_book(dao::Database& database, std::int32_t number, const QString& title,
                           const QString& author);
// A subscription registered today; its optional texts are "(none)".
void Add_subscriber(dao::Database& database, const QString& id, const QString& title, const QString& initials,
                    const QString& surname, const QDateTime& expiry, std::int16_t borrowing_limit, std::int16_t fee,
                    const QString& loan_period);
void Add_loan(dao::Database& database, std::int32_t book, const QString& id, const QDateTime& date_borrowed,
              const QDateTime& date_due);
void Add_request(dao::Database& database, std::int32_t book, const QString& id, const QDateTime& date_requested,
                 const QDateTime& expiry_date);

// Every row of a table, in insertion order, each as its field values in field order.
QList<QVariantList> Rows_of(dao::Database& database, const QString& table);

}  // namespace sheld::testing
