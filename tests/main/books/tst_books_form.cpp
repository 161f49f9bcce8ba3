/*
 * Drives the book form frmBooks through its own controls against a database filled by
 * Books_fixture, from browsing and entry to locating, sorting, reports and deregistration. A test
 * sets the access rights and adds its books first, because the form shows a record or the empty
 * message as soon as it opens; Open_form then opens it, and the checks compare boxes, buttons,
 * message boxes and stored rows. Changes made elsewhere are played by sending SQL straight to
 * dbMain while the form is open. A Modal_driver must be in place before the command that opens its
 * dialog. Tests and form share the globals dbMain, rsBooks, strCurrent_index, blnAccess_rights and
 * strDate_format.
 */
#include "main/browsing/Link_label.h"
#include "main/books/frmBooks.h"
#include "main/books/frmLoan_Request_data.h"
#include "main/browsing/frmLocate.h"
#include "main/browsing/frmSort.h"
#include "main/deregistration/frmDeregister_book_or_subscriber.h"
#include "main/frmReport.h"

#include "Books_fixture.h"
#include "browsing/Record_deleted_meanwhile.h"
#include "loans_list/Modal_driver.h"
#include "Text_brought_in.h"

#include "Access_rights_constants.h"
#include "Display_formats.h"
#include "Log_types.h"
#include "Login_context.h"
#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"

#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/common_dialog.h"
#include "platform/vb/date_functions.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace sheld;
using testing::Days_from_today;

namespace {

// The borrower in the loan tests. A loan can be added under this number without a subscriber
// record, as deregisterFromTheForm does; tests that need the name shown add the record themselves.
const QString SUBSCRIBER = QStringLiteral("00001ABC");

// The form as the main window opens it, shown and active (its first activation has run).
struct Open_form {
    Open_form() : form(common_dialog)
    {
        form.show();
        form.activateWindow();
        // The result is kept rather than checked here, because a constructor cannot fail a test. A
        // test that depends on keyboard focus verifies it itself.
        active = QTest::qWaitForWindowActive(&form);
    }
    // A failing QVERIFY or QCOMPARE returns from the test at once; unloading in the destructor
    // closes the form on that path too, before cleanup() removes the fixture.
    ~Open_form() { form.Unload(); }

    // Must stay declared before form: members are built in declaration order and form is
    // constructed from this dialog. Destruction runs the other way, so the form goes first.
    ui::CommonDialog common_dialog;
    frmBooks form;
    bool active = false;
};

// Returns the text as displayed, with the leading space the form puts before a number: book 7
// reads " 7", and an empty form gives an empty string.
QString Number_shown(const frmBooks& form)
{
    return form.txtBook_number->text();
}

// Fills the entry boxes of a new book (or, with an empty number, of an edit).
void Type_book(frmBooks& form, const QString& number)
{
    // The test is for a null string: QString() leaves the number box as it is, whereas an empty
    // but non-null string would clear it.
    if (!number.isNull())
        form.txtBook_number->setText(number);
    form.txtTitle->setText(QStringLiteral("Tides"));
    form.txtAuthor->setText(QStringLiteral("Phiri"));
    // Day first: this is 2 March 2000, and newBookIsStoredAndShown checks that it is not stored as
    // 3 February.
    form.txtRegistered->setText(QStringLiteral("02/03/2000"));
    // The fee is typed in hundredths without a sign or point: 150 is shown as $ 1.50 once the book
    // is saved.
    form.txtBorrowing_fee->setText(QStringLiteral("150"));
    // Months, then days, in small letters on purpose: the form shows 02M14D after saving, and the
    // table holds 0214.
    form.txtLoan_Period->setText(QStringLiteral("02m14d"));
    form.chkLoanable->setChecked(true);
    form.txtLibrary_class->setText(QStringLiteral("Fiction"));
    form.txtDewey->setText(QStringLiteral("823.914"));
    form.txtISBN->setText(QStringLiteral("0-14-118776-3"));
    form.txtPublisher->setText(QStringLiteral("Penguin"));
    // Left empty so that a save has to put "(none)" in its place.
    form.txtSupplier->clear();
    // The blanks at both ends must be gone from the stored remark, which is expected to be
    // "Signed".
    form.txtRemark->setText(QStringLiteral("  Signed  "));
}

}  // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data supplies rows
// to the slot of the same name, which runs once per row, and init() and cleanup() surround each of
// these runs, so no test sees another's books.
class BooksFormTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void emptyCatalogue_data();
    void emptyCatalogue();
    void recordIsShownLocked();
    void noWrapAtTheEnds();
    void rightsGateEveryDisplay_data();
    void rightsGateEveryDisplay();
    void newBookIsStoredAndShown();
    void takenNumberKeepsTheEntry_data();
    void takenNumberKeepsTheEntry();
    void noToTheLastQuestionStoresNothing();
    void editIsLoggedWithItsMask_data();
    void editIsLoggedWithItsMask();
    void cancelOfAnEditDeletedElsewhereShowsTheFirst();
    void commandOnABookDeletedElsewhereShowsTheFirst_data();
    void commandOnABookDeletedElsewhereShowsTheFirst();
    void commandAfterADeletionElsewhere_data();
    void commandAfterADeletionElsewhere();
    void freeNumberSkipsDeregisteredBooks();
    void keyFilterSwallowsOtherKeys();
    void numberBoxesRefuseLettersHoweverTheyCome_data();
    void numberBoxesRefuseLettersHoweverTheyCome();
    void editStartsInTheFirstBoxThatCanBeEdited();
    void loanAndRequestDetails();
    void detailsNotFound_data();
    void detailsNotFound();
    void locate_data();
    void locate();
    void sortKeepsTheBookOnShow();
    void report();
    void deregisterFromTheForm();

private:
    // Optional so that init() can build a new fixture for each run and cleanup() can destroy it at
    // a fixed moment, not just when the test object dies.
    std::optional<testing::Books_fixture> fixture_;
};

void BooksFormTest::init()
{
    fixture_.emplace();
    // The expected dates in the tests are written day first, so the format is fixed here. The Qt
    // calls below spell the same format dd/MM/yyyy, since mm means minutes to Qt.
    strDate_format = QStringLiteral("dd/mm/yyyy");
}

void BooksFormTest::cleanup()
{
    // The form is a local of the test function, so it has already been unloaded when the database
    // under it goes away.
    fixture_.reset();
}

void BooksFormTest::emptyCatalogue_data()
{
    QTest::addColumn<bool>("edit_right");
    QTest::newRow("with the edit right") << true;
    QTest::newRow("without it") << false;
}

void BooksFormTest::emptyCatalogue()
{
    QFETCH(bool, edit_right);
    // Set before the form opens, because the menus are enabled or disabled during the first
    // display.
    blnAccess_rights[RIGHT_EDIT_BOOK_RECORDS] = edit_right;
    Open_form open;
    frmBooks& form = open.form;

    // Opening the form must tell the user once that there are no books; the last check of this
    // test makes sure that Cancel does not say it again.
    QCOMPARE(fixture_->Boxes().Shown().size(), 1);
    QCOMPARE(fixture_->Boxes().Last().prompt, QString("There are no books currently registered on this system."));
    QCOMPARE(fixture_->Boxes().Last().title, QString("Book details"));
    QCOMPARE(fixture_->Boxes().Last().icon, int(ui::vbExclamation));
    for (QLineEdit* box : form.findChildren<QLineEdit*>())
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    QVERIFY(form.lblLoan_data->isHidden());
    QVERIFY(form.lblRequisition->isHidden());
    for (QAction* item : {form.mnuEdit, form.mnuDeregister, form.mnuGoto_first, form.mnuGoto_last, form.mnuSort,
                          form.mnuLocate, form.mnuReport})
        QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
    QVERIFY(!form.cmdPrevious->isEnabled());
    QVERIFY(!form.cmdNext->isEnabled());
    // New needs no book on show, so here it follows the edit right alone, while the commands
    // checked above are off in both rows.
    QCOMPARE(form.mnuNew->isEnabled(), edit_right);

    // New on the empty catalogue, then Cancel: back to the empty form.
    if (edit_right) {
        form.mnuNew->trigger();
        form.cmdCancel->click();
        QVERIFY(!form.In_entry_mode());
        QVERIFY(!form.mnuEdit->isEnabled());
        QVERIFY(!form.cmdNext->isEnabled());
        // Still the one box from opening the form: going back to the empty form after Cancel is
        // silent.
        QCOMPARE(fixture_->Boxes().Shown().size(), 1);
    }
}

void BooksFormTest::recordIsShownLocked()
{
    // The values exercise the display formats: a fee of 5 needs a padding zero to read $ 0.05, and
    // the period 1200 is twelve months and no days, shown as 12M00D. The book is not loanable, so
    // the check box must come up clear.
    fixture_->Add_book(7, QStringLiteral("Tides"), QStringLiteral("Phiri"), 5, false, QStringLiteral("1200"));
    Open_form open;
    frmBooks& form = open.form;
    QCOMPARE(Number_shown(form), QString(" 7"));
    QCOMPARE(form.txtBorrowing_fee->text(), QString("$ 0.05"));
    QCOMPARE(form.txtLoan_Period->text(), QString("12M00D"));
    QCOMPARE(form.txtSupplier->text(), QString("(none)"));
    QVERIFY(!form.chkLoanable->isChecked());
    // The book was added without a date, and the fixture registers such a book as of today.
    QCOMPARE(form.txtRegistered->text(), vb::Date().toString("dd/MM/yyyy"));
    // Outside entry mode the boxes are read-only rather than disabled, while the check box and the
    // two helper buttons are disabled.
    for (QLineEdit* box : form.findChildren<QLineEdit*>())
        QVERIFY2(box->isReadOnly(), qPrintable(box->objectName()));
    QVERIFY(!form.chkLoanable->isEnabled());
    QVERIFY(!form.cmdFind_free_number->isEnabled());
    QVERIFY(!form.SSCmdToday->isEnabled());
    QVERIFY(!form.cmdPrevious->isEnabled());  // one book: neither way
    QVERIFY(!form.cmdNext->isEnabled());
    QVERIFY(form.cmdSave->isHidden());
    QCOMPARE(form.HelpContext(), HELP_BOOK_RECORDS);
    QVERIFY(fixture_->Boxes().Shown().isEmpty());
}

// The form stops at both ends: Next, still enabled on a book whose follower was removed elsewhere, beeps and
// stays on the last book.
void BooksFormTest::noWrapAtTheEnds()
{
    for (int number : {1, 2, 3})
        fixture_->Add_book(number);
    Open_form open;
    frmBooks& form = open.form;
    // Counts the beeps from here on, so that a refused move can be told from one that does nothing
    // at all.
    ui::testing::RecordedFeedback feedback;
    QVERIFY(!form.cmdPrevious->isEnabled());
    form.cmdNext->click();
    QCOMPARE(Number_shown(form), QString(" 2"));
    QVERIFY(form.cmdNext->isEnabled());
    // Next was enabled when book 2 was displayed, and the form is not told that book 3 has gone.
    // The button is therefore still live for the click that follows.
    dbMain.Execute(QStringLiteral("DELETE FROM [Books Table] WHERE [Book Number] = 3"));
    form.cmdNext->click();
    QCOMPARE(feedback.beeps, 1);
    QCOMPARE(Number_shown(form), QString(" 2"));
    // The failed move also brings the button up to date, so a second click is not possible.
    QVERIFY(!form.cmdNext->isEnabled());
    form.mnuGoto_first->trigger();
    QCOMPARE(Number_shown(form), QString(" 1"));
    QVERIFY(!form.cmdPrevious->isEnabled());
}

void BooksFormTest::rightsGateEveryDisplay_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("deregister");
    QTest::newRow("neither") << false << false;
    QTest::newRow("edit only") << true << false;
    QTest::newRow("deregister only") << false << true;
}

// The rights must be applied again each time a record is shown, not just when the form opens, so
// the same checks are made on two books.
void BooksFormTest::rightsGateEveryDisplay()
{
    QFETCH(bool, edit);
    QFETCH(bool, deregister);
    blnAccess_rights[RIGHT_EDIT_BOOK_RECORDS] = edit;
    blnAccess_rights[RIGHT_DEREGISTER_BOOKS] = deregister;
    fixture_->Add_book(1);
    fixture_->Add_book(2);
    Open_form open;
    frmBooks& form = open.form;
    // The first pass checks the display of book 1, and its closing click moves to book 2 for the
    // second pass. Sort stays enabled whatever the two rights are.
    for (int step = 0; step < 2; ++step) {
        QCOMPARE(form.mnuNew->isEnabled(), edit);
        QCOMPARE(form.mnuEdit->isEnabled(), edit);
        QCOMPARE(form.mnuDeregister->isEnabled(), deregister);
        QVERIFY(form.mnuSort->isEnabled());
        form.cmdNext->click();
    }
}

void BooksFormTest::newBookIsStoredAndShown()
{
    // A lower number than the new book's 8, so the new book comes second in the table and has a
    // Previous to go to.
    fixture_->Add_book(3, QStringLiteral("Atlas"));
    Open_form open;
    frmBooks& form = open.form;
    form.txtTitle->setFocus();  // the caret where the user last clicked while browsing
    form.mnuNew->trigger();
    QVERIFY(form.In_entry_mode());
    QCOMPARE(form.HelpContext(), HELP_NEW_BOOK);
    QVERIFY(!form.txtBook_number->isReadOnly());
    // New has to move the focus to the number box even though the title box had it.
    QCOMPARE(QApplication::focusWidget(), form.txtBook_number);
    QVERIFY(!form.mnuTask->menuAction()->isEnabled());
    // The browsing shortcut is taken away during entry; Ctrl+F must be back once the book is
    // saved, which is checked below.
    QVERIFY(form.mnuGoto_first->shortcut().isEmpty());
    QVERIFY(form.cmdPrevious->isHidden());
    // Saving raises three questions. No answers are queued for them, so the fixture's default
    // replies have to let the save through.
    Type_book(form, QStringLiteral("8"));
    form.cmdSave->click();

    QVERIFY(!form.In_entry_mode());
    QCOMPARE(Number_shown(form), QString(" 8"));
    QCOMPARE(form.txtLoan_Period->text(), QString("02M14D"));
    QCOMPARE(form.txtBorrowing_fee->text(), QString("$ 1.50"));
    QCOMPARE(form.mnuGoto_first->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    QVERIFY(form.cmdPrevious->isEnabled());
    // The loan period's and the date's confirmations, then the last question.
    QCOMPARE(fixture_->Boxes().Shown().size(), 3);
    QCOMPARE(fixture_->Boxes().Last().prompt, QString("Save book details as the are."));
    // Index 0 is Atlas, book 3; the new book 8 follows it.
    const QVariantMap book = fixture_->Books().at(1);
    QCOMPARE(book.value(schema::books::LOAN_PERIOD).toString(), QString("0214"));
    QCOMPARE(book.value(schema::books::BORROWING_FEE).toInt(), 150);
    QCOMPARE(book.value(schema::books::DATE_REGISTERED).toDateTime(), vb::DateSerial(2000, 3, 2));
    QCOMPARE(book.value(schema::books::SUPPLIER).toString(), QString("(none)"));
    QCOMPARE(book.value(schema::books::REMARK).toString(), QString("Signed"));
    QCOMPARE(book.value(schema::books::LOANABLE).toBool(), true);
    const QList<QVariantMap> log = fixture_->Books_log();
    // Saving a new book writes exactly one log entry, carrying the number that was typed.
    QCOMPARE(log.size(), 1);
    QCOMPARE(log[0].value(schema::books_log::TYPE).toInt(), int(LOG_NEW_BOOK));
    QCOMPARE(log[0].value(schema::books_log::BOOK_NUMBER).toInt(), 8);
}

void BooksFormTest::takenNumberKeepsTheEntry_data()
{
    QTest::addColumn<bool>("deregistered");
    QTest::addColumn<QString>("message");
    QTest::newRow("registered") << false << "This book number has already been allocated to another book";
    QTest::newRow("deregistered") << true << "A deregistered book with the same number already exists";
}

// A number can be taken in two ways, by a book on the shelves or by one already deregistered, and
// each has its own message. Book 1 stands for the first and book 2 for the second.
void BooksFormTest::takenNumberKeepsTheEntry()
{
    QFETCH(bool, deregistered);
    QFETCH(QString, message);
    fixture_->Add_book(1);
    fixture_->Add_deregistered_book(2);
    Open_form open;
    frmBooks& form = open.form;
    form.mnuNew->trigger();
    Type_book(form, deregistered ? QStringLiteral("2") : QStringLiteral("1"));
    form.cmdSave->click();
    QCOMPARE(fixture_->Boxes().Last().prompt, message);
    // A single box means that the number is tested before the loan period and date are put to the
    // user for confirmation. Nothing typed is lost, and neither table is written.
    QCOMPARE(fixture_->Boxes().Shown().size(), 1);
    QVERIFY(form.In_entry_mode());
    QCOMPARE(form.txtTitle->text(), QString("Tides"));
    QCOMPARE(fixture_->Books().size(), 1);
    QVERIFY(fixture_->Books_log().isEmpty());
}

void BooksFormTest::noToTheLastQuestionStoresNothing()
{
    fixture_->Add_book(1);
    fixture_->Add_book(4);
    Open_form open;
    frmBooks& form = open.form;
    form.cmdNext->click();
    form.mnuNew->trigger();
    Type_book(form, QStringLiteral("9"));
    // Answers are used up in the order queued: yes to the loan period, yes to the date, no to the
    // final question.
    fixture_->Boxes().Answer(ui::vbYes);
    fixture_->Boxes().Answer(ui::vbYes);
    fixture_->Boxes().Answer(ui::vbNo);
    form.cmdSave->click();
    QCOMPARE(fixture_->Boxes().Last().prompt, QString("Save book details as the are."));
    QVERIFY(form.In_entry_mode());
    QCOMPARE(fixture_->Books().size(), 2);
    QVERIFY(fixture_->Books_log().isEmpty());
    form.cmdCancel->click();
    QVERIFY(!form.In_entry_mode());
    // Cancel returns to the book that was on show when New was chosen, which is why the test first
    // moves on to book 4 instead of staying on the first.
    QCOMPARE(Number_shown(form), QString(" 4"));
}

// The mask has one character for each of twelve fields, 1 where the field changed; the title is
// the first. Titles are compared with regard to letter case, while the fee is compared as a
// number, so 0150 equals the stored 150.
void BooksFormTest::editIsLoggedWithItsMask_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fee");
    QTest::addColumn<QString>("mask");
    QTest::newRow("nothing changed") << "Tides" << "150" << "000000000000";
    QTest::newRow("title's letter case") << "TIDES" << "150" << "100000000000";
    QTest::newRow("fee typed with a leading zero") << "Tides" << "0150" << "000000000000";
}

void BooksFormTest::editIsLoggedWithItsMask()
{
    QFETCH(QString, title);
    QFETCH(QString, fee);
    QFETCH(QString, mask);
    // Title, fee and period are the ones the edit starts from, so just the boxes changed below can
    // set a 1 in the mask.
    fixture_->Add_book(5, QStringLiteral("Tides"), QStringLiteral("Phiri"), 150, true, QStringLiteral("0214"));
    Open_form open;
    frmBooks& form = open.form;
    form.mnuEdit->trigger();
    QCOMPARE(form.HelpContext(), HELP_EDIT_BOOK);
    QVERIFY(form.txtBook_number->isReadOnly());
    QVERIFY(!form.cmdFind_free_number->isEnabled());
    // During an edit the fee appears as the plain number to type over, not as the $ 1.50 shown
    // while browsing.
    QCOMPARE(form.txtBorrowing_fee->text(), QString("150"));
    QCOMPARE(form.txtRegistered->text(), vb::Date().toString("dd/MM/yyyy"));
    form.txtTitle->setText(title);
    form.txtBorrowing_fee->setText(fee);
    form.cmdSave->click();
    QVERIFY(!form.In_entry_mode());
    const QList<QVariantMap> log = fixture_->Books_log();
    // A save is logged even if nothing was changed; the first row then expects twelve zeros.
    QCOMPARE(log.size(), 1);
    QCOMPARE(log[0].value(schema::books_log::TYPE).toInt(), int(LOG_EDIT_BOOK));
    QCOMPARE(log[0].value(schema::books_log::EDITED).toString(), mask);
    QCOMPARE(fixture_->Books().at(0).value(schema::books::BOOK_TITLE).toString(), title);
}

void BooksFormTest::cancelOfAnEditDeletedElsewhereShowsTheFirst()
{
    fixture_->Add_book(2);
    fixture_->Add_book(6);
    Open_form open;
    frmBooks& form = open.form;
    // Moves to book 6, so that showing book 2 afterwards proves the form went to the first book
    // and did not just stay put.
    form.mnuGoto_last->trigger();
    form.mnuEdit->trigger();
    dbMain.Execute(QStringLiteral("DELETE FROM [Books Table] WHERE [Book Number] = 6"));
    form.cmdCancel->click();
    QVERIFY(!form.In_entry_mode());
    QCOMPARE(Number_shown(form), QString(" 2"));
    // The edited book cannot be shown again, and the form falls back to the first one without a
    // message.
    QVERIFY(fixture_->Boxes().Shown().isEmpty());
}

void BooksFormTest::commandOnABookDeletedElsewhereShowsTheFirst_data()
{
    // The rows come from a helper shared with other tests; each carries the number of a browser
    // command, which Run_while_record_is_deleted carries out.
    testing::Add_browser_command_rows();
}

void BooksFormTest::commandOnABookDeletedElsewhereShowsTheFirst()
{
    QFETCH(int, command);
    fixture_->Add_book(2);
    fixture_->Add_book(6);
    fixture_->Add_book(9);
    Open_form open;
    frmBooks& form = open.form;
    form.mnuGoto_last->trigger();
    // Book 9 is on show and is the one deleted, so the command loses the very record it works on.
    // The result must be the first book, with no error box.
    QVERIFY(testing::Run_while_record_is_deleted(form, command, [] {
        dbMain.Execute(QStringLiteral("DELETE FROM [Books Table] WHERE [Book Number] = 9"));
    }));
    QCOMPARE(testing::Error_boxes(fixture_->Boxes()), 0);
    QCOMPARE(Number_shown(form), QString(" 2"));
    // The shared record set has to stand on the book displayed; otherwise a later command would
    // act on a different book from the one the user sees.
    QCOMPARE(rsBooks[schema::books::BOOK_NUMBER].Value().toInt(), 2);
}

void BooksFormTest::commandAfterADeletionElsewhere_data()
{
    testing::Add_command_after_deletion_rows();
}

void BooksFormTest::commandAfterADeletionElsewhere()
{
    for (int number : {2, 6, 9})
        fixture_->Add_book(number);
    Open_form open;
    // The helper gets the form, the box to read, the three numbers as displayed, the table, the
    // condition that picks the middle book, and the message for an empty catalogue. The displayed
    // numbers must match the books added above, leading space included.
    testing::Play_command_after_deletion(
        {open.form, open.form.txtBook_number, {" 2", " 6", " 9"}, QStringLiteral("Books Table"),
         QStringLiteral("[Book Number] = 6"), QStringLiteral("There are no books currently registered on this system.")},
        fixture_->Files().main_database, fixture_->Boxes());
}

void BooksFormTest::freeNumberSkipsDeregisteredBooks()
{
    for (int number : {1, 2, 4})
        fixture_->Add_book(number);
    // Number 3 is a gap among the registered books but belongs to a deregistered one, so the
    // number offered must be 5.
    fixture_->Add_deregistered_book(3);
    Open_form open;
    frmBooks& form = open.form;
    form.mnuNew->trigger();
    form.cmdFind_free_number->click();
    QCOMPARE(Number_shown(form), QString(" 5"));
    form.SSCmdToday->click();
    QCOMPARE(form.txtRegistered->text(), vb::Date().toString("dd/MM/yyyy"));
}

void BooksFormTest::keyFilterSwallowsOtherKeys()
{
    Open_form open;
    frmBooks& form = open.form;
    form.mnuNew->trigger();
    ui::testing::RecordedFeedback feedback;
    form.txtBorrowing_fee->setFocus();
    // The letter and the blank are swallowed with a beep each, which leaves 327 and two beeps.
    QTest::keyClicks(form.txtBorrowing_fee, QStringLiteral("3a2 7"));
    QCOMPARE(form.txtBorrowing_fee->text(), QString("327"));
    QCOMPARE(feedback.beeps, 2);
    // Pasting by keyboard is refused as well, with a third beep.
    QTest::keyClick(form.txtBorrowing_fee, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(feedback.beeps, 3);
    // The 6 makes 3276, which is allowed; the 8 would make 32768, one over the limit of 32767, so
    // it is dropped and the message appears.
    QTest::keyClicks(form.txtBorrowing_fee, QStringLiteral("68"));
    QCOMPARE(form.txtBorrowing_fee->text(), QString("3276"));
    QCOMPARE(fixture_->Boxes().Last().prompt, QString("You cannot have a book fee greater than 32 767"));
    // The selection is what a digit replaces: all selected, 9 makes 9.
    form.txtBorrowing_fee->selectAll();
    QTest::keyClick(form.txtBorrowing_fee, Qt::Key_9);
    QCOMPARE(form.txtBorrowing_fee->text(), QString("9"));
}

void BooksFormTest::numberBoxesRefuseLettersHoweverTheyCome_data()
{
    // These are object names: the test finds its box by them, so they must match the names set in
    // the form. The helper combines the boxes with the ways text can arrive.
    testing::Add_ways_text_comes_in({QStringLiteral("txtBook_number"), QStringLiteral("txtBorrowing_fee")});
}

void BooksFormTest::numberBoxesRefuseLettersHoweverTheyCome()
{
    QFETCH(QString, box);
    QFETCH(QString, way);
    Open_form open;
    frmBooks& form = open.form;
    form.mnuNew->trigger();
    testing::Check_only_digits_come_in(form.findChild<QLineEdit*>(box), way);
}

void BooksFormTest::editStartsInTheFirstBoxThatCanBeEdited()
{
    fixture_->Add_book(7, QStringLiteral("Tides"));
    Open_form open;
    frmBooks& form = open.form;
    // Focus is reliable only in an active window, so the test stops here if the form never became
    // active.
    QVERIFY(open.active);
    form.mnuEdit->trigger();
    // The number box is read-only during an edit, so the caret has to start in the title.
    QCOMPARE(QApplication::focusWidget(), form.txtTitle);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" II"));
    // The typed text is added at the end: the title must not be selected when editing starts, or
    // the first key would replace it.
    QCOMPARE(form.txtTitle->text(), QStringLiteral("Tides II"));
}

void BooksFormTest::loanAndRequestDetails()
{
    fixture_->Add_book(7);
    // The borrower gets a record and the requester 00009ZZZ gets none, so one dialog shows a name
    // and the other "(Not Found)".
    fixture_->Add_subscriber(SUBSCRIBER, "Ms", "T", "Mwale");
    fixture_->Add_loan(7, SUBSCRIBER, vb::DateSerial(2026, 1, 5), vb::DateSerial(2026, 1, 19));
    fixture_->Add_request(7, QStringLiteral("00009ZZZ"), vb::DateSerial(2026, 1, 6), vb::DateSerial(2026, 2, 6));
    Open_form open;
    frmBooks& form = open.form;
    QVERIFY(!form.lblLoan_data->isHidden());
    QVERIFY(!form.lblRequisition->isHidden());

    QStringList shown;
    // The handler runs while the dialog is open, inside the mouse click that opened it. The one
    // driver serves both clicks, and shown is filled afresh each time.
    testing::Modal_driver driver(QStringLiteral("frmLoan_Request_data"), [&](QWidget& window) {
        auto& details = static_cast<frmLoan_Request_data&>(window);
        shown = QStringList{details.windowTitle(),       details.Label1->text(),       details.Label2->text(),
                            details.Label3->text(),      details.txtSubscriberID->text(), details.txtFirst_date->text(),
                            details.txtSecond_date->text()};
        // Esc must not close this dialog. The outcome is noted before the Close button is pressed,
        // since afterwards the window would be hidden either way.
        QTest::keyClick(&details, Qt::Key_Escape);
        shown << (details.isVisible() ? QStringLiteral("open after Esc") : QStringLiteral("closed by Esc"));
        details.cmdClose->click();
    });
    QTest::mouseClick(form.lblLoan_data, Qt::LeftButton);
    QCOMPARE(shown, (QStringList{"Loan Data : Book No.  7", "Out to", "Borrowed On", "Due On",
                                 "00001ABC : Ms T Mwale", "05/01/2026", "19/01/2026", "open after Esc"}));
    QTest::mouseClick(form.lblRequisition, Qt::LeftButton);
    QCOMPARE(shown, (QStringList{"Requisition Data : Book No.  7", "Requested by", "Requested On", "Expires On",
                                 "00009ZZZ : (Not Found)", "06/01/2026", "06/02/2026", "open after Esc"}));
    QCOMPARE(driver.shown, 2);
    QVERIFY(fixture_->Boxes().Shown().isEmpty());
}

void BooksFormTest::detailsNotFound_data()
{
    QTest::addColumn<bool>("loan");
    QTest::addColumn<bool>("entry_gone");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::newRow("loan returned elsewhere") << true << true << "Loan entry not found." << "Books' Details";
    QTest::newRow("request cancelled elsewhere") << false << true << "Requisition entry not found."
                                                 << "Books' Details";
    // The loan itself is still there but its borrower has no record. For a loan this gives a
    // message instead of the dialog, whereas a request from an unknown subscriber is shown with
    // "(Not Found)".
    QTest::newRow("borrower without a record") << true << false << "Unable to locate subscribers record : 00009ZZZ"
                                               << "Loan Data";
}

void BooksFormTest::detailsNotFound()
{
    QFETCH(bool, loan);
    QFETCH(bool, entry_gone);
    QFETCH(QString, message);
    QFETCH(QString, title);
    fixture_->Add_book(7);
    fixture_->Add_loan(7, QStringLiteral("00009ZZZ"), Days_from_today(-1), Days_from_today(9));
    fixture_->Add_request(7, QStringLiteral("00009ZZZ"), Days_from_today(-1), Days_from_today(9));
    Open_form open;
    frmBooks& form = open.form;
    // Deleted after the form has opened, so both labels are already visible and can still be
    // clicked.
    if (entry_gone)
        dbMain.Execute(loan ? QStringLiteral("DELETE FROM [Books borrowed table]")
                            : QStringLiteral("DELETE FROM [Books requested table]"));
    // No dialog is expected. The driver is there to count one and close it, so that a wrong
    // opening fails the test instead of leaving it waiting.
    testing::Modal_driver driver(QStringLiteral("frmLoan_Request_data"),
                                 [](QWidget& window) { static_cast<frmLoan_Request_data&>(window).cmdClose->click(); });
    Link_label* clicked = loan ? form.lblLoan_data : form.lblRequisition;
    Link_label* other = loan ? form.lblRequisition : form.lblLoan_data;
    QTest::mouseClick(clicked, Qt::LeftButton);
    QCOMPARE(driver.shown, 0);
    QCOMPARE(fixture_->Boxes().Last().prompt, message);
    QCOMPARE(fixture_->Boxes().Last().title, title);
    // The clicked label disappears only if its entry has gone; with just the borrower's record
    // missing it stays. The other label is untouched in all rows.
    QCOMPARE(clicked->isHidden(), entry_gone);
    QVERIFY(!other->isHidden());
}

// Numbers are sought at or above the key: 1100 finds 1200, and letters count as 0 and so find the
// lowest, 30. A title key matches as a prefix in any case. With nothing at or after the key, the
// form stays on book 40.
void BooksFormTest::locate_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("matched");
    QTest::newRow("number found") << schema::books::BOOK_NUMBER_INDEX << "1200" << " 1200" << true;
    QTest::newRow("number: the next higher") << schema::books::BOOK_NUMBER_INDEX << "1100" << " 1200" << true;
    QTest::newRow("number: letters seek 0") << schema::books::BOOK_NUMBER_INDEX << "abc" << " 30" << true;
    QTest::newRow("number beyond the last") << schema::books::BOOK_NUMBER_INDEX << "5000" << " 40" << false;
    QTest::newRow("title prefix in any case") << schema::books::TITLE_INDEX << "cOM" << " 1200" << true;
    QTest::newRow("title after the last") << schema::books::TITLE_INDEX << "zz" << " 40" << false;
    QTest::newRow("registration date") << schema::books::REGISTERED_ON_INDEX << "01/01/2000" << " 1200" << true;
}

void BooksFormTest::locate()
{
    QFETCH(QString, index);
    QFETCH(QString, key);
    QFETCH(QString, shown);
    QFETCH(bool, matched);
    fixture_->Add_book(30, QStringLiteral("Atlas"));
    fixture_->Add_book(40, QStringLiteral("Birds"));
    fixture_->Add_book(1200, QStringLiteral("Comets"));
    fixture_->Add_book(1300, QStringLiteral("Dunes"));
    // The order of the updates matters: book 30 first gets the early date and is then moved to
    // June. By date, 40 and 1300 come before 1200 and 30 after it, so a search for 01/01/2000 that
    // misses by a day lands on another book.
    dbMain.Execute(QStringLiteral("UPDATE [Books Table] SET [Date registered] = #1999-12-31# WHERE [Book Number] <> 1200"));
    dbMain.Execute(QStringLiteral("UPDATE [Books Table] SET [Date registered] = #2000-01-01# WHERE [Book Number] = 1200"));
    dbMain.Execute(QStringLiteral("UPDATE [Books Table] SET [Date registered] = #2000-06-01# WHERE [Book Number] = 30"));
    Open_form open;
    frmBooks& form = open.form;
    // Not the first book, so a failed search that stays here can be told from one that jumps to
    // the start.
    form.cmdNext->click();  // book 40
    // The record set and strCurrent_index are changed together, as both describe the order in use;
    // the dialog is expected to show that order's name.
    rsBooks.SetIndex(index);
    strCurrent_index = index;

    testing::Modal_driver driver(QStringLiteral("frmLocate"), [&](QWidget& window) {
        auto& dialog = static_cast<frmLocate&>(window);
        QCOMPARE(dialog.txtTable->text(), QString("Books"));
        QCOMPARE(dialog.txtSorted_as_to->text(), index);
        dialog.txtLocate->setText(key);
        dialog.cmdOK->click();
    });
    form.mnuLocate->trigger();
    QCOMPARE(driver.shown, 1);
    QCOMPARE(Number_shown(form), shown);
    // The display has a leading space, which is trimmed before the two numbers are compared.
    QCOMPARE(rsBooks[schema::books::BOOK_NUMBER].Value().toInt(), QStringView(shown).trimmed().toInt());
    if (matched) {
        QVERIFY(fixture_->Boxes().Shown().isEmpty());
    } else {
        QCOMPARE(fixture_->Boxes().Last().prompt, QString("Match not found."));
        QCOMPARE(fixture_->Boxes().Last().title, QString("Locate"));
    }
}

// Sort keeps the book on show; the next Next follows the chosen order, while the buttons keep their state until
// a record is shown again.
void BooksFormTest::sortKeepsTheBookOnShow()
{
    // By title the order is Atlas (2), Birds (3), Comets (1), so book 3 is last by number but in
    // the middle by title.
    fixture_->Add_book(1, QStringLiteral("Comets"));
    fixture_->Add_book(2, QStringLiteral("Atlas"));
    fixture_->Add_book(3, QStringLiteral("Birds"));
    Open_form open;
    frmBooks& form = open.form;
    form.mnuGoto_last->trigger();  // book 3, last in number order
    QStringList offered;
    testing::Modal_driver driver(QStringLiteral("frmSort"), [&](QWidget& window) {
        auto& dialog = static_cast<frmSort&>(window);
        for (int i = 0; i < dialog.cboSort_as_to->count(); ++i)
            offered << dialog.cboSort_as_to->itemText(i);
        // The dialog opens with the order currently in use selected.
        QCOMPARE(dialog.cboSort_as_to->currentText(), schema::books::BOOK_NUMBER_INDEX);
        dialog.cboSort_as_to->setCurrentText(schema::books::TITLE_INDEX);
        dialog.cmdOK->click();
    });
    form.mnuSort->trigger();
    QCOMPARE(offered.size(), 6);
    QCOMPARE(strCurrent_index, schema::books::TITLE_INDEX);
    QCOMPARE(Number_shown(form), QString(" 3"));
    // Comets now follows Birds, yet Next is still off from the display in number order. Going back
    // to Atlas shows a record and so enables it again.
    QVERIFY(!form.cmdNext->isEnabled());
    form.cmdPrevious->click();
    QCOMPARE(Number_shown(form), QString(" 2"));  // Atlas before Birds
    form.cmdNext->click();
    form.cmdNext->click();
    QCOMPARE(Number_shown(form), QString(" 1"));  // Comets last
}

void BooksFormTest::report()
{
    fixture_->Add_book(7, QStringLiteral("Tides"), QStringLiteral("Phiri"), 0, true, QStringLiteral("0114"));
    fixture_->Add_subscriber(SUBSCRIBER, "Ms", "T", "Mwale");
    fixture_->Add_loan(7, SUBSCRIBER, vb::DateSerial(2026, 1, 5), vb::DateSerial(2026, 1, 19));
    fixture_->Add_request(7, QStringLiteral("00009ZZZ"), vb::DateSerial(2026, 1, 6), vb::DateSerial(2026, 2, 6));
    // No condition is needed, as there is one book. The literal is year, month, day: 2 March 2000,
    // which the report prints as 02/03/2000.
    dbMain.Execute(QStringLiteral("UPDATE [Books Table] SET [Date registered] = #2000-03-02#"));
    Open_form open;
    frmBooks& form = open.form;
    QString text;
    testing::Modal_driver driver(QStringLiteral("frmReport"), [&](QWidget& window) {
        auto& report = static_cast<frmReport&>(window);
        // The text is copied while the report window is still open, then compared after the
        // command has returned.
        text = report.Report_text();
        report.CmdClose->click();
    });
    form.mnuReport->trigger();
    // Compared character by character, including tabs, the blank after "Day(s)" and the leading
    // blank line. The period 0114 is spelled out as 01 Month(s) 14 Day(s), and fields left empty
    // appear as "(none)".
    const QString expected = QStringLiteral(
        "\r\n"
        "Book number\t 7\r\n"
        "Date registered \t02/03/2000\r\n"
        "Title\t\tTides\r\n"
        "Author\t\tPhiri\r\n"
        "Borrowing fee\t$ 0.00\r\n"
        "Loan period\t01 Month(s) 14 Day(s) \r\n"
        "Loanable\t\tYes\r\n"
        "Publisher\t\t(none)\r\n"
        "Supplier\t\t(none)\r\n"
        "Dewey number\t(none)\r\n"
        "Class\t\t(none)\r\n"
        "ISBN\t\t(none)\r\n"
        "Remark\t\t(none)\r\n"
        "\r\n"
        "LOAN DATA\r\n"
        "Out to\t\t00001ABC - Ms T Mwale\r\n"
        "Borrowed on\t05/01/2026\r\n"
        "Due on\t\t19/01/2026\r\n"
        "\r\n"
        "REQUISITION DATA\r\n"
        "Requested by\t00009ZZZ - (Not Found)\r\n"
        "Requested on\t06/01/2026\r\n"
        "Expires on\t06/02/2026\r\n");
    QCOMPARE(text, expected);
    // Looking up the loan, the request and the subscriber must leave both the display and the
    // shared record set on the book reported.
    QCOMPARE(Number_shown(form), QString(" 7"));
    QCOMPARE(rsBooks[schema::books::BOOK_NUMBER].Value().toInt(), 7);
}

void BooksFormTest::deregisterFromTheForm()
{
    fixture_->Add_book(1);
    fixture_->Add_book(2);
    // Book 1 is on loan and book 2 is not, so the same command is first refused and then accepted.
    fixture_->Add_loan(1, SUBSCRIBER, Days_from_today(-1), Days_from_today(9));
    Open_form open;
    frmBooks& form = open.form;
    testing::Modal_driver driver(QStringLiteral("frmDeregister_book_or_subscriber"), [](QWidget& window) {
        auto& dialog = static_cast<frmDeregister_book_or_subscriber&>(window);
        dialog.txtReason->setText(QStringLiteral("Lost"));
        dialog.cmdDeregister->click();
    });
    form.mnuDeregister->trigger();
    // The loan is checked before the dialog opens, so the user is not asked for a reason in vain.
    QCOMPARE(driver.shown, 0);
    QCOMPARE(fixture_->Boxes().Last().prompt, QString("This book is currently on loan. Cancel the loan first."));

    form.cmdNext->click();
    form.mnuDeregister->trigger();
    QCOMPARE(driver.shown, 1);
    QCOMPARE(Number_shown(form), QString(" 1"));  // the highest ended: the lowest follows
    QCOMPARE(fixture_->Deregistered_books().size(), 1);

    // With the loan gone, book 1 can be deregistered too. The same driver fills in that dialog,
    // and the form is left empty as if it had been opened without books.
    dbMain.Execute(QStringLiteral("DELETE FROM [Books borrowed table]"));
    form.mnuDeregister->trigger();
    QCOMPARE(fixture_->Boxes().Last().prompt, QString("There are no books currently registered on this system."));
    QVERIFY(Number_shown(form).isEmpty());
    QVERIFY(!form.mnuDeregister->isEnabled());
}

// Supplies main() with an application object and runs the slots. The moc file has to be included
// below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(BooksFormTest)
#include "tst_books_form.moc"
