/*
 * Drives the Options dialog against a settings store in a temporary folder and checks what Apply,
 * OK, Cancel, the password buttons and Help leave on screen and in the table. A typical test puts
 * rows into the store, opens the dialog, which loads them, changes controls by object name,
 * applies, and reads the table back. Message boxes are answered and recorded by a script, and the
 * modal password dialog is worked by a watcher set up before the click that opens it. Store rows
 * that a test wants loaded must be set before the dialog is opened.
 */
#include "main/options/Options_help_contexts.h"
#include "main/options/Settings_rewrite.h"
#include "main/options/frmChange_Password.h"
#include "main/options/frmSetup.h"
#include "main/frmSheldmain.h"

#include "Modal_watcher.h"
#include "Schema_names.h"
#include "Test_installation.h"

#include "Access_rights_constants.h"
#include "Date_format_code.h"
#include "Display_formats.h"
#include "Login_context.h"
#include "New_line.h"
#include "Password_hash.h"
#include "Scrambler.h"
#include "Settings_store.h"
#include "Settings_text_box.h"
#include "Shared_databases.h"

#include "platform/dao/workspace.h"
#include "platform/os/program_end.h"
#include "platform/ui/help_window.h"
#include "platform/ui/message_box.h"
#include "platform/ui_dao/workspace_step_transaction.h"
#include "platform/vb/runtime_error.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>
#include <sqlite3.h>

using namespace sheld;
using sheld::testing::Modal_watcher;

namespace {

using Rows = QList<QPair<QString, QString>>;

// Tab positions in SSTabOptions, counted from 0. They must follow the dialog's tab order, which
// the help test also relies on with its rows for 0 to 4.
constexpr int LIMITS_TAB = 2;
constexpr int USERS_TAB = 3;
constexpr int STARTUP_TAB = 4;
const QString APPLIED = QStringLiteral("Settings updated successfully.");
const QString SHOWN_PASSWORD = QStringLiteral("********");

// Every row of the settings store, unscrambled, sorted.
Rows Stored_rows()
{
    // Sorting makes two snapshots comparable whatever order the rows were written in. This matters
    // because a rewrite deletes the old rows and adds new ones, so the table's own order proves
    // nothing.
    Rows rows;
    dao::Recordset table = dbMain.OpenRecordset(schema::setup::TABLE);
    // The count is checked first because DAO's MoveFirst raises an error on a recordset without
    // rows.
    if (table.RecordCount() > 0)
        for (table.MoveFirst(); !table.Eof(); table.MoveNext())
            rows.append({Unscramble(table[schema::setup::IDENTIFIER].Value().toString()),
                         Unscramble(table[schema::setup::VARIABLE].Value().toString())});
    table.Close();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Another connection to the file gives the settings table a trigger that refuses every added row.
void Refuse_new_settings_rows(const QString& database)
{
    // The trigger fires on inserts only, so deleting the old rows still works and the failure
    // comes in the middle of a rewrite. It belongs to the database file, not to this connection,
    // so it stays in force for the program's own connection after this one is closed.
    sqlite3* connection = nullptr;
    QCOMPARE(sqlite3_open_v2(database.toUtf8().constData(), &connection, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    char* error = nullptr;
    const int result = sqlite3_exec(connection,
                                    "CREATE TRIGGER refuse_settings BEFORE INSERT ON \"setup table\" "
                                    "BEGIN SELECT RAISE(ABORT, 'The disk is full.'); END",
                                    nullptr, nullptr, &error);
    // The message is copied before sqlite3_free releases its buffer, and the result is checked
    // only after the connection is closed, because a failing QVERIFY2 returns at once.
    const QString message = QString::fromUtf8(error ? error : "");
    sqlite3_free(error);
    sqlite3_close(connection);
    QVERIFY2(result == SQLITE_OK, qPrintable(message));
}

// Counts how many rows hold a key, to show that a rewrite neither drops nor doubles it. The store
// keeps its keys in capitals, so "fine per day" has to be looked up as "FINE PER DAY".
int Rows_of(const QString& key)
{
    int count = 0;
    for (const auto& row : Stored_rows())
        count += row.first == key.toUpper() ? 1 : 0;
    return count;
}

// Reads through the program's own lookup rather than the raw table, so the tests see a setting as
// the rest of the program would.
QString Stored(const QString& key)
{
    return Read_setup_value(key, false);
}

// Builds an access rights string with a single right granted. Rights are numbered from 1 and the
// string from 0, so right 1 sets the first character; the argument must lie between 1 and
// RIGHTS_COUNT.
QString Rights(int right)
{
    QString rights(RIGHTS_COUNT, QLatin1Char('0'));
    rights[right - 1] = QLatin1Char('1');
    return rights;
}

} // namespace

// Holds the state that the tests share. Qt Test runs init and cleanup around each test function
// and around each row of its data, so every row starts with a new folder, a new installation and
// no recorded boxes.
class OptionsDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Set once for the whole run, as nothing in init or cleanup touches these. The line break has
    // to be in place before the messages are compared, since the expected text for 13 months
    // contains "\r\n".
    void initTestCase()
    {
        strNew_line = CR_LF;
        os::SetEndProgramHook(os::ThrowProgramEnded);
        ui::InstallWorkspaceStepTransaction(dao::DefaultWorkspace());
    }
    // The folder must exist before the installation is created in it. The login globals are set
    // again each time because one test logs in as user 2 without all rights, and that must not
    // leak into the next test.
    void init()
    {
        folder.emplace();
        installation = testing::Create_installation(folder->path());
        intUser_number = 1;
        blnAll_rights = true;
        strUser_name = testing::INSTALLATION_USER_1;
        boxes.emplace();
    }
    // The order is the reverse of the set-up: the dialog goes while the database is still open,
    // and the database is closed before the temporary folder deletes itself, since an open file
    // can keep a folder from being removed.
    void cleanup()
    {
        dialog.reset();
        boxes.reset();
        testing::Close_installation();
        folder.reset();
    }

    void loadShowsTheStoredValues()
    {
        // The values differ in form from what the dialog shows: "0115" has to appear as "01M15D",
        // and " 1200 " has to lose its blanks and appear as "12M00D". The single code "22222"
        // fills all five date lists.
        Set_settings({{"date", "22222"},
                      {"borrowing limit as to", "3"},
                      {"fixed borrowing limit", "5"},
                      {"request limit as to", "2"},
                      {"fixed requisition limit", "4"},
                      {"loan duration as to", "2"},
                      {"fixed loan duration", "0115"},
                      {"request valid for", " 1200 "},
                      {"books charged as to", "4"},
                      {"fixed book charge", "150"},
                      {"fine per day", "20"},
                      {"Summary stats", "0"},
                      {"User 2 name", "Bob"},
                      {"User 2 password", Hash_password("Bobpass")}});
        Open_dialog();

        QCOMPARE(dialog->windowTitle(), QStringLiteral("Options"));
        QCOMPARE(dialog->txtSubscriberId->text(), testing::INSTALLATION_ID_FORMAT);
        QVERIFY(dialog->txtSubscriberId->isReadOnly());
        const QList<QPair<QComboBox*, QString>> lists = {{dialog->cboDay, "Sun"},
                                                         {dialog->cboDate, "1"},
                                                         {dialog->cboMonth, "Jan"},
                                                         {dialog->cboYear, "99"},
                                                         {dialog->cboSeparator, "-"},
                                                         {dialog->cboBorrowing_limit_as_to, "Fixed less requests"},
                                                         {dialog->cboRequest_limit_as_to, "Fixed less borrowed"},
                                                         {dialog->cboLoan_duration_as_to, "Membership Scheme"},
                                                         {dialog->cboBooks_charged_as_to, "Book + Membership"}};
        for (const auto& [list, entry] : lists)
            QCOMPARE(list->currentText(), entry);
        QCOMPARE(dialog->txtFixed_borrowing_limit->text(), QStringLiteral("5"));
        QCOMPARE(dialog->txtFixed_requisition_limit->text(), QStringLiteral("4"));
        QCOMPARE(dialog->txtFixed_loan_duration->text(), QStringLiteral("01M15D"));
        QCOMPARE(dialog->txtRequest_valid_for->text(), QStringLiteral("12M00D"));
        QCOMPARE(dialog->txtFixed_book_charge->text(), QStringLiteral("150"));
        QCOMPARE(dialog->txtFine_per_day->text(), QStringLiteral("20"));
        QVERIFY(!dialog->chkSummary_stats->isChecked());
        // This box is not among the settings written above, so its tick comes from what the new
        // installation holds.
        QVERIFY(dialog->chkConfirm_date->isChecked());

        // The Users tab is open here because init logs in as user 1 with all rights; the test for
        // user 2 checks the opposite case.
        QVERIFY(dialog->SSTabOptions->isTabEnabled(USERS_TAB));
        QCOMPARE(dialog->txtUser1_name->text(), testing::INSTALLATION_USER_1);
        QCOMPARE(dialog->txtUser2_name->text(), QStringLiteral("Bob"));
        // User 3 has neither name nor password, so the password box must stay empty instead of
        // showing stars, which would suggest that a password exists.
        QCOMPARE(dialog->txtUser3_name->text(), QString());
        // Stored passwords are hashes: the boxes show a fixed run of stars, whatever the password's length.
        QCOMPARE(dialog->txtUser1_password->text(), SHOWN_PASSWORD);
        QCOMPARE(dialog->txtUser2_password->text(), SHOWN_PASSWORD);
        QCOMPARE(dialog->txtUser3_password->text(), QString());
        QVERIFY(dialog->txtUser1_password->isReadOnly());
    }

    void applyWithNothingChangedKeepsOneRowPerKey()
    {
        // Adds a row beyond the 21 that applyStoresEachValueInItsForm counts, hence the 22 below.
        // Apply has to carry this row through the rewrite, or user 2 would lose the right.
        testing::Set_setting("User 2 access rights", Rights(RIGHT_SETUP));
        const Rows before = Stored_rows();
        QCOMPARE(before.size(), 22);
        Open_dialog();
        QVERIFY(dialog->cmdApply_Click());

        QCOMPARE(Stored_rows(), before);
        QCOMPARE(boxes->Shown().size(), 1);
        QCOMPARE(boxes->Last().title, QStringLiteral("Apply Setting"));
        QCOMPARE(boxes->Last().prompt, APPLIED);
        QCOMPARE(boxes->Last().icon, ui::vbInformation);
        // The success box must come up after the transaction has ended; otherwise the changes
        // would stay uncommitted for as long as the user leaves the box open.
        QVERIFY(!boxes->Last().inTransaction);
        QVERIFY(dialog->isVisible());

        // A second Apply writes the same rows again.
        QVERIFY(dialog->cmdApply_Click());
        QCOMPARE(Stored_rows(), before);
    }

    // Each row names the controls to change, the key that must then be read and the exact text
    // expected under it. Controls that are not named keep what the dialog loaded.
    void applyStoresEachValueInItsForm_data()
    {
        QTest::addColumn<Rows>("entries");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        // The five date lists are saved together as one five-digit code under one key. These are
        // the same entries that the load test expects from "22222", so the two tests cover both
        // directions.
        QTest::newRow("date lists: short names, two digits, dash")
            << Rows{{"cboDay", "Sun"}, {"cboDate", "1"}, {"cboMonth", "Jan"}, {"cboYear", "99"}, {"cboSeparator", "-"}}
            << "date" << "22222";
        // Close variants must get different codes: "01" against "1" for the day of the month,
        // "1999" against "99" for the year. Together with no week day and a blank separator they
        // give "31413".
        QTest::newRow("date lists: no week day, blank separator")
            << Rows{{"cboDay", "(none)"}, {"cboDate", "01"}, {"cboMonth", "1"}, {"cboYear", "1999"},
                    {"cboSeparator", "(space)"}}
            << "date" << "31413";
        QTest::newRow("period typed in small letters") << Rows{{"txtFixed_loan_duration", "01m15d"}}
                                                       << "fixed loan duration" << "0115";
        // An empty period is accepted and saved as zero months and zero days, four digits as for
        // any other period.
        QTest::newRow("empty period") << Rows{{"txtRequest_valid_for", ""}} << "request valid for" << "0000";
        QTest::newRow("empty charge") << Rows{{"txtFixed_book_charge", ""}} << "fixed book charge" << "0";
        // Leading digits are taken and the letters after them dropped, so "12abc" is saved as 12.
        // This differs from "1.5", which rejectedEntryWritesNothing expects to be refused.
        QTest::newRow("charge with letters after it") << Rows{{"txtFine_per_day", "12abc"}} << "fine per day" << "12";
        QTest::newRow("limit with blanks around it") << Rows{{"txtFixed_borrowing_limit", " 7 "}}
                                                     << "fixed borrowing limit" << "7";
        // The limit, duration and charge modes are saved as numbers, not as text: the second mode
        // as 2, the third as 3, the last charge mode as 4. Reordering a list's entries without
        // care would change the meaning of stored settings.
        QTest::newRow("last charge mode") << Rows{{"cboBooks_charged_as_to", "Book + Membership"}}
                                          << "books charged as to" << "4";
        QTest::newRow("second request mode") << Rows{{"cboRequest_limit_as_to", "Fixed less borrowed"}}
                                             << "request limit as to" << "2";
        QTest::newRow("third loan duration mode") << Rows{{"cboLoan_duration_as_to", "Book type"}}
                                                  << "loan duration as to" << "3";
        QTest::newRow("statistics off") << Rows{{"chkSummary_stats", "0"}} << "Summary stats" << "0";
        QTest::newRow("date question off") << Rows{{"chkConfirm_date", "0"}} << "Confirm date" << "0";
        QTest::newRow("name with blanks around it") << Rows{{"txtUser1_name", "  Ada Byron "}} << "User 1 name"
                                                    << "Ada Byron";
    }
    void applyStoresEachValueInItsForm()
    {
        QFETCH(Rows, entries);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        Open_dialog();
        for (const auto& [control, value] : entries)
            Enter(control, value);
        QVERIFY(dialog->cmdApply_Click());
        QCOMPARE(Stored(key), stored);
        // One row for the key and 21 in all show that the rewrite replaced the old value and left
        // no stray row behind.
        QCOMPARE(Rows_of(key), 1);
        QCOMPARE(Stored_rows().size(), 21);
        // Apply must also bring the global date format into line with the stored code. This is
        // checked for every data row, including those that leave the date lists alone.
        QCOMPARE(strDate_format, Date_format_from_code(Stored("date")));
    }

    // Each row gives bad entries, the one box they must raise and the tab that must be in front
    // afterwards. Messages are compared exactly, so the double blanks before the numbers belong to
    // the expected text.
    void rejectedEntryWritesNothing_data()
    {
        QTest::addColumn<Rows>("entries");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("tab");
        QTest::newRow("borrowing limit over 20")
            << Rows{{"txtFixed_borrowing_limit", "21"}} << "Error"
            << "The fixed borrowing limit must be less than or equal to  20" << STARTUP_TAB;
        // Four entries are wrong at once: 21 and 25 are over 20, the fine is negative, and Bob has
        // no password. Only the borrowing limit may be reported, which fixes the order of the
        // checks and stops a run of boxes.
        QTest::newRow("the first failing check is the only one shown")
            << Rows{{"txtFixed_borrowing_limit", "21"}, {"txtFixed_requisition_limit", "25"},
                    {"txtFine_per_day", "-4"}, {"txtUser2_name", "Bob"}}
            << "Error" << "The fixed borrowing limit must be less than or equal to  20" << STARTUP_TAB;
        QTest::newRow("requisition limit below 0")
            << Rows{{"txtFixed_requisition_limit", "-1"}} << "Error"
            << "The fixed requisition limit must be greater than  0" << STARTUP_TAB;
        // Both parts need two digits, so "1M5D" fails on its form before any range is looked at;
        // "01M05D" would have the right form.
        QTest::newRow("loan duration in the wrong form")
            << Rows{{"txtFixed_loan_duration", "1M5D"}} << "Loan Duration Error"
            << "Invalid duration format. The acceptable format is **M**D where * represents a digit. Consult help "
               "for more information."
            << LIMITS_TAB;
        // The form is right here but 13 is over the 12 months allowed, so the message is a
        // different one and repeats how the entry was read.
        QTest::newRow("request validity of 13 months")
            << Rows{{"txtRequest_valid_for", "13M00D"}} << "Loan Duration Error"
            << "The number of months must range from 00 to 12\r\nYour loan period had been interpreted\r\n as 13 "
               "Months  0 Days"
            << LIMITS_TAB;
        // 32767 is the largest signed 16-bit number, and 32768 is the first value beyond it.
        QTest::newRow("book charge over 32767")
            << Rows{{"txtFixed_book_charge", "32768"}} << "Error"
            << "The fixed book charge must be less than or equal to  32767" << STARTUP_TAB;
        // Digits beyond any number get the range's own message in every numeric box.
        const QString nines(500, QLatin1Char('9'));
        // 500 digits exceed even a double, whose largest value is about 1.8e308, so a plain
        // conversion would overflow. The user must still get the ordinary range message.
        QTest::newRow("500 nines, borrowing limit") << Rows{{"txtFixed_borrowing_limit", nines}} << "Error"
            << "The fixed borrowing limit must be less than or equal to  20" << STARTUP_TAB;
        QTest::newRow("500 nines, requisition limit") << Rows{{"txtFixed_requisition_limit", nines}} << "Error"
            << "The fixed requisition limit must be less than or equal to  20" << STARTUP_TAB;
        QTest::newRow("500 nines, book charge") << Rows{{"txtFixed_book_charge", nines}} << "Error"
            << "The fixed book charge must be less than or equal to  32767" << STARTUP_TAB;
        QTest::newRow("500 nines, fine per day") << Rows{{"txtFine_per_day", nines}} << "Error"
            << "The fine per day must be less than or equal to  32767" << STARTUP_TAB;
        QTest::newRow("fine not a whole number") << Rows{{"txtFine_per_day", "1.5"}} << "Error"
                                                 << "The fine per day must be a whole number" << STARTUP_TAB;
        // A name without a password is refused, and the Users tab must come forward so that the
        // user sees where to put it right.
        QTest::newRow("user 2 named without a password")
            << Rows{{"txtUser2_name", "Bob"}} << "Error"
            << "You have supplied a name for User 2 but no password. Please supply the password or change the name "
               "to a blank"
            << USERS_TAB;
        // Blanks alone count as no name. Users 2 and 3 may be left without one, but user 1 may
        // not.
        QTest::newRow("user 1's name blanked") << Rows{{"txtUser1_name", "   "}} << "Error" << "Enter User 1's name"
                                               << USERS_TAB;
        // 31 characters is one more than the 30 allowed.
        QTest::newRow("user name longer than the user's log keeps")
            << Rows{{"txtUser3_name", QString(31, QLatin1Char('n'))}} << "Error"
            << "The name of User 3 is longer than 30 characters. Please shorten it." << USERS_TAB;
    }
    void rejectedEntryWritesNothing()
    {
        QFETCH(Rows, entries);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(int, tab);
        const Rows before = Stored_rows();
        Open_dialog();
        // Starting on the Startup tab makes the later check meaningful for the Limits and Users
        // rows, where Apply has to switch tabs; for the Startup rows it has to stay.
        dialog->SSTabOptions->setCurrentIndex(STARTUP_TAB);
        for (const auto& [control, value] : entries)
            Enter(control, value);

        QVERIFY(!dialog->cmdApply_Click());
        // Exactly one box: a rejected Apply must neither go on to further checks nor report
        // success.
        QCOMPARE(boxes->Shown().size(), 1);
        QCOMPARE(boxes->Last().title, title);
        QCOMPARE(boxes->Last().prompt, message);
        QCOMPARE(dialog->SSTabOptions->currentIndex(), tab);
        // The snapshot was taken before the dialog opened, so this covers opening it as well as
        // the rejected Apply.
        QCOMPARE(Stored_rows(), before);
    }

    void okClosesOnlyAfterASuccessfulApply()
    {
        Open_dialog();
        Enter("txtFixed_borrowing_limit", "21");
        // This entry is valid in itself. It shows that one bad value holds back the good ones too:
        // the stored fine must stay "0" until the limit is corrected.
        Enter("txtFine_per_day", "5");
        dialog->cmdOK->click();
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->IsLoaded());
        QCOMPARE(dialog->txtFixed_borrowing_limit->text(), QStringLiteral("21"));
        QCOMPARE(Stored("fine per day"), QStringLiteral("0"));

        // 20 is the highest limit accepted, so this also checks the edge of the range. The fine
        // typed earlier is saved now without being entered again, because the failed OK left it in
        // its box.
        Enter("txtFixed_borrowing_limit", "20");
        dialog->cmdOK->click();
        QVERIFY(!dialog->isVisible());
        QVERIFY(!dialog->IsLoaded());
        QCOMPARE(Stored("fine per day"), QStringLiteral("5"));
        QCOMPARE(Stored("fixed borrowing limit"), QStringLiteral("20"));
        QCOMPARE(boxes->Last().prompt, APPLIED);
    }

    void cancelDropsTheEditsSinceTheLastApply_data()
    {
        QTest::addColumn<bool>("by_escape");
        QTest::newRow("Cancel button") << false;
        QTest::newRow("Esc") << true;
    }
    void cancelDropsTheEditsSinceTheLastApply()
    {
        QFETCH(bool, by_escape);
        Open_dialog();
        // The value 5 is applied and 9 is only typed, so closing must leave 5 in the store: Cancel
        // drops later edits but does not undo an earlier Apply.
        Enter("txtFine_per_day", "5");
        QVERIFY(dialog->cmdApply_Click());
        Enter("txtFine_per_day", "9");
        if (by_escape)
            QTest::keyClick(dialog->txtFine_per_day, Qt::Key_Escape);
        else
            dialog->cmdCancel->click();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(Stored("fine per day"), QStringLiteral("5"));
    }

    void failureWhileRewritingLeavesEveryOldRow()
    {
        testing::Set_setting("User 3 access rights", Rights(RIGHT_BORROW));
        const Rows before = Stored_rows();
        Open_dialog();
        Enter("txtFine_per_day", "5");
        // The engine refuses every new settings row, after the old ones have been deleted.
        Refuse_new_settings_rows(installation.main_database);
        // The answers are used in order. The first attempt fails and is retried, the retry fails
        // on the same trigger, and Cancel then gives up, which accounts for the two boxes below.
        boxes->Answer(ui::vbRetry);
        boxes->Answer(ui::vbCancel);

        QVERIFY(!dialog->cmdApply_Click());
        QCOMPARE(boxes->Shown().size(), 2);
        for (const ui::testing::ShownBox& box : boxes->Shown()) {
            QCOMPARE(box.title, QStringLiteral("Error"));
            QCOMPARE(box.buttons, ui::vbRetryCancel);
        }
        // The old rows had already been deleted when the insert failed, so they can match again
        // only if the deletion was rolled back, after the retry as well.
        QCOMPARE(Stored_rows(), before);
        QVERIFY(dialog->isVisible());
    }

    void rowThatDoesNotFitIsRefusedBeforeAnythingIsDeleted_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("32 characters") << QString(32, QLatin1Char('v'));
        // The two bytes C3 A9 are the UTF-8 form of é, character 233, which is above 126.
        QTest::newRow("character beyond 126") << QString::fromUtf8("Jos\xC3\xA9");
    }
    void rowThatDoesNotFitIsRefusedBeforeAnythingIsDeleted()
    {
        QFETCH(QString, value);
        const Rows before = Stored_rows();
        // Calls the rewrite directly, so none of the dialog's checks can catch the value first.
        // The bad row stands between two good ones, and a rewrite that worked row by row would
        // already have changed something on reaching it.
        QVERIFY_THROWS_EXCEPTION(vb::RuntimeError,
                                 Rewrite_settings({{"date", "22222"}, {"User 2 name", value}, {"fine per day", "3"}}));
        QCOMPARE(Stored_rows(), before);
    }

    void passwordButtonWithoutANameOpensNoDialog()
    {
        Open_dialog();
        // A name of blanks counts as missing, so the button must refuse before opening anything;
        // the helper's 0 shows that no password dialog came up.
        Enter("txtUser2_name", "   ");
        QCOMPARE(Change_password(2, "Bobpass"), 0);
        QCOMPARE(boxes->Last().title, QStringLiteral("Error"));
        QCOMPARE(boxes->Last().prompt, QStringLiteral("Set User  2's name first"));
        QCOMPARE(boxes->Last().icon, ui::vbExclamation);
    }

    void passwordButtonRefusals_data()
    {
        QTest::addColumn<int>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank password for user 1") << 1 << "" << "Password not changed"
                                                   << "You cannot specify a blank password for User 1";
        // User 2's password has only been entered, not applied, when user 3 tries it. The
        // comparison must therefore cover passwords still pending in the dialog, and must ignore
        // case.
        QTest::newRow("user 3 takes user 2's new password in other letters")
            << 3 << "BOBPASS" << "Password Not Changed" << "There is already another user with the same password.";
        // User 1's password exists only as a stored hash here, so the check must test the new
        // password against that hash, again without regard to case.
        QTest::newRow("user 2 takes user 1's stored password")
            << 2 << "sEcReT" << "Password Not Changed" << "There is already another user with the same password.";
    }
    void passwordButtonRefusals()
    {
        QFETCH(int, user);
        QFETCH(QString, password);
        QFETCH(QString, title);
        QFETCH(QString, message);
        Open_dialog();
        Enter("txtUser2_name", "Bob");
        Enter("txtUser3_name", "Cy");
        // Gives user 2 a pending password for the others to clash with. Users 2 and 3 were named
        // first because the button does nothing more than complain about a user without a name.
        QCOMPARE(Change_password(2, "Bobpass"), 1);
        QCOMPARE(boxes->Shown().size(), 1);   // the dialog's own request for the second entry
        QLineEdit* box = dialog->findChild<QLineEdit*>(QStringLiteral("txtUser%1_password").arg(user));
        const QString shown = box->text();

        QCOMPARE(Change_password(user, password), 1);
        QCOMPARE(boxes->Last().title, title);
        QCOMPARE(boxes->Last().prompt, message);
        QCOMPARE(boxes->Last().icon, ui::vbExclamation);
        // A refused password must leave the box as it was: stars for users 1 and 2, empty for user
        // 3.
        QCOMPARE(box->text(), shown);
    }

    void passwordButtonCancelChangesNothing()
    {
        Open_dialog();
        QString caption;
        // The title is copied inside the callback because the window is open only while the click
        // below is being handled.
        Modal_watcher watcher(QStringLiteral("frmChange_Password"), [&](QWidget& window) {
            caption = window.windowTitle();
            static_cast<frmChange_Password&>(window).cmdCancel->click();
        });
        Enter("txtUser1_name", "Ada ");
        dialog->cmdUser_password[0]->click();
        QCOMPARE(watcher.shown, 1);
        // The caption uses the name as it stands in the box, trailing blank included, and not the
        // stored name.
        QCOMPARE(caption, QStringLiteral("Change Password : Ada "));
        QVERIFY(boxes->Shown().isEmpty());
        QVERIFY(dialog->cmdApply_Click());
        // Cancelling must leave nothing pending, so an Apply afterwards still writes user 1's old
        // password.
        QVERIFY(Password_matches(testing::INSTALLATION_PASSWORD, Stored("User 1 password")));
    }

    void newPasswordIsStoredAsAHashWithoutItsOuterBlanks()
    {
        Open_dialog();
        Enter("txtUser2_name", "Bob");
        QCOMPARE(Change_password(2, " Bob pass "), 1);
        QCOMPARE(dialog->txtUser2_password->text(), SHOWN_PASSWORD);
        QVERIFY(dialog->cmdApply_Click());

        const QString stored = Stored("User 2 password");
        QCOMPARE(stored.size(), PASSWORD_HASH_LENGTH);
        // The outer blanks are removed before hashing while the inner one is kept, and case does
        // not count, so "BOB PASS" matches. The text with its outer blanks does not, so a login
        // has to trim in the same way.
        QVERIFY(Password_matches("BOB PASS", stored));
        QVERIFY(!Password_matches(" Bob pass ", stored));
        QCOMPARE(Stored("User 2 name"), QStringLiteral("Bob"));
        // The next Apply keeps that hash rather than making another.
        QVERIFY(dialog->cmdApply_Click());
        QCOMPARE(Stored("User 2 password"), stored);
    }

    // Removing a user takes a fixed order: clear the password while the name is still there, then
    // clear the name, then apply. The test first tries it the wrong way round and then puts the
    // names back.
    void user1RemovesUsers2And3()
    {
        Set_settings({{"User 2 name", "Bob"},
                      {"User 2 password", Hash_password("Bobpass")},
                      {"User 3 name", "Cy"},
                      {"User 3 password", Hash_password("Cypass")}});
        Open_dialog();
        Enter("txtUser2_name", "");
        Enter("txtUser3_name", "");
        QCOMPARE(Change_password(2, ""), 0);   // the name goes first: no dialog
        Enter("txtUser2_name", "Bob");
        Enter("txtUser3_name", "Cy");
        // A blank password is accepted for users 2 and 3, whereas passwordButtonRefusals shows it
        // refused for user 1.
        QCOMPARE(Change_password(2, ""), 1);
        QCOMPARE(Change_password(3, ""), 1);
        QCOMPARE(dialog->txtUser2_password->text(), QString());
        QCOMPARE(dialog->txtUser3_password->text(), QString());
        Enter("txtUser2_name", "");
        Enter("txtUser3_name", "");
        // The steps above have already raised boxes, so Apply is measured against this count: it
        // may add only its success message.
        const int boxes_before_apply = boxes->Shown().size();
        QVERIFY(dialog->cmdApply_Click());
        QCOMPARE(boxes->Shown().size(), boxes_before_apply + 1);
        // Removal empties the values but keeps the rows, so each key must still be there exactly
        // once.
        for (const QString key : {"User 2 name", "User 2 password", "User 3 name", "User 3 password"}) {
            QCOMPARE(Stored(key), QString());
            QCOMPARE(Rows_of(key), 1);
        }
    }

    void userWithTheSetupRightNeitherSeesNorRewritesUsers()
    {
        Set_settings({{"User 2 name", "Bob"},
                      {"User 2 password", Hash_password("Bobpass")},
                      {"User 2 access rights", Rights(RIGHT_SETUP)}});
        // The login is changed before the dialog opens, because it decides on loading whether the
        // Users tab is enabled and filled.
        intUser_number = 2;
        blnAll_rights = false;
        strUser_name = QStringLiteral("Bob");
        const Rows before = Stored_rows();
        frmSheldmain main_window;
        main_window.pnl_User->setText(QStringLiteral("User  2  : Bob"));
        Open_dialog();

        QVERIFY(!dialog->SSTabOptions->isTabEnabled(USERS_TAB));
        for (QLineEdit* box : {dialog->txtUser1_name, dialog->txtUser1_password, dialog->txtUser2_name,
                               dialog->txtUser2_password})
            QCOMPARE(box->text(), QString());
        // The user boxes are empty for this user, so an Apply that saved them as shown would wipe
        // every name and password. Comparing all rows proves that just the charge changed.
        Enter("txtFixed_book_charge", "99");
        QVERIFY(dialog->cmdApply_Click());

        Rows expected = before;
        // Changing the value in place keeps the list sorted, because the key occurs once and rows
        // are ordered by key first.
        expected[expected.indexOf({"FIXED BOOK CHARGE", "0"})].second = QStringLiteral("99");
        QCOMPARE(Stored_rows(), expected);
        // User 1's name box is blank here, so Apply must not copy it to the login name or to the
        // main window.
        QCOMPARE(strUser_name, QStringLiteral("Bob"));
        QCOMPARE(main_window.pnl_User->text(), QStringLiteral("User  2  : Bob"));
    }

    void nameBoxRefusesWhatTheStoreCannotKeep()
    {
        Open_dialog();
        Enter("txtUser2_name", "Bob");
        QGuiApplication::clipboard()->setText(QString::fromUtf8("Jos\xC3\xA9"));
        dialog->txtUser2_name->paste();
        // The paste is refused as a whole: even the letters "Jos", which could be kept, are not
        // added to "Bob".
        QCOMPARE(dialog->txtUser2_name->text(), QStringLiteral("Bob"));
        // The box may come up only after paste has returned, so the check keeps processing events
        // until it appears or the wait runs out.
        QTRY_COMPARE(boxes->Shown().size(), 1);
        QCOMPARE(boxes->Last().title, UNKEPT_CHARACTER_TITLE);
    }

    void newNameOfUser1ShowsOnTheMainWindowAtOnce()
    {
        // The main window is not handed to the dialog; it only has to exist when Apply runs, which
        // then updates the user panel and the global name together.
        frmSheldmain main_window;
        Open_dialog();
        Enter("txtUser1_name", "Grace");
        QVERIFY(dialog->cmdApply_Click());
        QCOMPARE(strUser_name, QStringLiteral("Grace"));
        QCOMPARE(main_window.pnl_User->text(), QStringLiteral("User 1   : Grace"));
    }

    void helpOpensTheTopicOfTheTabShown_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("by_f1");
        // Qt Test checks the type of each streamed value against its column, so the help constants
        // have to be of type long to match it.
        QTest::addColumn<long>("context");
        QTest::newRow("Formats") << 0 << false << HELP_OPTIONS_FORMATS;
        QTest::newRow("Charges") << 1 << false << HELP_OPTIONS_CHARGES;
        QTest::newRow("Limits") << 2 << true << HELP_OPTIONS_LIMITS;
        QTest::newRow("Users") << 3 << false << HELP_OPTIONS_USERS;
        QTest::newRow("Startup") << 4 << true << HELP_OPTIONS_STARTUP;
    }
    void helpOpensTheTopicOfTheTabShown()
    {
        QFETCH(int, tab);
        QFETCH(bool, by_f1);
        QFETCH(long, context);
        Open_dialog();
        dialog->SSTabOptions->setCurrentIndex(tab);
        if (by_f1)
            QTest::keyClick(dialog->txtSubscriberId, Qt::Key_F1);
        else
            dialog->cmdHelp->click();
        QVERIFY(ui::HelpWindow::Instance() != nullptr);
        QCOMPARE(ui::HelpWindow::Instance()->Context(), context);
        QVERIFY(ui::HelpWindow::Instance()->Source().toString().endsWith(QStringLiteral("help/%1.html").arg(context)));
        // Closed here because cleanup only deals with the dialog, the boxes and the installation.
        ui::HelpWindow::Instance()->close();
    }

private:
    void Set_settings(const Rows& settings)
    {
        for (const auto& [key, value] : settings)
            testing::Set_setting(key, value);
    }

    // Waits until the window is active so that later key presses reach it. A failed wait marks the
    // test as failed but returns only from this helper, not from the test that called it.
    void Open_dialog()
    {
        dialog.emplace();
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&*dialog));
    }

    // A list takes the entry of that text, a box the text, a check box "1" or "0".
    void Enter(const QString& control, const QString& value)
    {
        if (auto* list = dialog->findChild<QComboBox*>(control)) {
            // The text must match an entry exactly, including case, and a missing entry fails the
            // test instead of clearing the selection.
            const int index = list->findText(value);
            QVERIFY2(index >= 0, qPrintable(control + ": " + value));
            list->setCurrentIndex(index);
        } else if (auto* box = dialog->findChild<QLineEdit*>(control)) {
            // setText does not apply a line edit's validator, so the tests can put in values that
            // typing might not allow and so reach the checks made by Apply.
            box->setText(value);
        } else if (auto* check = dialog->findChild<QCheckBox*>(control)) {
            check->setChecked(value == QLatin1String("1"));
        } else {
            QFAIL(qPrintable("no control " + control));
        }
    }

    // Presses user's password button and enters the password twice; returns how often the dialog opened.
    int Change_password(int user, const QString& password)
    {
        // The watcher must exist before the click, since the click does not return until the modal
        // password dialog has closed. Both entries are typed into the same box, each confirmed
        // with OK.
        Modal_watcher watcher(QStringLiteral("frmChange_Password"), [&](QWidget& window) {
            auto& change = static_cast<frmChange_Password&>(window);
            for (int entry = 0; entry < 2; ++entry) {
                change.txtPassword->setText(password);
                change.cmdOK->click();
            }
        });
        // Users are numbered from 1 and the buttons from 0, so user 2 has button 1. If the button
        // refuses before opening the dialog, the callback never runs and the result is 0.
        dialog->cmdUser_password[user - 1]->click();
        return watcher.shown;
    }

    // These are optional so that init and cleanup can create and destroy them for each test while
    // the test object itself lives for the whole run.
    std::optional<QTemporaryDir> folder;
    testing::Installation installation;
    std::optional<ui::testing::ScriptedBoxes> boxes;
    std::optional<frmSetup> dialog;
};

QTEST_MAIN(OptionsDialogTest)
#include "tst_options_dialog.moc"
