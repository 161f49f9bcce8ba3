/*
 * Creates an installation and fills its tables with rows computed from a running index. Small
 * builders return field maps for a book or a subscriber, others extend such a map into a log or
 * leaving row, and Add_row writes the result through a recordset. Nothing is read back: loans and
 * requests reach their books and subscribers by repeating the same numbering, so a change to it
 * must be made on both sides. Apart from the dates, the same sizes and ID format give the same
 * rows each time.
 */
#include "Installation_generator.h"

#include "Log_types.h"
#include "Schema_names.h"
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

// Counts calls of add, not rows: a call that writes a book and its log row makes 10 000 rows in a
// full batch.
constexpr int ROWS_PER_TRANSACTION = 5000;
constexpr int BOOK_FEE_CENTS = 50;

// Adds one row with the given fields; the other fields stay empty.
void Add_row(dao::Recordset& table, const QVariantMap& fields)
{
    // AddNew only starts the row; nothing is stored until Update, so every field has to be set
    // between the two.
    table.AddNew();
    for (auto field = fields.begin(); field != fields.end(); ++field)
        table[field.key()].SetValue(field.value());
    table.Update();
}

// Runs add(i) for i in [0, count), committing every few thousand rows.
void In_transactions(int count, const std::function<void(int)>& add)
{
    // A count of 12 000 gives batches starting at 0, 5000 and 10 000, the last with 2000 calls. A
    // count of 0 opens no transaction.
    for (int first = 0; first < count; first += ROWS_PER_TRANSACTION) {
        wsDefault->BeginTrans();
        try {
            for (int i = first; i < std::min(count, first + ROWS_PER_TRANSACTION); ++i)
                add(i);
        } catch (...) {
            // Only the current batch is undone; batches committed earlier stay. The error goes on
            // to the caller.
            wsDefault->Rollback();
            throw;
        }
        wsDefault->CommitTrans();
    }
}

// A negative count gives a day ahead, which Subscriber relies on for expiry dates still to come.
QDateTime Days_ago(int days) { return vb::Date().addDays(-days); }

// A desk transaction of that day, in the morning.
QDateTime Desk_time(const QDateTime& day) { return day.addSecs(10 * 3600); }

// The n-th subscriber ID of the format: the mask's positions read as digits (0-9) or letters (A-Z), the last
// position counting fastest.
QString Subscriber_id(const QString& format, int n)
{
    // For the format L00 and n = 1234 the loop fills 4, then 3, then letter 12, giving M34. Any
    // position other than L, in either case, counts as a digit. IDs repeat once the positions are
    // used up, here after 26 * 10 * 10 = 2600, so the format needs room for current and terminated
    // subscribers together.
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
    // The remainders spread the values over a limited set, so that many books share an author,
    // class or publisher. Book 12345 gets Author 2372, Class 25, Dewey 345.26 and ISBN
    // 978-000012345, and was registered 1395 days ago.
    return {{schema::books::BOOK_NUMBER, number},
            {schema::books::DATE_REGISTERED, Days_ago(number % 3650)},
            {schema::books::BOOK_TITLE, QStringLiteral("Title %1").arg(number)},
            {schema::books::BOOK_AUTHOR, QStringLiteral("Author %1").arg(number % 9973)},
            {schema::books::BORROWING_FEE, BOOK_FEE_CENTS},
            {schema::books::LOAN_PERIOD, QStringLiteral("0014")},
            {schema::books::LOANABLE, true},
            {schema::books::CLASS, QStringLiteral("Class %1").arg(number % 40)},
            {schema::books::DEWEY, QStringLiteral("%1.%2").arg(number % 1000).arg(number % 97)},
            {schema::books::ISBN, QStringLiteral("978-%1").arg(number, 9, 10, QChar(u'0'))},
            {schema::books::PUBLISHER, QStringLiteral("Publisher %1").arg(number % 300)},
            {schema::books::SUPPLIER, QStringLiteral("Supplier %1").arg(number % 20)},
            {schema::books::REMARK, QStringLiteral("(none)")}};
}

QVariantMap Subscriber(const QString& id, int n)
{
    // Each tenth subscriber has expired: n = 120 gives 1 + 30, so 31 days ago. The others get a
    // negative count: n = 7 gives -8, so 8 days from today.
    return {{schema::subscribers::SUBSCRIBER_ID, id},
            {schema::subscribers::NATIONAL_ID, QStringLiteral("NID%1").arg(n, 8, 10, QChar(u'0'))},
            {schema::subscribers::REGISTERED_ON, Days_ago(n % 1500)},
            {schema::subscribers::SURNAME, QStringLiteral("Surname %1").arg(n % 5000)},
            {schema::subscribers::INITIALS, QStringLiteral("AB")},
            {schema::subscribers::HOME_ADDRESS, QStringLiteral("%1 High Street\r\nTown").arg(n)},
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
    // The books and subscriber logs name them alike.
    record.insert(schema::books_log::DATE, vb::Now());
    // record is a copy, so the caller can still write its own map to another table without the log
    // fields.
    record.insert(schema::books_log::TYPE, type);
    return record;
}

QVariantMap Leaving_log_row(const QString& keyField, const QVariant& key, std::int16_t type)
{
    using namespace schema::books_log;   // the subscriber log names them alike
    // Unlike Log_row, this carries only the key of the record that left, not its other fields.
    // keyField lets the one function serve both logs.
    return {{DATE, vb::Now()}, {TYPE, type}, {keyField, key}, {REASON, QStringLiteral("Lost")},
            {REMARK, QStringLiteral("(none)")}};
}

QVariantMap Leaving(QVariantMap record)
{
    // The deregistered books and terminated subscriptions name them alike.
    record.insert(schema::deregistered_books::DEREGISTERED, Days_ago(1));
    // The leaving fields join a copy of the whole record, so the row keeps all that the book or
    // subscriber had.
    record.insert(schema::deregistered_books::REASON, QStringLiteral("Lost"));
    record.insert(schema::deregistered_books::CANCELLATION_REMARK, QStringLiteral("(none)"));
    return record;
}

// extraDate is the due date for a loan and the expiry date for a request.
QVariantMap Main_log_row(const QString& id, int bookNumber, std::int16_t type, const QDateTime& when,
                         const vb::Currency& amount, const QDateTime& extraDate)
{
    using namespace schema::main_log;
    return {{DATE, when}, {SUBSCRIBER_ID, id}, {TYPE, type}, {BOOK_NUMBER, bookNumber},
            {AMOUNT, QVariant::fromValue(amount)}, {EXTRA_DATE, extraDate}};
}

} // namespace

testing::Installation Generate_installation(const QString& folder, const Installation_size& size)
{
    // This has to come first: the set-up value and the recordsets below are read from the
    // installation it makes.
    const testing::Installation installation = testing::Create_installation(folder);
    const QString format = Read_setup_value(QStringLiteral("subscriber id format"), true);
    dao::Recordset books = dbMain.OpenRecordset(schema::books::TABLE);
    dao::Recordset deregistered_books = dbMain.OpenRecordset(schema::deregistered_books::TABLE);
    dao::Recordset subscribers = dbMain.OpenRecordset(schema::subscribers::TABLE);
    dao::Recordset terminated = dbMain.OpenRecordset(schema::terminated_subscriptions::TABLE);
    dao::Recordset loans = dbMain.OpenRecordset(schema::books_borrowed::TABLE);
    dao::Recordset requests = dbMain.OpenRecordset(schema::books_requested::TABLE);
    dao::Recordset main_log = dbTransactions.OpenRecordset(schema::main_log::TABLE);
    dao::Recordset books_log = dbTransactions.OpenRecordset(schema::books_log::TABLE);
    dao::Recordset subscriber_log = dbTransactions.OpenRecordset(schema::subscriber_log::TABLE);

    In_transactions(size.books, [&](int i) {
        const QVariantMap book = Book(i + 1);
        Add_row(books, book);
        Add_row(books_log, Log_row(book, LOG_NEW_BOOK));
    });
    In_transactions(size.deregistered_books, [&](int i) {
        // Numbering goes on after the current books, so with 100 000 of them the first
        // deregistered book is 100 001 and no number is used twice.
        const QVariantMap book = Book(size.books + i + 1);
        Add_row(books_log, Log_row(book, LOG_NEW_BOOK));
        Add_row(deregistered_books, Leaving(book));
        Add_row(books_log,
                Leaving_log_row(schema::books::BOOK_NUMBER, book[schema::books::BOOK_NUMBER], LOG_DEREGISTER_BOOK));
    });
    In_transactions(size.subscribers, [&](int i) {
        const QVariantMap subscriber = Subscriber(Subscriber_id(format, i), i);
        Add_row(subscribers, subscriber);
        Add_row(subscriber_log, Log_row(subscriber, LOG_NEW_SUBSCRIBER));
    });
    In_transactions(size.terminated_subscriptions, [&](int i) {
        // Starting after the last current subscriber keeps a terminated ID from matching a current
        // one, as long as the format has not run out of IDs.
        const int n = size.subscribers + i;
        const QVariantMap subscriber = Subscriber(Subscriber_id(format, n), n);
        Add_row(subscriber_log, Log_row(subscriber, LOG_NEW_SUBSCRIBER));
        Add_row(terminated, Leaving(subscriber));
        Add_row(subscriber_log,
                Leaving_log_row(schema::subscribers::SUBSCRIBER_ID, subscriber[schema::subscribers::SUBSCRIBER_ID],
                                LOG_TERMINATE_SUBSCRIPTION));
    });
    // The multiplication comes first because 50 / 100 in whole numbers would be 0; this way the
    // fee is half of kUnitsPerWhole.
    const vb::Currency fee{BOOK_FEE_CENTS * vb::Currency::kUnitsPerWhole / 100};
    In_transactions(size.loans, [&](int i) {
        // The remainder wraps round the subscribers, so there must be at least one when there are
        // loans. With 30 000 loans and 20 000 subscribers, the first 10 000 subscribers hold two
        // books and the rest one.
        const QString id = Subscriber_id(format, i % size.subscribers);
        // Loan 20 was borrowed 20 days ago and fell due 6 days ago; loan 10 is due in 4 days.
        const QDateTime borrowed = Days_ago(i % 30);
        const QDateTime due = borrowed.addDays(14);
        using namespace schema::books_borrowed;
        Add_row(loans, {{SUBSCRIBER_ID, id}, {BOOK_NUMBER, i + 1}, {DATE_BORROWED, borrowed}, {DATE_DUE, due}});
        Add_row(main_log, Main_log_row(id, i + 1, LOG_BORROW, Desk_time(borrowed), fee, due));
    });
    In_transactions(size.requests, [&](int i) {
        // Book i + 1 is on loan to subscriber i, so the shift by one makes the requester someone
        // else, provided there are at least two subscribers.
        const QString id = Subscriber_id(format, (i + 1) % size.subscribers);
        // Requests are 0 to 9 days old and last 7, so those made 8 or 9 days ago have expired.
        const QDateTime requested = Days_ago(i % 10);
        const QDateTime expiry = requested.addDays(7);
        using namespace schema::books_requested;
        Add_row(requests,
                {{SUBSCRIBER_ID, id}, {BOOK_NUMBER, i + 1}, {DATE_REQUESTED, requested}, {EXPIRY_DATE, expiry}});
        Add_row(main_log, Main_log_row(id, i + 1, LOG_REQUEST, Desk_time(requested), vb::Currency{}, expiry));
    });
    return installation;
}

} // namespace sheld::bench
