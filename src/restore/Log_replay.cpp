#include "Log_replay.h"

#include "Log_types.h"
#include "Schema_names.h"

#include "platform/dao/bulk_statement.h"
#include "platform/ui/message_box.h"
#include "platform/vb/runtime_error.h"

#include <QStringList>

namespace restore {

using namespace sheld;
using dao::SqlColumnName;
using dao::SqlTableName;

namespace {

const QString BOOK_NOT_FOUND =
    QStringLiteral("Unable to edit record. Book not found.This backup copy contains errors.");
const QString SUBSCRIBER_NOT_FOUND =
    QStringLiteral("Unable to edit record. Subscriber not found.This backup copy contains errors.");

ui::Verdict Stop(const QString& prompt)
{
    return {prompt, ui::vbCritical, QStringLiteral("Error : Aborting")};
}

QString Column_list(const QStringList& columns, const QString& table_alias = {})
{
    QStringList quoted;
    for (const QString& column : columns)
        quoted << (table_alias.isEmpty() ? QString() : table_alias + QLatin1Char('.')) + SqlColumnName(column);
    return quoted.join(QStringLiteral(", "));
}

// The calendar day of a stored date and time, as built again from its year, month and day: the whole days, and
// the next day when the time of day rounds up to midnight.
QString Date_only(const QString& column)
{
    return QStringLiteral("(CAST(%1 AS INTEGER) + (round(abs(%1 - CAST(%1 AS INTEGER)) * 86400000) >= 86400000))")
        .arg(column);
}

// The first row in the order of `key`'s index (key, then the order rows were added) whose key is ?1: the row a
// seek on that index lands on.
QString First_with_key(const QString& table, const QString& key)
{
    return QStringLiteral("(SELECT rowid FROM %1 WHERE %2 = ?1 ORDER BY rowid LIMIT 1)").arg(table, SqlColumnName(key));
}

// A date that a row must write is empty, as the runtime reports it.
[[noreturn]] void Missing_date()
{
    throw vb::InvalidUseOfNullError();
}

// A row of the log as the replay reads it: what tells how to apply it, and the values it writes, read by the same
// statement that walks the log and bound from there into the statement that writes them.
class Log_row {
public:
    explicit Log_row(const dao::BulkStatement& walk) : walk_(walk) {}

    QVariant type() const { return walk_.Column(0); }
    bool date_missing() const { return walk_.Column(2).toBool(); }
    bool extra_date_missing() const { return walk_.Column(3).toBool(); }
    // The book number or subscriber ID that finds the row it changes, bound to ?1.
    void Bind_key(dao::BulkStatement& to) const { to.BindColumn(1, walk_, 1); }
    // `count` of the row's values, from the one numbered `first`, bound to the positions from `position` on.
    void Bind_values(dao::BulkStatement& to, int position, int first, int count) const
    {
        for (int i = 0; i < count; ++i)
            to.BindColumn(position + i, walk_, FIRST_VALUE + first + i);
    }

    static constexpr int FIRST_VALUE = 4;

private:
    const dao::BulkStatement& walk_;
};

// Applies one row; the stop message when it cannot be applied.
using Row_action = std::function<std::optional<ui::Verdict>(int type, const Log_row&)>;

// Walks the log copy in date order, ties in the order the rows were written, reading with each row the `values`
// (expressions over the log's fields) that its action writes, and applies each row that has a type; stops at the
// first row that gives a stop message.
std::optional<ui::Verdict> Replay(dao::Database backup, const QString& log, const QString& key_field,
                                  const QString& extra_date_field, const QStringList& values,
                                  const Progress& progress, const Row_action& apply)
{
    // The order is the copy's Date index, which every log copy has by this name: a copy without it is refused.
    backup.OpenRecordset(log, dao::dbOpenTable).SetIndex(schema::backup::main_log::DATE_INDEX);
    const QString table = SqlTableName(backup, log);
    dao::BulkStatement count(backup, QStringLiteral("SELECT count(*) FROM ") + table);
    count.Next();
    const qint64 total = count.Column(0).toLongLong();
    if (total == 0)
        return std::nullopt;
    const QString date = SqlColumnName(schema::main_log::DATE);
    dao::BulkStatement walk(
        backup, QStringLiteral("SELECT %1, %2, %3 IS NULL, %4, %5 FROM %6 ORDER BY %3, rowid")
                    .arg(SqlColumnName(schema::main_log::TYPE), SqlColumnName(key_field), date,
                         extra_date_field.isEmpty() ? QStringLiteral("0")
                                                    : SqlColumnName(extra_date_field) + QStringLiteral(" IS NULL"),
                         values.join(QStringLiteral(", ")), table));
    const Log_row row(walk);
    qint64 done = 0;
    int shown = -1;
    while (walk.Next()) {
        const QVariant type = row.type();
        if (!type.isNull())
            if (auto stop = apply(type.toInt(), row))
                return stop;
        ++done;
        const int percent = int(done * 100 / total);
        if (percent != shown) {
            shown = percent;
            progress(percent);
        }
    }
    return std::nullopt;
}

// The positions ?first, ?first+1, ... for `count` values.
QString Positions(int first, int count)
{
    QStringList positions;
    for (int i = 0; i < count; ++i)
        positions << QStringLiteral("?%1").arg(first + i);
    return positions.join(QStringLiteral(", "));
}

// A register and the table of its ended entries, rebuilt from its log: a new entry is added with the log row's
// fields, an edit rewrites every field, an ending moves the entry (as the replay has built it) to the ended table
// with the day, reason and remark of the log row.
struct Register_log {
    QString log;
    QString table;
    QString ended;
    QString key;
    QStringList fields;
    int new_type;
    int edit_type;
    int end_type;
    QString not_found;
};

std::optional<ui::Verdict> Replay_register(dao::Database backup, dao::Database main, const Register_log& source,
                                           const Progress& progress)
{
    // Both ended tables name the ending's fields alike, and both logs the fields they come from.
    namespace ended = schema::deregistered_books;
    namespace log_row = schema::books_log;
    const int fields = int(source.fields.size());
    const QString table = SqlTableName(main, source.table);
    const QString entry = First_with_key(table, source.key);
    QStringList assignments;
    for (int i = 0; i < fields; ++i)
        assignments << QStringLiteral("%1 = ?%2").arg(SqlColumnName(source.fields[i])).arg(i + 2);
    dao::BulkStatement add(main, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(table, Column_list(source.fields), Positions(1, fields)));
    dao::BulkStatement edit(main, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = %3")
                                      .arg(table, assignments.join(QStringLiteral(", ")), entry));
    dao::BulkStatement move(main, QStringLiteral("INSERT INTO %1 (%2) SELECT %3, ?2, ?3, ?4 FROM %4 AS e WHERE e.rowid = %5")
                                      .arg(SqlTableName(main, source.ended),
                                           Column_list(source.fields + QStringList{ended::DEREGISTERED, ended::REASON,
                                                                                   ended::CANCELLATION_REMARK}),
                                           Column_list(source.fields, QStringLiteral("e")), table, entry));
    dao::BulkStatement remove(main, QStringLiteral("DELETE FROM %1 WHERE rowid = %2").arg(table, entry));
    const QStringList values = QStringList(Column_list(source.fields))
                               << Date_only(SqlColumnName(log_row::DATE)) << SqlColumnName(log_row::REASON)
                               << SqlColumnName(log_row::REMARK);
    return Replay(backup, source.log, source.key, {}, values, progress,
                  [&](int type, const Log_row& row) -> std::optional<ui::Verdict> {
                      if (type == source.new_type) {
                          row.Bind_values(add, 1, 0, fields);
                          add.Run();
                      } else if (type == source.edit_type) {
                          row.Bind_key(edit);
                          row.Bind_values(edit, 2, 0, fields);
                          if (edit.Run() == 0)
                              return Stop(source.not_found);
                      } else if (type == source.end_type) {
                          row.Bind_key(move);
                          row.Bind_values(move, 2, fields, 3);
                          if (move.Run() == 0)
                              return Stop(source.not_found);
                          if (row.date_missing())
                              Missing_date();
                          row.Bind_key(remove);
                          remove.Run();
                      }
                      return std::nullopt;
                  });
}

// Loans or requests, rebuilt from the main log: a row added with the day of the event and the day it runs to, that
// day changed, or the row removed. A book is on loan at most once, and requested at most once, at a time: its
// number finds the row.
struct Circulation_table {
    QString table;
    QString date_field;
    QString expiry_field;
    int add_type;
    int change_type;
    QList<int> remove_types;
};

// The values that the main log's rows write, in this order.
enum Circulation_value { EVENT_DAY, BOOK, SUBSCRIBER, END_DAY, CIRCULATION_VALUES };

QStringList Circulation_values()
{
    using namespace schema::main_log;
    return {Date_only(SqlColumnName(DATE)), SqlColumnName(BOOK_NUMBER), SqlColumnName(SUBSCRIBER_ID),
            Date_only(SqlColumnName(EXTRA_DATE))};
}

class Circulation_replay {
public:
    Circulation_replay(dao::Database main, const Circulation_table& target)
        : target_(target),
          add_(main, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(SqlTableName(main, target.table),
                              Column_list({target.date_field, schema::books_borrowed::BOOK_NUMBER,
                                           schema::books_borrowed::SUBSCRIBER_ID, target.expiry_field}),
                              Positions(1, CIRCULATION_VALUES))),
          change_(main, QStringLiteral("UPDATE %1 SET %2 = ?2 WHERE rowid = %3")
                            .arg(SqlTableName(main, target.table), SqlColumnName(target.expiry_field),
                                 First_with_key(SqlTableName(main, target.table), schema::books_borrowed::BOOK_NUMBER))),
          remove_(main, QStringLiteral("DELETE FROM %1 WHERE rowid = %2")
                            .arg(SqlTableName(main, target.table),
                                 First_with_key(SqlTableName(main, target.table), schema::books_borrowed::BOOK_NUMBER)))
    {
    }

    // Applies the row when its type is one of this table's; false when it is not.
    bool Apply(int type, const Log_row& row, std::optional<ui::Verdict>& stop)
    {
        if (type == target_.add_type) {
            row.Bind_values(add_, 1, EVENT_DAY, CIRCULATION_VALUES);
            add_.Run();
            if (row.date_missing() || row.extra_date_missing())
                Missing_date();
        } else if (type == target_.change_type) {
            row.Bind_key(change_);
            row.Bind_values(change_, 2, END_DAY, 1);
            if (change_.Run() == 0)
                stop = Stop(BOOK_NOT_FOUND);
            else if (row.extra_date_missing())
                Missing_date();
        } else if (target_.remove_types.contains(type)) {
            row.Bind_key(remove_);
            if (remove_.Run() == 0)
                stop = Stop(BOOK_NOT_FOUND);
        } else {
            return false;
        }
        return true;
    }

private:
    Circulation_table target_;
    dao::BulkStatement add_;
    dao::BulkStatement change_;
    dao::BulkStatement remove_;
};

} // namespace

std::optional<ui::Verdict> Replay_books_log(dao::Database backup, dao::Database main, const Progress& progress)
{
    using namespace schema::books;
    return Replay_register(backup, main,
                           {schema::backup::books_log::TABLE, TABLE, schema::deregistered_books::TABLE, BOOK_NUMBER,
                            {BOOK_NUMBER, BOOK_TITLE, BOOK_AUTHOR, DATE_REGISTERED, LOAN_PERIOD, LOANABLE, BORROWING_FEE,
                             CLASS, DEWEY, ISBN, PUBLISHER, SUPPLIER, REMARK},
                            LOG_NEW_BOOK, LOG_EDIT_BOOK, LOG_DEREGISTER_BOOK, BOOK_NOT_FOUND},
                           progress);
}

std::optional<ui::Verdict> Replay_subscriber_log(dao::Database backup, dao::Database main, const Progress& progress)
{
    using namespace schema::subscribers;
    return Replay_register(backup, main,
                           {schema::backup::subscriber_log::TABLE, TABLE, schema::terminated_subscriptions::TABLE,
                            SUBSCRIBER_ID,
                            {SUBSCRIBER_ID, NATIONAL_ID, REGISTERED_ON, SURNAME, INITIALS, SUBSCRIBER_TITLE,
                             EXPIRY_DATE, HOME_ADDRESS, HOME_PHONE_NUMBER, CONTACT_ADDRESS, CONTACT_PHONE_NUMBER,
                             BORROWING_LIMIT, BORROWING_FEE, LOAN_PERIOD, REMARK},
                            LOG_NEW_SUBSCRIBER, LOG_EDIT_SUBSCRIBER, LOG_TERMINATE_SUBSCRIPTION, SUBSCRIBER_NOT_FOUND},
                           progress);
}

std::optional<ui::Verdict> Replay_main_log(dao::Database backup, dao::Database main, const Progress& progress)
{
    using namespace schema;
    Circulation_replay loans(main,
                             {books_borrowed::TABLE, books_borrowed::DATE_BORROWED, books_borrowed::DATE_DUE, LOG_BORROW,
                              LOG_CHANGE_DUE_DATE, {LOG_RETURN, LOG_DELETE_LOAN}});
    Circulation_replay requests(main,
                                {books_requested::TABLE, books_requested::DATE_REQUESTED, books_requested::EXPIRY_DATE,
                                 LOG_REQUEST, LOG_CHANGE_REQUEST_EXPIRY, {LOG_FULFIL_REQUEST, LOG_DELETE_REQUEST}});
    return Replay(backup, backup::main_log::TABLE, main_log::BOOK_NUMBER, main_log::EXTRA_DATE, Circulation_values(),
                  progress, [&](int type, const Log_row& row) {
                      std::optional<ui::Verdict> stop;
                      if (!loans.Apply(type, row, stop))
                          requests.Apply(type, row, stop);
                      return stop;
                  });
}

} // namespace restore
