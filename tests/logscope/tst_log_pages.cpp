// Paging a log: the page count, the label, the buttons, the rows of a page (far pages included), and the rules
// of the page-jump dialog.
#include "Log_fixture.h"

#include "Log_pages.h"
#include "Log_view.h"
#include "Page_jump.h"

#include "Schema_names.h"

#include <QTest>

// Lets Page_buttons be a column type in the test data. It has to stand outside any namespace and
// before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(logscope::Page_buttons)

using namespace logscope;
using namespace logscope::testing;

namespace {

// The book number of each row: the rows of a page, told apart.
QStringList Book_of_row(const dao::Recordset& row)
{
    // Passed to Read_page to turn each row into its cells. Add_loans numbers the books from 1, so
    // the single cell is also the row's position in the log.
    return {row[sheld::schema::main_log::BOOK_NUMBER].Value().toString()};
}

QStringList Books_on(const QList<QStringList>& page)
{
    QStringList books;
    for (const QStringList& row : page)
        books << row.first();
    return books;
}

}  // namespace

class TestLogPages : public QObject {
    Q_OBJECT
private slots:
    void pageCountLabelAndButtons_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("label");
        // The first flag is off on the first page, the second is off on the last page, and the
        // third is on whenever there is more than one page.
        QTest::addColumn<Page_buttons>("buttons");
        QTest::addColumn<int>("rows_on_last_page");
        QTest::newRow("one row") << 1 << "Page  1 of  1" << Page_buttons{} << 1;
        QTest::newRow("100 rows are one page") << 100 << "Page  1 of  1" << Page_buttons{} << 100;
        QTest::newRow("101 rows are two pages") << 101 << "Page  1 of  2" << Page_buttons{false, true, true} << 1;
        QTest::newRow("250 rows") << 250 << "Page  1 of  3" << Page_buttons{false, true, true} << 50;
    }
    void pageCountLabelAndButtons()
    {
        QFETCH(int, rows);
        QFETCH(QString, label);
        QFETCH(Page_buttons, buttons);
        QFETCH(int, rows_on_last_page);
        Log_fixture fixture;
        fixture.Add_loans(rows);
        Log_pages pages;
        pages.Take(Open_whole_log(Main_log_view()));
        QCOMPARE(pages.Label(), label);
        QCOMPARE(pages.Buttons(), buttons);
        QCOMPARE(pages.Read_page(Book_of_row).size(), std::min(rows, ROWS_PER_PAGE));

        // With 250 rows there are 3 pages: page 4 is refused, page 3 is accepted, and from there
        // Next has nowhere to go. The last page then holds rows 201 to 250.
        QVERIFY(!pages.Go_to(pages.Total_pages() + 1));
        QVERIFY(pages.Go_to(pages.Total_pages()));
        QVERIFY(!pages.Next());
        const QList<QStringList> last = pages.Read_page(Book_of_row);
        QCOMPARE(last.size(), rows_on_last_page);
        QCOMPARE(last.last().first(), QString::number(rows));
        QCOMPARE(pages.Buttons(), (Page_buttons{pages.Total_pages() > 1, false, pages.Total_pages() > 1}));
    }

    void emptyLogHasNoPage()
    {
        Log_fixture fixture;
        Log_pages pages;
        pages.Take(Open_whole_log(Main_log_view()));
        QVERIFY(!pages.Has_rows());
        // Pages count from 1 once there are rows, so 0 is kept for a log without any.
        QCOMPARE(pages.Current_page(), 0);
        QCOMPARE(pages.Total_pages(), 0);
        QCOMPARE(pages.Buttons(), Page_buttons{});
        QVERIFY(!pages.Back());
        QVERIFY(!pages.Next());
        QVERIFY(pages.Read_page(Book_of_row).isEmpty());
    }

    // Page 329 starts at row 32 801, past what a 16-bit offset of rows could reach.
    void farPagesShowTheirOwnRows()
    {
        Log_fixture fixture;
        fixture.Add_loans(33'050);
        Log_pages pages;
        pages.Take(Open_whole_log(Main_log_view()));
        QCOMPARE(pages.Total_pages(), 331);
        // Row 32 767, the signed 16-bit limit, lies on page 328, which starts at row 32 701. Pages
        // 329 and 330 start at 32 801 and 32 901, beyond it.
        for (int page : {328, 329, 330}) {
            QVERIFY(pages.Go_to(page));
            const QStringList books = Books_on(pages.Read_page(Book_of_row));
            QCOMPARE(books.size(), ROWS_PER_PAGE);
            QCOMPARE(books.first(), QString::number((page - 1) * ROWS_PER_PAGE + 1));
        }
        // The last page is tested apart from the loop because it holds only 50 rows, 33 001 to 33
        // 050.
        QVERIFY(pages.Go_to(331));
        QCOMPARE(Books_on(pages.Read_page(Book_of_row)).first(), QStringLiteral("33001"));
        QVERIFY(pages.Back());
        QCOMPARE(pages.Label(), QStringLiteral("Page  330 of  331"));
    }

    void typedDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digit");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("1 of 5 pages") << "" << "1" << 5 << "";
        QTest::newRow("12 of 5 pages")
            << "1" << "2" << 5 << "You cannot jump to page 12 because you only have  5 pages.";
        QTest::newRow("20 of 20 pages") << "2" << "0" << 20 << "";
        // A 0 may be typed first, even though page 0 itself is refused on OK: the digit check
        // looks only for numbers beyond the last page.
        QTest::newRow("a leading 0") << "" << "0" << 5 << "";
    }
    void typedDigits()
    {
        QFETCH(QString, text);
        QFETCH(QString, digit);
        QFETCH(int, total);
        QFETCH(QString, refusal);
        // The digit is judged together with the text already in the box: "1" followed by "2" is
        // page 12, which exceeds 5.
        const auto verdict = Typed_digit_refusal(text, digit[0], total);
        // When nothing is refused, a null string is compared with the empty text of the data, and
        // Qt treats the two as equal.
        QCOMPARE(verdict ? verdict->prompt : QString(), refusal);
        if (verdict)
            QCOMPARE(verdict->title, QStringLiteral("Error : Valid Page Range Exceeded"));
    }

    void jumpOk_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("a page") << "3" << 5 << "";
        QTest::newRow("the last page") << "5" << 5 << "";
        QTest::newRow("an empty box") << " " << 5 << "Enter page to jump to.";
        QTest::newRow("page 0") << "0" << 5 << "You cannot jump to page 0.";
        // The total can differ from the one in force when the digits were typed, so OK has to
        // check the range again.
        QTest::newRow("12 kept from a view of 20 pages, in a view of 5")
            << "12" << 5 << "You cannot jump to page 12 because you only have  5 pages.";
    }
    void jumpOk()
    {
        QFETCH(QString, text);
        QFETCH(int, total);
        QFETCH(QString, refusal);
        const auto verdict = Jump_refusal(text, total);
        QCOMPARE(verdict ? verdict->prompt : QString(), refusal);
    }
};

QTEST_MAIN(TestLogPages)
#include "tst_log_pages.moc"
