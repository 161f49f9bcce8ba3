/*
 * Drives the search window as a user would, by choosing a field, typing a text and pressing Enter,
 * and checks the stored statement, the message or the results window that follows. Search() makes
 * those moves, and its field numbers double as positions in the list of fields. A successful
 * search records its field in the window and passes its matches to the shared results window; one
 * that finds nothing shows a message box, which the fixture captures. Both windows are shared
 * between tests, so init() shows the search window and cleanup() unloads the two before the
 * fixture goes.
 */
#include "main/search/frmSearch.h"

#include "Circulation_fixture.h"
#include "Schema_names.h"
#include "Shared_databases.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/frmSheldmain.h"
#include "main/search/Whole_word_search.h"
#include "main/search/frmSearch_results.h"
#include "main/substring_search/frmEmbedded_search.h"

#include "platform/dao/dao.h"
#include "platform/ui/message_box.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace sheld;
using sheld::testing::Days_from_today;

class SearchWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listsTheSevenFields();
    void statementStaysStoredAsWritten_data();
    void statementStaysStoredAsWritten();
    void notFoundNamesTheField_data();
    void notFoundNamesTheField();
    void wholeValueMatchesWithoutRegardToCase_data();
    void wholeValueMatchesWithoutRegardToCase();
    void bookOnLoanAndRequestedIsOneRowWithItsLoanAndRequest();
    void laterSearchThatFindsNothingLeavesTheResultsUsable();
    void activationShowsTheFieldOfTheLastSuccessfulSearch();
    void embeddedStringIsHandedToTheSubstringSearch();
    void f2ShowsTheTaskMenuWithNewDisabled();

private:
    // Picks the field, types the text and presses Enter in the search box.
    void Search(int field, const QString& text);
    void Switch_away_and_back();

    // Filled by init() and emptied by cleanup(), so data functions cannot use it.
    std::optional<testing::Circulation_fixture> fixture_;
    // Points to the window that Search_window() hands out; the test does not own it and never
    // deletes it.
    frmSearch* window_ = nullptr;
};

void SearchWindowTest::init()
{
    fixture_.emplace();
    window_ = &Search_window();
    window_->Show_window();
    // Coming to the front sets the list to the field of the last successful search. Were that to
    // happen late, it could undo the field that Search() has just picked. If this check fails, Qt
    // Test skips the test itself.
    QVERIFY(QTest::qWaitForWindowActive(window_));
}

void SearchWindowTest::cleanup()
{
    // The windows go before the fixture, because they work on the databases it sets up.
    Search_results_window().Unload();
    window_->Unload();
    fixture_.reset();
}

void SearchWindowTest::Search(int field, const QString& text)
{
    // Works because the SEARCH_ constants and the list share one numbering, from 0 for the
    // subscriber's ID to 6 for the book's title; listsTheSevenFields() pins that order.
    window_->cboSearch_on->setCurrentIndex(field);
    window_->txtSearch_string->setText(text);
    QTest::keyClick(window_->txtSearch_string, Qt::Key_Return);
}

void SearchWindowTest::Switch_away_and_back()
{
    // The form lives only as long as this call, and the wait for it makes sure the search window
    // has really lost the activation before it gets it back. A check that fails in here returns
    // from this helper alone, and the calling test goes on.
    ui::Form desk(QStringLiteral("frmBorrow"));
    desk.show();
    desk.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&desk));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
}

void SearchWindowTest::listsTheSevenFields()
{
    QStringList entries;
    for (int position = 0; position < window_->cboSearch_on->count(); ++position)
        entries << window_->cboSearch_on->itemText(position);
    // The order matters as much as the words, since a position is the field's number. The blank
    // after "surname" belongs to the entry and turns up again in the message for that field.
    QCOMPARE(entries, QStringList({"Subscriber's ID", "Subscriber's surname ", "Subscriber's initials",
                                   "Subscriber's title", "Book number", "Book's author", "Book's title"}));
    QCOMPARE(window_->cboSearch_on->currentIndex(), 0);
    QVERIFY(window_->optWhole_word->isChecked());
    QVERIFY(window_->cmdSearch->isDefault());
    QCOMPARE(window_->CancelButton(), window_->cmdClose);
}

// The statement each field runs is kept in the main database as the scratch query's text, also when it was
// stored already.
void SearchWindowTest::statementStaysStoredAsWritten_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("statement");
    // Shared by the three book fields. The left join keeps books that are not lent and the right
    // join those that are not requested, so a book is found either way, with empty loan or request
    // columns. Both joined tables have a subscriber ID, which is why the two get names of their
    // own.
    const QString book = QStringLiteral(
        "Select [Books table].*, [Books borrowed table].[subscriber id] as [Out to], [Books borrowed table].[Date "
        "borrowed], [Books borrowed table].[Date due], [Books requested table].[subscriber id] as [Requested by], "
        "[Books requested table].[Date requested], [Books requested table].[Expiry Date] FROM [Books requested table] "
        "right join ([Books table] LEFT JOIN [Books borrowed table] ON [Books table].[Book number] = [Books borrowed "
        "table].[Book number])");
    // The texts are compared character by character, including "*FROM" without a blank. Tidying
    // one here makes the test fail unless the program's statement changes too.
    QTest::newRow("ID") << 0
                        << "Parameters [My Subscriber ID] Text; Select *FROM [Subscriber table] WHERE [Subscriber "
                           "table].[Subscriber ID] = [My Subscriber ID]";
    QTest::newRow("surname") << 1
                             << "Parameters [My Surname] Text; Select *FROM [Subscriber table] WHERE [Subscriber "
                                "table].[Surname] = [My Surname]";
    QTest::newRow("initials") << 2
                              << "Parameters [My Initials] Text; Select *FROM [Subscriber table] WHERE [Subscriber "
                                 "table].[Initials] = [My Initials]";
    QTest::newRow("title") << 3
                           << "Parameters [My Title] Text; Select * FROM [Subscriber table] WHERE [Subscriber "
                              "table].[subscriber title] = [My Title]";
    QTest::newRow("book number") << 4
                                 << "Parameters [My Book number] Long; " + book
                                        + " ON [books requested table].[book number] = [Books table].[book number] "
                                          "WHERE [Books table].[Book number] = [My Book Number]";
    // Author and title have two blanks before ON, the book number has one.
    QTest::newRow("author") << 5
                            << "Parameters [My Book Author] Text; " + book
                                   + "  ON [books requested table].[book number] = [Books table].[book number] WHERE "
                                     "[Books table].[Book author] = [My Book Author]";
    QTest::newRow("book title") << 6
                                << "Parameters [My Book title] Text; " + book
                                       + "  ON [books requested table].[book number] = [Books table].[book number] "
                                         "WHERE [Books table].[Book title] = [My Book Title]";
}

void SearchWindowTest::statementStaysStoredAsWritten()
{
    QFETCH(int, field);
    QFETCH(QString, statement);
    // The ID search first leaves a known statement in the query. The field's first search then has
    // to replace it, and the second meets its own text already stored. For field 0 all three are
    // the same.
    Search(SEARCH_SUBSCRIBER_ID, "x");
    Search(field, "x");
    Search(field, "x");
    QCOMPARE(strLast_SQL, statement);
    // The statement is read back from the query itself, since strLast_SQL alone would not show
    // that it was stored.
    QCOMPARE(dbMain.QueryDefs(schema::queries::QUERY_OBJ).SQL(), statement);
}

void SearchWindowTest::notFoundNamesTheField_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("ID") << 0 << "00001ABD" << "Subscriber's ID not found.";
    // The blank typed after "Banda" counts, so the registered Banda is not a match. The two blanks
    // are those in the message, one from the list entry and one before "not found".
    QTest::newRow("surname, two blanks") << 1 << "Banda " << "Subscriber's surname  not found.";
    QTest::newRow("initials") << 2 << "" << "Subscriber's initials not found.";
    QTest::newRow("title") << 3 << "Mrs" << "Subscriber's title not found.";
    // A text without leading digits is read as 0, and no book has that number here.
    QTest::newRow("no digits searches book 0") << 4 << "abc" << "Book number not found.";
    // Numbers that no book number can be are not found either, never an error.
    QTest::newRow("one past the last book number") << 4 << "2147483648" << "Book number not found.";
    QTest::newRow("500 nines") << 4 << QString(500, u'9') << "Book number not found.";
    QTest::newRow("minus 500 nines") << 4 << "-" + QString(500, u'9') << "Book number not found.";
    // In a Like comparison * and ? would be wildcards; a whole-word search takes them as plain
    // characters.
    QTest::newRow("author, pattern is no pattern") << 5 << "Ph*" << "Book's author not found.";
    QTest::newRow("book title") << 6 << "Tide?" << "Book's title not found.";
}

// The message comes after the query's transaction, and leaves the results window as it was.
void SearchWindowTest::notFoundNamesTheField()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    fixture_->Add_subscriber("00001ABC");
    fixture_->Add_book(12);
    Search(field, text);
    QCOMPARE(fixture_->Boxes().Shown().size(), 1);
    const ui::testing::ShownBox& box = fixture_->Boxes().Shown().first();
    QCOMPARE(box.prompt, message);
    QCOMPARE(box.title, "Search");
    QCOMPARE(box.icon, ui::vbExclamation);
    QCOMPARE(box.buttons, ui::vbOKOnly);
    // A box shown inside a transaction would hold it open until the user answers.
    QVERIFY(!box.inTransaction);
    QVERIFY(!Search_results_window().isVisible());
    // A search that fails does not record its field: after a vain title search, field 6, this is
    // still 0.
    QCOMPARE(window_->Last_search_field(), 0);
}

void SearchWindowTest::wholeValueMatchesWithoutRegardToCase_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    // The first line of data on the results page, or empty where the search should find nothing.
    QTest::addColumn<QString>("found");
    QTest::newRow("smith finds Smith") << 1 << "smith" << "Subscriber ID \t00001ABC";
    QTest::newRow("Smi finds nothing") << 1 << "Smi" << "";
    QTest::newRow("ID in small letters") << 0 << "00001abc" << "Subscriber ID \t00001ABC";
    // Digits at the start are enough: "12abc" is read as 12.
    QTest::newRow("12abc searches book 12") << 4 << "12abc" << "Book number\t 12";
    // Cutting off the fraction would give 11 and find nothing; rounding 11.5 gives 12.
    QTest::newRow("a fraction is rounded") << 4 << "11.5" << "Book number\t 12";
    QTest::newRow("title in capitals") << 6 << "TIDES" << "Book number\t 12";
}

void SearchWindowTest::wholeValueMatchesWithoutRegardToCase()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, found);
    fixture_->Add_subscriber("00001ABC", "Mr", "K", "Smith");
    fixture_->Add_book(12, "Tides");
    Search(field, text);
    frmSearch_results& results = Search_results_window();
    if (found.isEmpty()) {
        QCOMPARE(fixture_->Boxes().Shown().size(), 1);
        QVERIFY(!results.isVisible());
        return;
    }
    QVERIFY(fixture_->Boxes().Shown().isEmpty());
    QVERIFY(results.isVisible());
    QCOMPARE(results.Results_text().section("\r\n", 2, 2), found);
    QCOMPARE(window_->Last_search_field(), field);
}

void SearchWindowTest::bookOnLoanAndRequestedIsOneRowWithItsLoanAndRequest()
{
    fixture_->Add_subscriber("00001ABC");
    fixture_->Add_subscriber("00002ABC");
    fixture_->Add_book(12, "Tides", "Phiri");
    fixture_->Add_loan(12, "00001ABC", Days_from_today(-3), Days_from_today(11));
    fixture_->Add_request(12, "00002ABC", Days_from_today(-1), Days_from_today(6));
    Search(SEARCH_BOOK_AUTHOR, "phiri");

    // The loan and the request are joined to the same book row, so having both must not make two
    // matches of it.
    QCOMPARE(rsSearch_results.RecordCount(), 1);
    // Runs parallel to the column names below: a value and its column stand at the same position.
    const QVariantList loan_and_request = {"00001ABC", Days_from_today(-3), Days_from_today(11),
                                           "00002ABC", Days_from_today(-1), Days_from_today(6)};
    const QStringList columns = {"Out to",       "Date borrowed",  "Date due",
                                 "Requested by", "Date requested", "Expiry Date"};
    for (int column = 0; column < columns.size(); ++column)
        QCOMPARE(rsSearch_results[columns[column]].Value(), loan_and_request[column]);
    QCOMPARE(rsSearch_results[schema::books::BOOK_TITLE].Value(), "Tides");
    const QString page = Search_results_window().Results_text();
    QVERIFY(page.startsWith("Match  1 of  1\r\n"));
    // Both subscribers have the same default name, so it is the ID that tells borrower and
    // requester apart.
    QVERIFY(page.contains("\r\nLOAN DATA\r\nOut to\t\t00001ABC - Mr K Banda\r\n"));
    QVERIFY(page.contains("\r\nREQUISITION DATA\r\nRequested by\t00002ABC - Mr K Banda\r\n"));
}

void SearchWindowTest::laterSearchThatFindsNothingLeavesTheResultsUsable()
{
    fixture_->Add_book(1, "Tides", "Phiri");
    fixture_->Add_book(2, "Waves", "Phiri");
    Search(SEARCH_BOOK_AUTHOR, "Phiri");
    // Replaces the shared result with an empty one while the results window still shows the two
    // books of the first search.
    Search(SEARCH_BOOK_AUTHOR, "Banda");
    QCOMPARE(fixture_->Boxes().Shown().size(), 1);

    frmSearch_results& results = Search_results_window();
    results.cmdNext->click();
    QVERIFY(results.Results_text().startsWith("Match  2 of  2\r\n\r\nBook number\t 2\r\n"));
    // Still the one box of the failed search; turning the page has added none.
    QCOMPARE(fixture_->Boxes().Shown().size(), 1);
}

void SearchWindowTest::activationShowsTheFieldOfTheLastSuccessfulSearch()
{
    fixture_->Add_book(12, "Tides", "Phiri");
    Search(SEARCH_BOOK_TITLE, "Tides");
    // Picks a field without searching, which must not count: on return the list goes back to the
    // title.
    window_->cboSearch_on->setCurrentIndex(SEARCH_BOOK_AUTHOR);
    Switch_away_and_back();
    QCOMPARE(window_->cboSearch_on->currentIndex(), int(SEARCH_BOOK_TITLE));

    Search(SEARCH_BOOK_AUTHOR, "Phiri");
    // This search fails, so on return the list shows the author, the last field that found
    // something, while the text box keeps "Waves".
    Search(SEARCH_BOOK_TITLE, "Waves");
    Switch_away_and_back();
    QCOMPARE(window_->cboSearch_on->currentIndex(), int(SEARCH_BOOK_AUTHOR));
    QCOMPARE(window_->txtSearch_string->text(), "Waves");
    QCOMPARE(QApplication::focusWidget(), window_->txtSearch_string);
}

// The substring search takes the text and the field from here; its matches reach the same results window.
void SearchWindowTest::embeddedStringIsHandedToTheSubstringSearch()
{
    fixture_->Add_subscriber("00001ABC", "Mr", "JK", "Banda");
    fixture_->Add_subscriber("00002ABC", "Ms", "T", "Mwale");
    // Has to be set before Search(), whose Enter starts the kind of search chosen at that moment.
    window_->optEmbedded_string->setChecked(true);
    // "k" lies within "JK" whatever its case and not in "T", so exactly one of the two is found;
    // as a whole value it would match neither.
    Search(SEARCH_INITIALS, "k");
    QCOMPARE(window_->Last_search_field(), int(SEARCH_INITIALS));
    // Waits and tries again, because the results window need not be up yet when the key press
    // returns.
    QTRY_VERIFY(Search_results_window().isVisible());
    QVERIFY(Search_results_window().Results_text().startsWith("Match  1 of  1\r\n\r\nSubscriber ID \t00001ABC\r\n"));
}

void SearchWindowTest::f2ShowsTheTaskMenuWithNewDisabled()
{
    frmSheldmain main_window;
    window_->Set_task_switch_menu({main_window.mnuTaskSwap, main_window.mnuSwap_New});
    // Enabled first, so that finding it disabled afterwards can only be the work of F2.
    main_window.mnuSwap_New->setEnabled(true);
    QTest::keyClick(window_->txtSearch_string, Qt::Key_F2);
    // Can be checked at once only if the menu opens without blocking; a menu that ran its own loop
    // would hold up the key press until it closed.
    QVERIFY(main_window.mnuTaskSwap->isVisible());
    QVERIFY(!main_window.mnuSwap_New->isEnabled());
    // Closes the menu before the main window it belongs to goes out of scope.
    main_window.mnuTaskSwap->hide();
}

QTEST_MAIN(SearchWindowTest)
#include "tst_search_window.moc"
