// Each program that keeps a session in the user's log, run as a process of its own (Program_under_test.h) on a new
// installation with a small library: the signals of a log-out or a shut-down (SIGTERM), of a lost terminal
// (SIGHUP) and of Ctrl+C (SIGINT) end it as its Exit does, status 0, with the session's Time out written and no
// question asked; a loan held pending at the borrow desk is dropped, never written. A start-up that fails ends
// with the status of a failure after its box.
#include "File_bytes.h"
#include "Sample_library.h"
#include "Settings_file.h"
#include "Schema_names.h"
#include "Shared_databases.h"
#include "Test_installation.h"

#include "platform/dao/dao.h"
#include "platform/os/program_end.h"
#include "platform/ui/message_box_buttons.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <optional>
#include <sqlite3.h>

using namespace sheld;
using namespace sheld::testing;

namespace {

const QString PROGRAMS_FOLDER = QStringLiteral(PROGRAMS_UNDER_TEST);
const QString PENDING_LOAN_ID = QStringLiteral("10001ABC");
const QString PENDING_LOAN_BOOK = QStringLiteral("1001");
constexpr int WAIT_MS = 60000;

QString Program(const QString& name)
{
    return PROGRAMS_FOLDER + QLatin1Char('/') + name + QStringLiteral("_under_test");
}

QByteArray Quoted(const QString& name)
{
    return '"' + name.toUtf8() + '"';
}

// How many rows a query counts in the file, read as another program would while the program under test runs
// (without the layer, whose lock a program that holds its databases exclusively would refuse).
std::optional<int> Count(const QString& file, const QByteArray& query)
{
    sqlite3* db = nullptr;
    std::optional<int> count;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_busy_timeout(db, 5000) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, query.constData(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return count;
}

std::optional<int> Sessions(const QString& transactions_database, bool open_only)
{
    namespace log = schema::users_log;
    return Count(transactions_database, "SELECT count(*) FROM " + Quoted(log::TABLE) +
                                            (open_only ? " WHERE " + Quoted(log::TIME_OUT) + " IS NULL" : ""));
}

}  // namespace

class TestProgramEnd : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        folder_.emplace();
        installation_ = Create_installation(folder_->path());
        for (const auto& [key, value] : {std::pair{"Confirm date", "0"}, std::pair{"Summary stats", "0"}})
            Set_setting(QString::fromLatin1(key), QString::fromLatin1(value));
        Fill_sample_library(dbMain);
        Close_installation();
        // Security shows users 2 and 3.
        Add_user(installation_, 2, QStringLiteral("Bob"), QStringLiteral("Second"), Rights_without(1));
        Add_user(installation_, 3, QStringLiteral("Cy"), QStringLiteral("Third"), QString());
    }
    void cleanup() { folder_.reset(); }

    void aSignalEndsTheSessionAsExitDoes_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("signal");
        for (const char* program : {"Sheld", "Security", "Logscope", "Report", "Querydesk", "Backup"})
            QTest::addRow("%s, SIGTERM", program) << QString::fromLatin1(program) << SIGTERM;
        QTest::newRow("Sheld, SIGHUP") << "Sheld" << SIGHUP;
        QTest::newRow("Sheld, SIGINT") << "Sheld" << SIGINT;
    }
    void aSignalEndsTheSessionAsExitDoes()
    {
        QFETCH(QString, program);
        QFETCH(int, signal);
        QProcess running;
        running.start(Program(program), {INSTALLATION_PASSWORD});
        QVERIFY2(Session_opens(running), qPrintable(running.readAllStandardError()));

        End_with(running, signal);

        QCOMPARE(Sessions(installation_.transactions_database, false), std::optional<int>(1));
        QCOMPARE(Sessions(installation_.transactions_database, true), std::optional<int>(0));
    }

    // The desk's book was typed and Entered once: the second Enter never came, so no loan is written.
    void aSignalDropsALoanHeldPendingAtTheDesk()
    {
        QProcess running;
        running.start(Program(QStringLiteral("Sheld_desk")), {INSTALLATION_PASSWORD, PENDING_LOAN_ID, PENDING_LOAN_BOOK});
        QVERIFY2(running.waitForReadyRead(WAIT_MS), qPrintable(running.readAllStandardError()));
        QCOMPARE(running.readLine().trimmed(), QByteArray("pending"));
        const QByteArray loans = "SELECT count(*) FROM " + Quoted(schema::books_borrowed::TABLE);
        const std::optional<int> loans_before = Count(installation_.main_database, loans);

        End_with(running, SIGTERM);

        QCOMPARE(Count(installation_.main_database, loans), loans_before);
        QCOMPARE(Count(installation_.transactions_database,
                       "SELECT count(*) FROM " + Quoted(schema::main_log::TABLE)),
                 std::optional<int>(0));
        QCOMPARE(Sessions(installation_.transactions_database, true), std::optional<int>(0));
    }

    // A script that starts a program reads its failure from the status, after the box that told the user (Cancel
    // at an error box that offers Retry).
    void aFailedStartEndsWithTheStatusOfAFailure_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QStringList>("answers");
        const QStringList cancel{QStringLiteral("--answer=%1").arg(ui::vbCancel)};
        for (const char* program : {"Sheld", "Security", "Logscope", "Report", "Querydesk", "Backup"}) {
            const QString name = QString::fromLatin1(program);
            QTest::addRow("%s, no settings file", program)
                << name << "no settings file" << "Could not find Sheldara's initialisation file" << QStringList();
            QTest::addRow("%s, damaged settings file", program)
                << name << "damaged settings file" << "Unable to determine" << QStringList();
            // The main program's start-up has no Retry; the others offer it at an error box, where Cancel ends them
            // (Security's window stays, to try again at its next activation).
            if (name != QLatin1String("Security"))
                QTest::addRow("%s, no main database", program)
                    << name << "no main database" << "Sheld.db"
                    << (name == QLatin1String("Sheld") ? QStringList() : cancel);
            QTest::addRow("%s, password refused", program)
                << name << "password refused" << "violated system security" << QStringList();
        }
    }
    void aFailedStartEndsWithTheStatusOfAFailure()
    {
        QFETCH(QString, program);
        QFETCH(QString, failure);
        QFETCH(QString, told);
        QFETCH(QStringList, answers);
        QStringList arguments = QStringList{INSTALLATION_PASSWORD} + answers;
        if (failure == QLatin1String("no settings file"))
            QVERIFY(QFile::remove(Settings_file_path()));
        else if (failure == QLatin1String("damaged settings file"))
            Overwrite_bytes(Settings_file_path(), 0, QByteArray(400, '\x7f'));
        else if (failure == QLatin1String("no main database"))
            QVERIFY(QFile::remove(installation_.main_database));
        else
            arguments = {QStringLiteral("wrong"), QStringLiteral("still wrong")};
        QProcess running;
        running.start(Program(program), arguments);
        QVERIFY(running.waitForFinished(WAIT_MS));
        const QString boxes = QString::fromLocal8Bit(running.readAllStandardOutput());
        QVERIFY2(running.exitStatus() == QProcess::NormalExit, qPrintable(running.readAllStandardError()));
        QCOMPARE(running.exitCode(), os::EXIT_AFTER_FAILURE);
        QVERIFY2(boxes.split(QLatin1Char('\n'), Qt::SkipEmptyParts).constLast().contains(told), qPrintable(boxes));
        QCOMPARE(Sessions(installation_.transactions_database, false), std::optional<int>(0));
    }

private:
    // The program has logged in and written its session row.
    bool Session_opens(QProcess& running)
    {
        const QDeadlineTimer deadline(WAIT_MS);
        if (!running.waitForStarted(WAIT_MS))
            return false;
        while (!deadline.hasExpired() && running.state() == QProcess::Running) {
            if (Sessions(installation_.transactions_database, true).value_or(0) == 1)
                return true;
            running.waitForFinished(50);
        }
        return false;
    }

    // Sends the signal; the program ends of itself, cleanly, with the status of a normal end and no question.
    void End_with(QProcess& running, int signal)
    {
        QCOMPARE(::kill(static_cast<pid_t>(running.processId()), signal), 0);
        QVERIFY(running.waitForFinished(WAIT_MS));
        const QString errors = QString::fromLocal8Bit(running.readAllStandardError());
        QVERIFY2(running.exitStatus() == QProcess::NormalExit, qPrintable(errors));
        QVERIFY2(running.exitCode() == os::EXIT_NORMAL, qPrintable(errors.right(6000)));
        QVERIFY2(!errors.contains(QStringLiteral("not asked")), qPrintable(errors));
        const QString boxes = QString::fromLocal8Bit(running.readAllStandardOutput()).remove(QStringLiteral("pending\n"));
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes));
    }

    std::optional<QTemporaryDir> folder_;
    Installation installation_;
};

QTEST_GUILESS_MAIN(TestProgramEnd)
#include "tst_program_end.moc"
