// The main program's start-up: the order of its steps, where it ends on a failure, the date question and the
// statistics shown before the clock starts.
#include "Modal_watcher.h"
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

#include "platform/vb/date_functions.h"
#include "platform/vb/format.h"

#include <QFile>
#include <QTest>
#include <QTimer>

using namespace sheld;
using namespace sheld::testing;

namespace {

const QList<QPair<QString, QString>> NO_QUESTIONS = {{"Confirm date", "0"}, {"Summary stats", "0"}};

} // namespace

class TestStartUp : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture.emplace(); }
    void cleanup() { fixture.reset(); }

    void missingMainDatabaseEndsBeforeAnyPassword()
    {
        QFile::remove(fixture->Files().main_database);
        frmSheldmain main_window;
        Prompt_typist typist({INSTALLATION_PASSWORD});
        QVERIFY(Ends_program([&] { Run_start_up_sequence(main_window, nullptr); }));
        QVERIFY(typist.captions.isEmpty());
        QVERIFY(!dbTransactions.IsOpen());
        QCOMPARE(fixture->Boxes().Shown().size(), 1);
        QCOMPARE(fixture->Boxes().Last().icon, ui::vbCritical);
        QVERIFY2(fixture->Boxes().Last().prompt.contains(fixture->Files().main_database),
                 qPrintable(fixture->Boxes().Last().prompt));
    }

    void missingTransactionsPathEndsAfterTheMainDatabaseIsOpen()
    {
        fixture->Write_settings_file({"Sheld_db_path=" + fixture->Files().main_database,
                                      "Working_path=" + fixture->Files().working_database});
        frmSheldmain main_window;
        Prompt_typist typist({INSTALLATION_PASSWORD});
        QVERIFY(Ends_program([&] { Run_start_up_sequence(main_window, nullptr); }));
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
        Prompt_typist typist({INSTALLATION_PASSWORD.toLower()});
        Run_start_up_sequence(main_window, nullptr);

        QCOMPARE(typist.captions, QStringList{"Enter your User Password"});
        QVERIFY(fixture->Boxes().Shown().isEmpty());
        for (const dao::Recordset* recordset :
             {&rsBooks, &rsDeregistered_books, &rsSubscriber, &rsTerminated_subscriptions, &rsSetup,
              &rsBooks_borrowed, &rsBooks_requested, &rsMain_log, &rsBooks_log, &rsSubscriber_log, &rsUsers_log})
            QVERIFY2(recordset->IsOpen(), qPrintable(recordset->Name()));
        QCOMPARE(qdQuery_obj.Name().toLower(), QStringLiteral("query obj"));
        QCOMPARE(intUser_number, 1);
        QCOMPARE(strLicensed_to, INSTALLATION_OWNER);
        QVERIFY(!strDate_format.isEmpty());
        QCOMPARE(Session_times_out(fixture->Files()), QList<QVariant>{QVariant()});
        QVERIFY(main_window.Timer1->isActive());
        QCOMPARE(main_window.Timer1->interval(), 3000);
    }

    void missingStoredQueryEndsTheProgram()
    {
        fixture->Set_settings(NO_QUESTIONS);
        dbMain = dao::DefaultWorkspace().OpenDatabase(fixture->Files().main_database);
        dbMain.DeleteQueryDef(schema::queries::QUERY_OBJ);
        dbMain.Close();
        frmSheldmain main_window;
        Prompt_typist typist({INSTALLATION_PASSWORD});
        QVERIFY(Ends_program([&] { Run_start_up_sequence(main_window, nullptr); }));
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
        fixture->Add_user(3, name, "Third", "");
        frmSheldmain main_window;
        Prompt_typist typist({"Third"});
        QVERIFY(Ends_program([&] { Run_start_up_sequence(main_window, nullptr); }));
        QCOMPARE(fixture->Boxes().Shown().size(), 1);
        QCOMPARE(fixture->Boxes().Last().title, title);
        QCOMPARE(fixture->Boxes().Last().icon, ui::vbCritical);
        QCOMPARE(Session_times_out(fixture->Files()), QList<QVariant>{});
    }

    void onlyTheText1SwitchesTheDateQuestionOn_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("asked");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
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
        if (!asked)
            return;
        const ui::testing::ShownBox& question = fixture->Boxes().Last();
        QCOMPARE(question.title, QStringLiteral("Confirm date and time"));
        QCOMPARE(question.icon, ui::vbQuestion);
        QCOMPARE(question.buttons, ui::vbYesNo);
        const QString expected_start =
            "The date according to the system is " + vb::Format(vb::Date(), strDate_format) + " and the time is ";
        QVERIFY2(question.prompt.startsWith(expected_start), qPrintable(question.prompt));
        QVERIFY(question.prompt.endsWith(" hrs\r\nIs this correct?"));
        QCOMPARE(question.prompt.size(), expected_start.size() + QStringLiteral("hh mm hrs\r\nIs this correct?").size());
    }

    void noToTheDateQuestionEndsWithTheSessionRowWritten()
    {
        fixture->Set_settings({{"Confirm date", "1"}, {"Summary stats", "1"}});
        fixture->Boxes().Answer(ui::vbNo);
        frmSheldmain main_window;
        Prompt_typist typist({INSTALLATION_PASSWORD});
        Modal_watcher statistics("frmReport");
        QVERIFY(Ends_program([&] { Run_start_up_sequence(main_window, nullptr); }));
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
        bool clock_running_under_statistics = true;
        Modal_watcher statistics("frmReport", [&](QWidget&) {
            clock_running_under_statistics = main_window.Timer1->isActive();
        });
        Run_start_up_sequence(main_window, nullptr);
        QCOMPARE(statistics.shown, 1);
        QVERIFY(!clock_running_under_statistics);
        QVERIFY(main_window.Timer1->isActive());
    }

private:
    std::optional<Shell_fixture> fixture;
};

QTEST_MAIN(TestStartUp)
#include "tst_start_up.moc"
