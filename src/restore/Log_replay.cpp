#include "Log_replay.h"

#include "Log_types.h"
#include "Schema_names.h"

#include "platform/ui/message_box.h"

#include <QList>
#include <QStringList>

namespace restore {

using namespace sheld;

namespace {

const QString BOOK_NOT_FOUND =
    QStringLiteral("Unable to edit record. Book not found.This backup copy contains errors.");
const QString SUBSCRIBER_NOT_FOUND =
    QStringLiteral("Unable to edit record. Subscriber not found.This backup copy contains errors.");

ui::Verdict Stop(const QString& prompt)
{
    return {prompt, ui::vbCritical, QStringLiteral("Error : Aborting")};
}

const QStringList& Book_fields()
{
    using namespace schema::books;
    static const QStringList fields = {BOOK_NUMBER, BOOK_TITLE, BOOK_AUTHOR, DATE_REGISTERED, LOAN_PERIOD,
                                       LOANABLE,    BORROWING_FEE, CLASS,    DEWEY,           ISBN,
                                       PUBLISHER,   SUPPLIER,    REMARK};
    return fields;
}

const QStringList& Subscriber_fields()
{
    using namespace schema::subscribers;
    static const QStringList fields = {SUBSCRIBER_ID,   NATIONAL_ID,     REGISTERED_ON,     SURNAME,
                                       INITIALS,        SUBSCRIBER_TITLE, EXPIRY_DATE,      HOME_ADDRESS,
                                       HOME_PHONE_NUMBER, CONTACT_ADDRESS, CONTACT_PHONE_NUMBER, BORROWING_LIMIT,
                                       BORROWING_FEE,   LOAN_PERIOD,     REMARK};
    return fields;
}

// Pairs of fields of the same names, looked up once for the whole replay: each copy sets the first of every
// pair from the second, on whatever rows the two recordsets stand on.
class Field_copy {
public:
    Field_copy(const dao::Recordset& to, const dao::Recordset& from, const QStringList& names)
    {
        for (const QString& name : names)
            pairs_.append({to.Fields(name), from.Fields(name)});
    }
    void Run()
    {
        for (auto& [to, from] : pairs_)
            to.SetValue(from.Value());
    }

private:
    QList<std::pair<dao::Field, dao::Field>> pairs_;
};

// Walks the log in date order and applies each row; stops at the first row that gives a stop message.
std::optional<ui::Verdict> Replay(dao::Recordset& log, const Progress& progress,
                                  const std::function<std::optional<ui::Verdict>(int type)>& apply)
{
    const long total = log.RecordCount();
    if (total == 0)
        return std::nullopt;
    log.SetIndex(schema::backup::main_log::DATE_INDEX);
    log.MoveFirst();
    const dao::Field type = log.Fields(schema::main_log::TYPE);
    long done = 0;
    int shown = -1;
    while (!log.Eof()) {
        const QVariant value = type.Value();
        if (!value.isNull())
            if (auto stop = apply(value.toInt()))
                return stop;
        log.MoveNext();
        ++done;
        const int percent = int(done * 100 / total);
        if (percent != shown) {
            shown = percent;
            progress(percent);
        }
    }
    return std::nullopt;
}

// Moves the table to the row whose key is `key`; false when there is none.
bool Found(dao::Recordset& table, const QString& index, const QVariant& key)
{
    if (table.Index() != index)
        table.SetIndex(index);
    table.Seek("=", key);
    return !table.NoMatch();
}

} // namespace

QDateTime Date_only(const QVariant& date_and_time)
{
    return QDateTime(date_and_time.toDateTime().date(), QTime(0, 0));
}

std::optional<ui::Verdict> Replay_books_log(dao::Recordset& log, Main_tables& tables, const Progress& progress)
{
    using namespace schema;
    Field_copy copy_book(tables.books, log, Book_fields());
    Field_copy move_book(tables.deregistered_books, tables.books, Book_fields());
    const dao::Field number = log.Fields(books_log::BOOK_NUMBER);
    return Replay(log, progress, [&](int type) -> std::optional<ui::Verdict> {
        switch (type) {
        case LOG_NEW_BOOK:
            tables.books.AddNew();
            copy_book.Run();
            tables.books.Update();
            break;
        case LOG_EDIT_BOOK:
            if (!Found(tables.books, books::BOOK_NUMBER_INDEX, number.Value()))
                return Stop(BOOK_NOT_FOUND);
            tables.books.Edit();
            copy_book.Run();
            tables.books.Update();
            break;
        case LOG_DEREGISTER_BOOK:
            if (!Found(tables.books, books::BOOK_NUMBER_INDEX, number.Value()))
                return Stop(BOOK_NOT_FOUND);
            tables.deregistered_books.AddNew();
            move_book.Run();
            tables.deregistered_books[deregistered_books::CANCELLATION_REMARK].SetValue(log[books_log::REMARK].Value());
            tables.deregistered_books[deregistered_books::REASON].SetValue(log[books_log::REASON].Value());
            tables.deregistered_books[deregistered_books::DEREGISTERED].SetValue(Date_only(log[books_log::DATE].Value()));
            tables.deregistered_books.Update();
            tables.books.Delete();
            break;
        default:
            break;
        }
        return std::nullopt;
    });
}

std::optional<ui::Verdict> Replay_subscriber_log(dao::Recordset& log, Main_tables& tables, const Progress& progress)
{
    using namespace schema;
    Field_copy copy_subscriber(tables.subscribers, log, Subscriber_fields());
    Field_copy move_subscriber(tables.terminated_subscriptions, tables.subscribers, Subscriber_fields());
    const dao::Field id = log.Fields(subscriber_log::SUBSCRIBER_ID);
    return Replay(log, progress, [&](int type) -> std::optional<ui::Verdict> {
        switch (type) {
        case LOG_NEW_SUBSCRIBER:
            tables.subscribers.AddNew();
            copy_subscriber.Run();
            tables.subscribers.Update();
            break;
        case LOG_EDIT_SUBSCRIBER:
            if (!Found(tables.subscribers, subscribers::SUBSCRIBER_ID_INDEX, id.Value()))
                return Stop(SUBSCRIBER_NOT_FOUND);
            tables.subscribers.Edit();
            copy_subscriber.Run();
            tables.subscribers.Update();
            break;
        case LOG_TERMINATE_SUBSCRIPTION: {
            if (!Found(tables.subscribers, subscribers::SUBSCRIBER_ID_INDEX, id.Value()))
                return Stop(SUBSCRIBER_NOT_FOUND);
            dao::Recordset& ended = tables.terminated_subscriptions;
            ended.AddNew();
            move_subscriber.Run();
            ended[terminated_subscriptions::DEREGISTERED].SetValue(Date_only(log[subscriber_log::DATE].Value()));
            ended[terminated_subscriptions::REASON].SetValue(log[subscriber_log::REASON].Value());
            ended[terminated_subscriptions::CANCELLATION_REMARK].SetValue(log[subscriber_log::REMARK].Value());
            ended.Update();
            tables.subscribers.Delete();
            break;
        }
        default:
            break;
        }
        return std::nullopt;
    });
}

std::optional<ui::Verdict> Replay_main_log(dao::Recordset& log, Main_tables& tables, const Progress& progress)
{
    using namespace schema;
    const dao::Field date = log.Fields(main_log::DATE);
    const dao::Field id = log.Fields(main_log::SUBSCRIBER_ID);
    const dao::Field number = log.Fields(main_log::BOOK_NUMBER);
    const dao::Field extra_date = log.Fields(main_log::EXTRA_DATE);
    dao::Recordset& loans = tables.books_borrowed;
    dao::Recordset& requests = tables.books_requested;
    // A book is on loan at most once, and requested at most once, at a time: its number finds the row.
    const auto add = [&](dao::Recordset& table, const QString& date_field, const QString& expiry_field) {
        table.AddNew();
        table[date_field].SetValue(Date_only(date.Value()));
        table[books_borrowed::BOOK_NUMBER].SetValue(number.Value());
        table[books_borrowed::SUBSCRIBER_ID].SetValue(id.Value());
        table[expiry_field].SetValue(Date_only(extra_date.Value()));
        table.Update();
    };
    const auto change = [&](dao::Recordset& table, const QString& expiry_field) -> std::optional<ui::Verdict> {
        if (!Found(table, books_borrowed::BOOK_NUMBER_INDEX, number.Value()))
            return Stop(BOOK_NOT_FOUND);
        table.Edit();
        table[expiry_field].SetValue(Date_only(extra_date.Value()));
        table.Update();
        return std::nullopt;
    };
    const auto remove = [&](dao::Recordset& table) -> std::optional<ui::Verdict> {
        if (!Found(table, books_borrowed::BOOK_NUMBER_INDEX, number.Value()))
            return Stop(BOOK_NOT_FOUND);
        table.Delete();
        return std::nullopt;
    };
    return Replay(log, progress, [&](int type) -> std::optional<ui::Verdict> {
        switch (type) {
        case LOG_BORROW:
            add(loans, books_borrowed::DATE_BORROWED, books_borrowed::DATE_DUE);
            return std::nullopt;
        case LOG_CHANGE_DUE_DATE:
            return change(loans, books_borrowed::DATE_DUE);
        case LOG_RETURN:
        case LOG_DELETE_LOAN:
            return remove(loans);
        case LOG_REQUEST:
            add(requests, books_requested::DATE_REQUESTED, books_requested::EXPIRY_DATE);
            return std::nullopt;
        case LOG_FULFIL_REQUEST:
        case LOG_DELETE_REQUEST:
            return remove(requests);
        case LOG_CHANGE_REQUEST_EXPIRY:
            return change(requests, books_requested::EXPIRY_DATE);
        default:
            return std::nullopt;
        }
    });
}

} // namespace restore
