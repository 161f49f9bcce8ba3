/*
 * Tests the single-instance lock, the detached start and the end of the program, using a helper
 * program wherever a second process or a real exit is needed. The helper answers on standard
 * output and holds its lock until its standard input closes, so a test reads the verdict first and
 * calls Finish to release the lock. The end of the program is tested twice: inside this process
 * with a hook that throws, and in the helper with a true exit.
 */
#include "platform/os/program_end.h"
#include "platform/os/program_start.h"
#include "platform/os/single_instance.h"
#include "platform/vb/runtime_error.h"

#include <QtTest>

namespace {

// The build defines the macro as a string literal holding the helper's path.
const QString kHelper = QStringLiteral(OS_TEST_HELPER);

// A program name no other test run uses at the same time.
QString UniqueProgramName() { return QStringLiteral("Test-%1").arg(QCoreApplication::applicationPid()); }

// What the helper says about the lock of the program; it is left running, holding the lock when it got it.
QString HelperVerdict(QProcess& helper, const QString& programName)
{
    // Waiting for output is what makes this reliable: the helper prints only after it has tried
    // the lock. Without an answer within ten seconds the text returned matches neither verdict, so
    // the comparison fails.
    helper.start(kHelper, {QStringLiteral("hold"), programName});
    if (!helper.waitForStarted() || !helper.waitForReadyRead(10000))
        return QStringLiteral("<no answer>");
    return QString::fromLatin1(helper.readLine()).trimmed();
}

void Finish(QProcess& helper)
{
    // The helper reads until end of file, so closing its input ends the loop and the lock goes
    // with the process.
    helper.closeWriteChannel();
    helper.waitForFinished(10000);
}

bool WaitForFile(const QString& path)
{
    // Looks up to 100 times with 50 ms between, about five seconds, because a detached process
    // gives no signal when it is done.
    for (int i = 0; i < 100 && !QFileInfo::exists(path); ++i)
        QThread::msleep(50);
    return QFileInfo::exists(path);
}

}  // namespace

class TestOsProcesses : public QObject {
    Q_OBJECT

private slots:
    void secondProcessIsNotFirst();
    void lockIsReleasedWhenTheHolderEnds();
    void startDetachedRunsAnAbsolutePathOnly();
    void endProgramHookThrowsPastErrorTraps();
    void endProgramRunsEndWorkAndExits();

private:
    QTemporaryDir temporary_;
};

void TestOsProcesses::secondProcessIsNotFirst()
{
    const QString name = UniqueProgramName();
    QProcess helper;
    {
        // The inner block sets the lifetime of this lock: it is released at the closing brace,
        // after which the helper must be first.
        const os::SingleInstance instance(name);
        QVERIFY(instance.IsFirst());
        QCOMPARE(HelperVerdict(helper, name), QStringLiteral("second"));
        Finish(helper);
        // Another program's lock is another file.
        QCOMPARE(HelperVerdict(helper, name + QStringLiteral("-other")), QStringLiteral("first"));
        Finish(helper);
    }
    QCOMPARE(HelperVerdict(helper, name), QStringLiteral("first"));
    Finish(helper);
}

void TestOsProcesses::lockIsReleasedWhenTheHolderEnds()
{
    const QString name = UniqueProgramName();
    QProcess holder;
    QCOMPARE(HelperVerdict(holder, name), QStringLiteral("first"));
    // The instance is a temporary that dies with the statement, so it cannot hold the lock when
    // the last check asks again.
    QVERIFY(!os::SingleInstance(name).IsFirst());
    Finish(holder);
    QVERIFY(os::SingleInstance(name).IsFirst());
}

void TestOsProcesses::startDetachedRunsAnAbsolutePathOnly()
{
    const QString marker = temporary_.filePath(QStringLiteral("started"));
    // The started helper inherits the environment and learns from it which file to create.
    qputenv("OS_TEST_MARKER", QFile::encodeName(marker));
    QString error;
    QVERIFY2(os::StartDetached(kHelper, &error), qPrintable(error));
    QVERIFY(WaitForFile(marker));
    QFile::remove(marker);

    const QString relative = QFileInfo(kHelper).fileName();
    QVERIFY(!os::StartDetached(relative, &error));
    QVERIFY(error.contains(relative));
    QVERIFY(!os::StartDetached(QStringLiteral("./") + relative, &error));

    // No shell reads the path: the whole text is one file name, which does not exist.
    const QString injected = kHelper + QStringLiteral(" ; touch ") + marker;
    QVERIFY(!os::StartDetached(injected, &error));
    QVERIFY(!error.isEmpty());
    // A shell would create the file a moment later, so its absence means something only after a
    // short wait.
    QThread::msleep(200);
    QVERIFY(!QFileInfo::exists(marker));
}

void TestOsProcesses::endProgramHookThrowsPastErrorTraps()
{
    QStringList order;
    os::AtProgramEnd([&] { order << QStringLiteral("first registered"); });
    // End work runs in reverse order of registration, so this throws first. The error must neither
    // stop the earlier work nor replace the end of the program.
    os::AtProgramEnd([&] {
        order << QStringLiteral("last registered");
        throw vb::RuntimeError(75, QStringLiteral("Path/File access error"));
    });
    // With this hook the end becomes an exception, which lets the test process outlive it.
    os::SetEndProgramHook(os::ThrowProgramEnded);
    int endedWith = -1;
    try {
        try {
            // The inner catch stands for a program's own error trap: ProgramEnded must not be
            // caught as a RuntimeError, and the code 3 must reach the outer catch.
            os::EndProgram(3);
        } catch (const vb::RuntimeError&) {
            QFAIL("an error trap caught the end of the program");
        }
    } catch (const os::ProgramEnded& ended) {
        endedWith = ended.code;
    }
    QCOMPARE(endedWith, 3);
    QCOMPARE(order, (QStringList{QStringLiteral("last registered"), QStringLiteral("first registered")}));

    // The work ran once: a second end runs none.
    order.clear();
    QVERIFY_THROWS_EXCEPTION(os::ProgramEnded, os::EndProgram());
    QVERIFY(order.isEmpty());
    // The hook applies to the whole process, so it is removed for whatever runs next.
    os::SetEndProgramHook({});
}

void TestOsProcesses::endProgramRunsEndWorkAndExits()
{
    QProcess helper;
    helper.start(kHelper, {QStringLiteral("end"), QStringLiteral("7")});
    QVERIFY(helper.waitForFinished(10000));
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    QCOMPARE(helper.exitCode(), 7);
    // Only the registered end work prints this word, so it must have run before the exit with code
    // 7.
    QCOMPARE(helper.readAllStandardOutput().trimmed(), QByteArray("closed"));
}

QTEST_GUILESS_MAIN(TestOsProcesses)
#include "tst_os_processes.moc"
