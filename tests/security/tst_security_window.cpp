// The security program's window: one copy at a time, user 1's log-in, the checks of users 2 and 3, the session
// row, the rights boxes loaded and saved, the dependent boxes, switching users, closing and help.
#include "frmSecurity_settings.h"

#include "Stored_rights_rows.h"

#include "../common/Prompt_typist.h"
#include "../main/Shell_fixture.h"

#include "Access_rights_constants.h"
#include "Shared_databases.h"

#include "platform/os/single_instance.h"
#include "platform/ui/help_window.h"
#include "platform/ui_dao/workspace_step_transaction.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace sheld;
using namespace sheld::testing;

namespace {

// Runs the security window through whole sessions and checks the boxes it shows, the state of its
// controls and the rows it leaves in the databases. A test first stores users and settings through
// the fixture, because the first activation, run by Open_window, asks for the password, checks
// users 2 and 3 and loads the rights. Answers to boxes are given before the action that raises
// them, and the boxes shown are counted from the start of the test. The fixture and the window are
// members shared by the slots; init makes the fixture, and cleanup checks the recorded boxes
// before destroying the window and then the fixture.
const QString BOB_PASSWORD = QStringLiteral("Bobpass");
const QString CY_PASSWORD = QStringLiteral("Cypass");

// A rights text granting the rights at these positions.
QString Rights(std::initializer_list<int> granted)
{
    // The text starts with all rights withheld and has the full length, so an empty list gives a
    // row of zeros and not an empty text.
    QString rights(RIGHTS_COUNT, QLatin1Char('0'));
    // Rights count from 1 and characters from 0: rights 1 and 3 give "101" followed by zeros. A
    // right outside 1 to RIGHTS_COUNT would index past the text.
    for (int right : granted)
        rights[right - 1] = QLatin1Char('1');
    return rights;
}

} // namespace

// Slots ending in _data fill the table for the slot of the same name, which then runs once per row
// with its own fixture. The window is not made by init, since users and settings must be stored
// first.
class TestSecurityWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs once, ahead of the first init, since it acts on the default workspace and not on a
    // fixture.
    void initTestCase() { ui::InstallWorkspaceStepTransaction(dao::DefaultWorkspace()); }
    void init() { fixture.emplace(); }
    void cleanup()
    {
        // No box of the program ever waits with a transaction (and the databases' locks) open.
        for (const ui::testing::ShownBox& box : fixture->Boxes().Shown())
            QVERIFY2(!box.inTransaction, qPrintable(box.prompt));
        // The window goes first, while the fixture whose databases it works on is still there.
        window.reset();
        fixture.reset();
    }

    void aSecondCopyIsRefused()
    {
        // Holding the program's instance name here plays the first copy; it has to stay alive
        // while the window loads.
        os::SingleInstance running(QStringLiteral("Security"));
        window.emplace();
        // The refusal comes from Load itself, before any activation, so no password entries are
        // supplied.
        QVERIFY(Ends_program([&] { window->Load(); }));
        QCOMPARE(fixture->Boxes().Shown().size(), 1);
        QCOMPARE(fixture->Boxes().Last().prompt,
                 QStringLiteral("Another copy of Sheldara's Security Manager is already running."));
        QCOMPARE(fixture->Boxes().Last().title, QStringLiteral("Security Manager"));
        QCOMPARE(fixture->Boxes().Last().icon, ui::vbCritical);
        // The refused copy must not have taken the name from the running one.
        QVERIFY(running.IsFirst());
    }

    void onlyUser1sPasswordInAnyCaseLogsIn_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("as stored") << QStringList{INSTALLATION_PASSWORD} << true;
        QTest::newRow("lower case") << QStringList{INSTALLATION_PASSWORD.toLower()} << true;
        // One miss is allowed: the first entry is wrong and the second is accepted whatever its
        // case.
        QTest::newRow("upper case, second try") << QStringList{"wrong", INSTALLATION_PASSWORD.toUpper()} << true;
        // Both passwords are stored and valid for their users, yet here they count as two misses.
        QTest::newRow("users 2 and 3") << QStringList{BOB_PASSWORD, CY_PASSWORD} << false;
        QTest::newRow("two misses") << QStringList{"wrong", ""} << false;
    }
    void onlyUser1sPasswordInAnyCaseLogsIn()
    {
        QFETCH(QStringList, entries);
        QFETCH(bool, accepted);
        // Users 2 and 3 are complete, so that an accepted log-in is not followed by a box about
        // either of them.
        Add_users_2_and_3();
        const bool ended = Ends_program([&] { Open_window(entries); });
        QCOMPARE(ended, !accepted);
        if (accepted) {
            // One row without a time-out: the session has been opened and is still running.
            QCOMPARE(Session_times_out(fixture->Files()), QList<QVariant>{QVariant()});
            QVERIFY(!window->blnSetting_up);
            return;
        }
        QCOMPARE(typist_captions, QStringList(2, "Enter Password"));
        // The first miss brings the retry message and the second the forced exit, with no third
        // prompt.
        QCOMPARE(fixture->Boxes().Shown().size(), 2);
        QCOMPARE(fixture->Boxes().Shown()[0].prompt, QStringLiteral("Incorrect password. Try again"));
        QCOMPARE(fixture->Boxes().Shown()[1].prompt,
                 QStringLiteral("You have violated system security and you are now being forced to exit."));
        for (const auto& box : fixture->Boxes().Shown()) {
            QCOMPARE(box.title, QStringLiteral("System Security"));
            QCOMPARE(box.icon, ui::vbCritical);
        }
        // The session row is written only after a password is accepted, so a failed log-in leaves
        // none.
        QVERIFY(Session_times_out(fixture->Files()).isEmpty());
    }

    void noStoredPasswordOfUser1EndsAfterTheFirstEntry()
    {
        fixture->Set_settings({{"User 1 password", ""}});
        // A second entry is on offer, so a repeated prompt would raise the caption count below to
        // 2.
        QVERIFY(Ends_program([&] { Open_window({INSTALLATION_PASSWORD, INSTALLATION_PASSWORD}); }));
        QCOMPARE(typist_captions.size(), 1);
        QCOMPARE(fixture->Boxes().Shown().size(), 1);
        QCOMPARE(fixture->Boxes().Last().prompt, QStringLiteral("Unable to locate User 1 access data. Initialise setup."));
        QCOMPARE(fixture->Boxes().Last().title, QStringLiteral("System Error"));
        QCOMPARE(fixture->Boxes().Last().icon, ui::vbExclamation);
        QVERIFY(Session_times_out(fixture->Files()).isEmpty());
    }

    void anIncompleteUser2EndsTheSessionAndTheProgram_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("no password") << "Bob" << "" << "Unable to determine user 2's existence. ";
        QTest::newRow("no name") << "" << BOB_PASSWORD << "Unable to determine user 2's name. ";
    }
    void anIncompleteUser2EndsTheSessionAndTheProgram()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, message);
        // User 3 stays incomplete here too. The single box expected below shows that the failure
        // of user 2 stops the start before user 3 is checked.
        fixture->Set_settings({{"User 2 name", name}, {"User 2 password", password}});
        // This ending unloads the window and returns normally, so the call is not wrapped in
        // Ends_program as a refused log-in is.
        Open_window();
        QCOMPARE(fixture->Boxes().Shown().size(), 1);
        QCOMPARE(fixture->Boxes().Last().prompt, message + "\rPlease enter all details using setup.");
        QCOMPARE(fixture->Boxes().Last().title, QStringLiteral("User 2 : Data"));
        QCOMPARE(fixture->Boxes().Last().icon, ui::vbCritical);
        QVERIFY(window->blnUser2_missing);
        QVERIFY(!window->IsLoaded());
        // The log-in succeeded before the user check failed, so a session row exists, and it must
        // have been closed with a time-out.
        const QList<QVariant> times_out = Session_times_out(fixture->Files());
        QCOMPARE(times_out.size(), 1);
        QVERIFY(times_out.first().isValid());
    }

    void user3IsLeftOutUntilComplete_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("caption");
        QTest::newRow("as the set-up leaves user 3") << "" << "" << "User 3 not found. " << "User 3";
        QTest::newRow("a name, no password") << "Cy" << "" << "User 3 not found. " << "User 3";
        // A password without a name gets a different message, but user 3 is disabled and keeps the
        // plain caption all the same.
        QTest::newRow("a password, no name")
            << "" << CY_PASSWORD << "Unable to determine user 3's name. \rPlease enter all details using setup."
            << "User 3";
        QTest::newRow("complete") << "Cy" << CY_PASSWORD << QString() << "User 3 : Cy";
    }
    void user3IsLeftOutUntilComplete()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        // User 2 is complete and has a rights row, so a box shown at the start can only concern
        // user 3.
        fixture->Add_user(2, "Bob", BOB_PASSWORD, Rights({RIGHT_BORROW}));
        fixture->Set_settings({{"User 3 name", name}, {"User 3 password", password}});
        Open_window();

        QCOMPARE(window->mnuUser2->text(), QStringLiteral("User 2 : Bob"));
        QCOMPARE(window->mnuUser3->text(), caption);
        // An empty message in the table stands for a complete user 3, the one case in which the
        // menu item is enabled.
        QCOMPARE(window->mnuUser3->isEnabled(), message.isEmpty());
        QVERIFY(window->mnuUser2->isChecked());
        QVERIFY(!window->mnuUser3->isChecked());
        QCOMPARE(window->windowTitle(), QStringLiteral("Sheldara : Specify Security ( User 2 : Bob )"));
        QVERIFY(window->Rights_box(RIGHT_BORROW)->isChecked());
        QCOMPARE(fixture->Boxes().Shown().size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(fixture->Boxes().Last().prompt, message);
            QCOMPARE(fixture->Boxes().Last().title, QStringLiteral("User 3 : data "));
            QCOMPARE(fixture->Boxes().Last().icon, ui::vbExclamation);
            // A disabled user 3 is never shown or saved.
            window->mnuUser3_Click();
            QVERIFY(window->mnuUser2->isChecked());
            QCOMPARE(fixture->Boxes().Shown().size(), 1);
        }
    }

    void aNewInstallationAsksToCreateTheRowOnce()
    {
        // The null rights text leaves user 2 without a rights row, unlike Rights({}), which stores
        // a row of zeros.
        Add_users_2_and_3(QString());
        Open_window();
        QCOMPARE(fixture->Boxes().Shown().size(), 1);
        QCOMPARE(fixture->Boxes().Last().prompt, QStringLiteral("Unable to load user 2 access rights"));
        QCOMPARE(fixture->Boxes().Last().title, QStringLiteral("Missing data"));
        QCOMPARE(fixture->Boxes().Last().icon, ui::vbCritical);
        for (int position = 1; position <= RIGHTS_COUNT; ++position)
            QVERIFY(!window->Rights_box(position)->isChecked());
        QCOMPARE(window->windowTitle(), QStringLiteral("Sheldara : Specify Security ( User 2 : Bob )"));

        window->Rights_box(RIGHT_BORROW)->setChecked(true);
        // One answer is enough for two boxes: it goes to the Yes/No question, and the notice that
        // follows has only an OK button.
        fixture->Boxes().Answer(ui::vbNo);
        window->cmdSave_Click();
        // The failed load, the question and the "Rights not changed." notice make three.
        QCOMPARE(fixture->Boxes().Shown().size(), 3);
        QCOMPARE(fixture->Boxes().Shown()[1].prompt,
                 QStringLiteral("Unable to update User 2 access rights. Create new rights?"));
        QCOMPARE(fixture->Boxes().Shown()[1].title, QStringLiteral("User Rights"));
        QCOMPARE(fixture->Boxes().Shown()[1].icon, ui::vbCritical);
        QCOMPARE(fixture->Boxes().Shown()[1].buttons, ui::vbYesNo);
        QCOMPARE(fixture->Boxes().Last().prompt, QStringLiteral("Rights not changed."));
        QCOMPARE(fixture->Boxes().Last().title, QStringLiteral("Security"));
        QCOMPARE(fixture->Boxes().Last().icon, ui::vbExclamation);
        QCOMPARE(Stored_rights_rows(dbMain, 2), QStringList());
        // Declining leaves the tick on the screen, so the next save can still write it.
        QVERIFY(window->Rights_box(RIGHT_BORROW)->isChecked());

        fixture->Boxes().Answer(ui::vbYes);
        window->cmdSave_Click();
        // Only the question is added; a successful save shows no box of its own.
        QCOMPARE(fixture->Boxes().Shown().size(), 4);
        QCOMPARE(Stored_rights_rows(dbMain, 2), QStringList{Rights({RIGHT_BORROW})});

        window->Rights_box(RIGHT_SEARCH)->setChecked(true);
        window->cmdSave_Click();
        // The row exists now, so the save updates it without asking and the count stays at 4.
        QCOMPARE(fixture->Boxes().Shown().size(), 4);
        QCOMPARE(Stored_rights_rows(dbMain, 2), (QStringList{Rights({RIGHT_BORROW, RIGHT_SEARCH})}));
        QCOMPARE(Stored_rights_rows(dbMain, 3), QStringList());
    }

    void aRowWithAnEmptyValueIsSavedInPlace()
    {
        Add_users_2_and_3(QString());
        // This adds a row with an empty value. Loading reports it like a missing row, but saving
        // must find it and not ask to create one.
        fixture->Set_settings({{"User 2 access rights", ""}});
        Open_window();
        QCOMPARE(fixture->Boxes().Last().prompt, QStringLiteral("Unable to load user 2 access rights"));
        window->Rights_box(RIGHT_RETURN)->setChecked(true);
        window->cmdSave_Click();
        // The one box is the load message; a creation question would make it two.
        QCOMPARE(fixture->Boxes().Shown().size(), 1);
        QCOMPARE(Stored_rights_rows(dbMain, 2), QStringList{Rights({RIGHT_RETURN})});
    }

    void storedRightsComeBackAsTheyWereSaved_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QString>("saved");
        const QString all(RIGHTS_COUNT, QLatin1Char('1'));
        QList<int> every;
        for (int position = 1; position <= RIGHTS_COUNT; ++position)
            every << position;
        QTest::newRow("every right, the hidden one too") << all << every << all;
        // "11" ticks positions 1 and 2, and saving pads the text with zeros to RIGHTS_COUNT
        // characters.
        QTest::newRow("a short text") << "11" << QList<int>{RIGHT_SETUP, RIGHT_BORROW} << Rights({RIGHT_SETUP, RIGHT_BORROW});
        // Only the character 1 grants: in "1x12" positions 1 and 3 are ticked, while x and 2 are
        // saved back as 0.
        QTest::newRow("other characters withhold")
            << "1x12" << QList<int>{RIGHT_SETUP, RIGHT_RETURN} << Rights({RIGHT_SETUP, RIGHT_RETURN});
        QTest::newRow("characters past 22 are dropped") << all + "1" << every << all;
        QTest::newRow("only the hidden restore right") << Rights({RIGHT_RESTORE}) << QList<int>{RIGHT_RESTORE}
                                                       << Rights({RIGHT_RESTORE});
        // Loading must not apply the rule that unticks dependents, or these stored rights would be
        // lost by opening and saving.
        QTest::newRow("dependents without their parents")
            << Rights({RIGHT_EDIT_BOOK_RECORDS, RIGHT_DEREGISTER_SUBSCRIBER})
            << QList<int>{RIGHT_DEREGISTER_SUBSCRIBER, RIGHT_EDIT_BOOK_RECORDS}
            << Rights({RIGHT_EDIT_BOOK_RECORDS, RIGHT_DEREGISTER_SUBSCRIBER});
    }
    void storedRightsComeBackAsTheyWereSaved()
    {
        QFETCH(QString, stored);
        QFETCH(QList<int>, ticked);
        QFETCH(QString, saved);
        Add_users_2_and_3(stored);
        Open_window();
        QVERIFY(fixture->Boxes().Shown().isEmpty());
        // Each box is compared both ways, so a tick that should not be there fails as well.
        for (int position = 1; position <= RIGHTS_COUNT; ++position)
            QVERIFY2(window->Rights_box(position)->isChecked() == ticked.contains(position), qPrintable(QString::number(position)));
        // The box is hidden but still carries its value; otherwise a save would silently withdraw
        // a restore right already stored. isHidden() tells about the box itself, whereas
        // isVisible() is also false while the window is not shown.
        QVERIFY(window->Rights_box(RIGHT_RESTORE)->isHidden());
        window->cmdSave_Click();
        QVERIFY(fixture->Boxes().Shown().isEmpty());
        QCOMPARE(Stored_rights_rows(dbMain, 2), QStringList{saved});
    }

    void untickingAViewingRightUnticksItsDependents_data()
    {
        QTest::addColumn<int>("parent");
        QTest::addColumn<int>("edit");
        QTest::addColumn<int>("deregister");
        QTest::newRow("books") << RIGHT_VIEW_BOOK_RECORDS << RIGHT_EDIT_BOOK_RECORDS << RIGHT_DEREGISTER_BOOKS;
        QTest::newRow("subscribers") << RIGHT_VIEW_SUBSCRIBER_RECORDS << RIGHT_EDIT_SUBSCRIBER_RECORDS
                                     << RIGHT_DEREGISTER_SUBSCRIBER;
    }
    void untickingAViewingRightUnticksItsDependents()
    {
        QFETCH(int, parent);
        QFETCH(int, edit);
        QFETCH(int, deregister);
        // These two rights also concern books and subscribers but depend on neither parent, so
        // they start ticked and must stay so.
        const QList<int> others = {RIGHT_VIEW_DEREGISTERED_BOOKS, RIGHT_VIEW_DEREGISTERED_SUBSCRIBER};
        Add_users_2_and_3(Rights({parent, edit, deregister, others[0], others[1]}));
        Open_window();

        // A mouse click also emits clicked(), which setChecked() does not, so the box behaves as
        // it does for a user.
        QTest::mouseClick(window->Rights_box(parent), Qt::LeftButton);
        QVERIFY(!window->Rights_box(edit)->isChecked());
        QVERIFY(!window->Rights_box(deregister)->isChecked());
        for (int other : others)
            QVERIFY(window->Rights_box(other)->isChecked());
        // Ticking a dependent never ticks its parent, nor does re-ticking the parent bring the dependents back.
        window->Rights_box(edit)->setChecked(true);
        QVERIFY(!window->Rights_box(parent)->isChecked());
        window->cmdSave_Click();
        // The edit right is saved without its parent: the dependency acts only when the parent is
        // unticked and is not enforced by the save.
        QCOMPARE(Stored_rights_rows(dbMain, 2), QStringList{Rights({edit, others[0], others[1]})});
        window->Rights_box(parent)->setChecked(true);
        QVERIFY(!window->Rights_box(deregister)->isChecked());
    }

    void switchingUsersAsksToSaveTheUserShown_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No drops the changes") << int(ui::vbNo);
        QTest::newRow("Yes saves them first") << int(ui::vbYes);
    }
    void switchingUsersAsksToSaveTheUserShown()
    {
        QFETCH(int, answer);
        // The two users hold different rights, so the boxes show whose row is loaded after the
        // switch.
        Add_users_2_and_3(Rights({RIGHT_BORROW}), Rights({RIGHT_QUERYING}));
        Open_window();
        // Choosing the user already shown asks nothing.
        window->mnuUser2->trigger();
        QVERIFY(fixture->Boxes().Shown().isEmpty());
        QVERIFY(window->mnuUser2->isChecked());

        window->Rights_box(RIGHT_RETURN)->setChecked(true);
        fixture->Boxes().Answer(answer);
        window->mnuUser3->trigger();
        QCOMPARE(fixture->Boxes().Shown().size(), 1);
        QCOMPARE(fixture->Boxes().Last().prompt, QStringLiteral("Save changes."));
        QCOMPARE(fixture->Boxes().Last().title, QStringLiteral("New"));
        QCOMPARE(fixture->Boxes().Last().icon, ui::vbQuestion);
        // With Yes the changes must go to the row of user 2, who was on show when the question
        // came, and not to the user being switched to.
        QCOMPARE(Stored_rights_rows(dbMain, 2),
                 QStringList{answer == ui::vbYes ? Rights({RIGHT_BORROW, RIGHT_RETURN}) : Rights({RIGHT_BORROW})});
        QVERIFY(window->mnuUser3->isChecked());
        QVERIFY(!window->mnuUser2->isChecked());
        QCOMPARE(window->windowTitle(), QStringLiteral("Sheldara : Specify Security ( User 3 : Cy )"));
        QVERIFY(window->Rights_box(RIGHT_QUERYING)->isChecked());
        // The boxes are replaced and not merged: the borrow right of user 2 must not carry over to
        // user 3.
        QVERIFY(!window->Rights_box(RIGHT_BORROW)->isChecked());

        // Save now writes user 3's row.
        window->Rights_box(RIGHT_BACKUP)->setChecked(true);
        window->cmdSave_Click();
        QCOMPARE(Stored_rights_rows(dbMain, 3), QStringList{Rights({RIGHT_QUERYING, RIGHT_BACKUP})});
    }

    void closingAsksToSaveAndEndsTheSession_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No") << int(ui::vbNo);
        QTest::newRow("Yes") << int(ui::vbYes);
    }
    void closingAsksToSaveAndEndsTheSession()
    {
        QFETCH(int, answer);
        Add_users_2_and_3(Rights({RIGHT_BORROW}));
        Open_window();
        window->Rights_box(RIGHT_SEARCH)->setChecked(true);
        fixture->Boxes().Answer(answer);
        window->mnuClose->trigger();

        QVERIFY(!window->IsLoaded());
        QCOMPARE(fixture->Boxes().Shown().size(), 1);
        QCOMPARE(fixture->Boxes().Last().prompt, QStringLiteral("Save changes."));
        QCOMPARE(fixture->Boxes().Last().title, QStringLiteral("Close"));
        QCOMPARE(fixture->Boxes().Last().icon, ui::vbQuestion);
        // Closing the window also closes both shared databases.
        QVERIFY(!dbMain.IsOpen());
        QVERIFY(!dbTransactions.IsOpen());
        const QList<QVariant> times_out = Session_times_out(fixture->Files());
        QCOMPARE(times_out.size(), 1);
        QVERIFY(times_out.first().isValid());
        dbTransactions.Close();
        // The close shut the main database, and Stored_rights_rows reads through an open one, so
        // it is opened again from its file.
        dbMain = dao::DefaultWorkspace().OpenDatabase(fixture->Files().main_database);
        QCOMPARE(Stored_rights_rows(dbMain, 2), QStringList{answer == ui::vbYes ? Rights({RIGHT_BORROW, RIGHT_SEARCH})
                                                                                : Rights({RIGHT_BORROW})});
    }

    void aSetUpLeftAtAnErrorBoxLeavesNothingToEdit()
    {
        Add_users_2_and_3(Rights({RIGHT_BORROW}));
        // Without the transactions database the set-up fails, and the Cancel given below answers
        // the error box.
        QFile::remove(fixture->Files().transactions_database);
        fixture->Boxes().Answer(ui::vbCancel);
        Open_window();
        QCOMPARE(fixture->Boxes().Shown().size(), 1);
        QCOMPARE(fixture->Boxes().Last().title, QStringLiteral("Error"));
        // The failure comes before the password prompt, so no entry was asked for.
        QVERIFY(typist_captions.isEmpty());
        // The flag stays set because the set-up never finished; after an accepted log-in it is
        // false.
        QVERIFY(window->blnSetting_up);
        // Nobody has logged in: the rights can be neither changed nor saved.
        QVERIFY(!window->SSTab1->isEnabled());
        QVERIFY(!window->cmdSave->isEnabled());
        // Calling the handler directly gets past the disabled button, so the handler itself has to
        // refuse.
        window->cmdSave_Click();
        window->mnuUser3_Click();
        QCOMPARE(fixture->Boxes().Shown().size(), 1);
        QCOMPARE(Stored_rights_rows(dbMain, 2), QStringList{Rights({RIGHT_BORROW})});
        // Closing asks nothing.
        window->cmdClose_Click();
        QVERIFY(!window->IsLoaded());
        QCOMPARE(fixture->Boxes().Shown().size(), 1);
    }

    void laterActivationsRepeatNothing()
    {
        Add_users_2_and_3(Rights({RIGHT_BORROW}));
        Open_window();
        QVERIFY(window->Timer1->isActive());
        QCOMPARE(window->Timer1->interval(), 10000);
        window->Rights_box(RIGHT_SEARCH)->setChecked(true);
        // The password is on offer again, so a second prompt would be answered and show up in the
        // typist's captions.
        Prompt_typist typist({INSTALLATION_PASSWORD});
        window->Form_Activate();
        QVERIFY(typist.captions.isEmpty());
        // This tick has not been saved. Loading the rights again would clear it, as the stored row
        // grants only the borrow right.
        QVERIFY(window->Rights_box(RIGHT_SEARCH)->isChecked());
        // A second log-in would have added another session row.
        QCOMPARE(Session_times_out(fixture->Files()).size(), 1);
    }

    void helpOpensTheSecurityTopic()
    {
        Add_users_2_and_3(Rights({RIGHT_BORROW}));
        Open_window();
        window->mnuHelp->trigger();
        ui::HelpWindow* help = ui::HelpWindow::Instance();
        QVERIFY(help != nullptr);
        QCOMPARE(help->Context(), 61100L);
        QVERIFY2(help->Source().toString().endsWith("61100.html"), qPrintable(help->Source().toString()));
        help->close();
    }

private:
    // By default user 2 gets a row of zeros and user 3 gets none; a null text means no row is
    // stored.
    void Add_users_2_and_3(const QString& rights_2 = Rights({}), const QString& rights_3 = QString())
    {
        fixture->Add_user(2, "Bob", BOB_PASSWORD, rights_2);
        fixture->Add_user(3, "Cy", CY_PASSWORD, rights_3);
    }

    // Loads the window and runs its first activation, typing these entries into the password prompt.
    void Open_window(const QStringList& entries = {INSTALLATION_PASSWORD})
    {
        // The window is built only now, after the caller has stored its users and settings.
        window.emplace();
        window->Load();
        // The typist lives only as long as this call, so a test that activates the window again
        // needs one of its own.
        Prompt_typist typist(entries);
        typist_captions.clear();
        try {
            window->Form_Activate();
        } catch (...) {
            // The end of the program leaves Form_Activate as an exception. The captions are copied
            // before the typist is destroyed, and rethrowing lets Ends_program see the end.
            typist_captions = typist.captions;
            throw;
        }
        typist_captions = typist.captions;
    }

    // Declared before the window, so that on destruction too the window goes first.
    std::optional<Shell_fixture> fixture;
    std::optional<frmSecurity_settings> window;
    // Captions of the password prompts shown during the last Open_window, kept because its typist
    // is gone when the test checks them.
    QStringList typist_captions;
};

QTEST_MAIN(TestSecurityWindow)
#include "tst_security_window.moc"
