// How each view writes a log row into its grid cells: type and area labels, dates, amounts, fees, periods, the
// edit markers from the masks, and the empty cells of fields that hold nothing.
#include "Log_fixture.h"

#include "Log_cells.h"
#include "Log_view.h"

#include "Area_codes.h"
#include "Log_types.h"
#include "Schema_names.h"
#include "Shared_databases.h"

#include "platform/vb/currency.h"

#include <QTest>

using namespace logscope;
using namespace logscope::testing;
using namespace sheld;

namespace {

// Wraps the amount as a vb::Currency, so that the field is given to the fixture as a currency
// value and not as a bare double.
QVariant Money(double amount)
{
    return QVariant::fromValue(vb::Currency::FromDouble(amount));
}

// The cells of the one row of a log that holds `fields`, as the view writes them.
QStringList Cells_of(const Log_view& view, const QVariantMap& fields)
{
    // A new fixture for each call, declared before the recordset: locals are destroyed in reverse
    // order, so the recordset goes first and the fixture outlives it.
    Log_fixture fixture;
    fixture.Add(view.shape.table, fields);
    dao::Recordset rows = Open_whole_log(view);
    // No move comes before this call: the view writes whichever record is current when the log has
    // just been opened, here the one row added above.
    return view.cells(rows);
}

// The cells at these data columns (1 on) and every other cell empty.
QStringList Row(int columns, const QMap<int, QString>& filled)
{
    QStringList cells;
    // A column missing from the map yields an empty QString. A key outside 1 to `columns` is
    // dropped without notice, so a mistyped column number shows up only as a failed comparison.
    for (int column = 1; column <= columns; ++column)
        cells << filled.value(column);
    return cells;
}

// Stands before the text of a cell whose field the edit changed, as in M + "Emma".
const QString M = EDIT_MARKER;

}  // namespace

// Qt Test runs each slot once for every row of the _data slot that shares its name. The whole list
// of cells is compared, so a missing, extra or swapped column fails as well as a wrong text.
// Literal lists and indexes such as edited_cells[3] count from 0, while the keys given to Row
// count from 1: cell 3 is column 4.
class TestLogRows : public QObject {
    Q_OBJECT
private slots:
    void mainLogRow_data()
    {
        namespace log = schema::main_log;
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QStringList>("cells");
        // At takes the day, hour and minute of March 2026, so At(2, 14, 5) reads 02/03/2026 14:05.
        // The padding is part of the expected text: two spaces after the book number, and one
        // before and two after a positive amount.
        QTest::newRow("a loan: fee, due date, book number in groups of three")
            << QVariantMap{{log::DATE, At(2, 14, 5)}, {log::SUBSCRIBER_ID, "00001ABC"}, {log::TYPE, LOG_BORROW},
                           {log::BOOK_NUMBER, 1234567}, {log::AMOUNT, Money(2.5)}, {log::EXTRA_DATE, At(16, 0, 0)}}
            << QStringList{"02/03/2026 14:05", "Borrow", "00001ABC", "1 234 567  ", "16/03/2026", " 2.5  "};
        // The zero amount is stored but must give an empty cell, not a 0. The extra date is not
        // set at all.
        QTest::newRow("a deleted loan: no extra date, no amount")
            << QVariantMap{{log::DATE, At(2)}, {log::SUBSCRIBER_ID, "00001ABC"}, {log::TYPE, LOG_DELETE_LOAN},
                           {log::BOOK_NUMBER, 12}, {log::AMOUNT, Money(0)}}
            << QStringList{"02/03/2026 10:30", "Del Loan", "00001ABC", "12  ", "", ""};
        // For this type the amount holds the days moved: -3 gives "-3  ", its sign standing where
        // a positive number has a space. The extra date is 30/12/1899, the zero of OLE dates, and
        // must read as an empty cell.
        QTest::newRow("a due date moved 3 days earlier")
            << QVariantMap{{log::DATE, At(2)}, {log::TYPE, LOG_CHANGE_DUE_DATE}, {log::BOOK_NUMBER, 7},
                           {log::AMOUNT, Money(-3)}, {log::EXTRA_DATE, QDateTime(QDate(1899, 12, 30), QTime(0, 0))}}
            << QStringList{"02/03/2026 10:30", "Ext Loan", "", "7  ", "", "-3  "};
        // Codes 0 and 99 have no label and must give an empty cell. With only the type set, the
        // other five cells show what unset fields give, the date included.
        for (const auto& [code, label] : QList<QPair<int, QString>>{{LOG_RETURN, "Return"},
                                                                   {LOG_REQUEST, "Request"},
                                                                   {LOG_FULFIL_REQUEST, "Req process"},
                                                                   {LOG_CHANGE_REQUEST_EXPIRY, "Ext Request"},
                                                                   {LOG_DELETE_REQUEST, "Del Request"},
                                                                   {0, ""},
                                                                   {99, ""}})
            QTest::addRow("type %d", code) << QVariantMap{{log::TYPE, code}}
                                           << QStringList{"", label, "", "", "", ""};
    }
    void mainLogRow()
    {
        QFETCH(QVariantMap, fields);
        QFETCH(QStringList, cells);
        QCOMPARE(Cells_of(Main_log_view(), fields), cells);
    }

    void booksLogRow_data()
    {
        namespace log = schema::books_log;
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QStringList>("cells");
        // Holds the fields that the new and the edited book share. The type is left out, since
        // each case adds its own to a copy.
        const QVariantMap book = {{log::DATE, At(3, 9, 0)},
                                  {log::BOOK_NUMBER, 12},
                                  {log::DATE_REGISTERED, At(1, 0, 0)},
                                  {log::BOOK_TITLE, "Emma"},
                                  {log::BOOK_AUTHOR, "Austen"},
                                  {log::BORROWING_FEE, 150},
                                  {log::LOAN_PERIOD, "0114"},
                                  {log::LOANABLE, true},
                                  {log::CLASS, "Novel"},
                                  {log::DEWEY, "823"},
                                  {log::ISBN, "0-14"},
                                  {log::PUBLISHER, "Penguin"},
                                  {log::SUPPLIER, "Dawson"},
                                  {log::REMARK, "(none)"}};
        // The fee is stored in hundredths, so 150 reads "$ 1.50". The period is two digits of
        // months and two of days, so "0114" reads 01M14D. The registration date is written without
        // its time, and the last cell is empty because no reason is set.
        const QStringList book_cells = {"03/03/2026 09:00", "New", "12", "Emma", "Austen", "01/03/2026", "$ 1.50",
                                        "01M14D", "Yes", "Novel", "823", "0-14", "Penguin", "Dawson", "(none)", ""};
        QVariantMap added = book;
        added[log::TYPE] = LOG_NEW_BOOK;
        QTest::newRow("a new book") << added << book_cells;

        QVariantMap edited = book;
        edited[log::TYPE] = LOG_EDIT_BOOK;
        // The mask has twelve characters, as many as the cells from the title (3) to the remark
        // (14). Its first 1 marks cell 3 and its last marks cell 14.
        edited[log::EDITED] = "100000000001";
        QStringList edited_cells = book_cells;
        edited_cells[1] = "Edit";
        edited_cells[3] = M + "Emma";
        edited_cells[14] = M + "(none)";
        QTest::newRow("an edit of the title and the remark") << edited << edited_cells;

        // Every character of the mask is set, yet the expected cells are those of the plain new
        // book: the type decides whether the mask counts.
        QVariantMap not_an_edit = added;
        not_an_edit[log::EDITED] = "111111111111";
        QTest::newRow("a mask on a row that is no edit marks nothing") << not_an_edit << book_cells;

        // Loanable is stored as false, but column 9 must stay empty and not read "No". The book
        // number is grouped as in the main log, but without the two spaces after it.
        QTest::newRow("a deregistration: date, type, number, remark and reason alone")
            << QVariantMap{{log::DATE, At(4, 9, 0)}, {log::TYPE, LOG_DEREGISTER_BOOK}, {log::BOOK_NUMBER, 1234},
                           {log::REASON, "Lost"}, {log::REMARK, "Never returned"}, {log::LOANABLE, false}}
            << Row(16, {{1, "04/03/2026 09:00"}, {2, "Deregister"}, {3, "1 234"}, {15, "Never returned"},
                        {16, "Lost"}});
        // Five hundredths must keep both decimals and the leading zero. Loanable is not set here,
        // so column 9 is empty; the next case stores false and expects "No".
        QTest::newRow("the smallest fee")
            << QVariantMap{{log::TYPE, LOG_NEW_BOOK}, {log::BORROWING_FEE, 5}} << Row(16, {{2, "New"}, {7, "$ 0.05"}});
        // 32767 is the largest signed 16-bit integer; in hundredths it makes 327.67.
        QTest::newRow("the highest fee")
            << QVariantMap{{log::TYPE, LOG_NEW_BOOK}, {log::BORROWING_FEE, 32767}, {log::LOANABLE, false}}
            << Row(16, {{2, "New"}, {7, "$ 327.67"}, {9, "No"}});
    }
    void booksLogRow()
    {
        QFETCH(QVariantMap, fields);
        QFETCH(QStringList, cells);
        QCOMPARE(Cells_of(Books_log_view(), fields), cells);
    }

    void subscriberLogRow_data()
    {
        namespace log = schema::subscriber_log;
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QStringList>("cells");
        const QVariantMap subscriber = {{log::DATE, At(5, 8, 15)},
                                        {log::SUBSCRIBER_ID, "00001ABC"},
                                        {log::NATIONAL_ID, "N1"},
                                        {log::SURNAME, "Brown"},
                                        {log::INITIALS, "JR"},
                                        {log::SUBSCRIBER_TITLE, "Mr"},
                                        {log::REGISTERED_ON, At(1, 0, 0)},
                                        {log::EXPIRY_DATE, QDateTime(QDate(2027, 3, 1), QTime(0, 0))},
                                        {log::REMARK, "(none)"},
                                        {log::BORROWING_FEE, 0},
                                        {log::BORROWING_LIMIT, 4},
                                        {log::LOAN_PERIOD, "0115"},
                                        {log::HOME_ADDRESS, "1 High St"},
                                        {log::HOME_PHONE_NUMBER, "555"},
                                        {log::CONTACT_ADDRESS, "(none)"},
                                        {log::CONTACT_PHONE_NUMBER, "556"}};
        // A fee of zero is written as "$ 0.00", unlike the main log's zero amount, which leaves
        // its cell empty.
        const QStringList cells = {"05/03/2026 08:15", "New", "00001ABC", "N1", "Brown", "JR", "Mr", "01/03/2026",
                                   "01/03/2027", "(none)", "$ 0.00", "4", "01M15D", "1 High St", "555", "(none)",
                                   "556", ""};
        QVariantMap added = subscriber;
        added[log::TYPE] = LOG_NEW_SUBSCRIBER;
        QTest::newRow("a new subscription") << added << cells;

        QVariantMap edited = subscriber;
        edited[log::TYPE] = LOG_EDIT_SUBSCRIBER;
        // Fourteen characters here, as many as the cells from the national ID (3) to the contact
        // phone (16). The first and the last are set, so those two cells take the marker.
        edited[log::EDITED] = "10000000000001";
        QStringList edited_cells = cells;
        edited_cells[1] = "Edit";
        edited_cells[3] = M + "N1";
        edited_cells[16] = M + "556";
        QTest::newRow("an edit of the national ID and the contact phone") << edited << edited_cells;

        QTest::newRow("a termination: date, type, ID, remark and reason alone")
            << QVariantMap{{log::DATE, At(6, 8, 0)}, {log::TYPE, LOG_TERMINATE_SUBSCRIPTION},
                           {log::SUBSCRIBER_ID, "00001ABC"}, {log::REMARK, "Moved"}, {log::REASON, "Left town"}}
            << Row(18, {{1, "06/03/2026 08:00"}, {2, "Deregister"}, {3, "00001ABC"}, {10, "Moved"},
                        {18, "Left town"}});
        // An unknown type gives no label and no error: all 18 cells are empty.
        QTest::newRow("a type outside 60 to 62") << QVariantMap{{log::TYPE, 0}} << Row(18, {});
    }
    void subscriberLogRow()
    {
        QFETCH(QVariantMap, fields);
        QFETCH(QStringList, cells);
        QCOMPARE(Cells_of(Subscriber_log_view(), fields), cells);
    }

    void usersLogRow_data()
    {
        namespace log = schema::users_log;
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QStringList>("cells");
        // The first cell reads 1 though the test sets no field for it. Each time is split over two
        // cells, date and then time with seconds.
        QTest::newRow("a closed session of the restore")
            << QVariantMap{{log::TIME_IN, At(7, 9, 5)}, {log::USER_NAME, "Ada"}, {log::AREA, AREA_RESTORE},
                           {log::TIME_OUT, At(7, 17, 45)}}
            << QStringList{" 1  ", "07/03/2026", "09:05:00", "Restore", "Ada", "07/03/2026", "17:45:00"};
        // Without a time out, both of its cells stay empty. A missing user name is the one unset
        // field here that gets a text of its own.
        QTest::newRow("an open session of an unknown user")
            << QVariantMap{{log::TIME_IN, At(7, 21, 0)}, {log::AREA, AREA_OPTIMISE}}
            << QStringList{" 1  ", "07/03/2026", "21:00:00", "Optimise", "(Unknown)", "", ""};
        // Only the label is lost: the time in and the user name are still written.
        QTest::newRow("an area outside 1 to 8")
            << QVariantMap{{log::TIME_IN, At(7)}, {log::USER_NAME, "Bob"}, {log::AREA, 9}}
            << QStringList{" 1  ", "07/03/2026", "10:30:00", "", "Bob", "", ""};
    }
    void usersLogRow()
    {
        QFETCH(QVariantMap, fields);
        QFETCH(QStringList, cells);
        QCOMPARE(Cells_of(Users_log_view(), fields), cells);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc file has to be included here, after
// the class.
QTEST_MAIN(TestLogRows)
#include "tst_log_rows.moc"
