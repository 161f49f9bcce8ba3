/*
 * Runs the deregistration dialog for books and subscriptions against a fixture's tables and checks
 * what is moved, logged, reported and left as the current record. A test hands its steps to Open
 * as a Dialog_action; Open has a Modal_driver carry them out while the modal dialog runs, and the
 * test looks at the tables once the dialog is gone. The tests share the global recordsets and
 * strCurrent_index with the code they exercise, so an index other than the one set in init must be
 * chosen before Open is called.
 */
#include "main/deregistration/Deregistration.h"
#include "main/deregistration/frmDeregister_book_or_subscriber.h"

#include "Books_fixture.h"
#include "loans_list/Modal_driver.h"

#include "Log_types.h"
#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"

#include "platform/vb/date_functions.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace sheld;
using testing::Days_from_today;

namespace {

const QString DIALOG = QStringLiteral("frmDeregister_book_or_subscriber");
const QString SUBSCRIBER = QStringLiteral("00001ABC");

// What the test does in the dialog once it is shown.
using Dialog_action = std::function<void(frmDeregister_book_or_subscriber&)>;

// Returns the steps instead of doing them, because no dialog exists yet when a test names its
// reason and remark. The two strings are captured by value, since the references may refer to
// temporaries that are gone when the action runs.
Dialog_action Deregister_with(const QString& reason, const QString& remark)
{
    return [reason, remark](frmDeregister_book_or_subscriber& dialog) {
        dialog.txtReason->setText(reason);
        dialog.txtRemark->setText(remark);
        dialog.cmdDeregister->click();
    };
}

// Keeps the order of the rows, so a comparison with a list such as {2, 6} checks the order as well
// as the numbers.
QList<int> Book_numbers(const QList<QVariantMap>& rows)
{
    QList<int> numbers;
    for (const QVariantMap& row : rows)
        numbers.append(row.value(schema::books::BOOK_NUMBER).toInt());
    return numbers;
}

}  // namespace

class DeregistrationTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void bookIsMovedWithItsLogRow();
    void recordAfterTheEndedOneInNumberOrder_data();
    void recordAfterTheEndedOneInNumberOrder();
    void lastBookLeavesTheCatalogueEmpty();
    void refusedAsItWrites_data();
    void refusedAsItWrites();
    void blankReasonIsAskedFor();
    void closingWritesNothing_data();
    void closingWritesNothing();
    void bookGoneElsewhereIsNotLocated();
    void subscriptionIsTerminatedWithItsLogRow();
    void failedLogRowLeavesNoHalfState();
    void captionsAndHelpFollowTheKind_data();
    void captionsAndHelpFollowTheKind();

private:
    // Opens the dialog as a record form does and acts in it; the dialog is cancelled if the action left it open.
    // Returns whether it was still open after the action.
    bool Open(const QString& kind, const QString& key, const Dialog_action& action);

    // Optional so that init can build it and cleanup can destroy it around each test; it is empty
    // in between.
    std::optional<testing::Books_fixture> fixture_;
};

// Qt Test calls this before each test function and again before each row of a data-driven one, so
// no test sees the records of another.
void DeregistrationTest::init()
{
    fixture_.emplace();
    // The global outlives the fixture, so it is set again each time; otherwise a test that chose
    // the title or subscriber index would pass its choice on to the next.
    strCurrent_index = schema::books::BOOK_NUMBER_INDEX;
}

// Also called after a failed test, so the next init starts without a fixture still in place.
void DeregistrationTest::cleanup()
{
    fixture_.reset();
}

bool DeregistrationTest::Open(const QString& kind, const QString& key, const Dialog_action& action)
{
    bool left_open = false;
    // The driver has to exist before the dialog is opened: the call below returns only after the
    // dialog has closed, so the action must run from within it.
    testing::Modal_driver driver(DIALOG, [&](QWidget& window) {
        auto& dialog = static_cast<frmDeregister_book_or_subscriber&>(window);
        action(dialog);
        // Read before Cancel is clicked; afterwards the dialog would be hidden in either case and
        // the result would say nothing about the action.
        left_open = dialog.isVisible();
        // An action that leaves the dialog open, such as one with a blank reason, would otherwise
        // keep the modal call from returning.
        if (left_open)
            dialog.cmdCancel->click();
    });
    Open_deregistration_dialog(nullptr, kind, key);
    return left_open;
}

void DeregistrationTest::bookIsMovedWithItsLogRow()
{
    fixture_->Add_book(7, QStringLiteral("Tides"), QStringLiteral("Phiri"), 150, false, QStringLiteral("0114"));
    // Taken before the dialog runs, because the row is gone from the books table afterwards and
    // the copy is compared with it.
    const QVariantMap book = fixture_->Books().constFirst();

    // The key has a blank before the number, and the reason has blanks on both sides: it must be
    // stored as "Lost". The remark is left empty and must be stored as "(none)".
    QVERIFY(!Open(DEREGISTER_BOOK, QStringLiteral(" 7"), Deregister_with(QStringLiteral("  Lost  "), QString())));

    QCOMPARE(fixture_->Boxes().Last().prompt, QString("Book successfully deregistered"));
    QCOMPARE(fixture_->Boxes().Last().title, QString("Deregister Book"));
    QCOMPARE(fixture_->Boxes().Last().icon, int(ui::vbInformation));
    QVERIFY(fixture_->Books().isEmpty());
    const QList<QVariantMap> copies = fixture_->Deregistered_books();
    QCOMPARE(copies.size(), 1);
    QVariantMap copy = copies.constFirst();
    // Each take removes a column that only the deregistered copy has. What is left in the map
    // after the three of them can be compared with the original book as a whole.
    QCOMPARE(copy.take(schema::deregistered_books::REASON).toString(), QString("Lost"));
    QCOMPARE(copy.take(schema::deregistered_books::CANCELLATION_REMARK).toString(), QString("(none)"));
    // The copy holds the plain date, equal to vb::Date(), while the log row further down need only
    // be dated at or after the start of today.
    QCOMPARE(copy.take(schema::deregistered_books::DEREGISTERED).toDateTime(), vb::Date());
    QCOMPARE(copy, book);  // the book's own fields, its remark included, as they were

    const QList<QVariantMap> log = fixture_->Books_log();
    QCOMPARE(log.size(), 1);
    const QVariantMap row = log.constFirst();
    QCOMPARE(row.value(schema::books_log::TYPE).toInt(), int(LOG_DEREGISTER_BOOK));
    QCOMPARE(row.value(schema::books_log::BOOK_NUMBER).toInt(), 7);
    QCOMPARE(row.value(schema::books_log::REASON).toString(), QString("Lost"));
    QCOMPARE(row.value(schema::books_log::REMARK).toString(), QString("(none)"));
    // A deregistration identifies the book by its number; the title and edited columns of the log
    // row must stay null, not merely empty.
    QVERIFY(row.value(schema::books_log::BOOK_TITLE).isNull());
    QVERIFY(row.value(schema::books_log::EDITED).isNull());
    QVERIFY(row.value(schema::books_log::DATE).toDateTime() >= vb::Date());
}

void DeregistrationTest::recordAfterTheEndedOneInNumberOrder_data()
{
    QTest::addColumn<int>("ended");
    QTest::addColumn<int>("current");
    // Title order: 9 (Atlas), 5 (Comets), 7 (Tides), 3 (Zebras).
    QTest::newRow("middle number: the next higher, not the next title") << 5 << 7;
    // No number is higher than 9, so the lowest one, 3, must become current. Going by title would
    // give 5 instead, as Comets follows Atlas.
    QTest::newRow("highest number: the lowest") << 9 << 3;
}

void DeregistrationTest::recordAfterTheEndedOneInNumberOrder()
{
    QFETCH(int, ended);
    QFETCH(int, current);
    fixture_->Add_book(3, QStringLiteral("Zebras"));
    fixture_->Add_book(5, QStringLiteral("Comets"));
    fixture_->Add_book(7, QStringLiteral("Tides"));
    fixture_->Add_book(9, QStringLiteral("Atlas"));
    // The global and the recordset are put on the title index together. The check after the dialog
    // expects the recordset on that same index, although the record it stands on is chosen by
    // number.
    strCurrent_index = schema::books::TITLE_INDEX;
    rsBooks.SetIndex(strCurrent_index);

    Open(DEREGISTER_BOOK, QStringLiteral(" ") + QString::number(ended), Deregister_with("Worn out", "Shelf 2"));

    QCOMPARE(rsBooks.Index(), schema::books::TITLE_INDEX);
    QCOMPARE(rsBooks[schema::books::BOOK_NUMBER].Value().toInt(), current);
    QCOMPARE(fixture_->Deregistered_books().constFirst().value(schema::deregistered_books::CANCELLATION_REMARK),
             QVariant("Shelf 2"));
}

void DeregistrationTest::lastBookLeavesTheCatalogueEmpty()
{
    fixture_->Add_book(1);
    Open(DEREGISTER_BOOK, QStringLiteral(" 1"), Deregister_with("Lost", {}));
    QCOMPARE(fixture_->Boxes().Last().prompt, QString("Book successfully deregistered"));
    QCOMPARE(rsBooks.RecordCount(), 0L);
    // With no book left there is no current record to compare, so the test looks at the count and
    // at the index, which must still be the one set in init.
    QCOMPARE(rsBooks.Index(), schema::books::BOOK_NUMBER_INDEX);
}

void DeregistrationTest::refusedAsItWrites_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("lent");
    QTest::addColumn<bool>("requested");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    // The refusal has a small b in its title, unlike the "Deregister Book" of the success box.
    // QCOMPARE is case-sensitive, so the two must not be merged into one constant.
    const QString book_title = QStringLiteral("Deregister book");
    const QString subscriber_title = QStringLiteral("Deregister Subscriber");
    QTest::newRow("book on loan") << DEREGISTER_BOOK << true << false
                                  << "This book is currently on loan. Cancel the loan first." << book_title;
    QTest::newRow("book requested")
        << DEREGISTER_BOOK << false << true << "This book is currently on request. Cancel the requisition first."
        << book_title;
    // With both obstacles in place the message about the loan is expected, so the loan has to be
    // looked at before the request.
    QTest::newRow("book lent and requested: the loan alone")
        << DEREGISTER_BOOK << true << true << "This book is currently on loan. Cancel the loan first." << book_title;
    QTest::newRow("subscriber with a loan")
        << TERMINATE_SUBSCRIPTION << true << false
        << "This subscriber has at least 1 book on loan. Cancel the loan(s) first." << subscriber_title;
    QTest::newRow("subscriber with a request")
        << TERMINATE_SUBSCRIPTION << false << true
        << "This subscriber has at least 1 book on request. Cancel the requesition(s) first." << subscriber_title;
}

// Another station lent or reserved it while the dialog was open: the write step refuses with the record form's
// message, and nothing is written.
void DeregistrationTest::refusedAsItWrites()
{
    QFETCH(QString, kind);
    QFETCH(bool, lent);
    QFETCH(bool, requested);
    QFETCH(QString, message);
    QFETCH(QString, title);
    fixture_->Add_book(4);
    fixture_->Add_subscriber(SUBSCRIBER);
    strCurrent_index = schema::subscribers::SUBSCRIBER_ID_INDEX;
    const bool book = kind == DEREGISTER_BOOK;
    // Nothing stands in the way before the dialog opens. A refusal seen later can therefore come
    // only from the rows added while it is open.
    QCOMPARE(book ? Book_deregistration_refusal(4).has_value() : Subscription_termination_refusal(SUBSCRIBER).has_value(),
             false);

    // The loan or request is added inside the action, after the dialog has opened and before its
    // button is clicked, which is where another station's change would fall.
    Open(kind, book ? QStringLiteral(" 4") : SUBSCRIBER, [&](frmDeregister_book_or_subscriber& dialog) {
        if (lent)
            fixture_->Add_loan(4, SUBSCRIBER, Days_from_today(-1), Days_from_today(6));
        if (requested)
            fixture_->Add_request(4, SUBSCRIBER, Days_from_today(-1), Days_from_today(6));
        Deregister_with("Lost", {})(dialog);
    });

    QCOMPARE(fixture_->Boxes().Last().prompt, message);
    QCOMPARE(fixture_->Boxes().Last().title, title);
    // The box must come after the transaction has ended, as it stays up for as long as the user
    // takes to answer and would hold the transaction open meanwhile.
    QVERIFY(!fixture_->Boxes().Last().inTransaction);
    // The fixture has one book and one subscriber whichever kind is being refused, so the same
    // checks serve the rows of both kinds.
    QCOMPARE(fixture_->Books().size(), 1);
    QCOMPARE(fixture_->Subscribers().size(), 1);
    QVERIFY(fixture_->Deregistered_books().isEmpty());
    QVERIFY(fixture_->Terminated_subscriptions().isEmpty());
    QVERIFY(fixture_->Books_log().isEmpty());
    QVERIFY(fixture_->Subscriber_log().isEmpty());
}

void DeregistrationTest::blankReasonIsAskedFor()
{
    fixture_->Add_book(2);
    bool focus_in_reason = false;
    const bool left_open = Open(DEREGISTER_BOOK, QStringLiteral(" 2"), [&](frmDeregister_book_or_subscriber& dialog) {
        // Three blanks are not an empty text, so this passes only if the reason is trimmed before
        // it is tested.
        Deregister_with(QStringLiteral("   "), {})(dialog);
        // The focus is read inside the action because Open cancels the dialog as soon as the
        // action returns.
        focus_in_reason = dialog.focusWidget() == dialog.txtReason;
    });
    QVERIFY(left_open);
    QVERIFY(focus_in_reason);
    // One box in all: the request for a reason. The Cancel click that Open makes afterwards must
    // not add another.
    QCOMPARE(fixture_->Boxes().Shown().size(), 1);
    QCOMPARE(fixture_->Boxes().Last().prompt, QString("Enter Reason"));
    QCOMPARE(fixture_->Boxes().Last().title, QString("Error"));
    QCOMPARE(fixture_->Books().size(), 1);
    QVERIFY(fixture_->Deregistered_books().isEmpty());
}

void DeregistrationTest::closingWritesNothing_data()
{
    // The number picks the branch in the test: 0 clicks Cancel, 1 presses Escape and any other
    // value closes the window.
    QTest::addColumn<int>("how");
    QTest::newRow("Cancel") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("close box") << 2;
}

void DeregistrationTest::closingWritesNothing()
{
    QFETCH(int, how);
    fixture_->Add_book(2);
    fixture_->Add_book(6);
    rsBooks.SetIndex(schema::books::BOOK_NUMBER_INDEX);
    // Puts the recordset on book 6, the one the dialog is opened for, so the last check can show
    // that closing leaves it there.
    rsBooks.MoveLast();
    const bool left_open = Open(DEREGISTER_BOOK, QStringLiteral(" 6"), [how](frmDeregister_book_or_subscriber& dialog) {
        // With a reason filled in, a blank one cannot be what kept the book from being
        // deregistered.
        dialog.txtReason->setText("Lost");
        if (how == 0)
            dialog.cmdCancel->click();
        else if (how == 1)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
    });
    QVERIFY(!left_open);
    QVERIFY(fixture_->Boxes().Shown().isEmpty());
    QCOMPARE(Book_numbers(fixture_->Books()), (QList<int>{2, 6}));
    QVERIFY(fixture_->Deregistered_books().isEmpty());
    QVERIFY(fixture_->Books_log().isEmpty());
    QCOMPARE(rsBooks[schema::books::BOOK_NUMBER].Value().toInt(), 6);
}

void DeregistrationTest::bookGoneElsewhereIsNotLocated()
{
    fixture_->Add_book(3);
    fixture_->Add_book(8);
    // Number 5 lies between the two books present, so the key is well formed but matches no
    // record, as if another station had removed the book.
    Open(DEREGISTER_BOOK, QStringLiteral(" 5"), Deregister_with("Lost", {}));
    QCOMPARE(fixture_->Boxes().Last().prompt, QString("The book you wished to deregister could not be located."));
    QCOMPARE(fixture_->Boxes().Last().title, QString("Book Deregistration Error"));
    QCOMPARE(fixture_->Boxes().Last().icon, int(ui::vbCritical));
    // After the failed search the first book, 3, is current, not 8, which is the next higher
    // number after 5.
    QCOMPARE(rsBooks[schema::books::BOOK_NUMBER].Value().toInt(), 3);
    QVERIFY(fixture_->Deregistered_books().isEmpty());
    QVERIFY(fixture_->Books_log().isEmpty());
}

void DeregistrationTest::subscriptionIsTerminatedWithItsLogRow()
{
    fixture_->Add_subscriber(QStringLiteral("00001AAA"));
    // The added fields are given values of their own, so that the comparison of the whole copy
    // would notice one that was lost or swapped.
    fixture_->Add_subscriber(SUBSCRIBER, "Ms", "T", "Mwale", Days_from_today(30), 4, 25, "0100");
    fixture_->Add_subscriber(QStringLiteral("00003CCC"));
    // init chose the book number index; the subscriber recordset is searched by ID, so the global
    // has to name that index instead.
    strCurrent_index = schema::subscribers::SUBSCRIBER_ID_INDEX;
    // The subscriber is second both in the order of adding and in the order of IDs, so position 1
    // is the right row under either.
    QVariantMap subscriber = fixture_->Subscribers().at(1);

    Open(TERMINATE_SUBSCRIPTION, SUBSCRIBER, Deregister_with("Moved away", "By letter"));

    QCOMPARE(fixture_->Boxes().Last().prompt, QString("Subscription successfully terminated"));
    QCOMPARE(fixture_->Boxes().Last().title, QString("Terminate Subscription"));
    QCOMPARE(fixture_->Subscribers().size(), 2);
    QVariantMap copy = fixture_->Terminated_subscriptions().constFirst();
    QCOMPARE(copy.take(schema::terminated_subscriptions::REASON).toString(), QString("Moved away"));
    QCOMPARE(copy.take(schema::terminated_subscriptions::CANCELLATION_REMARK).toString(), QString("By letter"));
    QCOMPARE(copy.take(schema::terminated_subscriptions::DEREGISTERED).toDateTime(), vb::Date());
    QCOMPARE(copy, subscriber);
    const QVariantMap row = fixture_->Subscriber_log().constFirst();
    QCOMPARE(row.value(schema::subscriber_log::TYPE).toInt(), int(LOG_TERMINATE_SUBSCRIPTION));
    QCOMPARE(row.value(schema::subscriber_log::SUBSCRIBER_ID).toString(), SUBSCRIBER);
    QCOMPARE(row.value(schema::subscriber_log::REMARK).toString(), QString("By letter"));
    // The next higher ID becomes current, as with books: after 00001ABC comes 00003CCC, not
    // 00001AAA.
    QCOMPARE(rsSubscriber[schema::subscribers::SUBSCRIBER_ID].Value().toString(), QString("00003CCC"));
}

// The Books Log cannot take the row: Cancel in the error box leaves no copy, no log row and the book in place,
// current, with the dialog still open.
void DeregistrationTest::failedLogRowLeavesNoHalfState()
{
    fixture_->Add_book(1);
    fixture_->Add_book(2);
    // The answer is queued before the dialog opens, since the error box appears in the middle of
    // the click and has to find it there.
    fixture_->Boxes().Answer(ui::vbCancel);
    const bool left_open = Open(DEREGISTER_BOOK, QStringLiteral(" 2"), [](frmDeregister_book_or_subscriber& dialog) {
        // A closed recordset makes the writing of the log row fail, while the tables the book is
        // moved between remain usable.
        rsBooks_log.Close();
        Deregister_with("Lost", {})(dialog);
        // Opened again before the action ends, so that the global recordset can be used by
        // whatever runs after the dialog.
        rsBooks_log = dbTransactions.OpenRecordset(schema::books_log::TABLE);
    });
    QVERIFY(left_open);
    QCOMPARE(fixture_->Boxes().Last().title, QString("Error"));
    QCOMPARE(Book_numbers(fixture_->Books()), (QList<int>{1, 2}));
    QVERIFY(fixture_->Deregistered_books().isEmpty());
    QVERIFY(fixture_->Books_log().isEmpty());
    QCOMPARE(rsBooks[schema::books::BOOK_NUMBER].Value().toInt(), 2);
    // Asked of the program's own recordset as well as of the fixture, so a copy still visible to
    // the program would be noticed too.
    QCOMPARE(rsDeregistered_books.RecordCount(), 0L);
}

void DeregistrationTest::captionsAndHelpFollowTheKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label");
    // Qt Test compares column types exactly, so long has to agree with the HELP_ constants
    // streamed below and with the QFETCH in the test.
    QTest::addColumn<long>("help");
    QTest::newRow("Book") << "Book" << "Deregister Book" << "Book number" << HELP_DEREGISTER_BOOK;
    // The kind is compared without regard to letter case, so this row expects the same texts and
    // help as "Book".
    QTest::newRow("book, any case") << "bOOK" << "Deregister Book" << "Book number" << HELP_DEREGISTER_BOOK;
    QTest::newRow("Subscription") << "Subscription" << "Terminate Subscription" << "Subscriber ID"
                                  << HELP_TERMINATE_SUBSCRIPTION;
    // An unknown kind gets no caption and no label but still the subscription's help number: the
    // help is chosen as book or anything else, the texts by each known kind.
    QTest::newRow("another kind") << "Other" << "" << "" << HELP_TERMINATE_SUBSCRIPTION;
}

void DeregistrationTest::captionsAndHelpFollowTheKind()
{
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QString, label);
    QFETCH(long, help);
    // A failed QCOMPARE in here leaves only the lambda. The test is still marked as failed, and
    // Open goes on to cancel the dialog, so nothing hangs.
    Open(kind, QStringLiteral("KEY"), [&](frmDeregister_book_or_subscriber& dialog) {
        QCOMPARE(dialog.windowTitle(), caption);
        QCOMPARE(dialog.lblTask_Focus->text(), label);
        QCOMPARE(dialog.txtTask_focus->text(), QString("KEY"));
        QVERIFY(dialog.txtTask_focus->isReadOnly());
        QCOMPARE(dialog.HelpContext(), help);
        // The tag keeps the kind as it was passed in, letter case included: "bOOK" stays "bOOK"
        // although the caption is that of a book.
        QCOMPARE(dialog.Tag(), kind);
        // The key is locked: what the user types first is the reason.
        QCOMPARE(QApplication::focusWidget(), dialog.txtReason);
    });
}

QTEST_MAIN(DeregistrationTest)
#include "tst_deregistration.moc"
