#include "Installation_generator.h"

#include "Log_types.h"
#include "Settings_store.h"
#include "Shared_databases.h"

#include "platform/dao/dao.h"
#include "platform/vb/currency.h"
#include "platform/vb/date_functions.h"

#include <QVariantMap>
#include <algorithm>
#include <functional>

namespace sheld::bench {

namespace {

constexpr int ROWS_PER_TRANSACTION = 5000;
constexpr int BOOK_FEE_CENTS = 50;

// Adds one row with the given fields; the other fields stay empty.
void Add_row(dao::Recordset& table, const QVariantMap& fields)
{
    table.AddNew();
    for (auto field = fields.begin(); field != fields.end(); ++field)
        table[field.key()].SetValue(field.value());
    table.Update();
}

// Runs add(i) for i in [0, count), committing every few thousand rows.
void In_transactions(int count, const std::function<void(int)>& add)
{
    for (int first = 0; first < count; first += ROWS_PER_TRANSACTION) {
        wsDefault->BeginTrans();
        try {
            for (int i = first; i < std::min(count, first + ROWS_PER_TRANSACTION); ++i)
                add(i);
        } catch (...) {
            wsDefault->Rollback();
            throw;
        }
        wsDefault->CommitTrans();
    }
}

QDateTime Days_ago(int days) { return vb::Date().addDays(-days); }

// A desk transaction of that day, in the morning.
QDateTime Desk_time(const QDateTime& day) { return day.addSecs(10 * 3600); }

// The n-th subscriber ID of the format: the mask's positions read as digits (0-9) or letters (A-Z), the last
// position counting fastest.
QString Subscriber_id(const QString& format, int n)
{
    QString id(format.size(), u'0');
    for (qsizetype position = format.size() - 1; position >= 0; --position) {
        const bool letter = format[position].toUpper() == u'L';
        const int base = letter ? 26 : 10;
        id[position] = QChar((letter ? u'A' : u'0') + n % base);
        n /= base;
    }
    return id;
}

QVariantMap Book(int number)
{
    return {{"Book Number", number},
            {"Date registered", Days_ago(number % 3650)},
            {"Book Title", QStringLiteral("Title %1").arg(number)},
            {"Book author", QStringLiteral("Author %1").arg(number % 9973)},
            {"Borrowing fee", BOOK_FEE_CENTS},
            {"Loan period", QStringLiteral("0014")},
            {"Loanable", true},
            {"Class", QStringLiteral("Class %1").arg(number % 40)},
            {"Dewey", QStringLiteral("%1.%2").arg(number % 1000).arg(number % 97)},
            {"ISBN", QStringLiteral("978-%1").arg(number, 9, 10, QChar(u'0'))},
            {"Publisher", QStringLiteral("Publisher %1").arg(number % 300)},
            {"Supplier", QStringLiteral("Supplier %1").arg(number % 20)},
            {"Remark", QStringLiteral("(none)")}};
}

QVariantMap Subscriber(const QString& id, int n)
{
    return {{"Subscriber ID", id},
            {"National ID", QStringLiteral("NID%1").arg(n, 8, 10, QChar(u'0'))},
            {"Registered on", Days_ago(n % 1500)},
            {"Surname", QStringLiteral("Surname %1").arg(n % 5000)},
            {"Initials", QStringLiteral("AB")},
            {"Home address", QStringLiteral("%1 High Street\r\nTown").arg(n)},
            {"Home Phone Number", QStringLiteral("555-%1").arg(n % 10000, 4, 10, QChar(u'0'))},
            {"Contact Address", QStringLiteral("(none)")},
            {"Contact Phone Number", QStringLiteral("(none)")},
            {"Expiry date", Days_ago(n % 10 == 0 ? 1 + n % 90 : -(1 + n % 365))},
            {"Borrowing limit", 5},
            {"Subscriber title", QStringLiteral("Ms")},
            {"Borrowing Fee", 0},
            {"Loan Period", QStringLiteral("0000")},
            {"Remark", QStringLiteral("(none)")}};
}

// A record's log row: its fields with the time and the transaction code (the reason and edit mask empty).
QVariantMap Log_row(QVariantMap record, std::int16_t type)
{
    record.insert("Date", vb::Now());
    record.insert("Type", type);
    return record;
}

QVariantMap Leaving_log_row(const QString& keyField, const QVariant& key, std::int16_t type)
{
    return {{"Date", vb::Now()}, {"Type", type}, {keyField, key},
            {"Reason", QStringLiteral("Lost")}, {"Remark", QStringLiteral("(none)")}};
}

QVariantMap Leaving(QVariantMap record)
{
    record.insert("Deregistered", Days_ago(1));
    record.insert("Reason", QStringLiteral("Lost"));
    record.insert("cancellation remark", QStringLiteral("(none)"));
    return record;
}

QVariantMap Main_log_row(const QString& id, int bookNumber, std::int16_t type, const QDateTime& when,
                         const vb::Currency& amount, const QDateTime& extraDate)
{
    return {{"Date", when}, {"Subscriber id", id}, {"Type", type}, {"Book number", bookNumber},
            {"Amount", QVariant::fromValue(amount)}, {"Extra date", extraDate}};
}

} // namespace

testing::Installation Generate_installation(const QString& folder, const Installation_size& size)
{
    const testing::Installation installation = testing::Create_installation(folder);
    const QString format = Read_setup_value(QStringLiteral("subscriber id format"), true);
    dao::Recordset books = dbMain.OpenRecordset("Books Table");
    dao::Recordset deregistered_books = dbMain.OpenRecordset("Deregistered Books");
    dao::Recordset subscribers = dbMain.OpenRecordset("Subscriber table");
    dao::Recordset terminated = dbMain.OpenRecordset("terminated subscriptions table");
    dao::Recordset loans = dbMain.OpenRecordset("Books borrowed table");
    dao::Recordset requests = dbMain.OpenRecordset("Books requested table");
    dao::Recordset main_log = dbTransactions.OpenRecordset("Main log");
    dao::Recordset books_log = dbTransactions.OpenRecordset("Books Log");
    dao::Recordset subscriber_log = dbTransactions.OpenRecordset("Subscriber log");

    In_transactions(size.books, [&](int i) {
        const QVariantMap book = Book(i + 1);
        Add_row(books, book);
        Add_row(books_log, Log_row(book, LOG_NEW_BOOK));
    });
    In_transactions(size.deregistered_books, [&](int i) {
        const QVariantMap book = Book(size.books + i + 1);
        Add_row(books_log, Log_row(book, LOG_NEW_BOOK));
        Add_row(deregistered_books, Leaving(book));
        Add_row(books_log, Leaving_log_row("Book Number", book["Book Number"], LOG_DEREGISTER_BOOK));
    });
    In_transactions(size.subscribers, [&](int i) {
        const QVariantMap subscriber = Subscriber(Subscriber_id(format, i), i);
        Add_row(subscribers, subscriber);
        Add_row(subscriber_log, Log_row(subscriber, LOG_NEW_SUBSCRIBER));
    });
    In_transactions(size.terminated_subscriptions, [&](int i) {
        const int n = size.subscribers + i;
        const QVariantMap subscriber = Subscriber(Subscriber_id(format, n), n);
        Add_row(subscriber_log, Log_row(subscriber, LOG_NEW_SUBSCRIBER));
        Add_row(terminated, Leaving(subscriber));
        Add_row(subscriber_log,
                Leaving_log_row("Subscriber ID", subscriber["Subscriber ID"], LOG_TERMINATE_SUBSCRIPTION));
    });
    const vb::Currency fee{BOOK_FEE_CENTS * vb::Currency::kUnitsPerWhole / 100};
    In_transactions(size.loans, [&](int i) {
        const QString id = Subscriber_id(format, i % size.subscribers);
        const QDateTime borrowed = Days_ago(i % 30);
        const QDateTime due = borrowed.addDays(14);
        Add_row(loans, {{"Subscriber ID", id}, {"Book number", i + 1}, {"Date borrowed", borrowed}, {"Date due", due}});
        Add_row(main_log, Main_log_row(id, i + 1, LOG_BORROW, Desk_time(borrowed), fee, due));
    });
    In_transactions(size.requests, [&](int i) {
        const QString id = Subscriber_id(format, (i + 1) % size.subscribers);
        const QDateTime requested = Days_ago(i % 10);
        const QDateTime expiry = requested.addDays(7);
        Add_row(requests,
                {{"Subscriber ID", id}, {"Book number", i + 1}, {"Date requested", requested}, {"expiry date", expiry}});
        Add_row(main_log, Main_log_row(id, i + 1, LOG_REQUEST, Desk_time(requested), vb::Currency{}, expiry));
    });
    return installation;
}

} // namespace sheld::bench
