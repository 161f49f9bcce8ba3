// A program that ends on request ends as its Exit does whatever it is doing when the request comes: the signals
// of a log-out or a shut-down (SIGTERM), of a lost terminal (SIGHUP) and of Ctrl+C (SIGINT) each end it with a
// clean exit, status 0, its end work done, no question left waiting, and never inside a step's transaction or
// long work. Each case runs in a program of its own, sent a real signal.
#include "platform/os/program_end.h"
#include "platform/ui/message_box_buttons.h"

#include <QProcess>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString HELPER = QStringLiteral(END_REQUEST_TEST_HELPER);

}  // namespace

class EndRequestTest : public QObject {
    Q_OBJECT

private slots:
    void aSignalEndsTheProgramAsItsExit_data();
    void aSignalEndsTheProgramAsItsExit();
};

void EndRequestTest::aSignalEndsTheProgramAsItsExit_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("errors_read");
    const QString ended = QStringLiteral("ending asked, answer %1").arg(ui::vbNo);
    const QString end_work = QStringLiteral("end work ran");
    QTest::newRow("SIGTERM, idle") << "idle" << SIGTERM << QStringList{ended, end_work} << true;
    QTest::newRow("SIGHUP, idle") << "idle" << SIGHUP << QStringList{ended, end_work} << true;
    QTest::newRow("SIGINT, idle") << "idle" << SIGINT << QStringList{ended, end_work} << true;
    // The box that waited is never answered: the program ends under it.
    QTest::newRow("SIGTERM, under a box") << "box" << SIGTERM << QStringList{ended, end_work} << true;
    // The step's transaction ends first, and long work runs to its end.
    QTest::newRow("SIGTERM, in a step") << "step" << SIGTERM << QStringList{"step ended", ended, end_work} << true;
    QTest::newRow("SIGTERM, in long work") << "work" << SIGTERM << QStringList{"work ended", ended, end_work} << true;
    // A terminal's pipe closed before the signal: the unasked question written to it does not end the program.
    QTest::newRow("SIGHUP, error output unread") << "idle" << SIGHUP << QStringList{ended, end_work} << false;
}

void EndRequestTest::aSignalEndsTheProgramAsItsExit()
{
    QFETCH(QString, when);
    QFETCH(int, signal);
    QFETCH(QStringList, lines);
    QFETCH(bool, errors_read);
    QProcess program;
    // An error output nobody reads: a pipe whose reading end is closed once the program runs.
    int unread_pipe[2] = {-1, -1};
    if (!errors_read) {
        QCOMPARE(::pipe2(unread_pipe, O_CLOEXEC), 0);
        program.setChildProcessModifier([unread_pipe] { ::dup2(unread_pipe[1], STDERR_FILENO); });
    }
    program.start(HELPER, {when});
    QVERIFY(program.waitForReadyRead(30000));
    QCOMPARE(program.readLine().trimmed(), QByteArray("ready"));
    if (!errors_read) {
        ::close(unread_pipe[0]);
        ::close(unread_pipe[1]);
    }
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(30000));
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(errors));
    QCOMPARE(program.exitCode(), os::EXIT_NORMAL);
    const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
    QCOMPARE(output.split(QLatin1Char('\n'), Qt::SkipEmptyParts), lines);
    // The question of the end was not asked, but kept where it can be read.
    if (errors_read)
        QVERIFY2(errors.contains(QStringLiteral("Save changes. (not asked: the program is ending)")), qPrintable(errors));
}

QTEST_GUILESS_MAIN(EndRequestTest)
#include "tst_end_request.moc"
