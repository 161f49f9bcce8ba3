// The main window: menus gated by the user's rights, the status panels, the exit question, the calendar start,
// the task-switch menu, minimising, and the About box.
#include "Modal_watcher.h"
#include "Shell_fixture.h"

#include "main/Global_declarations_and_procedures.h"
#include "main/Start_up_sequence.h"
#include "main/Help_contexts.h"
#include "main/frmAboutBox.h"
#include "main/frmReport.h"
#include "main/frmStartUp.h"
#include "main/frmSheldmain.h"

#include "../common/Prompt_typist.h"

#include "Access_rights_constants.h"
#include "Display_formats.h"
#include "Shared_databases.h"

#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/help_window.h"
#include "platform/ui/step_transaction.h"
#include "platform/ui_dao/workspace_step_transaction.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/format.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace sheld;
using namespace sheld::testing;

namespace {

// Written into the settings before each test. The tests that count message boxes exactly, such as
// the one for the exit question, depend on no other box coming up.
const QList<QPair<QString, QString>> NO_QUESTIONS = {{"Confirm date", "0"}, {"Summary stats", "0"}};

// Looked up by object name in the rights test. In each row, an item listed here but missing from
// the row's enabled list must be disabled, so a new entry is checked against all the rows at once.
const QStringList GATED_ITEMS = {"mnuBorrow",      "mnuReturn",      "mnuRequest",      "mnuSearch",
                                 "mnuSubscribers", "mnuBooks",       "mnuCancelled_subscriptions",
                                 "mnuDeregistered_books",           "mnuSetup",        "mnuSwap_Borrow",
                                 "mnuSwap_Return", "mnuSwap_Request", "mnuSwap_Search"};
// Must be enabled in every row of the rights test, even when the user holds a single right.
const QStringList ALWAYS_ENABLED = {"mnuExit", "mnuQuickStats", "mnuCalender", "mnuAbout", "mnuContents"};

// A rights text granting the rights at these positions.
QString Rights(std::initializer_list<int> granted)
{
    // Begins with every right withheld, as a text of RIGHTS_COUNT zeros.
    QString rights(RIGHTS_COUNT, QLatin1Char('0'));
    // Rights count from 1 and string positions from 0, hence the minus one: granting 1 and 3 gives
    // "101" followed by zeros. A right must lie between 1 and RIGHTS_COUNT.
    for (int right : granted)
        rights[right - 1] = QLatin1Char('1');
    return rights;
}

// An executable shell script that leaves a file behind when it runs.
QString Write_marker_program(const QString& path, const QString& marker)
{
    // Returns the path, or an empty string when the file cannot be opened; callers check for that
    // before relying on the script.
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    // The shell creates the marker itself, by a built-in command and a redirection. The script
    // therefore still works when PATH has been replaced and no other tools can be found.
    script.write(QStringLiteral("#!/bin/sh\n: > '%1'\n").arg(marker).toUtf8());
    // Closing flushes the text. It has to come before the script is started, since Linux refuses
    // to execute a file that is open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Sets an environment variable for the life of the object.
class Environment_change {
public:
    // The old value is read in the initialiser list, which runs before the body overwrites the
    // variable.
    Environment_change(const char* name, const QString& value) : name_(name), previous_(qgetenv(name))
    {
        qputenv(name, value.toLocal8Bit());
    }
    // Runs on each way out of a test, including the early return of a failed check, so a changed
    // PATH or program folder does not leak into the next test.
    ~Environment_change() { qputenv(name_, previous_); }

private:
    // Held as a pointer without copying the text, so it must outlive the object. The callers pass
    // string literals.
    const char* name_;
    QByteArray previous_;
};

// A main window whose first activation finds the start-up done (the tests run it themselves).
class Started_main_window : public frmSheldmain {
protected:
    // Lets a test show the window after Start_main_window without a second start-up asking for a
    // password that nobody would type.
    bool FirstActivation() override { return true; }
};

// Shows the window and waits until it really is the active one, as activation is granted
// asynchronously. A failed check here marks the test as failed but returns from this helper alone,
// so the calling test carries on.
void Activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

// Each test gets a new fixture but no main window. Tests of fixed behaviour emplace a bare window,
// while those that need a signed-on user call Start_main_window, which also runs the start-up
// sequence. Both objects live in optionals so that a test decides when the window is made and may
// replace it halfway.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        fixture.emplace();
        fixture->Set_settings(NO_QUESTIONS);
    }
    void cleanup()
    {
        // The window goes first, while the fixture it was started on still exists. Resetting an
        // empty optional does nothing, so tests without a main window pass through here too.
        main_window.reset();
        fixture.reset();
    }

    void menusFollowTheUsersRights_data()
    {
        QTest::addColumn<int>("user");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QStringList>("enabled");
        // The rights column stays empty because the test adds no user for this row; the
        // installation's first user signs on instead.
        QTest::newRow("user 1 holds every right") << 1 << QString() << GATED_ITEMS;
        // One right opens both an item and its task-switch twin: RIGHT_BORROW enables mnuBorrow
        // and mnuSwap_Borrow. Three rights thus enable five items.
        QTest::newRow("user 2: terminated subscriptions but not deregistered books")
            << 2 << Rights({RIGHT_BORROW, RIGHT_SEARCH, RIGHT_VIEW_DEREGISTERED_SUBSCRIBER})
            << QStringList{"mnuBorrow", "mnuSearch", "mnuCancelled_subscriptions", "mnuSwap_Borrow",
                           "mnuSwap_Search"};
        // Seven rights enable eight items: return and request give two each, four others give one
        // each, and RIGHT_EDIT_BOOK_RECORDS adds none.
        QTest::newRow("user 2: records and options")
            << 2
            << Rights({RIGHT_SETUP, RIGHT_RETURN, RIGHT_REQUEST, RIGHT_VIEW_SUBSCRIBER_RECORDS,
                       RIGHT_VIEW_BOOK_RECORDS, RIGHT_VIEW_DEREGISTERED_BOOKS, RIGHT_EDIT_BOOK_RECORDS})
            << QStringList{"mnuReturn",   "mnuRequest",           "mnuSubscribers",  "mnuBooks",
                           "mnuSetup",    "mnuDeregistered_books", "mnuSwap_Return", "mnuSwap_Request"};
        // A text of one character covers the first right alone, which opens the Options item.
        // Positions past its end must read as withheld.
        QTest::newRow("user 2: a short rights text withholds the rest") << 2 << QStringLiteral("1") << QStringList{"mnuSetup"};
    }
    void menusFollowTheUsersRights()
    {
        QFETCH(int, user);
        QFETCH(QString, rights);
        QFETCH(QStringList, enabled);
        // Bob has to exist before the start-up runs, since his password is what picks him as the
        // user.
        if (user == 2)
            fixture->Add_user(2, "Bob", "Bobpass", rights);
        Start_main_window(user == 1 ? INSTALLATION_PASSWORD : QStringLiteral("Bobpass"));

        for (const QString& name : GATED_ITEMS + ALWAYS_ENABLED) {
            auto* item = main_window->findChild<QAction*>(name);
            QVERIFY2(item != nullptr, qPrintable(name));
            // Checks both directions: an item that is enabled without being expected fails just as
            // a missing one does. The message names the item, as the loop would otherwise hide
            // which one failed.
            const bool expected = enabled.contains(name) || ALWAYS_ENABLED.contains(name);
            QVERIFY2(item->isEnabled() == expected, qPrintable(name));
        }
    }

    void panelCaptions()
    {
        // A bare window, with no start-up run, shows the captions it was designed with.
        main_window.emplace();
        QCOMPARE(main_window->Pnl_Licensed_to->text(), QStringLiteral("Licensed to :"));
        QCOMPARE(main_window->Pnl_Time->text(), QStringLiteral("Time    :"));
        QCOMPARE(main_window->Pnl_Date->text(), QStringLiteral("Date           :"));
        QCOMPARE(main_window->pnl_User->text(), QStringLiteral("User    :"));

        // The second half repeats the check with a signed-on user, so that the filled captions can
        // be told from the designed ones.
        fixture->Add_user(2, "Bob", "Bobpass", Rights({RIGHT_BORROW}));
        main_window.reset();
        Start_main_window(QStringLiteral("Bobpass"));
        QCOMPARE(main_window->Pnl_Licensed_to->text(), QStringLiteral("Licensed to  : Town Library"));
        QCOMPARE(main_window->pnl_User->text(), QStringLiteral("User  2  : Bob"));
        // The clock panels wait for the first tick.
        QCOMPARE(main_window->Pnl_Time->text(), QStringLiteral("Time    :"));

        ui::testing::RecordedFeedback feedback;
        const QTime before = QTime::currentTime();
        // The tick is called directly, which saves waiting for the timer and keeps the recorded
        // pointer changes to this one call.
        main_window->Timer1_Timer();
        const QTime after = QTime::currentTime();
        const QString time = main_window->Pnl_Time->text();
        // The minute may change during the tick, so the time before and the time after are both
        // accepted: around ten o'clock either "09 59 hrs" or "10 00 hrs" passes. The "hrs" is
        // added outside toString, which would read its h as an hour field.
        QVERIFY2(time == "Time     : " + before.toString("HH mm ") + "hrs" ||
                     time == "Time     : " + after.toString("HH mm ") + "hrs",
                 qPrintable(time));
        QCOMPARE(main_window->Pnl_Date->text(), "Date            : " + vb::Format(vb::Date(), strDate_format));
        // One tick shows the hourglass once and puts the default pointer back.
        QCOMPARE(feedback.pointers, (QList<int>{ui::vbHourglass, ui::vbDefault}));
    }

    // Crosses the two ways of closing with the two answers, as both ways must lead through the
    // same question.
    void everyCloseAsksBeforeEndingTheSession_data()
    {
        QTest::addColumn<bool>("by_close_box");
        QTest::addColumn<int>("answer");
        QTest::newRow("Exit item, No") << false << int(ui::vbNo);
        QTest::newRow("Exit item, Yes") << false << int(ui::vbYes);
        QTest::newRow("close box, No") << true << int(ui::vbNo);
        QTest::newRow("close box, Yes") << true << int(ui::vbYes);
    }
    void everyCloseAsksBeforeEndingTheSession()
    {
        QFETCH(bool, by_close_box);
        QFETCH(int, answer);
        // On the screen, as the program ends all its visible windows; the start-up has been run already.
        Start_main_window(INSTALLATION_PASSWORD);
        main_window->show();
        // Queued before the event loop starts, because the question comes up inside the loop,
        // where the test has no chance to respond.
        fixture->Boxes().Answer(answer);
        // Run as in the program, from its event loop, which Yes ends; No leaves it to the safety stop.
        QTimer::singleShot(0, main_window->mnuExit, [&] {
            // Runs as the first event of the loop below, since quitting has no effect before exec
            // has started.
            if (by_close_box)
                main_window->close();
            else
                main_window->mnuExit->trigger();
        });
        // Ends the loop with code 1 after two seconds. That is the normal end of the No rows, and
        // it also keeps a Yes row from hanging if the program fails to quit.
        QTimer safety_stop;
        safety_stop.setSingleShot(true);
        connect(&safety_stop, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        safety_stop.start(2000);
        // The exit code tells who ended the loop: 0 is the program's own quit, 1 is the safety
        // stop.
        QCOMPARE(QCoreApplication::exec(), answer == ui::vbYes ? 0 : 1);

        // Exactly one question, even when answering Yes makes the program close its windows in
        // turn.
        QCOMPARE(fixture->Boxes().Shown().size(), 1);
        const ui::testing::ShownBox& question = fixture->Boxes().Last();
        QCOMPARE(question.title, QStringLiteral("Exit"));
        QCOMPARE(question.prompt, QStringLiteral("Exit Sheldara"));
        QCOMPARE(question.icon, ui::vbQuestion);
        QCOMPARE(question.buttons, ui::vbYesNo);
        // One session was started, so there is one entry. It stays null while the session is open
        // and gets a time when the session ends.
        const QList<QVariant> times_out = Session_times_out(fixture->Files());
        QCOMPARE(times_out.size(), 1);
        if (answer == ui::vbNo) {
            QVERIFY(main_window->IsLoaded());
            QVERIFY(rsBooks.IsOpen());
            QVERIFY(!times_out[0].isValid());
            QVERIFY(main_window->Timer1->isActive());
        } else {
            // After Yes the window is unloaded, the shared recordsets are closed, and the clock no
            // longer ticks against them.
            QVERIFY(!main_window->IsLoaded());
            QVERIFY(!rsBooks.IsOpen());
            QVERIFY(times_out[0].toDateTime().secsTo(QDateTime::currentDateTime()) < 60);
            QVERIFY(!main_window->Timer1->isActive());
        }
    }

    void quickStatisticsWaitWithNoTransactionOpen()
    {
        // Makes step transactions work on the default workspace, so that the check below has a
        // real transaction to find if one were held open while the user reads the report.
        ui::InstallWorkspaceStepTransaction(dao::DefaultWorkspace());
        Start_main_window(INSTALLATION_PASSWORD);
        QString report;
        // Starts as true so that the test fails if the watcher never gets to look.
        bool transaction_open = true;
        // The state is read while the report window is up; once the menu item has returned it
        // would say nothing about the wait.
        Modal_watcher statistics("frmReport", [&](QWidget& window) {
            report = static_cast<frmReport&>(window).txtReport->toPlainText();
            transaction_open = ui::StepTransactionOpen() || wsDefault->TransactionLevel() > 0;
        });
        main_window->mnuQuickStats->trigger();
        // Taken out before the checks, as a failed check leaves the test at once and would leave
        // the step transaction installed for later tests.
        ui::SetStepTransaction(nullptr);
        QCOMPARE(statistics.shown, 1);
        // The text comes from the edit control, which gives line breaks as a bare "\n" whatever
        // the report was written with.
        QVERIFY(report.startsWith("Summary stats\n"));
        QVERIFY(!transaction_open);
        QVERIFY(fixture->Boxes().Shown().isEmpty());
    }

    void missingCalenderShowsTheErrorBox()
    {
        // An empty folder guarantees that the program is not found, whatever is installed on the
        // machine.
        QTemporaryDir empty_program_folder;
        Environment_change program_folder("SHELDARA_PROGRAM_DIR", empty_program_folder.path());
        main_window.emplace();
        // Retry makes a second attempt, which fails in the same way, and Cancel ends it. Hence two
        // boxes.
        fixture->Boxes().Answer(ui::vbRetry);
        fixture->Boxes().Answer(ui::vbCancel);
        main_window->mnuCalender->trigger();
        QCOMPARE(fixture->Boxes().Shown().size(), 2);
        for (const ui::testing::ShownBox& box : fixture->Boxes().Shown()) {
            QCOMPARE(box.title, QStringLiteral("Error"));
            QCOMPARE(box.prompt, QStringLiteral("File not found"));
            QCOMPARE(box.buttons, ui::vbRetryCancel);
        }
    }

    void calenderStartsFromTheProgramFolder()
    {
        QTemporaryDir program_folder;
        Environment_change folder("SHELDARA_PROGRAM_DIR", program_folder.path());
        const QString marker = program_folder.filePath("calender-ran");
        // The file name has to match the spelling that the menu item looks for.
        QVERIFY(!Write_marker_program(program_folder.filePath("Calender"), marker).isEmpty());
        main_window.emplace();
        main_window->mnuCalender->trigger();
        // The program runs as a process of its own, so its marker may appear some time after the
        // trigger returns.
        QTRY_VERIFY(QFile::exists(marker));
        QVERIFY(fixture->Boxes().Shown().isEmpty());
    }

    // Both windows hold a cmdNew button, so the object name of the window alone decides whether it
    // is pressed.
    void taskSwitchNewPressesTheActiveDesksNewButton_data()
    {
        QTest::addColumn<QString>("desk");
        QTest::addColumn<int>("presses");
        QTest::newRow("borrow desk") << "frmBorrow" << 1;
        QTest::newRow("search window") << "frmSearch" << 0;
    }
    void taskSwitchNewPressesTheActiveDesksNewButton()
    {
        QFETCH(QString, desk);
        QFETCH(int, presses);
        main_window.emplace();
        // A plain widget with the right object names takes the place of the desk, which keeps the
        // desk's own database work out of the test.
        QWidget window;
        window.setObjectName(desk);
        auto* cmdNew = new QPushButton("&New", &window);
        cmdNew->setObjectName("cmdNew");
        QSignalSpy clicks(cmdNew, &QPushButton::clicked);
        // The item acts on the active window, so this one has to be active before the trigger.
        Activate(window);
        main_window->mnuSwap_New->trigger();
        QCOMPARE(clicks.size(), presses);
    }

    void minimisingHidesTheDesksAndClosesTheSearch()
    {
        main_window.emplace();
        // Plain widgets that carry the object names of the real windows. The third shows that
        // other windows are left alone.
        QWidget borrow, search, other;
        borrow.setObjectName("frmBorrow");
        search.setObjectName("frmSearch");
        other.setObjectName("frmReport");
        for (QWidget* window : {&borrow, &search, &other})
            window->show();
        main_window->show();
        main_window->showMinimized();
        // The window state may change a little after showMinimized returns, so this first check
        // waits. Once it holds, the others are checked without waiting.
        QTRY_VERIFY(!borrow.isVisible());
        QVERIFY(!search.isVisible());
        QVERIFY(other.isVisible());
    }

    void aboutBox()
    {
        // Has to exist before Load, or the beep would go unrecorded.
        ui::testing::RecordedFeedback feedback;
        frmAboutBox about;
        about.Load();
        QCOMPARE(feedback.beeps, 1);
        QCOMPARE(about.windowTitle(), QStringLiteral("About Sheldara"));
        QCOMPARE(about.lblTitle->text(), QStringLiteral("Sheldara"));
        QCOMPARE(about.lblVersion->text(), QStringLiteral("Release 1.1"));
        QCOMPARE(about.lblDescription->text(), QStringLiteral("Library System for the 32 Bit Windows Environment"));
        QCOMPARE(about.cmdSysInfo->text(), QStringLiteral("&System Info..."));
        QCOMPARE(about.CancelButton(), about.cmdOK);
    }

    void systemInformationToolIsStartedOrSaidUnavailable_data()
    {
        QTest::addColumn<bool>("tool_present");
        QTest::newRow("no tool") << false;
        QTest::newRow("tool on the search path") << true;
    }
    void systemInformationToolIsStartedOrSaidUnavailable()
    {
        QFETCH(bool, tool_present);
        QTemporaryDir search_path;
        const QString marker = search_path.filePath("tool-ran");
        // The tool is a script under the name that the About box looks for, placed in the one
        // folder on the search path.
        if (tool_present)
            QVERIFY(!Write_marker_program(search_path.filePath("hardinfo"), marker).isEmpty());
        // Replaces PATH instead of adding to it, so that a tool installed on the machine cannot
        // turn up in the row without one.
        Environment_change path("PATH", search_path.path());
        frmAboutBox about;
        about.cmdSysInfo->click();
        if (tool_present) {
            // The tool starts as a separate process, so the test waits for its marker.
            QTRY_VERIFY(QFile::exists(marker));
            QVERIFY(fixture->Boxes().Shown().isEmpty());
            return;
        }
        QCOMPARE(fixture->Boxes().Shown().size(), 1);
        QCOMPARE(fixture->Boxes().Last().title, QStringLiteral("Sheldara"));
        QCOMPARE(fixture->Boxes().Last().prompt, QStringLiteral("System Information Is Unavailable At This Time"));
        QCOMPARE(fixture->Boxes().Last().buttons, ui::vbOKOnly);
    }

    // The long column takes the type of the help context constants; QFETCH must ask for the same
    // type.
    void helpTopics_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<long>("context");
        QTest::newRow("Contents item") << "Contents" << HELP_MAIN_WINDOW;
        QTest::newRow("F1 in the About box") << "frmAboutBox" << HELP_ABOUT_BOX;
    }
    void helpTopics()
    {
        QFETCH(QString, window);
        QFETCH(long, context);
        main_window.emplace();
        frmAboutBox about;
        if (window == "Contents") {
            main_window->mnuContents->trigger();
        } else {
            Activate(about);
            QTest::keyClick(&about, Qt::Key_F1);
        }
        QVERIFY(ui::HelpWindow::Instance() != nullptr);
        QCOMPARE(ui::HelpWindow::Instance()->Context(), context);
        // The topic page is named after its context number: a context of 12 would need a source
        // ending in "12.html".
        QVERIFY2(ui::HelpWindow::Instance()->Source().toString().endsWith(QString::number(context) + ".html"),
                 qPrintable(ui::HelpWindow::Instance()->Source().toString()));
        // The help window is shared by the whole program, so each row removes its own before the
        // next one opens a topic.
        ui::HelpWindow::Instance()->close();
        delete ui::HelpWindow::Instance();
    }

    // Showing these would run the start-up: F1 opens the topic of the context that they name.
    void mainAndStartUpWindowsNameTheirTopics()
    {
        main_window.emplace();
        frmStartUp start_up(*main_window);
        QCOMPARE(main_window->HelpContext(), HELP_MAIN_WINDOW);
        QCOMPARE(start_up.HelpContext(), HELP_START_UP);
    }

    void firstActivationRunsTheStartUpAndFillsThePanels()
    {
        // The plain class, not Started_main_window, because the real first activation is what is
        // tested.
        frmSheldmain window;
        // Has to be in place before the window shows, since activation brings up the password
        // prompt.
        Prompt_typist typist({INSTALLATION_PASSWORD});
        window.show();
        window.activateWindow();
        // Activation and sign-on run from events, so the results are waited for. After them the
        // remaining values can be compared directly.
        QTRY_VERIFY(window.Timer1->isActive());
        QTRY_COMPARE(window.pnl_User->text(), QStringLiteral("User  1  : Ada"));
        QCOMPARE(typist.captions.size(), 1);
        // The window fills the screen: it starts at the top left of the available area and is at
        // least as wide. The frame may be wider, hence no exact match.
        QCOMPARE(window.pos(), window.screen()->availableGeometry().topLeft());
        QVERIFY(window.frameGeometry().width() >= window.screen()->availableGeometry().width());
    }

private:
    // Signs on the user with this password. The typist must exist before the sequence starts,
    // because the password prompt appears during it.
    void Start_main_window(const QString& password)
    {
        main_window.emplace();
        Prompt_typist typist({password});
        Run_start_up_sequence(*main_window, nullptr);
        // Started_main_window skips the first activation, so the panels have to be filled by hand
        // here.
        main_window->Show_owner_and_user();
    }

    // Declared before the window so that, even without cleanup, the window would be destroyed
    // first.
    std::optional<Shell_fixture> fixture;
    std::optional<Started_main_window> main_window;
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
