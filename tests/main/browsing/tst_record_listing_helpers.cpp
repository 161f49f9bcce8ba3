/*
 * Checks the helpers that turn a subscriber's loans and requests into text blocks, look up a
 * subscriber's name, indent text and set the browse buttons. Rows are added through the fixture's
 * static methods, and the helpers read them back through the shared database state. Expected texts
 * are compared to the last blank and line break. Several tests also check what a helper leaves
 * behind in the globals, such as the last SQL, the index in use or the current record.
 */
#include "Browsing_fixture.h"

#include "Display_formats.h"
#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/browsing/Record_listing_helpers.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>
#include <optional>

using namespace sheld;
using testing::Browsing_fixture;

class RecordListingHelpersTest : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture_.emplace(); }
    void cleanup() { fixture_.reset(); }

    void subscriberWithoutRowsGivesEmptyListings();
    void loansGiveTheExactBlock();
    void requestsGiveTheExactBlock();
    void bookNumbersAreWrittenInGroups_data();
    void bookNumbersAreWrittenInGroups();
    void subscriberNameIsFoundByIdInAnyCase();
    void indentedLines_data();
    void indentedLines();
    void browseButtonsFollowThePosition_data();
    void browseButtonsFollowThePosition();
    void browseButtonsKeepTheirStateOnAnEmptyTable();

private:
    // Rebuilt by init() for every test function and data row, so rows added by one never reach
    // another.
    std::optional<Browsing_fixture> fixture_;
};

// Both tables hold a row for someone else, so the empty results come from the filter and not from
// empty tables. Not even the headings are written.
void RecordListingHelpersTest::subscriberWithoutRowsGivesEmptyListings()
{
    Browsing_fixture::Add_loan("00002ABC", 7, {2001, 1, 1}, {2001, 1, 15});
    Browsing_fixture::Add_request("00002ABC", 8, {2001, 1, 1}, {2001, 2, 1});
    QCOMPARE(List_books_borrowed("00001ABC"), QString());
    QCOMPARE(List_books_requested("00001ABC"), QString());
}

void RecordListingHelpersTest::loansGiveTheExactBlock()
{
    // Has to follow init(), whose fixture loads the display formats.
    strDate_format = QStringLiteral("dd/mm/yyyy");
    Browsing_fixture::Add_loan("00001ABC", 12, {2001, 1, 2}, {2001, 1, 16});
    Browsing_fixture::Add_loan("00002ABC", 13, {2001, 1, 3}, {2001, 1, 17});
    Browsing_fixture::Add_loan("00001ABC", 5, {2001, 3, 4}, {2001, 3, 18});

    // Another subscriber's loan stays out; the ID is matched without regard to case.
    const QString block = List_books_borrowed("00001abc");
    // Book 12 stays ahead of 5, so the block is not sorted by number. The first date column is 27
    // characters wide: "02/01/2001" has 10 and gets 17 blanks.
    QCOMPARE(block, QStringLiteral("\r\nBOOKS BORROWED DETAILS\r\n\r\n"
                                   "Book Number \tDate borrowed              \tDate due\r\n\r\n"
                                   "0 000 000 012\t02/01/2001                 \t16/01/2001\r\n"
                                   "0 000 000 005\t04/03/2001                 \t18/03/2001\r\n"));
    // The ID travels as a query parameter and is not written into the statement. The text, the
    // query object and its result all stay in globals after the call.
    QCOMPARE(strLast_SQL, QStringLiteral("Parameters [Subscriber] Text; Select * From [books borrowed table] "
                                         "Where [subscriber id] = [Subscriber];"));
    QCOMPARE(qdQuery_obj.SQL(), strLast_SQL);
    QCOMPARE(rsQuery_result.RecordCount(), 2L);
}

void RecordListingHelpersTest::requestsGiveTheExactBlock()
{
    // The longest date text of this format fills the column exactly and gets no blanks after it.
    strDate_format = QStringLiteral("dddd dd mmmm yyyy");
    Browsing_fixture::Add_request("00001ABC", 40, {2000, 9, 27}, {2000, 10, 4});

    QCOMPARE(List_books_requested("00001ABC"),
             QStringLiteral("\r\nBOOKS REQUESTED DETAILS\r\n\r\n"
                            "Book Number \tDate requested             \tExpiry date\r\n\r\n"
                            "0 000 000 040\tWednesday 27 September 2000\tWednesday 04 October 2000\r\n"));
    // Both listings use the same form of statement; the table name shows that this one read the
    // requests.
    QVERIFY(strLast_SQL.contains(QStringLiteral("From [books requested table] ")));
}

void RecordListingHelpersTest::bookNumbersAreWrittenInGroups_data()
{
    QTest::addColumn<qint32>("bookNumber");
    QTest::addColumn<QString>("written");
    QTest::newRow("one") << 1 << "0 000 000 001";
    QTest::newRow("twelve") << 12 << "0 000 000 012";
    // The largest qint32 has ten digits and fills the 1-3-3-3 grouping; smaller numbers are padded
    // with zeros to that length.
    QTest::newRow("largest") << 2147483647 << "2 147 483 647";
}

void RecordListingHelpersTest::bookNumbersAreWrittenInGroups()
{
    QFETCH(qint32, bookNumber);
    QFETCH(QString, written);
    Browsing_fixture::Add_loan("00001ABC", bookNumber, {2001, 1, 2}, {2001, 1, 16});
    // The block opens with a line break, so element 0 is empty, 1 is the title, 2 is empty, 3 the
    // column headings, 4 is empty and 5 the first loan. The number is the part before its first
    // tab.
    const QStringList lines = List_books_borrowed("00001ABC").split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(5).section(QLatin1Char('\t'), 0, 0), written);
}

void RecordListingHelpersTest::subscriberNameIsFoundByIdInAnyCase()
{
    Browsing_fixture::Add_subscriber("00001ABC", "Mrs", "AK", "Banda");
    Browsing_fixture::Add_subscriber("00002ABC", "Mr", "J", "Phiri");
    // Puts the recordset on another index on purpose: the lookup has to switch to the ID index by
    // itself.
    rsSubscriber.SetIndex(schema::subscribers::NAME_INDEX);

    QCOMPARE(Get_subscriber_name("00002abc"), QStringLiteral("Mr J Phiri"));
    // The lookup does not restore the earlier index, and it leaves the recordset on the record
    // found. Code that browses by name has to allow for both.
    QCOMPARE(rsSubscriber.Index().toLower(), QStringLiteral("subscriberid index"));
    QCOMPARE(rsSubscriber[schema::subscribers::SURNAME].Value().toString(), QStringLiteral("Phiri"));
    QCOMPARE(Get_subscriber_name("00003ABC"), QStringLiteral("(Not Found)"));
}

// The first line gets one tab, later ones two, and each ends in CR LF. Empty text gives nothing at
// all.
void RecordListingHelpersTest::indentedLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("laidOut");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("one line") << "A" << "\tA\r\n";
    QTest::newRow("three lines") << "A\r\nB\r\nC" << "\tA\r\n\t\tB\r\n\t\tC\r\n";
    QTest::newRow("trailing break") << "A\r\nB\r\n" << "\tA\r\n\t\tB\r\n";
    // After a CR LF pair, further CR and LF characters are skipped, so blank lines vanish; the
    // next row shows that they need not form pairs.
    QTest::newRow("empty lines") << "A\r\n\r\n\r\nB" << "\tA\r\n\t\tB\r\n";
    QTest::newRow("stray breaks after a pair") << "A\r\n\n\rB" << "\tA\r\n\t\tB\r\n";
    // An empty first line is kept, unlike empty lines further on, so "A" counts as a later line
    // and gets two tabs.
    QTest::newRow("leading break") << "\r\nA" << "\t\r\n\t\tA\r\n";
    // A single LF or CR does not end a line; the split needs the pair.
    QTest::newRow("lone breaks stay in the line") << "A\nB\rC" << "\tA\nB\rC\r\n";
}

void RecordListingHelpersTest::indentedLines()
{
    QFETCH(QString, text);
    QFETCH(QString, laidOut);
    QCOMPARE(Indent_text_lines(text), laidOut);
}

// "shown" counts from 0, so with three subscribers 2 is the last.
void RecordListingHelpersTest::browseButtonsFollowThePosition_data()
{
    QTest::addColumn<int>("subscribers");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("previousEnabled");
    QTest::addColumn<bool>("nextEnabled");
    QTest::newRow("first") << 3 << 0 << false << true;
    QTest::newRow("middle") << 3 << 1 << true << true;
    QTest::newRow("last") << 3 << 2 << true << false;
    QTest::newRow("only") << 1 << 0 << false << false;
}

void RecordListingHelpersTest::browseButtonsFollowThePosition()
{
    QFETCH(int, subscribers);
    QFETCH(int, shown);
    QFETCH(bool, previousEnabled);
    QFETCH(bool, nextEnabled);
    for (int i = 1; i <= subscribers; ++i)
        Browsing_fixture::Add_subscriber(QStringLiteral("0000%1ABC").arg(i), "Mr", "J", "Phiri");
    // The IDs 00001ABC, 00002ABC and so on ascend in this index, which makes Move(shown) from the
    // first record land on the intended position.
    rsSubscriber.SetIndex(schema::subscribers::SUBSCRIBER_ID_INDEX);
    rsSubscriber.MoveFirst();
    rsSubscriber.Move(shown);
    const QByteArray bookmark = rsSubscriber.Bookmark();

    QWidget browser;
    auto* cmdPrevious = new QPushButton(&browser);
    cmdPrevious->setObjectName(QStringLiteral("cmdPrevious"));
    // Each button starts in the opposite of its expected state, so a helper that did nothing would
    // fail the test.
    cmdPrevious->setEnabled(!previousEnabled);
    auto* cmdNext = new QPushButton(&browser);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdNext->setEnabled(!nextEnabled);
    // Buttons laid out in a frame of the window are found as well.
    (new QVBoxLayout(&browser))->addWidget(cmdNext);

    Enable_browse_buttons(&browser, rsSubscriber);
    QCOMPARE(cmdPrevious->isEnabled(), previousEnabled);
    QCOMPARE(cmdNext->isEnabled(), nextEnabled);
    // Whatever the helper does to find the neighbours, it has to leave the recordset on the record
    // it started from.
    QCOMPARE(rsSubscriber.Bookmark(), bookmark);
}

// The buttons start in different states, Previous disabled and Next enabled by default. With no
// subscribers added, both must come out unchanged, which a helper that forced one state on the
// pair would not manage.
void RecordListingHelpersTest::browseButtonsKeepTheirStateOnAnEmptyTable()
{
    QWidget browser;
    auto* cmdPrevious = new QPushButton(&browser);
    cmdPrevious->setObjectName(QStringLiteral("cmdPrevious"));
    cmdPrevious->setEnabled(false);
    auto* cmdNext = new QPushButton(&browser);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    Enable_browse_buttons(&browser, rsSubscriber);
    QVERIFY(!cmdPrevious->isEnabled());
    QVERIFY(cmdNext->isEnabled());
}

QTEST_MAIN(RecordListingHelpersTest)
#include "tst_record_listing_helpers.moc"
