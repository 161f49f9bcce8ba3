/*
 * Tests the window that lists a subscriber's loans or requests, five to a page, and the two
 * changes made from it: a row's number dropped on the bin ends the row, and a click on its date
 * moves the date through the adjustment dialog. Both windows are modal, so Open passes a test's
 * steps to a Modal_driver, which runs them from a timer while the list is up. Answer_dialog_with
 * has to be called before Open, as its driver must be waiting when those steps open the dialog.
 * What counts afterwards is the boxes shown, the rows left and the Main log.
 */
#include "main/loans_list/Book_drag_and_drop.h"
#include "main/loans_list/Open_loans_or_requests_list.h"
#include "main/loans_list/frmAdjust_due_or_expiry_date.h"
#include "main/loans_list/frmBooks_borrowed_or_requested.h"

#include "Circulation_fixture.h"
#include "Modal_driver.h"

#include "Display_formats.h"
#include "Log_types.h"
#include "Login_context.h"
#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"

#include "platform/ui/message_box.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/format.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace sheld;
using testing::Days_from_today;

namespace {

const QString SUBSCRIBER = QStringLiteral("00001ABC");
const QString OTHER_SUBSCRIBER = QStringLiteral("00002ABC");
// Object names of the two windows, by which Modal_driver recognises them.
const QString LIST = QStringLiteral("frmBooks_borrowed_or_requested");
const QString DIALOG = QStringLiteral("frmAdjust_due_or_expiry_date");
// Test rows are numbered upward from here, so row 2 of the first page is book 102.
constexpr int FIRST_BOOK = 101;

// Rows of a page as shown: book number label, middle date, right date.
QStringList Row_texts(const frmBooks_borrowed_or_requested& list, int row)
{
    // The rows of a page are counted from 1, and so are these arrays of widgets: index 1 is the
    // top row.
    return {list.lblBook[row]->text(), list.txtDate_borrowed_or_requested[row]->text(),
            list.txtDue_date[row]->text()};
}

// Drops a row's book number on the bin as a drag from the row's label would.
void Drop_on_bin(frmBooks_borrowed_or_requested& list, int row)
{
    // The caller owns the data here, and it has to outlive both events, which hold no more than a
    // pointer to it.
    std::unique_ptr<QMimeData> data(Book_number_label::Drag_data(row));
    const QPoint centre = list.cmdDelete->rect().center();
    QDragEnterEvent enter(centre, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.cmdDelete, &enter);
    // Qt sends no drop to a widget that did not accept the drag's entry, so neither does this
    // helper. Tests with the bin shut rely on it: for them the call ends here.
    if (!enter.isAccepted())
        return;
    QDropEvent drop(QPointF(centre), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.cmdDelete, &drop);
}

// The cast is unchecked. It holds because the driver calls the action only for a window with the
// list's object name.
frmBooks_borrowed_or_requested& As_list(QWidget& window)
{
    return static_cast<frmBooks_borrowed_or_requested&>(window);
}

}  // namespace

class BooksBorrowedOrRequestedTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pagesOfFiveRows_data();
    void pagesOfFiveRows();
    void headingsAndCaptionFollowTheMode_data();
    void headingsAndCaptionFollowTheMode();
    void noRowsShowsNothing();
    void dropOnTheBinEndsTheRow_data();
    void dropOnTheBinEndsTheRow();
    void lastRowGoneClosesTheList();
    void anotherSubscribersRequestIsLeftAlone();
    void dateMoveIsLoggedInDays_data();
    void dateMoveIsLoggedInDays();
    void rowEndedElsewhereIsReported_data();
    void rowEndedElsewhereIsReported();
    void emptyRowDroppedIsAFailedDeletion();
    void withoutTheRightOnlyPaging();
    void withoutTheRightTheBinStaysShutAfterACancelledActivation();
    void cancelledAdjustmentReturnsToPageOne();
    void failedLogRowUndoesTheChange_data();
    void failedLogRowUndoesTheChange();

private:
    // Loans (or requests) of books 101, 102, ... for the subscriber: borrowed 10 days ago, due in 5 days.
    void Add_rows(Loans_or_requests kind, int count, const QString& subscriber = SUBSCRIBER);
    // Opens the subscriber's list as the subscriber record form does, and runs the action on it once shown;
    // the list is closed afterwards if the action left it open. False when no list was shown.
    bool Open(Loans_or_requests kind, const std::function<void(frmBooks_borrowed_or_requested&)>& action);
    // Answers the adjustment dialog with a period added (days > 0) or subtracted, or Cancel.
    void Answer_dialog_with(std::optional<int> days);

    std::optional<testing::Circulation_fixture> fixture_;
    // Kept as a member and not a local of Answer_dialog_with, so that it still runs while the list
    // is open and its count can be read after the list has closed.
    std::optional<testing::Modal_driver> dialog_driver_;
};

void BooksBorrowedOrRequestedTest::init()
{
    fixture_.emplace();
    // The dialog is shared by the whole run; unloading it drops an option that an earlier test
    // left chosen.
    frmAdjust_due_or_expiry_date::Instance().Unload();
}

void BooksBorrowedOrRequestedTest::cleanup()
{
    // The driver's timer stops before the fixture goes, so no action can run without its data.
    dialog_driver_.reset();
    fixture_.reset();
}

void BooksBorrowedOrRequestedTest::Add_rows(Loans_or_requests kind, int count, const QString& subscriber)
{
    // No book or subscriber is registered along with the rows.
    for (int book = FIRST_BOOK; book < FIRST_BOOK + count; ++book) {
        if (kind == Loans_or_requests::Loans)
            fixture_->Add_loan(book, subscriber, Days_from_today(-10), Days_from_today(5));
        else
            fixture_->Add_request(book, subscriber, Days_from_today(-10), Days_from_today(5));
    }
}

bool BooksBorrowedOrRequestedTest::Open(Loans_or_requests kind,
                                        const std::function<void(frmBooks_borrowed_or_requested&)>& action)
{
    // The driver must exist before the list is shown, because the call that shows it returns only
    // when the list is closed. A failing check inside the action returns from the action alone, so
    // the list is still closed below and the test does not hang.
    testing::Modal_driver driver(LIST, [&](QWidget& window) {
        action(As_list(window));
        if (window.isVisible())
            As_list(window).cmdClose->click();
    });
    // The loans list is also given the subscriber's name for its caption; the requests list is
    // not.
    const bool shown = kind == Loans_or_requests::Loans ? Show_books_borrowed(nullptr, SUBSCRIBER, "K Banda")
                                                        : Show_books_requested(nullptr, SUBSCRIBER);
    // QVERIFY would return without a value, which a function returning bool cannot do, so the
    // function behind it is called directly. A mismatch marks the test as failed and the code goes
    // on.
    QTest::qVerify(driver.shown == (shown ? 1 : 0), "driver.shown", "the list shown once when it has rows",
                   __FILE__, __LINE__);
    return shown;
}

void BooksBorrowedOrRequestedTest::Answer_dialog_with(std::optional<int> days)
{
    // The days are captured by value, as the action runs long after this function has returned.
    dialog_driver_.emplace(DIALOG, [days](QWidget& window) {
        auto& dialog = static_cast<frmAdjust_due_or_expiry_date&>(window);
        if (!days) {
            dialog.cmdCancel->click();
            return;
        }
        // Zero counts as added: 3 picks the third entry beside Add, -2 the second beside Subtract,
        // and 0 leaves the date as it is.
        const int row = *days >= 0 ? 0 : 1;
        (row == 0 ? dialog.optAdd : dialog.optSubtract)->click();
        dialog.cboDays[row]->setCurrentIndex(std::abs(*days));
        dialog.cmdOK->click();
    });
}

// Five rows fill one page exactly and must not bring up an empty second one; the sixth opens page
// 2, and ten fill both.
void BooksBorrowedOrRequestedTest::pagesOfFiveRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("first_page");
    QTest::addColumn<bool>("next_enabled");
    QTest::addColumn<int>("rows_on_last_page");
    QTest::newRow("5 rows") << 5 << "Page  1 of  1" << false << 5;
    QTest::newRow("6 rows") << 6 << "Page  1 of  2" << true << 1;
    QTest::newRow("10 rows") << 10 << "Page  1 of  2" << true << 5;
}

void BooksBorrowedOrRequestedTest::pagesOfFiveRows()
{
    QFETCH(int, rows);
    QFETCH(QString, first_page);
    QFETCH(bool, next_enabled);
    QFETCH(int, rows_on_last_page);
    Add_rows(Loans_or_requests::Loans, rows);
    const QString borrowed = vb::Format(Days_from_today(-10), strDate_format);
    const QString due = vb::Format(Days_from_today(5), strDate_format);

    QVERIFY(Open(Loans_or_requests::Loans, [&](frmBooks_borrowed_or_requested& list) {
        QCOMPARE(list.pnlPage->text(), first_page);
        QVERIFY(!list.cmdBack->isEnabled());
        QCOMPARE(list.cmdNext->isEnabled(), next_enabled);
        // The number is shown with a blank in front, as in " 101".
        QCOMPARE(Row_texts(list, 1), (QStringList{" 101", borrowed, due}));
        if (next_enabled) {
            list.cmdNext->click();
            QCOMPARE(list.pnlPage->text(), QString("Page  2 of  2"));
            QVERIFY(list.cmdBack->isEnabled());
            QVERIFY(!list.cmdNext->isEnabled());
            // The sixth row is the first of page 2, so 101 + 5 = 106.
            QCOMPARE(list.lblBook[1]->text(), QString(" 106"));
        }
        // Rows below the last one must be blank and not keep the texts of page 1. With 6 rows this
        // checks rows 2 to 5 of page 2; with 5 or 10 the page is full and the loop does not run.
        for (int row = rows_on_last_page + 1; row <= LIST_ROWS_PER_PAGE; ++row)
            QCOMPARE(Row_texts(list, row), (QStringList{"", "", ""}));
        // Next on the last page beeps and stays.
        const QString last_page = list.pnlPage->text();
        // The button is disabled on the last page, so it is enabled by hand to reach the handler's
        // own check.
        list.cmdNext->setEnabled(true);
        list.cmdNext->click();
        QCOMPARE(list.pnlPage->text(), last_page);
    }));
}

void BooksBorrowedOrRequestedTest::headingsAndCaptionFollowTheMode_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QString>("caption");
    QTest::newRow("loans") << static_cast<int>(Loans_or_requests::Loans)
                           << QStringList{"Book number", "Date borrowed", "Due on"}
                           << "Books Borrowed : ID 00001ABC - K Banda";
    QTest::newRow("requests") << static_cast<int>(Loans_or_requests::Requests)
                              << QStringList{"Book number", "Date requested", "Expires"}
                              << "Books Requested : ID 00001ABC";
}

void BooksBorrowedOrRequestedTest::headingsAndCaptionFollowTheMode()
{
    QFETCH(int, kind);
    QFETCH(QStringList, headings);
    QFETCH(QString, caption);
    const auto list_kind = static_cast<Loans_or_requests>(kind);
    Add_rows(list_kind, 1);

    QVERIFY(Open(list_kind, [&](frmBooks_borrowed_or_requested& list) {
        // Label3 stands between the other two: it heads the middle date, and Label2 the right one.
        QCOMPARE((QStringList{list.Label1->text(), list.Label3->text(), list.Label2->text()}), headings);
        QCOMPARE(list.windowTitle(), caption);
    }));
}

// The table holds a loan, but another subscriber's. The list then does not open at all, and no
// message says so.
void BooksBorrowedOrRequestedTest::noRowsShowsNothing()
{
    Add_rows(Loans_or_requests::Loans, 1, OTHER_SUBSCRIBER);
    QVERIFY(!Open(Loans_or_requests::Loans, [](frmBooks_borrowed_or_requested&) {}));
    QVERIFY(fixture_->Boxes().Shown().isEmpty());
}

void BooksBorrowedOrRequestedTest::dropOnTheBinEndsTheRow_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    // The type expected in the Main log, or 0 where the answer is No and nothing may be logged.
    QTest::addColumn<int>("log_type");
    const auto loans = static_cast<int>(Loans_or_requests::Loans);
    const auto requests = static_cast<int>(Loans_or_requests::Requests);
    QTest::newRow("loan, Yes") << loans << ui::vbYes << "Record book number  102 as returned."
                               << int(LOG_DELETE_LOAN);
    QTest::newRow("loan, No") << loans << ui::vbNo << "Record book number  102 as returned." << 0;
    QTest::newRow("request, Yes") << requests << ui::vbYes << "Cancel request for book number  102"
                                  << int(LOG_DELETE_REQUEST);
    QTest::newRow("request, No") << requests << ui::vbNo << "Cancel request for book number  102" << 0;
}

void BooksBorrowedOrRequestedTest::dropOnTheBinEndsTheRow()
{
    QFETCH(int, kind);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(int, log_type);
    const auto list_kind = static_cast<Loans_or_requests>(kind);
    Add_rows(list_kind, 3);
    // Reads the table anew at each call, so the same lambda gives the rows before and after.
    const auto rows = [&] {
        return list_kind == Loans_or_requests::Loans ? fixture_->Loans() : fixture_->Requests();
    };
    const auto before = rows();
    // The answer is set before the list opens, because the question comes up in the middle of the
    // drop.
    fixture_->Boxes().Answer(answer);

    QVERIFY(Open(list_kind, [&](frmBooks_borrowed_or_requested& list) {
        Drop_on_bin(list, 2);
        // After Yes, book 103 moves up into row 2 and row 3 goes blank; after No both rows stay as
        // they were.
        QCOMPARE(list.lblBook[2]->text(), QString(log_type != 0 ? " 103" : " 102"));
        QCOMPARE(list.lblBook[3]->text(), QString(log_type != 0 ? "" : " 103"));
    }));

    const ui::testing::ShownBox& box = fixture_->Boxes().Shown().at(0);
    QCOMPARE(box.prompt, question);
    QCOMPARE(box.title, QString("Confirm Deletion"));
    QCOMPARE(box.icon, ui::vbQuestion);
    QCOMPARE(box.buttons, ui::vbYesNo);
    // The question is asked before the transaction begins, so that nothing is held open while the
    // user thinks.
    QVERIFY(!box.inTransaction);
    const QList<testing::Main_log_row> log = fixture_->Main_log_rows();
    if (log_type == 0) {
        QVERIFY(log.isEmpty());
        QCOMPARE(rows(), before);
        return;
    }
    QCOMPARE(log.size(), 1);
    QCOMPARE(log[0].type, log_type);
    QCOMPARE(log[0].subscriber_id, SUBSCRIBER);
    QCOMPARE(log[0].book_number, 102);
    // Ending a row from the list logs no fine and no date, unlike a change of date, which fills
    // both columns.
    QCOMPARE(log[0].amount, vb::Currency{});
    QVERIFY(!log[0].extra_date.has_value());
    // Of 101, 102 and 103 just the middle one is gone.
    QCOMPARE(rows(), (decltype(before){before[0], before[2]}));
}

void BooksBorrowedOrRequestedTest::lastRowGoneClosesTheList()
{
    Add_rows(Loans_or_requests::Loans, 1);
    fixture_->Boxes().Answer(ui::vbYes);
    // Noted inside the action, because Open closes a list that is still visible and would hide the
    // difference.
    bool closed = false;

    QVERIFY(Open(Loans_or_requests::Loans, [&](frmBooks_borrowed_or_requested& list) {
        Drop_on_bin(list, 1);
        // The list unloads once the drop's handler has returned.
        closed = QTest::qWaitFor([&] { return !list.isVisible(); }, 2000);
    }));

    QVERIFY(closed);
    // The question comes first, then the notice that no rows are left.
    QCOMPARE(fixture_->Boxes().Shown().size(), 2);
    const ui::testing::ShownBox& box = fixture_->Boxes().Last();
    QCOMPARE(box.prompt, QString("There are no more records left for display"));
    QCOMPARE(box.title, QString("Subscriber Details"));
    QCOMPARE(box.icon, ui::vbInformation);
    QVERIFY(fixture_->Loans().isEmpty());
    QCOMPARE(fixture_->Main_log_rows().size(), 1);
}

// Another subscriber's request for the same book stands before ours in the book's index.
void BooksBorrowedOrRequestedTest::anotherSubscribersRequestIsLeftAlone()
{
    // Added first so that it comes before our own request for book 101: code that took the first
    // request for the book would change or delete the wrong one.
    fixture_->Add_request(FIRST_BOOK, OTHER_SUBSCRIBER, Days_from_today(-20), Days_from_today(1));
    Add_rows(Loans_or_requests::Requests, 1);
    fixture_->Boxes().Answer(ui::vbYes);
    Answer_dialog_with(3);

    QVERIFY(Open(Loans_or_requests::Requests, [&](frmBooks_borrowed_or_requested& list) {
        QTest::mouseClick(list.txtDue_date[1], Qt::LeftButton);
        // The date moved from day 5 to day 8 on our request, while the other one still expires on
        // day 1.
        QCOMPARE(fixture_->Requests().at(0).until, Days_from_today(1));
        QCOMPARE(fixture_->Requests().at(1).until, Days_from_today(8));
        Drop_on_bin(list, 1);
    }));

    const QList<testing::Loan_or_request_row> left = fixture_->Requests();
    QCOMPARE(left.size(), 1);
    QCOMPARE(left[0].subscriber_id, OTHER_SUBSCRIBER);
    QCOMPARE(left[0].until, Days_from_today(1));
    // Neither the change of date nor the deletion may be logged under the other subscriber.
    for (const testing::Main_log_row& row : fixture_->Main_log_rows())
        QCOMPARE(row.subscriber_id, SUBSCRIBER);
}

void BooksBorrowedOrRequestedTest::dateMoveIsLoggedInDays_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("log_type");
    const auto loans = static_cast<int>(Loans_or_requests::Loans);
    const auto requests = static_cast<int>(Loans_or_requests::Requests);
    QTest::newRow("due date 3 days later") << loans << 3 << int(LOG_CHANGE_DUE_DATE);
    QTest::newRow("due date 2 days earlier") << loans << -2 << int(LOG_CHANGE_DUE_DATE);
    // A date confirmed without a change is still logged, with 0 days.
    QTest::newRow("due date kept") << loans << 0 << int(LOG_CHANGE_DUE_DATE);
    QTest::newRow("expiry 3 days later") << requests << 3 << int(LOG_CHANGE_REQUEST_EXPIRY);
}

void BooksBorrowedOrRequestedTest::dateMoveIsLoggedInDays()
{
    QFETCH(int, kind);
    QFETCH(int, days);
    QFETCH(int, log_type);
    const auto list_kind = static_cast<Loans_or_requests>(kind);
    Add_rows(list_kind, 2);
    Answer_dialog_with(days);
    // The rows end in 5 days, so -2 gives day 3 and 3 gives day 8.
    const QDateTime new_date = Days_from_today(5 + days);
    QString dialog_caption;

    QVERIFY(Open(list_kind, [&](frmBooks_borrowed_or_requested& list) {
        QTest::mouseClick(list.txtDue_date[2], Qt::LeftButton);
        // Read while the list is open but after the dialog has been answered; the shared instance
        // keeps its caption when hidden.
        dialog_caption = frmAdjust_due_or_expiry_date::Instance().windowTitle();
        QCOMPARE(list.txtDue_date[2]->text(), vb::Format(new_date, strDate_format));
    }));

    QCOMPARE(dialog_driver_->shown, 1);
    QCOMPARE(dialog_caption, QString(list_kind == Loans_or_requests::Loans ? "Adjust Due Date :  102"
                                                                            : "Adjust Requistion Expiry Date :  102"));
    const auto rows = list_kind == Loans_or_requests::Loans ? fixture_->Loans() : fixture_->Requests();
    // Row 2 of the page is index 1 here; the other row must keep its date.
    QCOMPARE(rows[1].until, new_date);
    QCOMPARE(rows[0].until, Days_from_today(5));
    const QList<testing::Main_log_row> log = fixture_->Main_log_rows();
    QCOMPARE(log.size(), 1);
    QCOMPARE(log[0].type, log_type);
    QCOMPARE(log[0].book_number, 102);
    QCOMPARE(log[0].subscriber_id, SUBSCRIBER);
    // For a change of date the amount column holds the number of days moved, negative for an
    // earlier date, and the extra date holds the new one.
    QCOMPARE(log[0].amount, vb::Currency::FromWhole(days));
    QCOMPARE(log[0].extra_date, std::optional<QDateTime>(new_date));
}

void BooksBorrowedOrRequestedTest::rowEndedElsewhereIsReported_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("click_message");
    QTest::newRow("loan") << static_cast<int>(Loans_or_requests::Loans)
                          << "Unable to locate loan record. Please try again later.";
    QTest::newRow("request") << static_cast<int>(Loans_or_requests::Requests)
                             << "Unable to locate requisition record. Please try again later.";
}

// The list has already read its page, so it still shows row 1 after the row is gone. The click and
// the drop must each notice this and report it in their own words.
void BooksBorrowedOrRequestedTest::rowEndedElsewhereIsReported()
{
    QFETCH(int, kind);
    QFETCH(QString, click_message);
    const auto list_kind = static_cast<Loans_or_requests>(kind);
    Add_rows(list_kind, 2);

    QVERIFY(Open(list_kind, [&](frmBooks_borrowed_or_requested& list) {
        // Another workstation ends the loan or request of row 1.
        dbMain.Execute(list_kind == Loans_or_requests::Loans
                           ? "DELETE FROM [Books borrowed table] WHERE [Book number] = 101"
                           : "DELETE FROM [Books requested table] WHERE [Book number] = 101");
        QTest::mouseClick(list.txtDue_date[1], Qt::LeftButton);
        Drop_on_bin(list, 1);
    }));

    const QList<ui::testing::ShownBox> boxes = fixture_->Boxes().Shown();
    // Two boxes for two attempts: the drop fails before its Yes or No question is asked.
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[0].prompt, click_message);
    QCOMPARE(boxes[0].title, QString("System Error"));
    QCOMPARE(boxes[0].icon, ui::vbCritical);
    QCOMPARE(boxes[1].prompt, QString("Deletion operation failed. Go back to the main screen an retry."));
    QCOMPARE(boxes[1].title, QString("System Error"));
    QCOMPARE(boxes[1].icon, ui::vbExclamation);
    QVERIFY(fixture_->Main_log_rows().isEmpty());
}

void BooksBorrowedOrRequestedTest::emptyRowDroppedIsAFailedDeletion()
{
    Add_rows(Loans_or_requests::Loans, 1);
    // Row 2 of a list with one loan is blank. The bin takes the drop, but there is no book number
    // to act on, so it reports failure without asking and the loan stays.
    QVERIFY(Open(Loans_or_requests::Loans, [&](frmBooks_borrowed_or_requested& list) { Drop_on_bin(list, 2); }));
    QCOMPARE(fixture_->Boxes().Shown().size(), 1);
    QCOMPARE(fixture_->Boxes().Last().prompt,
             QString("Deletion operation failed. Go back to the main screen an retry."));
    QCOMPARE(fixture_->Loans().size(), 1);
}

void BooksBorrowedOrRequestedTest::withoutTheRightOnlyPaging()
{
    // Taken away before the list opens, since the bin is already expected to be shut on the first
    // showing.
    blnAccess_rights[RIGHT_EDIT_BOOK_RECORDS] = false;
    Add_rows(Loans_or_requests::Loans, 6);
    // Not meant to be used: with this driver waiting, a dialog opened by mistake would be answered
    // and counted, where it would otherwise hang the test.
    Answer_dialog_with(3);

    QVERIFY(Open(Loans_or_requests::Loans, [&](frmBooks_borrowed_or_requested& list) {
        QVERIFY(!list.cmdDelete->isEnabled());
        Drop_on_bin(list, 1);
        QTest::mouseClick(list.txtDue_date[1], Qt::LeftButton);
        // Moving between pages needs no right and must go on working.
        list.cmdNext->click();
        QCOMPARE(list.pnlPage->text(), QString("Page  2 of  2"));
    }));

    QCOMPARE(dialog_driver_->shown, 0);
    QVERIFY(fixture_->Boxes().Shown().isEmpty());
    QCOMPARE(fixture_->Loans().size(), 6);
    QVERIFY(fixture_->Main_log_rows().isEmpty());
}

// The first activation cannot read its page and its error box is cancelled: the bin is shut all the same.
void BooksBorrowedOrRequestedTest::withoutTheRightTheBinStaysShutAfterACancelledActivation()
{
    blnAccess_rights[RIGHT_EDIT_BOOK_RECORDS] = false;
    fixture_->Boxes().Answer(ui::vbCancel);
    // With the query's recordset closed, the list cannot read its page when it is activated, which
    // brings up the error box answered above.
    rsQuery_result.Close();
    // Made here and not through Open, whose call would run the query again and so fill the
    // recordset. The mode is set before show, because activation follows at once.
    frmBooks_borrowed_or_requested list;
    list.SetTag(MODE_BORROWED);
    list.show();
    QVERIFY(QTest::qWaitForWindowActive(&list));

    QCOMPARE(fixture_->Boxes().Shown().size(), 1);
    QCOMPARE(fixture_->Boxes().Last().title, QString("Error"));
    QVERIFY(!list.cmdDelete->isEnabled());
    Drop_on_bin(list, 1);
    // Still the one error box: the drop asked nothing and reported nothing.
    QCOMPARE(fixture_->Boxes().Shown().size(), 1);
}

void BooksBorrowedOrRequestedTest::cancelledAdjustmentReturnsToPageOne()
{
    Add_rows(Loans_or_requests::Loans, 6);
    Answer_dialog_with(std::nullopt);

    QVERIFY(Open(Loans_or_requests::Loans, [&](frmBooks_borrowed_or_requested& list) {
        // The click is made on page 2, so that a list which merely stayed where it was would fail
        // the test.
        list.cmdNext->click();
        QTest::mouseClick(list.txtDue_date[1], Qt::LeftButton);
        QCOMPARE(list.pnlPage->text(), QString("Page  1 of  2"));
    }));

    QCOMPARE(dialog_driver_->shown, 1);
    QVERIFY(fixture_->Main_log_rows().isEmpty());
}

void BooksBorrowedOrRequestedTest::failedLogRowUndoesTheChange_data()
{
    QTest::addColumn<bool>("drop");
    QTest::newRow("loan dropped on the bin") << true;
    QTest::newRow("due date moved") << false;
}

// The Main log cannot take the row: the error box is cancelled, and the loan stands as it was.
void BooksBorrowedOrRequestedTest::failedLogRowUndoesTheChange()
{
    QFETCH(bool, drop);
    Add_rows(Loans_or_requests::Loans, 1);
    const auto before = fixture_->Loans();
    // Answers are used up in order. The drop asks its question first and needs a Yes before the
    // Cancel meant for the error box; the change of date asks nothing.
    if (drop)
        fixture_->Boxes().Answer(ui::vbYes);
    fixture_->Boxes().Answer(ui::vbCancel);
    Answer_dialog_with(3);

    QVERIFY(Open(Loans_or_requests::Loans, [&](frmBooks_borrowed_or_requested& list) {
        // Closed only once the list is up, so that the list opens normally and the first thing to
        // fail is writing the log row.
        rsMain_log.Close();
        if (drop)
            Drop_on_bin(list, 1);
        else
            QTest::mouseClick(list.txtDue_date[1], Qt::LeftButton);
        // Opened again before the list closes, so the program's global recordset is usable for
        // whatever runs next.
        rsMain_log = dbTransactions.OpenRecordset(schema::main_log::TABLE);
    }));

    QCOMPARE(fixture_->Boxes().Last().title, QString("Error"));
    // The loan's deletion or new date must be undone together with the log row that could not be
    // written.
    QCOMPARE(fixture_->Loans(), before);
    QVERIFY(fixture_->Main_log_rows().isEmpty());
}

QTEST_MAIN(BooksBorrowedOrRequestedTest)
#include "tst_books_borrowed_or_requested.moc"
