// The views' filters: each goes through its stored query, the typed key values as bound parameters; rows of code
// 0 never pass; the unticked type boxes leave their codes out; a book number out of range is refused.
#include "Log_fixture.h"

#include "Log_filter.h"
#include "Log_view.h"

#include "Area_codes.h"
#include "Log_types.h"
#include "Schema_names.h"
#include "Shared_databases.h"

#include <QTest>

using namespace logscope;
using namespace logscope::testing;
using namespace sheld;

namespace {

// Every code of the view's type boxes.
QList<int> All_codes(const Log_view& view)
{
    return view.shape.codes;
}

// The rows of each log: key values and codes.
void Add_sample_rows(Log_fixture& fixture)
{
    namespace main = schema::main_log;
    // The last row has code 0 but shares its subscriber and book with rows that count. A filter
    // that let it through would give 3 instead of 2 for subscriber 00001ABC.
    for (const auto& [id, type, book] : QList<std::tuple<QString, int, int>>{{"00001ABC", LOG_BORROW, 12},
                                                                            {"00001ABC", LOG_RETURN, 12},
                                                                            {"00002DEF", LOG_BORROW, 13},
                                                                            {"00002DEF", LOG_CHANGE_DUE_DATE, 13},
                                                                            {"O'NEIL01", LOG_REQUEST, 14},
                                                                            {"00001ABC", 0, 12}})
        fixture.Add(main::TABLE, {{main::SUBSCRIBER_ID, id}, {main::TYPE, type}, {main::BOOK_NUMBER, book}});
    namespace books = schema::books_log;
    // Book 12 has two edits besides other entries, and book 13 has one edit, so a count of 2 needs
    // both the book and the code condition.
    for (const auto& [type, book] : QList<QPair<int, int>>{{LOG_NEW_BOOK, 12}, {LOG_EDIT_BOOK, 12}, {LOG_EDIT_BOOK, 12},
                                                           {LOG_EDIT_BOOK, 13}, {LOG_DEREGISTER_BOOK, 12}, {0, 12}})
        fixture.Add(books::TABLE, {{books::TYPE, type}, {books::BOOK_NUMBER, book}});
    namespace subscribers = schema::subscriber_log;
    for (const auto& [type, id] : QList<QPair<int, QString>>{{LOG_NEW_SUBSCRIBER, "00001ABC"},
                                                             {LOG_EDIT_SUBSCRIBER, "00001ABC"},
                                                             {LOG_TERMINATE_SUBSCRIPTION, "O'NEIL01"},
                                                             {0, "00001ABC"}})
        fixture.Add(subscribers::TABLE, {{subscribers::TYPE, type}, {subscribers::SUBSCRIBER_ID, id}});
    namespace users = schema::users_log;
    // Ada's Optimise row has a valid name and a code other than 0, so only the list of ticked
    // areas can keep it out.
    for (const auto& [area, name] : QList<QPair<int, QString>>{{AREA_MAIN, "Ada"},
                                                               {AREA_TRANSACTIONS, "Ada"},
                                                               {AREA_OPTIMISE, "Ada"},
                                                               {AREA_RESTORE, "Bob"},
                                                               {AREA_REPORT, "Bob"},
                                                               {0, "Ada"}})
        fixture.Add(users::TABLE, {{users::AREA, area}, {users::USER_NAME, name}});
}

// A DAO recordset counts just the rows visited so far, hence the move to the last row before
// RecordCount is read. That move fails on an empty recordset, so the case of no rows is answered
// first.
long Count(dao::Recordset rows)
{
    if (rows.Bof() && rows.Eof())
        return 0;
    rows.MoveLast();
    return rows.RecordCount();
}

}  // namespace

// Each data row of the two tests that read the database builds its own Log_fixture, so the rows
// one case adds cannot change the counts of the next.
class TestLogFilters : public QObject {
    Q_OBJECT
private slots:
    void filterThroughStoredQuery_data()
    {
        QTest::addColumn<QString>("view");
        // One entry for each key of the view's shape, in that order: for the main log the
        // subscriber, then the book. An entry without a value sets no condition, while an empty
        // string is a condition that matches no sample row. Keys{{}} is therefore one key left
        // out, not an empty list.
        QTest::addColumn<QList<std::optional<QString>>>("keys");
        QTest::addColumn<QList<int>>("codes");   // empty: every box ticked
        QTest::addColumn<int>("rows");
        using Keys = QList<std::optional<QString>>;
        const QString main = "frmMain_Transaction_Log";
        const QString books = "frmBook_Transaction_Log";
        const QString subscriber = "frmSubscriber_Transaction_Log";
        const QString users = "frmUser_log";
        QTest::newRow("main: every type, no key: all but type 0") << main << Keys{{}, {}} << QList<int>{} << 5;
        QTest::newRow("main: a subscriber in other case") << main << Keys{"00001abc", {}} << QList<int>{} << 2;
        QTest::newRow("main: a subscriber with no rows") << main << Keys{"00009ZZZ", {}} << QList<int>{} << 0;
        QTest::newRow("main: an empty subscriber box") << main << Keys{"", {}} << QList<int>{} << 0;
        QTest::newRow("main: an apostrophe, looked for as typed") << main << Keys{"o'neil01", {}} << QList<int>{} << 1;
        QTest::newRow("main: a book") << main << Keys{{}, "13"} << QList<int>{} << 2;
        // The number at the start of the text counts and the rest is dropped, so "13 copies" finds
        // the same two rows as "13".
        QTest::newRow("main: a book typed with text after it") << main << Keys{{}, "13 copies"} << QList<int>{} << 2;
        // Text without a number is not refused but read as 0, and no sample row has book 0.
        QTest::newRow("main: no number typed is book 0") << main << Keys{{}, "abc"} << QList<int>{} << 0;
        QTest::newRow("main: loans alone") << main << Keys{{}, {}} << QList<int>{LOG_BORROW} << 2;
        // Keys and codes must all hold at once: 00001ABC has a loan and a return of book 12, and
        // the ticked code leaves just the return.
        QTest::newRow("main: a subscriber's returns")
            << main << Keys{"00001ABC", "12"} << QList<int>{LOG_RETURN} << 1;
        QTest::newRow("books: the edits of book 12") << books << Keys{"12"} << QList<int>{LOG_EDIT_BOOK} << 2;
        QTest::newRow("books: every type") << books << Keys{{}} << QList<int>{} << 5;
        QTest::newRow("subscriber: an apostrophe") << subscriber << Keys{"O'NEIL01"} << QList<int>{} << 1;
        QTest::newRow("subscriber: new and edits")
            << subscriber << Keys{{}} << QList<int>{LOG_NEW_SUBSCRIBER, LOG_EDIT_SUBSCRIBER} << 2;
        // Four of the six rows pass: Main and Transactions for Ada, Restore and Report for Bob.
        // The other ticked areas have no rows.
        QTest::newRow("users: every visible area leaves Optimise and area 0 out")
            << users << Keys{{}}
            << QList<int>{AREA_MAIN, AREA_SECURITY, AREA_BACKUP, AREA_RESTORE, AREA_TRANSACTIONS, AREA_REPORT,
                          AREA_QUERY}
            << 4;
        QTest::newRow("users: a name in other case with blanks around it")
            << users << Keys{"  bob "} << QList<int>{AREA_RESTORE, AREA_REPORT} << 2;
        QTest::newRow("users: an empty name") << users << Keys{""} << QList<int>{AREA_MAIN} << 0;
    }
    void filterThroughStoredQuery()
    {
        QFETCH(QString, view);
        QFETCH(QList<std::optional<QString>>, keys);
        QFETCH(QList<int>, codes);
        QFETCH(int, rows);
        const Log_view& log = *View_named(view);
        Log_fixture fixture;
        Add_sample_rows(fixture);
        // An empty list stands for all codes of the view, so a data row cannot express a dialog
        // with no box ticked.
        const Filter_choice choice{keys, codes.isEmpty() ? All_codes(log) : codes};
        QVERIFY(!Key_refusal(log.shape, choice));
        const Filter_statement statement = Build_filter_statement(log.shape, choice);
        QCOMPARE(Count(Open_filter(*log.query, statement)), long(rows));
        // The stored query keeps the statement, which holds none of the typed values.
        QCOMPARE(log.query->SQL(), statement.sql);
        // The typed values must reach the query as parameters. The search ignores case and finds
        // parts of longer words, so a key of "12" fails the test if those digits occur anywhere in
        // the SQL. Blank keys are skipped because every string contains the empty string.
        for (const std::optional<QString>& key : keys) {
            if (key && !key->trimmed().isEmpty())
                QVERIFY2(!statement.sql.contains(key->trimmed(), Qt::CaseInsensitive), qPrintable(statement.sql));
        }
    }

    // After the clock was set back, the order written is not the date order: every view, filtered or not, shows its
    // rows in the order written.
    void rowsComeInTheOrderWritten_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("date_field");
        QTest::addColumn<QString>("mark_field");
        QTest::newRow("main") << "frmMain_Transaction_Log" << schema::main_log::DATE << schema::main_log::BOOK_NUMBER;
        QTest::newRow("books") << "frmBook_Transaction_Log" << schema::books_log::DATE << schema::books_log::BOOK_NUMBER;
        QTest::newRow("subscriber") << "frmSubscriber_Transaction_Log" << schema::subscriber_log::DATE
                                    << schema::subscriber_log::NATIONAL_ID;
        QTest::newRow("users") << "frmUser_log" << schema::users_log::TIME_IN << schema::users_log::TIME_OUT;
    }
    void rowsComeInTheOrderWritten()
    {
        QFETCH(QString, view);
        QFETCH(QString, date_field);
        QFETCH(QString, mark_field);
        const Log_view& log = *View_named(view);
        Log_fixture fixture;
        // The rows are marked 0 to 4 as they are written. Sorted by date they would come out as 3,
        // 4, 1, 2, 0, so a view that orders by date cannot pass.
        const QList<int> days = {5, 3, 4, 1, 2};
        for (int i = 0; i < days.size(); ++i) {
            // The mark has to suit the type of the field that carries it: a date for TIME_OUT,
            // text for NATIONAL_ID and a number for the book fields. It needs only to differ from
            // row to row.
            const QVariant mark = mark_field == schema::users_log::TIME_OUT ? QVariant(At(20 + i))
                                  : mark_field == schema::subscriber_log::NATIONAL_ID ? QVariant(QString::number(i))
                                                                                      : QVariant(i);
            // The code is one of those ticked in the filter below; with a code outside that list
            // the row would be missing from the filtered result.
            fixture.Add(log.shape.table, {{date_field, At(days[i])}, {log.shape.code_field, log.shape.codes.first()},
                                          {mark_field, mark}});
        }
        // Reads from the current row to the end, so it must be given a recordset that has just
        // been opened. The recordset is handed over by value and is used up by the reading.
        const auto marks = [&](dao::Recordset rows) {
            QVariantList read;
            for (; !rows.Eof(); rows.MoveNext())
                read << rows[mark_field].Value();
            return read;
        };
        QVariantList written;
        {
            // Opening the table itself gives the reference order, with no query in between. The
            // marks are read back instead of taken from the loop, so all three lists hold values
            // as the database returns them.
            dao::Recordset table = dbTransactions.OpenRecordset(log.shape.table, dao::dbOpenTable);
            written = marks(std::move(table));
        }
        // Without this check, two empty lists would compare as equal and the test would pass
        // without reading a row.
        QCOMPARE(written.size(), days.size());
        QCOMPARE(marks(Open_whole_log(log)), written);
        // A list made from a size alone holds entries without a value, so no key condition is set
        // and all codes are ticked: the filter should return every row.
        const Filter_choice choice{QList<std::optional<QString>>(log.shape.keys.size()), All_codes(log)};
        QCOMPARE(marks(Open_filter(*log.query, Build_filter_statement(log.shape, choice))), written);
    }

    // The limit is the largest signed 32-bit number. The number column is 0 for refused entries as
    // well as for "abc", and the refused column tells the two apart.
    void bookNumberRange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("number");
        QTest::newRow("the highest book number") << "2147483647" << false << 2147483647;
        QTest::newRow("one more") << "2147483648" << true << 0;
        QTest::newRow("ten nines") << "9999999999" << true << 0;
        QTest::newRow("no number") << "abc" << false << 0;
        QTest::newRow("blanks before the number") << "  42" << false << 42;
    }
    void bookNumberRange()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QFETCH(int, number);
        for (const Log_view* view : {&Main_log_view(), &Books_log_view()}) {
            Filter_choice choice;
            // The keys must line up with the shape's list, so a place is filled for each one. Only
            // the book key gets the typed text, which leaves it as the one key that can cause a
            // refusal.
            for (const Key_condition& key : view->shape.keys)
                choice.keys << (key.value == Key_value::Book_number ? std::optional<QString>(typed) : std::nullopt);
            choice.ticked_codes = view->shape.codes;
            const auto refusal = Key_refusal(view->shape, choice);
            QCOMPARE(bool(refusal), refused);
            if (refusal)
                QCOMPARE(refusal->title, QStringLiteral("Error : Invalid Book Number"));
        }
        // A missing result is turned into 0 here, to match the 0 that the data gives for refused
        // entries.
        QCOMPARE(Typed_book_number(typed).value_or(0), number);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it or the test will not link.
QTEST_MAIN(TestLogFilters)
#include "tst_log_filters.moc"
