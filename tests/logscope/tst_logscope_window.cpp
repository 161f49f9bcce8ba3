// The log viewer's main window: its start-up (log-in, rights of the four log menus, session row), its panels,
// the views it opens (the user's log showing the viewer's own session), minimising and exit.
#include "Log_fixture.h"

#include "Log_view.h"
#include "Logscope_start_up.h"
#include "frmLog_view.h"
#include "frmLog_filter.h"
#include "frmTransactions.h"

#include "../common/Prompt_typist.h"

#include "Access_rights_constants.h"
#include "Login_context.h"
#include "Password_hash.h"
#include "Schema_names.h"
#include "Sessions.h"
#include "Settings_store.h"
#include "Shared_databases.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/help_window.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/format.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace logscope;
using namespace logscope::testing;
using namespace sheld;

namespace {

// The object names of the four log actions; the tests find them with findChild and compare each
// with the names expected to be enabled.
const QStringList LOG_ITEMS = {"mnuMain_log", "mnuSubscribers_log", "mnuBooks_log", "mnuUsers_log"};

// Builds a rights row as text, one character for each right. Rights count from 1 and the text from
// 0, so right 15 is the character at index 14. A number below 1 or above RIGHTS_COUNT would fall
// outside the text.
QString Rights(std::initializer_list<int> granted)
{
    QString rights(RIGHTS_COUNT, QLatin1Char('0'));
    for (int right : granted)
        rights[right - 1] = QLatin1Char('1');
    return rights;
}

// User 2 or 3 with a name, a password and a rights row, written while the store is open.
void Add_user(int number, const QString& name, const QString& password, const QString& rights)
{
    const QString user = QStringLiteral("User %1").arg(number);
    sheld::testing::Set_setting(user + QStringLiteral(" name"), name);
    sheld::testing::Set_setting(user + QStringLiteral(" password"), Hash_password(password));
    sheld::testing::Set_setting(user + QStringLiteral(" access rights"), rights);
}

// The viewer started as a user types a password at its prompt, the installation closed first as a program
// finds it.
void Start(frmTransactions& window, const QString& password)
{
    // The users and rights a test needs must be written before this point, since Add_user works on
    // an open store.
    sheld::testing::Close_installation();
    // The typist must exist before the start-up runs, because the password is asked for inside
    // that call.
    Prompt_typist typist({password});
    Run_start_up(window);
}

// The sessions of the user's log, as (area, user name, time out).
QList<std::tuple<int, QString, QVariant>> Sessions(const sheld::testing::Installation& files)
{
    // The database is shared with the program, which may have closed it on exit, so it is opened
    // again only when needed and then stays open.
    if (!dbTransactions.IsOpen())
        dbTransactions = dao::DefaultWorkspace().OpenDatabase(files.transactions_database);
    QList<std::tuple<int, QString, QVariant>> sessions;
    dao::Recordset log = dbTransactions.OpenRecordset(schema::users_log::TABLE, dao::dbOpenDynaset);
    // With no rows Eof is true at once and the list comes back empty.
    for (; !log.Eof(); log.MoveNext())
        sessions.append({log[schema::users_log::AREA].Value().toInt(), log[schema::users_log::USER_NAME].Value().toString(),
                         log[schema::users_log::TIME_OUT].Value()});
    log.Close();
    return sessions;
}

}  // namespace

// Each test makes its own Log_fixture before its window, so no installation is carried from one
// test to the next, and the window is destroyed while the fixture still lives.
class TestLogscopeWindow : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the user who logs in, that user's rights and the actions that must then be
    // enabled; those not listed must be disabled.
    void logMenusFollowTheUsersRights_data()
    {
        QTest::addColumn<int>("user");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QStringList>("enabled");
        // The rights are left empty here because the test writes a rights row only for user 2.
        QTest::newRow("user 1 holds every right") << 1 << QString() << LOG_ITEMS;
        QTest::newRow("user 2 with rights 15 and 17")
            << 2 << Rights({RIGHT_VIEW_SUBSCRIBER_LOG, RIGHT_VIEW_USERS_LOG})
            << QStringList{"mnuSubscribers_log", "mnuUsers_log"};
        QTest::newRow("user 2 with rights 14 and 16 and others")
            << 2 << Rights({RIGHT_VIEW_MAIN_LOG, RIGHT_VIEW_BOOKS_LOG, RIGHT_BORROW, RIGHT_QUERYING})
            << QStringList{"mnuMain_log", "mnuBooks_log"};
        // A right outside the four is granted, to show that it opens none of the log menus.
        QTest::newRow("user 2 with none of the four") << 2 << Rights({RIGHT_SETUP}) << QStringList{};
    }
    void logMenusFollowTheUsersRights()
    {
        QFETCH(int, user);
        QFETCH(QString, rights);
        QFETCH(QStringList, enabled);
        Log_fixture fixture;
        // User 1 comes with the installation and logs in with its password; only user 2 has to be
        // added.
        if (user == 2)
            Add_user(2, "Bob", "Bobpass", rights);
        frmTransactions window;
        Start(window, user == 1 ? sheld::testing::INSTALLATION_PASSWORD : QStringLiteral("Bobpass"));
        // Equality is tested in both directions, so an action enabled without its right fails as
        // surely as one wrongly disabled. The action's name is printed on failure.
        for (const QString& name : LOG_ITEMS)
            QVERIFY2(window.findChild<QAction*>(name)->isEnabled() == enabled.contains(name), qPrintable(name));
        QVERIFY(window.mnuHelp->isEnabled() && window.mnuExit->isEnabled());
        // The session is recorded whatever the rights.
        QCOMPARE(Sessions(fixture.Files()).size(), 1);
        // The size check above leaves the test on a mismatch, so first() is not reached with an
        // empty list.
        QCOMPARE(std::get<0>(Sessions(fixture.Files()).first()), 6);
    }

    // Follows one user from the bare captions through log-in to the log view, where the session
    // just recorded must appear as the single data row.
    void panelsAndOwnSession()
    {
        Log_fixture fixture;
        Add_user(3, "Carol", "Carolpass", Rights({RIGHT_VIEW_USERS_LOG}));
        frmTransactions window;
        QCOMPARE(window.Pnl_Time->text(), QStringLiteral("Time    :"));
        QCOMPARE(window.Pnl_Date->text(), QStringLiteral("Date           :"));
        Start(window, QStringLiteral("Carolpass"));
        // Only a password was typed, so the number and name shown here prove that the start-up
        // found user 3 by it.
        QCOMPARE(window.pnl_User->text(), QStringLiteral("User  3  : Carol"));
        QCOMPARE(window.Pnl_Licensed_to->text(), QStringLiteral("Licensed to  : Town Library"));
        QVERIFY(window.Timer1->isActive());
        // The handler is called directly, so the test need not wait for a tick.
        window.Timer1_Timer();
        QVERIFY(window.Pnl_Time->text().startsWith(QStringLiteral("Time     : ")));
        QVERIFY(window.Pnl_Time->text().endsWith(QStringLiteral(" hrs")));

        // The user's log holds the viewer's own session, still open.
        frmLog_view& view = window.Show_view(Users_log_view());
        // The macro keeps the event loop running and tries again until the rows are there or its
        // time runs out.
        QTRY_VERIFY(view.Pages().Has_rows());
        // Row 0 is the heading, so two rows mean exactly one session.
        QCOMPARE(view.Grid1->Rows(), 2);
        QCOMPARE(view.Grid1->TextMatrix(1, 4), QStringLiteral("Transactions"));
        QCOMPARE(view.Grid1->TextMatrix(1, 5), QStringLiteral("Carol"));
        QCOMPARE(view.Grid1->TextMatrix(1, 2), vb::Format(vb::Date(), QStringLiteral("dd/mm/yyyy")));
        QCOMPARE(view.Grid1->TextMatrix(1, 6), QString());
        QCOMPARE(view.Grid1->TextMatrix(1, 7), QString());
        // Asked for again, the open view comes forward and reads nothing again.
        QCOMPARE(&window.Show_view(Users_log_view()), &view);
    }

    // No log-in is made: help has to work on a window whose start-up has not run.
    void helpTopics()
    {
        Log_fixture fixture;
        frmTransactions window;
        window.mnuHelp->trigger();
        QCOMPARE(ui::HelpWindow::Instance()->Context(), 71100L);
        QVERIFY(ui::HelpWindow::Instance()->Source().toString().endsWith(QStringLiteral("71100.html")));
        // Each log has one topic for its view and another for its filter dialog, 100 higher: 72100
        // and 72200 for the main log.
        const QList<std::tuple<const Log_view*, long, long>> topics = {{&Main_log_view(), 72100, 72200},
                                                                       {&Books_log_view(), 73100, 73200},
                                                                       {&Subscriber_log_view(), 74100, 74200},
                                                                       {&Users_log_view(), 75100, 75200}};
        // The help window is a single shared instance, so its context is compared straight after
        // each click, before the next one replaces it.
        for (const auto& [log, view_topic, filter_topic] : topics) {
            frmLog_view view(*log);
            view.cmdHelp->click();
            QCOMPARE(ui::HelpWindow::Instance()->Context(), view_topic);
            view.Filter_dialog().cmdHelp->click();
            QCOMPARE(ui::HelpWindow::Instance()->Context(), filter_topic);
            QVERIFY(ui::HelpWindow::Instance()->Source().toString().endsWith(QString::number(filter_topic) + ".html"));
        }
    }

    void minimisingClosesTheViewsAndExitEndsTheSession()
    {
        Log_fixture fixture;
        frmTransactions window;
        Start(window, sheld::testing::INSTALLATION_PASSWORD);
        window.show();
        window.Show_view(Main_log_view());
        window.Show_view(Books_log_view());
        // Both views must be open first, otherwise the null results below would prove nothing
        // about minimising.
        QVERIFY(window.Open_view(Main_log_view()) && window.Open_view(Books_log_view()));
        window.setWindowState(Qt::WindowMinimized);
        // The change of window state may arrive through the event loop, so the first check waits;
        // the second view must be gone by then too.
        QTRY_VERIFY(window.Open_view(Main_log_view()) == nullptr);
        QVERIFY(window.Open_view(Books_log_view()) == nullptr);
        window.setWindowState(Qt::WindowNoState);
        // Restoring the window must not bring back the views that minimising closed.
        QVERIFY(window.Open_view(Main_log_view()) == nullptr);

        // Leaves a view open, so that exit is tried with one still on the screen.
        window.Show_view(Subscriber_log_view());
        window.mnuExit_Click();
        QVERIFY(!window.IsLoaded());
        const auto sessions = Sessions(fixture.Files());
        QCOMPARE(sessions.size(), 1);
        // An open session may read as an invalid or as a null value; both are ruled out, so a time
        // out was really written.
        QVERIFY(std::get<2>(sessions.first()).isValid() && !std::get<2>(sessions.first()).isNull());
    }
};

// Supplies a main with a QApplication, which the windows need. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestLogscopeWindow)
#include "tst_logscope_window.moc"
