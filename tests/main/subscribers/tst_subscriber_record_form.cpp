// The subscriber record form's browse mode and its entry: the empty register, the display formats, the labels,
// the ends of Previous and Next, and New, Edit, Save and Cancel with their checks and log rows.
#include "Browse_move.h"
#include "Statements_run.h"
#include "Subscribers_fixture.h"

#include "Access_rights_constants.h"
#include "Log_types.h"
#include "Login_context.h"
#include "Display_formats.h"
#include "Schema_names.h"
#include "Shared_databases.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/subscribers/Digit_key_filter.h"
#include "main/browsing/Link_label.h"

#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/message_box.h"
#include "platform/vb/date_serial.h"
#include "platform/vb/format.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace sheld;
using namespace sheld::schema::subscribers;

namespace {

// Two paths lead to this prompt: opening the form on an empty register, and saving an edit after
// the register has been emptied in the meantime.
const QString EMPTY_REGISTER = QStringLiteral("There are no subscribers currently registered on this system.");

// What a user types for a new subscription; every box of the entry.
struct Typed_entry {
    // The small letters are deliberate: the record is stored as typed, 00042abc, yet is found
    // again under 00042ABC.
    QString id = QStringLiteral("00042abc");
    QString national_id = QStringLiteral("NRC 1234");
    QString title = QStringLiteral("Ms");
    QString initials = QStringLiteral("TN");
    QString surname = QStringLiteral("Mwale");
    // Dates are typed day first: 05/01/2003 must be stored as 5 January 2003, not as 1 May.
    QString registered = QStringLiteral("05/01/2003");
    QString expires = QStringLiteral("05/01/2004");
    QString remark = QStringLiteral("Teacher");
    // The fee is typed in hundredths without a point, so 250 is shown as $ 2.50 once saved.
    QString fee = QStringLiteral("250");
    QString limit = QStringLiteral("4");
    // Months and days with their letters in small type; Save must turn 01m15d into the four digits
    // 0115.
    QString period = QStringLiteral("01m15d");
    // The line break typed here as \n is stored as \r\n.
    QString home_address = QStringLiteral("3 Lake Road\nWoodlands");
    QString home_phone = QStringLiteral("211-001");
    // Left empty so that a full save also covers the "(none)" put in place of a missing optional
    // value.
    QString contact_address = QStringLiteral("");
    QString contact_phone = QStringLiteral("");
};

// Fills the boxes by setText, which sends no key events, so the key filter of the number boxes is
// not exercised and the values meet the checks of Save alone. Callers trigger New first, since
// entering that mode sets up the boxes itself.
void Type_entry(frmSubscribers& form, const Typed_entry& entry)
{
    form.TxtEnterSubscriberID->setText(entry.id);
    form.txtNational_ID->setText(entry.national_id);
    form.txtEnterTitle->setText(entry.title);
    form.txtEnterInitials->setText(entry.initials);
    form.txtEnterSurname->setText(entry.surname);
    form.txtRegistered_On->setText(entry.registered);
    form.txtExpires->setText(entry.expires);
    form.txtRemark->setText(entry.remark);
    form.txtBorrowing_fee->setText(entry.fee);
    form.txtBorrowing_limit->setText(entry.limit);
    form.txtLoan_duration->setText(entry.period);
    form.txtHome_address->setPlainText(entry.home_address);
    form.txtHome_phone->setText(entry.home_phone);
    form.txtContact_address->setPlainText(entry.contact_address);
    form.txtContact_phone->setText(entry.contact_phone);
}

// Three signs must agree: Save offered, Previous gone and the task menu disabled. isHidden is used
// rather than isVisible because it tells what the form did to the button itself, whatever the
// state of the window around it.
bool In_entry_mode(const frmSubscribers& form)
{
    return !form.cmdSave->isHidden() && form.cmdPrevious->isHidden() && !form.mnuTask->isEnabled();
}

// The titles come in the order the boxes were shown, so one comparison checks both which boxes
// appeared and their sequence.
QStringList Box_titles(const ui::testing::ScriptedBoxes& boxes)
{
    QStringList titles;
    for (const ui::testing::ShownBox& box : boxes.Shown())
        titles << box.title;
    return titles;
}

}  // namespace

// Each test opens the real form on the fixture's database, works it through its buttons and menu
// actions, then reads back the boxes, the stored record and the log rows. Some tests also reach
// the program's globals, such as rsSubscriber, dbMain and blnAccess_rights, to set up a state or
// to change the data behind the form.
class SubscriberRecordFormTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every data row as well as every plain test, so no row
    // sees records, log rows or boxes left by the one before. The form is a local of the test and
    // is gone before cleanup destroys the fixture.
    void init() { fixture_.emplace(); }
    void cleanup() { fixture_.reset(); }

    void emptyRegisterDisablesTheRecordCommands_data();
    void emptyRegisterDisablesTheRecordCommands();
    void recordIsShownInItsDisplayFormats_data();
    void recordIsShownInItsDisplayFormats();
    void labelsFollowLoansAndRequestsInAnyCase_data();
    void labelsFollowLoansAndRequestsInAnyCase();
    void nextBeepsAtTheEndPreviousIsSilentAtTheStart();
    void oneRecordDisablesBothButtons();
    void movesReadNoWholeRegister_data();
    void movesReadNoWholeRegister();
    // Both move tests share one table, so a move added there is checked for counting statements
    // and for its transaction alike.
    void eachMoveReadsInOneTransaction_data() { movesReadNoWholeRegister_data(); }
    void eachMoveReadsInOneTransaction();
    void rightsGateEditAndDeregister();

    void newAndSaveStoresTheRecordAndOneLogRow();
    void emptyOptionalsAndNumbersAreStoredAsDefaults();
    void takenIdsAreRefused_data();
    void takenIdsAreRefused();
    void idFailingTheMaskIsRefusedBeforeItsLookUp();
    void equalDatesAreRefused();
    void answeringNoStoresNothing();
    void editLogsTheMaskOfChangedFields_data();
    void editLogsTheMaskOfChangedFields();
    void editKeepsStoredValuesTheBoxesWouldNotTakeTyped_data();
    void editKeepsStoredValuesTheBoxesWouldNotTakeTyped();
    void newEntryTakesThreeInitialsAfterAnEditOfFour();
    void editOfARecordGoneMeanwhileIsAborted();
    void saveReturnsToTheUsersOrder();
    void cancelShowsTheRecordShownBefore();
    void cancelOnARecordGoneMeanwhileShowsTheFirst();
    void cancelAfterNewOnAnEmptyRegisterShowsNothing();
    void keyFilterOfNumberBoxes_data();
    void keyFilterOfNumberBoxes();
    void typedDigitsLandAtTheEndOfTheBox();
    void taskMenuKeysDoNothingInEntryMode();

private:
    // The form opened on a register of subscribers 00001ABC, 00002ABC...
    auto Open_form_on_subscribers(int subscribers)
    {
        // The number is padded to five digits, so 2 gives 00002ABC and the ID order is the order
        // of adding.
        for (int n = 1; n <= subscribers; ++n)
            fixture_->Add_full_subscriber(QStringLiteral("%1ABC").arg(n, 5, 10, QLatin1Char('0')));
        return fixture_->Open_form();
    }

    // Optional so that it can be built and destroyed around each test while the test object itself
    // lives for the whole run.
    std::optional<testing::Subscribers_fixture> fixture_;
};

void SubscriberRecordFormTest::emptyRegisterDisablesTheRecordCommands_data()
{
    QTest::addColumn<bool>("edit_right");
    QTest::newRow("with the edit right") << true;
    QTest::newRow("without it") << false;
}

// With no record to act on, everything that needs one is disabled. New is the one command left to
// the access right, since it is the way out of an empty register.
void SubscriberRecordFormTest::emptyRegisterDisablesTheRecordCommands()
{
    QFETCH(bool, edit_right);
    // Set before the form is opened, so that the right is already in force when the form sets up
    // its menu.
    blnAccess_rights[RIGHT_EDIT_SUBSCRIBER_RECORDS] = edit_right;
    auto form = fixture_->Open_form();
    QCOMPARE(fixture_->Boxes().Shown().size(), 1);
    QCOMPARE(fixture_->Boxes().Last().prompt, EMPTY_REGISTER);
    QCOMPARE(fixture_->Boxes().Last().title, QStringLiteral("Subscriber details"));
    // mnuNew is left out of this list because its state depends on the data row; it is compared
    // with the right further down. The object name in the failure message tells which item was
    // wrong.
    for (QAction* item : {form->mnuGoto_first, form->mnuGoto_last, form->mnuEdit, form->mnuDeregister, form->mnuSort,
                          form->mnuLocate, form->mnuReport})
        QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
    for (QWidget* control : std::initializer_list<QWidget*>{form->cmdPrevious, form->cmdNext, form->lblBooks_borrowed,
                                                            form->lblBooks_requested})
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    QCOMPARE(form->mnuNew->isEnabled(), edit_right);
    QVERIFY(form->txtSubscriberID->text().isEmpty());
}

void SubscriberRecordFormTest::recordIsShownInItsDisplayFormats_data()
{
    QTest::addColumn<int>("fee");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("fee_shown");
    QTest::addColumn<QString>("period_shown");
    // The stored fee counts hundredths and the stored period is two digits of months and two of
    // days: 32767 becomes $ 327.67 and 0314 becomes 03M14D.
    QTest::newRow("highest fee") << 32767 << "0314" << "$ 327.67" << "03M14D";
    // Below one unit the leading zero and both decimals must stay, so 7 is $ 0.07 and not $ .7.
    QTest::newRow("hundredths") << 7 << "0000" << "$ 0.07" << "00M00D";
    QTest::newRow("none") << 0 << "1231" << "$ 0.00" << "12M31D";
    QTest::newRow("units") << 150 << "0115" << "$ 1.50" << "01M15D";
}

void SubscriberRecordFormTest::recordIsShownInItsDisplayFormats()
{
    QFETCH(int, fee);
    QFETCH(QString, period);
    // The map replaces just the fee and the period; the other values compared below are those the
    // fixture gives a full subscriber.
    fixture_->Add_full_subscriber(QStringLiteral("00001ABC"), {{BORROWING_FEE, fee}, {LOAN_PERIOD, period}});
    auto form = fixture_->Open_form();
    QCOMPARE(form->windowTitle(), QStringLiteral("Subscriptions"));
    QTEST(form->txtBorrowing_fee->text(), "fee_shown");
    QTEST(form->txtLoan_duration->text(), "period_shown");
    QCOMPARE(form->txtName->text(), QStringLiteral("Mr KM Banda"));
    QCOMPARE(form->txtSubscriberID->text(), QStringLiteral("00001ABC"));
    // The expected text is built with the program's own strDate_format, so the test holds
    // whichever date format is set. The entry boxes are checked against a fixed day/month/year
    // text in the edit test.
    QCOMPARE(form->txtRegistered_On->text(), vb::Format(vb::MakeDateTime(QDate(2001, 3, 1)), strDate_format));
    QCOMPARE(form->txtHome_address->toPlainText(), QStringLiteral("12 Acacia Road\nKabulonga\nLusaka"));
    QCOMPARE(form->txtBorrowing_limit->text(), QStringLiteral("5"));
    QVERIFY(fixture_->Boxes().Shown().isEmpty());
}

void SubscriberRecordFormTest::labelsFollowLoansAndRequestsInAnyCase_data()
{
    QTest::addColumn<QString>("loan_of");
    QTest::addColumn<QString>("request_of");
    QTest::addColumn<bool>("borrowed_enabled");
    QTest::addColumn<bool>("requested_enabled");
    QTest::newRow("neither") << "" << "" << false << false;
    QTest::newRow("a loan") << "00001ABC" << "" << true << false;
    QTest::newRow("a request") << "" << "00001ABC" << false << true;
    // IDs are matched without regard to case, so loans or requests stored as 00001abc or 00001Abc
    // still belong to 00001ABC.
    QTest::newRow("both, the ID in another case") << "00001abc" << "00001Abc" << true << true;
    // The rows exist but belong to the second subscriber, which catches a label enabled by the
    // mere presence of any loan or request.
    QTest::newRow("another subscriber's") << "00002ABC" << "00002ABC" << false << false;
}

void SubscriberRecordFormTest::labelsFollowLoansAndRequestsInAnyCase()
{
    QFETCH(QString, loan_of);
    QFETCH(QString, request_of);
    fixture_->Add_full_subscriber(QStringLiteral("00001ABC"));
    fixture_->Add_full_subscriber(QStringLiteral("00002ABC"));
    // An empty ID in the data row means that no loan or request is added at all, not one with an
    // empty ID.
    if (!loan_of.isEmpty())
        fixture_->Add_loan(101, loan_of, testing::Days_from_today(-3), testing::Days_from_today(4));
    if (!request_of.isEmpty())
        fixture_->Add_request(102, request_of, testing::Days_from_today(-1), testing::Days_from_today(6));
    // The form opens on the first ID, 00001ABC, so the labels are judged for that subscriber.
    auto form = fixture_->Open_form();
    QTEST(form->lblBooks_borrowed->isEnabled(), "borrowed_enabled");
    QTEST(form->lblBooks_requested->isEnabled(), "requested_enabled");
    // The captions stay the same in every row; only the enabled state tells whether there is
    // something to show.
    QCOMPARE(form->lblBooks_borrowed->text(), QStringLiteral("Books borrowed ..."));
    QCOMPARE(form->lblBooks_requested->text(), QStringLiteral("Books requested..."));
}

void SubscriberRecordFormTest::nextBeepsAtTheEndPreviousIsSilentAtTheStart()
{
    // Added out of order on purpose: opening on 00001ABC shows that browsing follows the ID and
    // not the order of insertion.
    for (const char* id : {"00003ABC", "00001ABC", "00002ABC"})
        fixture_->Add_full_subscriber(QString::fromLatin1(id));
    ui::testing::RecordedFeedback feedback;
    auto form = fixture_->Open_form();
    QCOMPARE(form->txtSubscriberID->text(), QStringLiteral("00001ABC"));
    QVERIFY(!form->cmdPrevious->isEnabled());
    QVERIFY(form->cmdNext->isEnabled());
    // The handler is called directly because click() does nothing on a disabled button. It must
    // hold its own at the first record, staying there without a beep.
    form->cmdPrevious_Click();
    QCOMPARE(form->txtSubscriberID->text(), QStringLiteral("00001ABC"));
    QCOMPARE(feedback.beeps, 0);
    // Two steps lead from 00001ABC over 00002ABC to 00003ABC, where the button must disable
    // itself.
    form->cmdNext->click();
    form->cmdNext->click();
    QCOMPARE(form->txtSubscriberID->text(), QStringLiteral("00003ABC"));
    QVERIFY(!form->cmdNext->isEnabled());
    // Called past the disabled button again. Here the handler does beep, exactly once, and the
    // record shown stays the last.
    form->cmdNext_Click();
    QCOMPARE(feedback.beeps, 1);
    QCOMPARE(form->txtSubscriberID->text(), QStringLiteral("00003ABC"));
    form->mnuGoto_first->trigger();
    QCOMPARE(form->txtSubscriberID->text(), QStringLiteral("00001ABC"));
    form->mnuGoto_last->trigger();
    QCOMPARE(form->txtSubscriberID->text(), QStringLiteral("00003ABC"));
}

void SubscriberRecordFormTest::oneRecordDisablesBothButtons()
{
    fixture_->Add_full_subscriber(QStringLiteral("00001ABC"));
    ui::testing::RecordedFeedback feedback;
    auto form = fixture_->Open_form();
    QVERIFY(!form->cmdPrevious->isEnabled());
    QVERIFY(!form->cmdNext->isEnabled());
    // On a single record Next stays silent, unlike Next at the end of several records, so the beep
    // count must remain 0 after both handlers.
    form->cmdNext_Click();
    form->cmdPrevious_Click();
    QCOMPARE(feedback.beeps, 0);
    QCOMPARE(form->txtSubscriberID->text(), QStringLiteral("00001ABC"));
}

void SubscriberRecordFormTest::movesReadNoWholeRegister_data()
{
    using testing::Browse_move;
    QTest::addColumn<int>("subscribers");
    QTest::addColumn<Browse_move>("move");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Next") << 3 << Browse_move::Next << QStringLiteral("00002ABC");
    // Moves that lead nowhere are in the table too, since they must obey the same rules and leave
    // the same record shown.
    QTest::newRow("Previous at the first") << 3 << Browse_move::Previous << QStringLiteral("00001ABC");
    QTest::newRow("last") << 3 << Browse_move::Last << QStringLiteral("00003ABC");
    QTest::newRow("first") << 3 << Browse_move::First << QStringLiteral("00001ABC");
    QTest::newRow("Next on the only record") << 1 << Browse_move::Next << QStringLiteral("00001ABC");
}

// A move costs the same at any size of the register: no statement of it counts the subscribers.
void SubscriberRecordFormTest::movesReadNoWholeRegister()
{
    QFETCH(int, subscribers);
    QFETCH(testing::Browse_move, move);
    auto form = Open_form_on_subscribers(subscribers);
    // Created after the form is open, so that the statements of opening it are not held against
    // the move.
    const testing::Statements_run statements;
    testing::Make_move(*form, move);
    // The offending statements are joined into the failure message, so a failed run shows which
    // query counted.
    QVERIFY2(statements.Counting().isEmpty(), qPrintable(statements.Counting().join(QLatin1Char('\n'))));
    // The record shown is checked as well, because a move that did nothing would also run no
    // counting statement.
    QTEST(form->txtSubscriberID->text(), "shown");
}

// A move is one step of the form, as the book form's are: its reads run in one transaction, each an index seek
// inside it, instead of each statement taking and letting go the files' locks of its own.
void SubscriberRecordFormTest::eachMoveReadsInOneTransaction()
{
    QFETCH(int, subscribers);
    QFETCH(testing::Browse_move, move);
    auto form = Open_form_on_subscribers(subscribers);
    const testing::Statements_run statements;
    testing::Make_move(*form, move);
    const QStringList& texts = statements.Texts();
    // More than two texts means that something was read between BEGIN and COMMIT, and exactly two
    // texts starting with those words rules out a second transaction. BEGIN, one read, COMMIT
    // passes; BEGIN, COMMIT alone fails on size, and two such groups in a row fail with four. A
    // move that stays on its record must therefore still read inside a transaction.
    QVERIFY2(texts.size() > 2 && texts.first() == QLatin1String("BEGIN") && texts.last() == QLatin1String("COMMIT") &&
                 texts.filter(QRegularExpression(QStringLiteral("^(BEGIN|COMMIT)"))).size() == 2,
             qPrintable(texts.join(QLatin1Char('\n'))));
    QTEST(form->txtSubscriberID->text(), "shown");
}

void SubscriberRecordFormTest::rightsGateEditAndDeregister()
{
    fixture_->Add_full_subscriber(QStringLiteral("00001ABC"));
    blnAccess_rights[RIGHT_EDIT_SUBSCRIBER_RECORDS] = false;
    blnAccess_rights[RIGHT_DEREGISTER_SUBSCRIBER] = false;
    auto form = fixture_->Open_form();
    // New and Edit both hang on the edit right, while Deregister has a right of its own. The
    // commands that only look at records stay enabled without either.
    QVERIFY(!form->mnuNew->isEnabled());
    QVERIFY(!form->mnuEdit->isEnabled());
    QVERIFY(!form->mnuDeregister->isEnabled());
    for (QAction* item : {form->mnuSort, form->mnuLocate, form->mnuReport, form->mnuGoto_first})
        QVERIFY(item->isEnabled());
}

void SubscriberRecordFormTest::newAndSaveStoresTheRecordAndOneLogRow()
{
    fixture_->Add_full_subscriber(QStringLiteral("00001ABC"));
    auto form = fixture_->Open_form();
    form->mnuNew->trigger();
    QVERIFY(In_entry_mode(*form));
    QCOMPARE(form->Save_tag(), QStringLiteral("NEW"));
    QVERIFY(form->TxtEnterSubscriberID->text().isEmpty());
    Type_entry(*form, Typed_entry{});
    form->cmdSave->click();

    // The order is fixed: the loan period is confirmed first, then the two dates, and the question
    // whether to save comes last. No answers are scripted here, and the save goes through.
    QCOMPARE(Box_titles(fixture_->Boxes()),
             (QStringList{"Confirm Loan Period", "Confirm date", "Confirm date", "Save"}));
    // Looked up in capitals although typed in small letters; the stored ID compared below must
    // still be the typed one.
    const QVariantMap stored = fixture_->Subscriber_record(QStringLiteral("00042ABC"));
    // The record as the table should hold it, used twice: for the subscriber and for the log row,
    // which has to carry the same values under the same field names.
    const QVariantMap expected{{SUBSCRIBER_ID, "00042abc"},
                               {NATIONAL_ID, "NRC 1234"},
                               {REGISTERED_ON, vb::MakeDateTime(QDate(2003, 1, 5))},
                               {SURNAME, "Mwale"},
                               {INITIALS, "TN"},
                               {SUBSCRIBER_TITLE, "Ms"},
                               {EXPIRY_DATE, vb::MakeDateTime(QDate(2004, 1, 5))},
                               {HOME_ADDRESS, "3 Lake Road\r\nWoodlands"},
                               {HOME_PHONE_NUMBER, "211-001"},
                               {CONTACT_ADDRESS, "(none)"},
                               {CONTACT_PHONE_NUMBER, "(none)"},
                               {BORROWING_LIMIT, 4},
                               {BORROWING_FEE, 250},
                               {LOAN_PERIOD, "0115"},
                               {REMARK, "Teacher"}};
    // Both sides are compared as text, so a number stored in another integer type than the literal
    // here does not fail the test. A failure to convert still shows, as 250 and $ 2.50 differ as
    // text.
    for (auto field = expected.begin(); field != expected.end(); ++field)
        QCOMPARE(stored.value(field.key()).toString(), field.value().toString());

    const QList<QVariantMap> log = fixture_->Subscriber_log_rows();
    QCOMPARE(log.size(), 1);
    QCOMPARE(log[0].value(schema::subscriber_log::TYPE).toInt(), int(LOG_NEW_SUBSCRIBER));
    for (auto field = expected.begin(); field != expected.end(); ++field)
        QCOMPARE(log[0].value(field.key()).toString(), field.value().toString());
    // The mask of changed fields and the reason are null for a new subscriber, not empty or all
    // zeros; a mask of zeros is what an edit without changes logs.
    QVERIFY(log[0].value(schema::subscriber_log::EDITED).isNull());
    QVERIFY(log[0].value(schema::subscriber_log::REASON).isNull());
    // The log takes the time of the save, so it is compared with the clock at a tolerance of a
    // minute instead of for equality.
    QVERIFY(log[0].value(schema::subscriber_log::DATE).toDateTime().secsTo(QDateTime::currentDateTime()) < 60);

    // After Save the form is back in browse mode on the new record, not on the one shown before
    // New, and the fee is in its display format again.
    QVERIFY(!In_entry_mode(*form));
    QCOMPARE(form->txtSubscriberID->text(), QStringLiteral("00042abc"));
    QCOMPARE(form->txtBorrowing_fee->text(), QStringLiteral("$ 2.50"));
}

void SubscriberRecordFormTest::emptyOptionalsAndNumbersAreStoredAsDefaults()
{
    auto form = fixture_->Open_form();
    form->mnuNew->trigger();
    Typed_entry entry;
    // Blanks alone count as empty: three spaces must end up as "(none)" just as the truly empty
    // contact address does.
    entry.national_id = entry.remark = entry.home_phone = QStringLiteral("   ");
    // Empty number boxes are accepted and become zeros; the period becomes the four digits 0000,
    // so the stored value keeps its fixed width.
    entry.fee = entry.limit = entry.period = QString();
    Type_entry(*form, entry);
    form->cmdSave->click();
    const QVariantMap stored = fixture_->Subscriber_record(entry.id);
    QCOMPARE(stored.value(BORROWING_FEE).toInt(), 0);
    QCOMPARE(stored.value(BORROWING_LIMIT).toInt(), 0);
    QCOMPARE(stored.value(LOAN_PERIOD).toString(), QStringLiteral("0000"));
    for (const QString& field : {NATIONAL_ID, REMARK, HOME_PHONE_NUMBER, CONTACT_ADDRESS})
        QCOMPARE(stored.value(field).toString(), QStringLiteral("(none)"));
}

void SubscriberRecordFormTest::takenIdsAreRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // The first row collides with a current subscriber in spite of the different case; the second
    // collides with an ID found only among the terminated subscriptions. Each has its own message.
    QTest::newRow("a current subscriber's, in another case")
        << "00001abc" << "The subscriber's ID has already been allocated to someone else.";
    QTest::newRow("a terminated subscription's")
        << "00009XYZ" << "This ID was allocated to a subscriber who has since been deregistered";
}

void SubscriberRecordFormTest::takenIdsAreRefused()
{
    QFETCH(QString, typed);
    fixture_->Add_full_subscriber(QStringLiteral("00001ABC"));
    fixture_->Add_terminated(QStringLiteral("00009XYZ"));
    auto form = fixture_->Open_form();
    form->mnuNew->trigger();
    Typed_entry entry;
    entry.id = typed;
    Type_entry(*form, entry);
    form->cmdSave->click();
    // A single box means the ID was refused before any of the confirmations for the loan period
    // and the dates.
    QCOMPARE(fixture_->Boxes().Shown().size(), 1);
    QTEST(fixture_->Boxes().Last().prompt, "message");
    QCOMPARE(fixture_->Boxes().Last().title, QStringLiteral("Subscriber ID Related Error"));
    QCOMPARE(fixture_->Boxes().Last().icon, 0);
    // The entry stays open after a refusal, so the user can correct the ID without typing the rest
    // again.
    QVERIFY(In_entry_mode(*form));
    QVERIFY(fixture_->Subscriber_log_rows().isEmpty());
    // The count is still 1, the subscriber added above: the terminated one is not in this table
    // and nothing was added by Save.
    QCOMPARE(rsSubscriber.RecordCount(), 1L);
}

void SubscriberRecordFormTest::idFailingTheMaskIsRefusedBeforeItsLookUp()
{
    fixture_->Add_full_subscriber(QStringLiteral("00001ABC"));
    auto form = fixture_->Open_form();
    form->mnuNew->trigger();
    Typed_entry entry;
    // Eight characters like the accepted IDs, but with a letter in fifth place and a digit at the
    // end, where 00042abc has five digits and then three letters.
    entry.id = QStringLiteral("0000ABC1");
    Type_entry(*form, entry);
    form->cmdSave->click();
    // The title tells the two refusals apart: a badly formed ID is an input error, a taken one a
    // "Subscriber ID Related Error". One box only, so the look-up message does not follow.
    QCOMPARE(Box_titles(fixture_->Boxes()), QStringList{"Subscriber ID Input Error"});
    QVERIFY(In_entry_mode(*form));
}

void SubscriberRecordFormTest::equalDatesAreRefused()
{
    auto form = fixture_->Open_form();
    form->mnuNew->trigger();
    Typed_entry entry;
    // The boundary case: the expiry date has to be strictly later, so the same day is already too
    // early.
    entry.expires = entry.registered;
    Type_entry(*form, entry);
    form->cmdSave->click();
    // The last box is taken because confirmations may have been shown before the refusal.
    const ui::testing::ShownBox& refusal = fixture_->Boxes().Shown().constLast();
    QCOMPARE(refusal.prompt, QStringLiteral("The expiry date must be after the registration date!"));
    QCOMPARE(refusal.title, QStringLiteral("Date Occurance Error"));
    QCOMPARE(refusal.icon, ui::vbExclamation);
    // The focus goes to the expiry date, the box the user has to change.
    QCOMPARE(QApplication::focusWidget(), form->txtExpires);
    QCOMPARE(rsSubscriber.RecordCount(), 0L);
}

void SubscriberRecordFormTest::answeringNoStoresNothing()
{
    auto form = fixture_->Open_form();
    form->mnuNew->trigger();
    Type_entry(*form, Typed_entry{});
    // Answers are used in the order they are queued: the first three confirm the loan period and
    // both dates, and the fourth says No to the final question. With one Yes fewer, the No would
    // fall on a date and the test would check another refusal.
    fixture_->Boxes().Answer(ui::vbYes);
    fixture_->Boxes().Answer(ui::vbYes);
    fixture_->Boxes().Answer(ui::vbYes);
    fixture_->Boxes().Answer(ui::vbNo);
    form->cmdSave->click();
    QCOMPARE(fixture_->Boxes().Last().prompt, QStringLiteral("Save subscriptions details as they are"));
    QCOMPARE(rsSubscriber.RecordCount(), 0L);
    QVERIFY(fixture_->Subscriber_log_rows().isEmpty());
    QVERIFY(In_entry_mode(*form));
}

void SubscriberRecordFormTest::editLogsTheMaskOfChangedFields_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mask");
    // The mask has fourteen places, each 1 marking a changed field: the surname is place 2, the
    // remark 7, the loan period 10 and the contact phone 14. The order is part of what is logged,
    // so a shifted place fails here.
    QTest::newRow("nothing changed") << "" << "" << "00000000000000";
    // A change of case alone counts as a change, in contrast to the look-up of IDs.
    QTest::newRow("the surname's case") << "txtEnterSurname" << "BANDA" << "01000000000000";
    // Typed text is trimmed before it is compared, so "  Mr " equals the stored Mr and sets no
    // place.
    QTest::newRow("blanks around the title") << "txtEnterTitle" << "  Mr " << "00000000000000";
    QTest::newRow("the remark cleared") << "txtRemark" << "" << "00000010000000";
    QTest::newRow("the contact phone") << "txtContact_phone" << "999" << "00000000000001";
    QTest::newRow("the loan period") << "txtLoan_duration" << "02M00D" << "00000000010000";
}

void SubscriberRecordFormTest::editLogsTheMaskOfChangedFields()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    fixture_->Add_full_subscriber(QStringLiteral("00001ABC"));
    auto form = fixture_->Open_form();
    form->mnuEdit->trigger();
    QCOMPARE(form->Save_tag(), QStringLiteral("EDIT"));
    // The ID is shown but cannot be changed during an edit.
    QVERIFY(form->TxtEnterSubscriberID->isReadOnly());
    QCOMPARE(form->TxtEnterSubscriberID->text(), QStringLiteral("00001ABC"));
    // Entry boxes hold what a user would type, not the browse formats: the date as day/month/year
    // and the fee as plain hundredths, 150 instead of $ 1.50.
    QCOMPARE(form->txtRegistered_On->text(), QStringLiteral("01/03/2001"));
    QCOMPARE(form->txtBorrowing_fee->text(), QStringLiteral("150"));
    // The row without a box name saves the edit untouched; the others find the box by its object
    // name and change it alone.
    if (!box.isEmpty())
        form->findChild<QLineEdit*>(box)->setText(text);
    form->cmdSave->click();
    const QList<QVariantMap> log = fixture_->Subscriber_log_rows();
    // An edit writes its log row even when nothing was changed, with the mask all zeros.
    QCOMPARE(log.size(), 1);
    QCOMPARE(log[0].value(schema::subscriber_log::TYPE).toInt(), int(LOG_EDIT_SUBSCRIBER));
    QTEST(log[0].value(schema::subscriber_log::EDITED).toString(), "mask");
    QCOMPARE(rsSubscriber.RecordCount(), 1L);
    QVERIFY(!In_entry_mode(*form));
}

// Rows not typed in this form may hold four initials or a limit above 20: the boxes show them whole, an edit
// that leaves them alone stores them unchanged, and a limit the edit may not keep is refused, never cut.
void SubscriberRecordFormTest::editKeepsStoredValuesTheBoxesWouldNotTakeTyped_data()
{
    QTest::addColumn<QString>("initials");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("shown_limit");
    QTest::addColumn<QString>("logged_initials");  // empty when Save is refused
    // Four characters stay in the record, but the log row keeps the first three: A.N. is logged as
    // A.N.
    QTest::newRow("four initials") << "A.N." << 5 << "5" << "A.N";
    // The upper bound of both limits: three initials and a borrowing limit of exactly 20 are
    // accepted, and nothing is cut.
    QTest::newRow("three initials") << "A.N" << 20 << "20" << "A.N";
    QTest::newRow("limit of 100") << "KM" << 100 << "100" << "";
    QTest::newRow("limit of 32767") << "KM" << 32767 << "32767" << "";
}

void SubscriberRecordFormTest::editKeepsStoredValuesTheBoxesWouldNotTakeTyped()
{
    QFETCH(QString, initials);
    QFETCH(int, limit);
    QFETCH(QString, logged_initials);
    const QString id = QStringLiteral("00001ABC");
    fixture_->Add_full_subscriber(id, {{INITIALS, initials}, {BORROWING_LIMIT, limit}});
    auto form = fixture_->Open_form();
    QCOMPARE(form->txtName->text(), QStringLiteral("Mr ") + initials + QStringLiteral(" Banda"));
    QTEST(form->txtBorrowing_limit->text(), "shown_limit");

    form->mnuEdit->trigger();
    QCOMPARE(form->txtEnterInitials->text(), initials);
    QTEST(form->txtBorrowing_limit->text(), "shown_limit");
    form->cmdSave->click();

    // Compared before the cases divide, because the stored values must be unchanged whether Save
    // went through or was refused.
    QCOMPARE(fixture_->Subscriber_record(id).value(INITIALS).toString(), initials);
    QCOMPARE(fixture_->Subscriber_record(id).value(BORROWING_LIMIT).toInt(), limit);
    const QList<QVariantMap> log = fixture_->Subscriber_log_rows();
    // An empty expected value marks the rows whose limit is over 20. Save is refused even though
    // the user did not touch the limit, the entry stays open and nothing is logged.
    if (logged_initials.isEmpty()) {
        QVERIFY(log.isEmpty());
        QCOMPARE(fixture_->Boxes().Last().prompt,
                 QStringLiteral("The borrowing limit must be less than or equal to  20"));
        QVERIFY(In_entry_mode(*form));
        return;
    }
    QCOMPARE(log.size(), 1);
    // The shorter initials in the log do not count as a change: the mask stays all zeros for A.N.
    // too.
    QCOMPARE(log[0].value(schema::subscriber_log::EDITED).toString(), QStringLiteral("00000000000000"));
    QCOMPARE(log[0].value(schema::subscriber_log::INITIALS).toString(), logged_initials);
}

void SubscriberRecordFormTest::newEntryTakesThreeInitialsAfterAnEditOfFour()
{
    fixture_->Add_full_subscriber(QStringLiteral("00001ABC"), {{INITIALS, QStringLiteral("A.N.")}});
    auto form = fixture_->Open_form();
    // The edit has to make room for four characters. Cancelling it and starting a new entry must
    // bring the limit back to three, or the room would leak into the next subscriber.
    form->mnuEdit->trigger();
    form->cmdCancel->click();
    form->mnuNew->trigger();
    // Typed key by key, as a user would; the fourth letter is simply not taken.
    QTest::keyClicks(form->txtEnterInitials, QStringLiteral("ABCD"));
    QCOMPARE(form->txtEnterInitials->text(), QStringLiteral("ABC"));
}

void SubscriberRecordFormTest::editOfARecordGoneMeanwhileIsAborted()
{
    fixture_->Add_full_subscriber(QStringLiteral("00001ABC"));
    auto form = fixture_->Open_form();
    form->mnuEdit->trigger();
    // The record is removed through the database while its edit is open, so the form's boxes still
    // hold a subscriber that Save can no longer find.
    dbMain.Execute(QStringLiteral("DELETE FROM [Subscriber table]"));
    form->cmdSave->click();
    // Two boxes end this path: the aborted edit, then the message of the empty register when the
    // form looks for another record to show. The abort is therefore the last but one.
    const ui::testing::ShownBox& abort = fixture_->Boxes().Shown().at(fixture_->Boxes().Shown().size() - 2);
    QCOMPARE(abort.prompt, QStringLiteral("System unable to locate subscription : 00001ABC. Aborting edit opration"));
    QCOMPARE(abort.title, QStringLiteral("System Error"));
    QCOMPARE(fixture_->Boxes().Last().prompt, EMPTY_REGISTER);
    // With no record left the form closes itself; the failed edit leaves no log row.
    QVERIFY(!form->isVisible());
    QVERIFY(fixture_->Subscriber_log_rows().isEmpty());
}

void SubscriberRecordFormTest::saveReturnsToTheUsersOrder()
{
    // The names run against the IDs, so that the two orders give different neighbours.
    fixture_->Add_full_subscriber(QStringLiteral("00001ABC"), {{SURNAME, QStringLiteral("Zulu")}});
    fixture_->Add_full_subscriber(QStringLiteral("00002ABC"), {{SURNAME, QStringLiteral("Abel")}});
    auto form = fixture_->Open_form();
    // Puts the name order in force in both places that hold it: the recordset's own index and
    // strCurrent_index. Save works with IDs in between and has to come back to the name order
    // afterwards.
    rsSubscriber.SetIndex(NAME_INDEX);
    strCurrent_index = NAME_INDEX;
    form->mnuNew->trigger();
    Typed_entry entry;
    entry.surname = QStringLiteral("Moyo");
    Type_entry(*form, entry);
    form->cmdSave->click();
    QCOMPARE(rsSubscriber.Index(), NAME_INDEX);
    QCOMPARE(form->txtSubscriberID->text(), QStringLiteral("00042abc"));
    // In ID order 00042abc would be the last record and Next would have nowhere to go; reaching
    // 00001ABC shows that browsing follows the names.
    form->cmdNext->click();
    QCOMPARE(form->txtSubscriberID->text(), QStringLiteral("00001ABC"));  // Zulu follows Moyo
}

void SubscriberRecordFormTest::cancelShowsTheRecordShownBefore()
{
    fixture_->Add_full_subscriber(QStringLiteral("00001ABC"));
    fixture_->Add_full_subscriber(QStringLiteral("00002ABC"));
    auto form = fixture_->Open_form();
    // Moves off the first record, so that a Cancel which merely showed the first one would be
    // noticed.
    form->cmdNext->click();
    form->mnuNew->trigger();
    Type_entry(*form, Typed_entry{});
    form->cmdCancel->click();
    QVERIFY(!In_entry_mode(*form));
    QCOMPARE(form->txtSubscriberID->text(), QStringLiteral("00002ABC"));
    QCOMPARE(rsSubscriber.RecordCount(), 2L);
    QVERIFY(form->mnuEdit->isEnabled());
}

void SubscriberRecordFormTest::cancelOnARecordGoneMeanwhileShowsTheFirst()
{
    fixture_->Add_full_subscriber(QStringLiteral("00001ABC"));
    fixture_->Add_full_subscriber(QStringLiteral("00002ABC"));
    auto form = fixture_->Open_form();
    form->cmdNext->click();
    form->mnuEdit->trigger();
    // Removes the very record that is shown, leaving 00001ABC for the form to fall back on.
    dbMain.Execute(QStringLiteral("DELETE FROM [Subscriber table] WHERE [Subscriber ID] = '00002ABC'"));
    form->cmdCancel->click();
    // Cancel passes over the loss without a message, whereas Save in the same position reports it.
    QVERIFY(fixture_->Boxes().Shown().isEmpty());
    QCOMPARE(form->txtSubscriberID->text(), QStringLiteral("00001ABC"));
}

void SubscriberRecordFormTest::cancelAfterNewOnAnEmptyRegisterShowsNothing()
{
    auto form = fixture_->Open_form();
    form->mnuNew->trigger();
    Type_entry(*form, Typed_entry{});
    form->cmdCancel->click();
    QVERIFY(!In_entry_mode(*form));
    // Neither the browse box nor the entry box may keep the typed ID, and the commands that need a
    // record are disabled just as when the form was opened.
    QVERIFY(form->txtSubscriberID->text().isEmpty());
    QVERIFY(form->TxtEnterSubscriberID->text().isEmpty());
    QVERIFY(!form->mnuEdit->isEnabled());
    QVERIFY(!form->cmdNext->isEnabled());
}

void SubscriberRecordFormTest::keyFilterOfNumberBoxes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("beep");
    QTest::addColumn<bool>("refused");
    // The limit itself is allowed: 3276 followed by 7 gives 32767.
    QTest::newRow("digit up to the fee limit") << "3276" << "7" << 32767 << "32767" << false << false;
    // A digit that would pass the limit leaves the text as it was and is answered with a message,
    // not a beep: 32768 is one too many.
    QTest::newRow("digit past the fee limit") << "3276" << "8" << 32767 << "3276" << false << true;
    QTest::newRow("limit 2 then 0") << "2" << "0" << 20 << "20" << false << false;
    QTest::newRow("limit 2 then 1") << "2" << "1" << 20 << "2" << false << true;
    // A key that is no digit gets the beep and no message, so the two kinds of refusal never
    // coincide in this table.
    QTest::newRow("letter") << "12" << "a" << 20 << "12" << true << false;
    QTest::newRow("backspace") << "123" << "\b" << 32767 << "12" << false << false;
    // Nothing to delete is not an error: no beep, no message.
    QTest::newRow("backspace in an empty box") << "" << "\b" << 20 << "" << false << false;
}

void SubscriberRecordFormTest::keyFilterOfNumberBoxes()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(int, limit);
    // The filter is called without a form, on the text, the key and the limit alone. It returns
    // the new text and what the caller should do, so only the presence of the refusal matters here
    // and its wording is arbitrary.
    const Digit_key_outcome outcome = Filter_digit_key(text, key.front(), limit, QStringLiteral("too big"));
    QTEST(outcome.text, "after");
    QTEST(outcome.beep, "beep");
    QTEST(outcome.refusal.has_value(), "refused");
}

void SubscriberRecordFormTest::typedDigitsLandAtTheEndOfTheBox()
{
    auto form = fixture_->Open_form();
    form->mnuNew->trigger();
    ui::testing::RecordedFeedback feedback;
    form->txtBorrowing_fee->setText(QStringLiteral("3276"));
    // The cursor is put inside the number to show that it has no say: 7 typed at position 1 would
    // make 37276, but at the end it makes 32767, which is allowed.
    form->txtBorrowing_fee->setCursorPosition(1);
    // 32768 is over the limit, so the box keeps 3276 and the next key starts from there.
    QTest::keyClick(form->txtBorrowing_fee, Qt::Key_8);
    QCOMPARE(fixture_->Boxes().Last().prompt, QStringLiteral("You cannot have a book fee greater than 32 767"));
    QTest::keyClick(form->txtBorrowing_fee, Qt::Key_7);
    QCOMPARE(form->txtBorrowing_fee->text(), QStringLiteral("32767"));
    // With the cursor at the start, an ordinary line edit would delete nothing; here Backspace
    // takes the last digit.
    form->txtBorrowing_fee->setCursorPosition(0);
    QTest::keyClick(form->txtBorrowing_fee, Qt::Key_Backspace);
    QCOMPARE(form->txtBorrowing_fee->text(), QStringLiteral("3276"));
    QTest::keyClick(form->txtBorrowing_limit, Qt::Key_X);
    // The single beep is that of the letter; the refused 8 before it showed its message silently.
    QCOMPARE(feedback.beeps, 1);
    QVERIFY(form->txtBorrowing_limit->text().isEmpty());
    // The 2 is taken and the 1 refused, since 21 is above 20; the box is left with 2.
    QTest::keyClicks(form->txtBorrowing_limit, QStringLiteral("21"));
    QCOMPARE(fixture_->Boxes().Last().prompt, QStringLiteral("You cannot have a borrowing limit greater than 20"));
    QCOMPARE(form->txtBorrowing_limit->text(), QStringLiteral("2"));
}

void SubscriberRecordFormTest::taskMenuKeysDoNothingInEntryMode()
{
    fixture_->Add_full_subscriber(QStringLiteral("00001ABC"));
    fixture_->Add_full_subscriber(QStringLiteral("00002ABC"));
    auto form = fixture_->Open_form();
    form->mnuEdit->trigger();
    // The action is triggered directly because its menu is disabled during an entry, and a key
    // could still reach it without the menu being opened.
    form->mnuGoto_last->trigger();
    QCOMPARE(form->TxtEnterSubscriberID->text(), QStringLiteral("00001ABC"));
    // The recordset is checked beside the box: if it had moved to 00002ABC, the boxes would show
    // one subscriber while the current record was another.
    QCOMPARE(rsSubscriber[SUBSCRIBER_ID].Value().toString(), QStringLiteral("00001ABC"));
}

// Supplies a main with a QApplication, which the widgets need. The moc output is included below it
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(SubscriberRecordFormTest)
#include "tst_subscriber_record_form.moc"
