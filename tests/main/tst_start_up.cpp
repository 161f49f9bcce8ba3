// The main program's start-up: the order of its steps, where it ends on a failure, the date question and the
// statistics shown before the clock starts.
#include "Fatal_verdicts.h"
#include "File_bytes.h"
#include "Modal_watcher.h"
#include "Sample_library.h"
#include "Schema_names.h"
#include "Shell_fixture.h"

#include "main/Global_declarations_and_procedures.h"
#include "main/Start_up_sequence.h"
#include "main/frmSheldmain.h"

#include "../common/Prompt_typist.h"

#include "Display_formats.h"
#include "Login_context.h"
#include "Settings_file.h"
#include "Shared_databases.h"

#include "platform/os/program_end.h"
#include "platform/ui/error_description.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/format.h"
#include "platform/vb/runtime_error.h"

#include <QFile>
#include <QTest>
#include <QTimer>
#include <functional>
#include <new>
#include <stdexcept>

using namespace sheld;
using namespace sheld::testing;

namespace {

// With both switches at "0" the start-up has no question box and no statistics window, so a test
// using these settings can expect that the one box it finds is the failure under study.
const QList<QPair<QString, QString>> NO_QUESTIONS = {{"Confirm date", "0"}, {"Summary stats", "0"}};

// A way a start-up step can fail, and the box the start-up then ends with.
struct Step_failure {
    // Goes into the data row's name, so a failing row tells which kind of failure it ran.
    QString name;
    // Has to throw: the wrapper in the step test calls it in front of the real step and relies on
    // it not returning.
    std::function<void()> fail;
    // Compared whole with the box shown: prompt, buttons with icon, and title.
    ui::Verdict box;
};

// Buttons and icon share one number here, while a shown box reports them apart; the comparison has
// to OR the two together again. The prompt stays empty until Error_box fills it in a copy.
const ui::Verdict ERROR_BOX{QString(), ui::vbCritical | ui::vbOKOnly, QStringLiteral("Sheldara")};

ui::Verdict Error_box(const QString& prompt)
{
    ui::Verdict box = ERROR_BOX;
    box.prompt = prompt;
    return box;
}

// Must stay below ERROR_BOX: constants of one file are initialised from top to bottom, and
// Error_box copies that one. The thrown 42 has no std::exception base, so a handler for standard
// exceptions would miss it. The failed allocation expects a fixed text instead of the exception's
// what(), which differs between libraries. The fatal verdict brings its own title, so its box
// comes from the verdict itself.
const QList<Step_failure> STEP_FAILURES = {
    {"engine error", [] { throw vb::RuntimeError(3051, "The database engine could not open the file."); },
     Error_box("The database engine could not open the file.")},
    {"standard exception", [] { throw std::runtime_error("The cryptographic library could not be started."); },
     Error_box("The cryptographic library could not be started.")},
    {"failed allocation", [] { throw std::bad_alloc(); }, Error_box("Out of memory")},
    {"unknown exception", [] { throw 42; }, Error_box(ui::UnknownErrorDescription())},
    {"fatal verdict", [] { throw ui::Fatal("Unable to determine LOGSCOPE_DB_PATH", "Initialisation Error"); },
     ui::Fatal("Unable to determine LOGSCOPE_DB_PATH", "Initialisation Error").verdict},
};

// How running the work came out: the program ended (with its code), it ran through, or an exception left it.
QString Outcome_of(const std::function<void()>& work)
{
    // Turns the three ways out into texts, so that one QCOMPARE both decides and shows what
    // happened. ProgramEnded is caught by itself because its code is part of the outcome; whatever
    // else is thrown counts as an escape.
    try {
        work();
    } catch (const os::ProgramEnded& ended) {
        return QStringLiteral("ended with %1").arg(ended.code);
    } catch (...) {
        return QStringLiteral("let an exception out");
    }
    return QStringLiteral("ran through");
}

// A start-up that cannot finish ends with the status that tells a script it failed.
const QString ENDED_AFTER_FAILURE = QStringLiteral("ended with %1").arg(os::EXIT_AFTER_FAILURE);

// Gives -1 for a name that is not in the list. The caller compares with ">", so a renamed step
// would make it expect a session row even when step 0 fails (0 > -1), and that row of the test
// would fail.
int Step_index(const QList<Start_up_step>& steps, const QString& name)
{
    for (int index = 0; index < steps.size(); ++index) {
        if (steps[index].name == name)
            return index;
    }
    return -1;
}

} // namespace

class TestStartUp : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each of its data rows, so a
    // row never meets the files or boxes of the one before. The _data functions run outside it and
    // have no fixture.
    void init() { fixture.emplace(); }
    // Runs after a failed check too, although that check returned early from the test.
    void cleanup() { fixture.reset(); }

    void missingMainDatabaseEndsBeforeAnyPassword()
    {
        // Removed before the start-up runs, so opening the main database is what fails. The closed
        // dbTransactions and the empty list of captions then show that neither the second database
        // nor the password came first.
        QFile::remove(fixture->Files().main_database);
        frmSheldmain main_window;
        Prompt_typist typist({INSTALLATION_PASSWORD});
        QCOMPARE(Outcome_of([&] { Run_start_up_sequence(main_window, nullptr); }), ENDED_AFTER_FAILURE);
        QVERIFY(typist.captions.isEmpty());
        QVERIFY(!dbTransactions.IsOpen());
        QCOMPARE(fixture->Boxes().Shown().size(), 1);
        QCOMPARE(fixture->Boxes().Last().icon, ui::vbCritical);
        // Only the path is required of the prompt, and the whole prompt is printed if it is
        // missing; the rest of the wording is left free.
        QVERIFY2(fixture->Boxes().Last().prompt.contains(fixture->Files().main_database),
                 qPrintable(fixture->Boxes().Last().prompt));
    }

    void missingTransactionsPathEndsAfterTheMainDatabaseIsOpen()
    {
        // The file names the main and the working database but gives no transactions path, which
        // lets the start-up get past its first database before it stops.
        fixture->Write_settings_file({"Sheld_db_path=" + fixture->Files().main_database,
                                      "Working_path=" + fixture->Files().working_database});
        frmSheldmain main_window;
        Prompt_typist typist({INSTALLATION_PASSWORD});
        QCOMPARE(Outcome_of([&] { Run_start_up_sequence(main_window, nullptr); }), ENDED_AFTER_FAILURE);
        // What was opened before the failure stays open: ending the start-up does not undo its
        // earlier steps.
        QVERIFY(dbMain.IsOpen());
        QVERIFY(typist.captions.isEmpty());
        QCOMPARE(fixture->Boxes().Shown().size(), 1);
        QCOMPARE(fixture->Boxes().Last().title, QStringLiteral("Initialisation Error"));
        QCOMPARE(fixture->Boxes().Last().prompt, QStringLiteral("Unable to determine LOGSCOPE_DB_PATH"));
    }

    void opensTablesNamedInOtherSpellingsAndAsksOnlyThePassword()
    {
        fixture->Set_settings(NO_QUESTIONS);
        frmSheldmain main_window;
        // Typed in lower case, so the log-in has to accept the password without regard to case.
        Prompt_typist typist({INSTALLATION_PASSWORD.toLower()});
        Run_start_up_sequence(main_window, nullptr);

        QCOMPARE(typist.captions, QStringList{"Enter your User Password"});
        QVERIFY(fixture->Boxes().Shown().isEmpty());
        // The loop goes over addresses of the shared recordsets, so a failure can name the one
        // that was left closed.
        for (const dao::Recordset* recordset :
             {&rsBooks, &rsDeregistered_books, &rsSubscriber, &rsTerminated_subscriptions, &rsSetup,
              &rsBooks_borrowed, &rsBooks_requested, &rsMain_log, &rsBooks_log, &rsSubscriber_log, &rsUsers_log})
            QVERIFY2(recordset->IsOpen(), qPrintable(recordset->Name()));
        QCOMPARE(qdQuery_obj.Name().toLower(), QStringLiteral("query obj"));
        QCOMPARE(intUser_number, 1);
        QCOMPARE(strLicensed_to, INSTALLATION_OWNER);
        QVERIFY(!strDate_format.isEmpty());
        // One row with a null time-out: the session is recorded and still open. An empty list
        // would mean that no session row was written at all.
        QCOMPARE(Session_times_out(fixture->Files()), QList<QVariant>{QVariant()});
        QVERIFY(main_window.Timer1->isActive());
        QCOMPARE(main_window.Timer1->interval(), 3000);
    }

    // The main database's third page damaged in place, the file still one that SQLite opens: the box tells of a
    // damaged database, never of a table that is not there, and the start-up ends as a failure.
    void damagedMainDatabaseIsReportedAsDamaged_data()
    {
        QTest::addColumn<QByteArray>("page");
        // An SQLite b-tree page starts with a type byte of 2, 5, 10 or 13. Neither 0 nor 0x5a is
        // one of these, so both fillings make the page unreadable as a table.
        QTest::newRow("zeros") << QByteArray(4096, '\0');
        QTest::newRow("noise") << QByteArray(4096, '\x5a');
    }
    void damagedMainDatabaseIsReportedAsDamaged()
    {
        QFETCH(QByteArray, page);
        fixture->Set_settings(NO_QUESTIONS);
        {
            // The database is closed, and its object gone at the end of the block, before the
            // file's bytes are changed underneath it.
            dao::Database main = dao::DefaultWorkspace().OpenDatabase(fixture->Files().main_database);
            Fill_sample_library(main);
            main.Close();
        }
        // With pages of 4096 bytes, offset 8192 is 2 * 4096, the start of the third page. The
        // first page, which holds the file header, is untouched, and so the file can still be
        // opened.
        Overwrite_bytes(fixture->Files().main_database, 8192, page);
        frmSheldmain main_window;
        Prompt_typist typist({INSTALLATION_PASSWORD});
        QCOMPARE(Outcome_of([&] { Run_start_up_sequence(main_window, nullptr); }), ENDED_AFTER_FAILURE);
        QCOMPARE(fixture->Boxes().Shown().size(), 1);
        QCOMPARE(fixture->Boxes().Last().prompt,
                 QStringLiteral("The database is damaged: the database disk image is malformed."));
        QVERIFY(typist.captions.isEmpty());
    }

    void missingStoredQueryEndsTheProgram()
    {
        fixture->Set_settings(NO_QUESTIONS);
        // Borrows the shared dbMain to drop the query, and closes it again so that the start-up
        // does its own opening.
        dbMain = dao::DefaultWorkspace().OpenDatabase(fixture->Files().main_database);
        dbMain.DeleteQueryDef(schema::queries::QUERY_OBJ);
        dbMain.Close();
        frmSheldmain main_window;
        Prompt_typist typist({INSTALLATION_PASSWORD});
        QCOMPARE(Outcome_of([&] { Run_start_up_sequence(main_window, nullptr); }), ENDED_AFTER_FAILURE);
        QVERIFY(typist.captions.isEmpty());
        QCOMPARE(fixture->Boxes().Shown().size(), 1);
        QCOMPARE(fixture->Boxes().Last().icon, ui::vbCritical);
    }

    // The log-in's failures come out of the settings as their boxes: the start-up shows each and ends the program
    // before any session is recorded.
    void logInFailuresEndWithTheirBox_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("user without a name") << "" << "User Name Not Found : Aborting";
        QTest::newRow("user without a rights row") << "Cy" << "System Security";
    }
    void logInFailuresEndWithTheirBox()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        fixture->Set_settings(NO_QUESTIONS);
        // "Third" is also what the typist enters, so the password fits this user and the failure
        // comes from the name or the rights.
        fixture->Add_user(3, name, "Third", "");
        frmSheldmain main_window;
        Prompt_typist typist({"Third"});
        QCOMPARE(Outcome_of([&] { Run_start_up_sequence(main_window, nullptr); }), ENDED_AFTER_FAILURE);
        QCOMPARE(fixture->Boxes().Shown().size(), 1);
        QCOMPARE(fixture->Boxes().Last().title, title);
        QCOMPARE(fixture->Boxes().Last().icon, ui::vbCritical);
        // No row at all, in contrast to a row with a null time-out: the log-in failed before the
        // session step.
        QCOMPARE(Session_times_out(fixture->Files()), QList<QVariant>{});
    }

    void onlyTheText1SwitchesTheDateQuestionOn_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("asked");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        // Read as a number, "1 " would be 1 as well; the row shows that the setting is compared as
        // text, without trimming.
        QTest::newRow("1 with a blank") << "1 " << false;
        QTest::newRow("yes") << "yes" << false;
    }
    void onlyTheText1SwitchesTheDateQuestionOn()
    {
        QFETCH(QString, setting);
        QFETCH(bool, asked);
        fixture->Set_settings({{"Confirm date", setting}, {"Summary stats", "0"}});
        fixture->Boxes().Answer(ui::vbYes);
        frmSheldmain main_window;
        Prompt_typist typist({INSTALLATION_PASSWORD});
        Run_start_up_sequence(main_window, nullptr);
        QCOMPARE(fixture->Boxes().Shown().size(), asked ? 1 : 0);
        QVERIFY(main_window.Timer1->isActive());
        // Without a question there is no box for Last() to return.
        if (!asked)
            return;
        const ui::testing::ShownBox& question = fixture->Boxes().Last();
        QCOMPARE(question.title, QStringLiteral("Confirm date and time"));
        QCOMPARE(question.icon, ui::vbQuestion);
        QCOMPARE(question.buttons, ui::vbYesNo);
        // Built after the run, because strDate_format is filled during the start-up.
        const QString expected_start =
            "The date according to the system is " + vb::Format(vb::Date(), strDate_format) + " and the time is ";
        QVERIFY2(question.prompt.startsWith(expected_start), qPrintable(question.prompt));
        QVERIFY(question.prompt.endsWith(" hrs\r\nIs this correct?"));
        // The time cannot be known beforehand, so the start, the end and the total length are
        // checked instead. Together they leave exactly five characters for the time, the length of
        // "hh mm".
        QCOMPARE(question.prompt.size(), expected_start.size() + QStringLiteral("hh mm hrs\r\nIs this correct?").size());
    }

    void noToTheDateQuestionEndsWithTheSessionRowWritten()
    {
        // The statistics are switched on too, so that their absence below is due to the answer No
        // and not to the setting.
        fixture->Set_settings({{"Confirm date", "1"}, {"Summary stats", "1"}});
        fixture->Boxes().Answer(ui::vbNo);
        frmSheldmain main_window;
        Prompt_typist typist({INSTALLATION_PASSWORD});
        Modal_watcher statistics("frmReport");
        QCOMPARE(Outcome_of([&] { Run_start_up_sequence(main_window, nullptr); }), ENDED_AFTER_FAILURE);
        QCOMPARE(fixture->Boxes().Shown().size(), 2);
        const ui::testing::ShownBox& wrong_date = fixture->Boxes().Last();
        QCOMPARE(wrong_date.title, QStringLiteral("Wrong Date"));
        QCOMPARE(wrong_date.prompt, QStringLiteral("Please correct the date using Windows."));
        QCOMPARE(wrong_date.icon, ui::vbInformation);
        QCOMPARE(Session_times_out(fixture->Files()), QList<QVariant>{QVariant()});
        QCOMPARE(statistics.shown, 0);
        QVERIFY(!main_window.Timer1->isActive());
    }

    void statisticsShowBeforeTheClockStarts()
    {
        fixture->Set_settings({{"Confirm date", "0"}, {"Summary stats", "1"}});
        frmSheldmain main_window;
        Prompt_typist typist({INSTALLATION_PASSWORD});
        // Starts as true, so the test fails if the watcher's callback never runs.
        bool clock_running_under_statistics = true;
        // The callback runs while the statistics window is up, the one moment at which the order
        // of window and clock can be seen.
        Modal_watcher statistics("frmReport", [&](QWidget&) {
            clock_running_under_statistics = main_window.Timer1->isActive();
        });
        Run_start_up_sequence(main_window, nullptr);
        QCOMPARE(statistics.shown, 1);
        QVERIFY(!clock_running_under_statistics);
        QVERIFY(main_window.Timer1->isActive());
    }

    // Each step fails in turn, the ways a step can fail taken in turn too (each at two steps or more, every way
    // at every step would only repeat the one catch): the program ends after one box, cleanly (no exception leaves
    // the start-up for the event loop, which would abort the program), the steps before the failing one stay done
    // and none after it runs; a session is recorded only when its step ran.
    void eachStepsFailureEndsWithABoxAndACleanEnd_data()
    {
        QTest::addColumn<int>("failing_step");
        QTest::addColumn<int>("failure");
        // This window serves only to list the steps and their names. None of them is run here,
        // where no fixture exists.
        frmSheldmain main_window;
        const QList<Start_up_step> steps = Start_up_steps(main_window, nullptr);
        for (int step = 0; step < steps.size(); ++step) {
            // Goes round the five failures: step 2 gets index 2, the failed allocation, and step 7
            // gets 7 % 5 = 2, the same one again.
            const int failure = step % STEP_FAILURES.size();
            QTest::addRow("%s, %s", qPrintable(steps[step].name), qPrintable(STEP_FAILURES[failure].name))
                << step << failure;
        }
    }
    void eachStepsFailureEndsWithABoxAndACleanEnd()
    {
        QFETCH(int, failing_step);
        QFETCH(int, failure);
        fixture->Set_settings(NO_QUESTIONS);
        frmSheldmain main_window;
        // Listed again for this test's own window. The row's index fits only because the list
        // comes in the same order as in the data function.
        QList<Start_up_step> steps = Start_up_steps(main_window, nullptr);
        QStringList ran;
        for (int index = 0; index < steps.size(); ++index) {
            Start_up_step& step = steps[index];
            // The wrapper keeps its own copy of the real step, taken before step.run is
            // overwritten; reading step.run later would make it call itself. The list ran is held
            // by reference and has to outlive the run.
            step.run = [&ran, real = step.run, name = step.name, fails = index == failing_step,
                        fail = STEP_FAILURES[failure].fail] {
                // The throw skips both lines below, so the failing step neither does its work nor
                // enters the list. A name in ran means that its step came to its end.
                if (fails)
                    fail();
                real();
                ran << name;
            };
        }
        Prompt_typist typist({INSTALLATION_PASSWORD});

        const QString outcome = Outcome_of([&] { Run_start_up_steps(steps); });

        QCOMPARE(outcome, ENDED_AFTER_FAILURE);
        QCOMPARE(fixture->Boxes().Shown().size(), 1);
        const ui::testing::ShownBox& box = fixture->Boxes().Last();
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // macro arguments.
        QCOMPARE((ui::Verdict{box.prompt, box.buttons | box.icon, box.title}), STEP_FAILURES[failure].box);
        // With failing step 3, steps 0, 1 and 2 have finished: three names.
        QCOMPARE(ran.size(), failing_step);
        QVERIFY(!main_window.Timer1->isActive());
        // Strictly greater, because a failing Log_session_start never reaches its real work: if it
        // stands at index 8, failing at 8 leaves no row and failing at 9 leaves one.
        const bool session_recorded = failing_step > Step_index(steps, "Log_session_start");
        QCOMPARE(Session_times_out(fixture->Files()), session_recorded ? QList<QVariant>{QVariant()} : QList<QVariant>{});
    }

private:
    // Optional, so that init and cleanup decide when it is built and destroyed, not the lifetime
    // of the test object.
    std::optional<Shell_fixture> fixture;
};

QTEST_MAIN(TestStartUp)
#include "tst_start_up.moc"
