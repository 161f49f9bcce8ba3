// The borrow desk on a new installation: its checks in order with their messages, fees by rule, due dates,
// the loan and its Main log rows, the borrower's own request fulfilled, and a commit that fails half-way.
#include "Circulation_fixture.h"
#include "Desk_boxes.h"
#include "Desk_keys.h"
#include "Raced_desk.h"
#include "Log_types.h"
#include "Shared_databases.h"
#include "main/desks/common/Period_dates.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/desks/borrow/Loan_fee.h"
#include "main/desks/borrow/frmBorrow.h"
#include "main/desks/common/Book_number_seek.h"

#include "platform/ui/message_box.h"
#include "platform/vb/currency.h"

#include <QFile>
#include <QProcess>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <sqlite3.h>

using namespace sheld;
using namespace sheld::testing;
using ui::testing::ShownBox;

namespace {

// The borrower in most tests. One test types it in small letters, so the letters at its end
// matter.
const QString ID = QStringLiteral("12345ABC");
const QString OTHER_ID = QStringLiteral("54321XYZ");

// Currency counts units of 1/10000, so a cent is 100 units: Cents(120) holds 12000, which is 1.20.
vb::Currency Cents(qint64 cents) { return vb::Currency{cents * 100}; }

// Runs a statement on the file through a connection of its own (the layer has no triggers to offer).
void Run_sql(const QString& file, const char* sql)
{
    // The checks in this function return from it alone. If one fails, the test is marked as failed
    // but the caller carries on with its next statement.
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    QVERIFY2(rc == SQLITE_OK, error);
    sqlite3_close(db);
}

}  // namespace

// Drives a visible borrow form with key presses and compares the screen, the boxes shown and the
// rows in the databases. A loan takes two Enters in the book box: the first checks the book, shows
// its details and fee and leaves it pending, the second checks again and writes. Many tests change
// something between the two to see which checks are repeated and what becomes of the pending book.
class Tst_borrow_desk : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The fixture comes first because the form works on the databases it sets up; cleanup
        // takes the two down in the opposite order.
        fixture_ = std::make_unique<Circulation_fixture>();
        fixture_->Set_setting(QStringLiteral("fixed borrowing limit"), QStringLiteral("5"));
        // A period is two digits of months followed by two digits of days, so "0014" is no months
        // and 14 days.
        fixture_->Set_setting(QStringLiteral("fixed loan duration"), QStringLiteral("0014"));
        fixture_->Add_subscriber(ID);
        fixture_->Add_subscriber(OTHER_ID);
        fixture_->Add_book(7, QStringLiteral("Tides"), QStringLiteral("Phiri"), 150);
        desk_ = std::make_unique<frmBorrow>();
        desk_->txtBooks->setFocus();   // leaving the ID box would check it; each test types it where it wants
        desk_->show();
        // Tests look at the focus and send keys, which needs the window on the screen first.
        QVERIFY(QTest::qWaitForWindowExposed(desk_.get()));
    }
    void cleanup()
    {
        // The form goes while the databases are still there, in case it uses them as it closes.
        desk_.reset();
        fixture_.reset();
    }

    void lends_a_book()
    {
        desk_->txtSubscriberID->setText(ID);
        QTest::keyClick(desk_->txtSubscriberID, Qt::Key_Return);
        // Add_subscriber was given only an ID, so the surname looked for here is the fixture's
        // default one.
        QVERIFY(desk_->txtDetails->toPlainText().contains(QStringLiteral("Banda")));
        // Kept for the last line of the test, which expects the same text after the loan.
        const QString details = desk_->txtDetails->toPlainText();

        // The number is entered with a blank before it; the form must find the book and show the
        // number as plain "7".
        Enter_book(QStringLiteral(" 7"));
        QVERIFY(desk_->Item_pending());
        QCOMPARE(desk_->txtBooks->text(), QStringLiteral("7"));
        QCOMPARE(desk_->txtTitle->text(), QStringLiteral("Tides"));
        QCOMPARE(desk_->txtAuthor->text(), QStringLiteral("Phiri"));
        // The first Enter only prepares the loan. Nothing may be in the table until the second.
        QVERIFY(fixture_->Loans().isEmpty());

        Enter();
        QVERIFY(!desk_->Item_pending());
        // The loan runs from today to 14 days on, by the "0014" set in init.
        QCOMPARE(fixture_->Loans(), (QList<Loan_or_request_row>{{ID, 7, Days_from_today(0), Days_from_today(14)}}));
        const QList<Main_log_row> log = fixture_->Main_log_rows();
        QCOMPARE(log.size(), 1);
        QCOMPARE(log[0].type, LOG_BORROW);
        QCOMPARE(log[0].subscriber_id, ID);
        QCOMPARE(log[0].book_number, 7);
        QCOMPARE(log[0].amount, vb::Currency{});
        QCOMPARE(log[0].extra_date, std::optional<QDateTime>(Days_from_today(14)));
        // An ordinary loan asks nothing and reports nothing; a box here would mean that a check
        // had objected.
        QVERIFY(fixture_->Boxes().Shown().isEmpty());
        QVERIFY(desk_->txtBooks->text().isEmpty());
        // The ID stays while the book box is emptied, so the next book for the same subscriber can
        // be entered at once.
        QCOMPARE(desk_->txtSubscriberID->text(), ID);
        QCOMPARE(desk_->txtDetails->toPlainText(), details);   // not refreshed after a loan
    }

    // Leaving the ID box for another box checks the ID; for a button (or another window) it does not.
    void leaving_the_id_box_data()
    {
        QTest::addColumn<bool>("to_button");
        QTest::newRow("to the book box") << false;
        QTest::newRow("to New") << true;
    }
    void leaving_the_id_box()
    {
        QFETCH(bool, to_button);
        // init left the focus in the book box, so it has to be moved into the ID box before it can
        // be seen to leave.
        desk_->txtSubscriberID->setFocus();
        // No subscriber has the ID "12", so if the ID is checked at all there will be a box to
        // count.
        desk_->txtSubscriberID->setText(QStringLiteral("12"));
        // The cast gives both arms of the conditional the same type; a button pointer and a line
        // edit pointer have no common one by themselves.
        QWidget* next = to_button ? static_cast<QWidget*>(desk_->cmdNew) : desk_->txtBooks;
        next->setFocus();
        QCOMPARE(fixture_->Boxes().Shown().size(), to_button ? 0 : 1);
        // A refused ID brings the focus back to its box. Going to the button skips the check, so
        // the focus stays where it was sent.
        QCOMPARE(desk_->txtSubscriberID->hasFocus(), !to_button);
    }

    void checks_refuse_in_order_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        const QString borrow = QStringLiteral("Borrow");
        // The number is entered as "0099" but the message must say 99, so it is built from the
        // number and not from the text typed. Icon 0 stands for a box without one.
        QTest::newRow("unknown") << "" << "0099" << "There is no book with book number 99." << borrow << 0;
        QTest::newRow("deregistered") << "deregistered" << "8" << "This book was deregistered." << borrow << 0;
        // Book 9 is both not loanable and on loan in this row, and the first of the two messages
        // is expected. This pins down the order of the checks.
        QTest::newRow("not loanable, also out") << "not loanable" << "9"
                                                << "This book is classified as not loanable." << borrow << 0;
        QTest::newRow("out") << "out" << "7" << "This book has already been loaned out." << borrow << 0;
        QTest::newRow("requested by another") << "requested" << "7"
                                              << "This book has been requested by someone else." << borrow << 0;
        // A request whose last day was yesterday still keeps the book from others; its date makes
        // no difference to this check.
        QTest::newRow("expired request of another") << "expired request" << "7"
                                                    << "This book has been requested by someone else." << borrow << 0;
        QTest::newRow("limit reached") << "limit" << "7" << "The subscriber has reached his/her borrowing limit."
                                       << "Borrowing Limit" << int(ui::vbExclamation);
        QTest::newRow("subscription expired") << "expired" << "7" << "This subscription has expired"
                                              << "Subscription Expiry" << int(ui::vbExclamation);
    }
    void checks_refuse_in_order()
    {
        QFETCH(QString, situation);
        QFETCH(QString, book);
        // A subscriber apart from the one in init, because the expiry date depends on the row:
        // yesterday for "expired", 30 days ahead otherwise.
        const QString id = QStringLiteral("11111AAA");
        fixture_->Add_subscriber(id, QStringLiteral("Ms"), QStringLiteral("J"), QStringLiteral("Moyo"),
                                 Days_from_today(situation == QStringLiteral("expired") ? -1 : 30));
        // Books 8 and 9 are added for every row; a row that enters another number is not affected
        // by them.
        fixture_->Add_deregistered_book(8);
        fixture_->Add_book(9, QStringLiteral("Maps"), QStringLiteral("Dube"), 0, false);
        if (situation == QStringLiteral("not loanable"))
            fixture_->Add_loan(9, OTHER_ID, Days_from_today(-2), Days_from_today(5));
        if (situation == QStringLiteral("out"))
            fixture_->Add_loan(7, OTHER_ID, Days_from_today(-2), Days_from_today(5));
        if (situation == QStringLiteral("requested"))
            fixture_->Add_request(7, OTHER_ID, Days_from_today(-2), Days_from_today(5));
        if (situation == QStringLiteral("expired request"))
            fixture_->Add_request(7, OTHER_ID, Days_from_today(-20), Days_from_today(-1));
        if (situation == QStringLiteral("limit")) {
            // Fixed less requests: 3 less one request leaves 2, and two are on loan.
            fixture_->Set_setting(QStringLiteral("borrowing limit as to"), QStringLiteral("3"));
            // With this limit of 3 and the request for book 22 the subscriber may have 2 books.
            // Books 20 and 21 use these up, so book 7 would be one too many.
            fixture_->Set_setting(QStringLiteral("fixed borrowing limit"), QStringLiteral("3"));
            fixture_->Add_book(20);
            fixture_->Add_book(21);
            fixture_->Add_book(22);
            fixture_->Add_loan(20, id, Days_from_today(-2), Days_from_today(5));
            fixture_->Add_loan(21, id, Days_from_today(-2), Days_from_today(5));
            fixture_->Add_request(22, id, Days_from_today(-2), Days_from_today(5));
        }
        // Some situations put a loan in the table beforehand, so the later check compares with
        // this list and does not expect an empty one.
        const auto loans_before = fixture_->Loans();
        // Setting the text leaves the focus in the book box, so the ID is not checked by itself.
        // Whatever box appears comes from the Enter that follows.
        desk_->txtSubscriberID->setText(id);
        Enter_book(book);

        // One box only: the first check that objects ends the sequence, even where a later one
        // would object too.
        QCOMPARE(fixture_->Boxes().Shown().size(), 1);
        const ShownBox& box = fixture_->Boxes().Last();
        QTEST(box.prompt, "prompt");
        QTEST(box.title, "title");
        QTEST(box.icon, "icon");
        QCOMPARE(box.buttons, ui::vbOKOnly);
        QVERIFY(!box.inTransaction);
        QVERIFY(!desk_->Item_pending());
        // The total stays empty rather than showing "$ 0.00", since no fee was worked out for a
        // refused book.
        QVERIFY(desk_->txtTotal_cost->text().isEmpty());
        QVERIFY(desk_->txtTitle->text().isEmpty());
        QCOMPARE(fixture_->Loans(), loans_before);
        QVERIFY(fixture_->Main_log_rows().isEmpty());
    }

    void date_after_period_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QDate>("due");
        // The month is added first, and a day the new month lacks runs on into the next: 31
        // February 2025 is 3 days past the 28th, hence 3 March.
        QTest::newRow("31 Jan 2025 + 1 month") << QDate(2025, 1, 31) << "0100" << QDate(2025, 3, 3);
        // In a leap year February has 29 days, so the same sum runs over by 2 days and gives 2
        // March.
        QTest::newRow("31 Jan 2024 + 1 month") << QDate(2024, 1, 31) << "0100" << QDate(2024, 3, 2);
        // 6 days are left in December and 31 in January, which makes 37 of the 40; the other 3
        // lead to 3 February.
        QTest::newRow("25 Dec 2024 + 40 days") << QDate(2024, 12, 25) << "0040" << QDate(2025, 2, 3);
        // Twelve months lead to 15 June 2025. Of the 31 days 15 are left in June, and the other 16
        // lead to 16 July.
        QTest::newRow("15 Jun 2024 + 12 months 31 days") << QDate(2024, 6, 15) << "1231" << QDate(2025, 7, 16);
        QTest::newRow("no period") << QDate(2024, 6, 15) << "0000" << QDate(2024, 6, 15);
        QTest::newRow("empty period") << QDate(2024, 6, 15) << "" << QDate(2024, 6, 15);
    }
    void date_after_period()
    {
        QFETCH(QDate, start);
        QFETCH(QString, period);
        QFETCH(QDate, due);
        QCOMPARE(Date_after_period(QDateTime(start, QTime(0, 0)), period), QDateTime(due, QTime(0, 0)));
    }

    void due_date_by_rule_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("days");
        QTest::newRow("fixed") << "1" << 14;
        QTest::newRow("membership") << "2" << 3;
        QTest::newRow("book type") << "3" << 40;
    }
    void due_date_by_rule()
    {
        QFETCH(QString, rule);
        fixture_->Set_setting(QStringLiteral("loan duration as to"), rule);
        // The subscriber's own period is 3 days, the book's is 40 and the fixed one 14. As the
        // three differ, the due date shows which of them the rule used.
        fixture_->Add_subscriber(QStringLiteral("22222BBB"), QStringLiteral("Mr"), QStringLiteral("P"),
                                 QStringLiteral("Zulu"), Days_from_today(30), 5, 0, QStringLiteral("0003"));
        fixture_->Add_book(30, QStringLiteral("Rain"), QStringLiteral("Ncube"), 0, true, QStringLiteral("0040"));
        desk_->txtSubscriberID->setText(QStringLiteral("22222BBB"));
        Enter_book(QStringLiteral("30"));
        Enter();
        QFETCH(int, days);
        // value(0) gives an empty row when there is no loan, so a refused loan fails the
        // comparison instead of reading past the end of the list.
        QCOMPARE(fixture_->Loans().value(0).until, Days_from_today(days));
    }

    void due_today_is_asked_at_both_enters_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("lent");
        QTest::newRow("yes, yes") << int(ui::vbYes) << int(ui::vbYes) << true;
        QTest::newRow("yes, no") << int(ui::vbYes) << int(ui::vbNo) << false;
        // A second answer of 0 means that there is no second Enter: after a No the book is no
        // longer pending, so there is nothing to confirm.
        QTest::newRow("no") << int(ui::vbNo) << 0 << false;
    }
    void due_today_is_asked_at_both_enters()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, lent);
        // A period of "0000" makes the book due on the day it is lent, which brings up the
        // question.
        fixture_->Set_setting(QStringLiteral("fixed loan duration"), QStringLiteral("0000"));
        // With a charge of 40 cents the total can show whether the fee was taken off again.
        fixture_->Set_setting(QStringLiteral("fixed book charge"), QStringLiteral("40"));
        // Answers are queued ahead of the Enter that needs them, as the box is answered while the
        // key press is still being handled.
        fixture_->Boxes().Answer(first);
        desk_->txtSubscriberID->setText(ID);
        Enter_book(QStringLiteral("7"));
        QCOMPARE(desk_->Item_pending(), first == ui::vbYes);
        if (second != 0) {
            fixture_->Boxes().Answer(second);
            Enter();
        }
        const QList<ShownBox> shown = fixture_->Boxes().Shown();
        // The question comes once at each Enter, so a Yes to the first does not count for the
        // second.
        QCOMPARE(shown.size(), second != 0 ? 2 : 1);
        for (const ShownBox& box : shown) {
            QCOMPARE(box.title, QStringLiteral("Verify Loan"));
            QCOMPARE(box.prompt, QStringLiteral("If loaned out this book will be due today. Proceed with loan anyway?"));
            QCOMPARE(box.icon, ui::vbQuestion);
            QCOMPARE(box.buttons, ui::vbYesNo);
            QVERIFY(!box.inTransaction);
        }
        QCOMPARE(fixture_->Loans().size(), lent ? 1 : 0);
        // Nothing is pending in any row at the end: the book was either lent or dropped by a No.
        QVERIFY(!desk_->Item_pending());
        // A book dropped at either Enter takes its fee off again.
        QCOMPARE(desk_->lngTotal_cost, lent ? 40 : 0);
    }

    void fees_by_rule_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("cents");
        QTest::addColumn<QString>("total");
        QTest::newRow("fixed") << "1" << 120 << "$ 1.20";
        QTest::newRow("membership") << "2" << 25 << "$ 0.25";
        QTest::newRow("type of book") << "3" << 150 << "$ 1.50";
        // The two charges are added: 150 for the book and 25 for the membership make 175. The
        // fixed charge of 120 plays no part.
        QTest::newRow("book + membership") << "4" << 175 << "$ 1.75";
        // A rule outside the four known ones lends the book free of charge, and the total then
        // shows "$ 0.00" rather than nothing.
        QTest::newRow("other rule") << "5" << 0 << "$ 0.00";
    }
    void fees_by_rule()
    {
        QFETCH(QString, rule);
        QFETCH(int, cents);
        fixture_->Set_setting(QStringLiteral("books charged as to"), rule);
        fixture_->Set_setting(QStringLiteral("fixed book charge"), QStringLiteral("120"));
        fixture_->Add_subscriber(QStringLiteral("33333CCC"), QStringLiteral("Mr"), QStringLiteral("P"),
                                 QStringLiteral("Zulu"), Days_from_today(30), 5, 25);
        desk_->txtSubscriberID->setText(QStringLiteral("33333CCC"));
        Enter_book(QStringLiteral("7"));
        // QTEST takes the expected value straight from the "total" column. The fee is already on
        // display at the first Enter, before the loan is made.
        QTEST(desk_->txtTotal_cost->text(), "total");
        Enter();
        // The same total again: confirming the loan must not add the fee a second time.
        QTEST(desk_->txtTotal_cost->text(), "total");
        QCOMPARE(fixture_->Main_log_rows().value(0).amount, Cents(cents));
    }

    // The fee alone, as the first Enter works it out with the book found.
    void fee_rulings_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("subscriber");
        QTest::addColumn<int>("cents");
        QTest::addColumn<QString>("box");   // empty: none
        // The ID is given in small letters while the subscriber was added in capitals, so the
        // search must ignore letter case.
        QTest::newRow("fixed") << "1" << "33333ccc" << 120 << "";
        QTest::newRow("membership") << "2" << "33333CCC" << 25 << "";
        QTest::newRow("type of book") << "3" << "33333CCC" << 150 << "";
        QTest::newRow("book + membership") << "4" << "33333CCC" << 175 << "";
        QTest::newRow("other rule") << "0" << "33333CCC" << 0 << "";
        // An ID that is not registered gives a fee of 0 together with a verdict. A caller has to
        // look at the verdict, since 0 is also a valid fee.
        QTest::newRow("unknown subscriber") << "1" << "99999ZZZ" << 0 << "Subscriber not registered";
    }
    void fee_rulings()
    {
        QFETCH(QString, rule);
        QFETCH(QString, subscriber);
        QFETCH(QString, box);
        fixture_->Set_setting(QStringLiteral("books charged as to"), rule);
        fixture_->Set_setting(QStringLiteral("fixed book charge"), QStringLiteral("120"));
        fixture_->Add_subscriber(QStringLiteral("33333CCC"), QStringLiteral("Mr"), QStringLiteral("P"),
                                 QStringLiteral("Zulu"), Days_from_today(30), 5, 25);
        // Calculate_fee is told only the subscriber and takes the book from the current record of
        // rsBooks, so the book has to be located first.
        QVERIFY(Seek_book_number(rsBooks, 7));

        const Loan_fee fee = Calculate_fee(subscriber);

        QTEST(fee.value, "cents");
        if (box.isEmpty())
            QCOMPARE(fee.verdict, std::nullopt);
        else
            QCOMPARE(fee.verdict, (ui::Verdict{box, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Borrow")}));
        // The function hands its verdict back and shows nothing itself; putting up the box is left
        // to the caller.
        QVERIFY(fixture_->Boxes().Shown().isEmpty());
    }

    void total_keeps_books_lent_and_drops_pending()
    {
        // Under rule 3 each book brings its own charge, so the two books add different amounts to
        // the total: 150 and 100 cents.
        fixture_->Set_setting(QStringLiteral("books charged as to"), QStringLiteral("3"));
        fixture_->Add_book(8, QStringLiteral("Maps"), QStringLiteral("Dube"), 100);
        desk_->txtSubscriberID->setText(ID);
        Enter_book(QStringLiteral("7"));
        Enter();
        Enter_book(QStringLiteral("8"));
        // 1.50 for the book already lent and 1.00 for the pending one.
        QCOMPARE(desk_->txtTotal_cost->text(), QStringLiteral("$ 2.50"));
        // Typing in the book box drops the pending book, and its 1.00 leaves the total again. The
        // digit is added to the "8" still in the box, which gives "81".
        QTest::keyClick(desk_->txtBooks, Qt::Key_1);
        QCOMPARE(desk_->txtTotal_cost->text(), QStringLiteral("$ 1.50"));
        QCOMPARE(desk_->txtBooks->text(), QStringLiteral("81"));
        desk_->cmdNew->click();
        QVERIFY(desk_->txtTotal_cost->text().isEmpty());
        // New clears the screen for another subscriber; the loan already written stays.
        QCOMPARE(fixture_->Loans().size(), 1);
    }

    // The request is the borrower's own whatever the letter case of the ID typed; the loan keeps the ID as typed.
    void own_request_is_fulfilled()
    {
        fixture_->Add_request(7, ID, Days_from_today(-3), Days_from_today(9));
        desk_->txtSubscriberID->setText(QStringLiteral("12345abc"));
        Enter_book(QStringLiteral("7"));
        QVERIFY(desk_->Item_pending());
        Enter();
        QCOMPARE(fixture_->Boxes().Shown().size(), 1);
        QCOMPARE(fixture_->Boxes().Last().prompt, QStringLiteral("Request processed."));
        QCOMPARE(fixture_->Boxes().Last().title, QStringLiteral("Borrow"));
        QCOMPARE(fixture_->Boxes().Last().icon, ui::vbInformation);
        // The request is reported once the writes are finished, so the box does not hold up the
        // transaction.
        QVERIFY(!fixture_->Boxes().Last().inTransaction);
        QVERIFY(fixture_->Requests().isEmpty());
        QCOMPARE(fixture_->Loans().value(0).subscriber_id, QStringLiteral("12345abc"));
        const QList<Main_log_row> log = fixture_->Main_log_rows();
        QCOMPARE(log.size(), 2);
        // The row for the request comes before the row for the loan. It has the ID as the request
        // held it, whereas the loan's row has it as typed.
        QCOMPARE(log[0].type, LOG_FULFIL_REQUEST);
        QCOMPARE(log[0].subscriber_id, ID);
        QCOMPARE(log[0].amount, vb::Currency{});
        // For a request the extra date is the day it would have run out, here 9 days ahead, and
        // not the due date of the loan.
        QCOMPARE(log[0].extra_date, std::optional<QDateTime>(Days_from_today(9)));
        QCOMPARE(log[1].type, LOG_BORROW);
        QCOMPARE(log[1].subscriber_id, QStringLiteral("12345abc"));
        QCOMPARE(log[0].book_number, 7);
        QCOMPARE(log[1].book_number, 7);
    }

    // Another station lends the book between the two Enters: the write step's own re-check refuses it.
    void book_lent_elsewhere_meanwhile_is_refused()
    {
        fixture_->Set_setting(QStringLiteral("books charged as to"), QStringLiteral("3"));
        desk_->txtSubscriberID->setText(ID);
        Enter_book(QStringLiteral("7"));
        // Written straight to the table after the first Enter has passed its checks, so only a
        // check made at the second can find it.
        fixture_->Add_loan(7, OTHER_ID, Days_from_today(0), Days_from_today(14));
        Enter();
        QCOMPARE(fixture_->Boxes().Last().prompt, QStringLiteral("This book has already been loaned out."));
        QVERIFY(!fixture_->Boxes().Last().inTransaction);
        // A book that is out can no longer be lent here, so it is dropped. A reached limit, in the
        // next test, leaves the book pending.
        QVERIFY(!desk_->Item_pending());
        // The fee of 1.50 has been taken off again. The total shows zero and is not empty, because
        // a fee had been put on it.
        QCOMPARE(desk_->txtTotal_cost->text(), QStringLiteral("$ 0.00"));
        QVERIFY(desk_->txtBooks->text().isEmpty());
        // The one loan is the other station's, and with no log row nothing of this station's
        // attempt remains.
        QCOMPARE(fixture_->Loans().size(), 1);
        QVERIFY(fixture_->Main_log_rows().isEmpty());
    }

    void limit_reached_at_second_enter_keeps_pending()
    {
        desk_->txtSubscriberID->setText(ID);
        Enter_book(QStringLiteral("7"));
        // The limit falls to 0 after the first Enter has accepted the book, so the second has to
        // read the setting again to notice.
        fixture_->Set_setting(QStringLiteral("fixed borrowing limit"), QStringLiteral("0"));
        Enter();
        QCOMPARE(fixture_->Boxes().Last().prompt, QStringLiteral("The subscriber has reached his/her borrowing limit."));
        QVERIFY(desk_->Item_pending());
        QVERIFY(fixture_->Loans().isEmpty());
        fixture_->Set_setting(QStringLiteral("fixed borrowing limit"), QStringLiteral("5"));
        // The book is still pending, so one more Enter lends it without the number being entered
        // anew.
        Enter();
        QCOMPARE(fixture_->Loans().size(), 1);
    }

    // Requests taken after the confirming Enter's checks bring the limit below zero: only the write step's re-check
    // sees it, and both its boxes, the limit's report and the refusal, come after the step's transaction.
    void limit_fallen_below_zero_inside_the_write_is_reported_after_it()
    {
        fixture_->Set_setting(QStringLiteral("borrowing limit as to"), QStringLiteral("3"));
        fixture_->Set_setting(QStringLiteral("fixed borrowing limit"), QStringLiteral("1"));
        // A desk of its own, not desk_, because the plain form has no place to run something
        // between its checks and its write.
        Raced_desk<frmBorrow> desk;
        desk.txtSubscriberID->setText(ID);
        // The hook is set before the book is entered but acts only at the confirming Enter. The
        // first Enter therefore still sees a limit of 1 less no requests.
        desk.between_confirmation_and_write = [this] {
            // Three requests against a limit of 1 leave -2, which is the 2 in the first message
            // expected below.
            for (int book = 11; book <= 13; ++book)
                fixture_->Add_request(book, ID, Days_from_today(0), Days_from_today(9));
        };
        // The namespace is needed because the class has an Enter_book of its own, which hides the
        // one that takes a desk.
        testing::Enter_book(desk, QStringLiteral("7"));
        QVERIFY(desk.Item_pending());

        Press_enter(desk);

        Verify_boxes(fixture_->Boxes(),
                     {{QStringLiteral("The subscriber has exceded his/her borrowing limit by  2 books."),
                       QStringLiteral("Subscriber Details"), ui::vbCritical},
                      {QStringLiteral("The subscriber has reached his/her borrowing limit."),
                       QStringLiteral("Borrowing Limit"), ui::vbExclamation}});
        QVERIFY(desk.Item_pending());
        QCOMPARE(desk.txtBooks->text(), QStringLiteral("7"));
        QVERIFY(fixture_->Loans().isEmpty());
        QVERIFY(fixture_->Main_log_rows().isEmpty());
    }

    // The last write of a commit fails: the request, its log row and the loan are all undone; once the fault is
    // gone the same Enter writes each row once.
    void failure_between_writes_leaves_both_databases_as_before()
    {
        // With a request to fulfil, the commit has more than one row to write in each database, so
        // a partial undo would show.
        fixture_->Add_request(7, ID, Days_from_today(-3), Days_from_today(9));
        // The trigger aborts the insert for one row type only and lets other Main log rows in, so
        // the writes that come before it have already been made when the step fails.
        Run_sql(fixture_->Files().transactions_database,
                "CREATE TRIGGER injected_failure BEFORE INSERT ON \"Main log\" WHEN NEW.Type = 10 "
                "BEGIN SELECT RAISE(ABORT, 'Injected failure.'); END");
        desk_->txtSubscriberID->setText(ID);
        Enter_book(QStringLiteral("7"));
        // Retry runs the whole step again with the trigger still in place, so it fails again and a
        // second box appears. Cancel then gives up, which accounts for two boxes.
        fixture_->Boxes().Answer(ui::vbRetry);
        fixture_->Boxes().Answer(ui::vbCancel);
        Enter();
        QCOMPARE(fixture_->Boxes().Shown().size(), 2);
        QCOMPARE(fixture_->Boxes().Last().title, QStringLiteral("Error"));
        QVERIFY(fixture_->Boxes().Last().prompt.contains(QStringLiteral("Injected failure.")));
        QVERIFY(fixture_->Loans().isEmpty());
        QCOMPARE(fixture_->Requests().size(), 1);
        QVERIFY(fixture_->Main_log_rows().isEmpty());
        // The book stays pending after Cancel, so the same Enter can be repeated once the trigger
        // is gone.
        QVERIFY(desk_->Item_pending());

        Run_sql(fixture_->Files().transactions_database, "DROP TRIGGER injected_failure");
        Enter();
        QCOMPARE(fixture_->Loans().size(), 1);
        QVERIFY(fixture_->Requests().isEmpty());
        // One row for the request and one for the loan. More would mean that the two failed
        // attempts had left something behind.
        QCOMPARE(fixture_->Main_log_rows().size(), 2);
    }

    // Two stations confirm the same book at the same moment: their write steps take turns, so the second one's
    // re-check sees the first one's loan.
    void two_stations_lend_the_same_book_once()
    {
        QProcess stations[2];
        // The stations lend to different subscribers, so the rows show afterwards which of them
        // won.
        const QStringList ids{ID, OTHER_ID};
        for (int i = 0; i < 2; ++i) {
            stations[i].start(QStringLiteral(CONCURRENT_LOAN_HELPER), {ids[i], QStringLiteral("7")});
            // Each station says "ready" only after opening its databases. Waiting for both before
            // releasing either keeps start-up time from deciding the outcome.
            QVERIFY(stations[i].waitForReadyRead(10000));
            QCOMPARE(stations[i].readLine().trimmed(), QByteArray("ready"));
        }
        // Both are released in a loop of their own, before the test waits for either to finish;
        // waiting in between would make them run one after the other.
        for (QProcess& station : stations)
            station.write("go\n");
        QStringList outcomes;
        for (QProcess& station : stations) {
            QVERIFY(station.waitForFinished(20000));
            outcomes << QString::fromLocal8Bit(station.readAllStandardOutput()).trimmed();
        }
        // Which station wins is not determined, so the outcomes are sorted: "lent" comes before
        // "refused" whoever was first.
        outcomes.sort();
        QCOMPARE(outcomes, (QStringList{QStringLiteral("lent"), QStringLiteral("refused: This book has already been loaned out.")}));
        QCOMPARE(fixture_->Loans().size(), 1);
        QCOMPARE(fixture_->Main_log_rows().size(), 1);
        // The loan and its log row are in different databases and must come from the same station,
        // the one that won.
        QCOMPARE(fixture_->Main_log_rows().value(0).subscriber_id, fixture_->Loans().value(0).subscriber_id);
    }

private:
    // The same key checks a book and confirms it; which of the two happens depends on whether a
    // book is pending.
    void Enter() { QTest::keyClick(desk_->txtBooks, Qt::Key_Return); }
    void Enter_book(const QString& book)
    {
        desk_->txtBooks->setText(book);
        Enter();
    }

    // Declared before desk_, so if both are still set when the object is destroyed, the form goes
    // first, as in cleanup.
    std::unique_ptr<Circulation_fixture> fixture_;
    std::unique_ptr<frmBorrow> desk_;
};

QTEST_MAIN(Tst_borrow_desk)
#include "tst_borrow_desk.moc"
