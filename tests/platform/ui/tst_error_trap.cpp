/*
 * Checks how a step run by Trap is committed, undone, retried, given up or ended together with the
 * program. A step writes rows to a fake database, which Trap drives through the StepTransaction
 * hook, while ScriptedBoxes answers the message boxes and remembers them. The tests then compare
 * the database's list of calls, the rows committed and the boxes shown. Tests that end the program
 * set an end-of-program hook that throws ProgramEnded, so the test process lives on, and clear it
 * again. The fixture sets the database before a test and empties it afterwards.
 */
#include "platform/ui/error_trap.h"
#include "platform/ui/fatal_verdict.h"
#include "platform/ui/message_box.h"
#include "platform/ui/step_transaction.h"
#include "platform/os/program_end.h"
#include "platform/vb/runtime_error.h"

#include <QtTest>
#include <new>
#include <stdexcept>

using namespace ui;
using ui::testing::ScriptedBoxes;

namespace {

// A database that keeps what is committed and undoes what is rolled back, with the calls in order.
class FakeDatabase : public StepTransaction {
public:
    // One list takes the calls of every kind, so a test can compare their order as well as their
    // number.
    QStringList calls;
    QStringList committed;
    int commitFailures = 0;  // the next commits that fail

    // A row waits in pending_ until Commit. One left by a failed run and not rolled back would be
    // committed along with the rows of the retry.
    void Write(const QString& row) { pending_.append(row); }

    void Begin() override { calls << "begin"; }
    void Commit() override
    {
        calls << "commit";
        // The failure comes before any row moves, so the rows stay pending and the step still has
        // to roll back. With commitFailures at 1 the first commit throws and the second goes
        // through.
        if (commitFailures > 0) {
            --commitFailures;
            throw vb::RuntimeError(3260, QStringLiteral("Couldn't update; currently locked."));
        }
        committed << pending_;
        pending_.clear();
    }
    void Rollback() override
    {
        calls << "rollback";
        pending_.clear();
    }
    void Savepoint() override
    {
        calls << "savepoint";
        // The mark is the number of rows pending now. With "a" written it is 1, and a later
        // rollback to it cuts "a", "b" back to "a".
        marks_.append(pending_.size());
    }
    void ReleaseSavepoint() override
    {
        calls << "release";
        // Releasing drops the mark and keeps the rows, which are then committed or undone with the
        // enclosing step.
        marks_.removeLast();
    }
    void RollbackToSavepoint() override
    {
        calls << "rollback to savepoint";
        // takeLast() also uses the mark up, so a savepoint is followed by a release or by a
        // rollback to it, not by both, and a retried inner step needs a new one.
        pending_.resize(marks_.takeLast());
    }

private:
    QStringList pending_;
    // A stack with the innermost savepoint last, so nested steps unwind in reverse order.
    QList<qsizetype> marks_;
};

}  // namespace

class ErrorTrapTest : public QObject {
    Q_OBJECT

private slots:
    // The hook holds a pointer to a member of the fixture, so it stays valid for the whole test;
    // cleanup() replaces the contents, not the object.
    void init() { SetStepTransaction(&db_); }
    void cleanup()
    {
        SetStepTransaction(nullptr);
        // Clears calls, rows, marks and commit failures not yet used, once the hook no longer
        // points here.
        db_ = FakeDatabase();
    }

    void retryRunsTheStepAgainWithoutWritingTwice_data();
    void retryRunsTheStepAgainWithoutWritingTwice();
    void cancelReturnsFalseAndLeavesNothing();
    void failedCommitIsAnErrorOfTheStep();
    void programEndPassesThroughRolledBack();
    void fatalVerdictEndsTheProgramOnceRolledBack_data();
    void fatalVerdictEndsTheProgramOnceRolledBack();
    void uncaughtExceptionInAStepEndsTheProgramOnceRolledBack();
    void cancelCanEndTheProgram_data();
    void cancelCanEndTheProgram();
    void scriptMistakesPassThrough();
    void innerStepWorksInASavepoint_data();
    void innerStepWorksInASavepoint();
    void stepsRunWithoutTransactionHook();
    void boxesTellWhetherATransactionWasOpen();

private:
    FakeDatabase db_;
};

enum class Thrown { RuntimeError, StandardException, FailureToAllocate };
Q_DECLARE_METATYPE(Thrown)

void ErrorTrapTest::retryRunsTheStepAgainWithoutWritingTwice_data()
{
    QTest::addColumn<Thrown>("thrown");
    QTest::addColumn<QString>("description");
    QTest::newRow("runtime error") << Thrown::RuntimeError << "Record is deleted.";
    QTest::newRow("standard exception") << Thrown::StandardException << "bad allocation";
    // Never the C++ library's "std::bad_alloc".
    QTest::newRow("failure to allocate") << Thrown::FailureToAllocate << "Out of memory";
}

void ErrorTrapTest::retryRunsTheStepAgainWithoutWritingTwice()
{
    QFETCH(Thrown, thrown);
    QFETCH(QString, description);
    ScriptedBoxes boxes{vbRetry};
    int runs = 0;
    const bool done = Trap([&] {
        // Written before the throw, so the first run leaves a row to undo. Without the rollback
        // the committed rows would be loan, loan, log.
        db_.Write("loan");
        if (++runs == 1) {
            if (thrown == Thrown::RuntimeError)
                throw vb::RuntimeError(3167, description);
            if (thrown == Thrown::FailureToAllocate)
                throw std::bad_alloc();
            throw std::runtime_error(description.toStdString());
        }
        db_.Write("log");
    });
    QVERIFY(done);
    QCOMPARE(runs, 2);
    QCOMPARE(db_.committed, (QStringList{"loan", "log"}));
    // The second run gets a transaction of its own instead of going on in the first.
    QCOMPARE(db_.calls, (QStringList{"begin", "rollback", "begin", "commit"}));
    QCOMPARE(boxes.Shown().size(), 1);
    QCOMPARE(boxes.Last().title, QStringLiteral("Error"));
    QCOMPARE(boxes.Last().prompt, description);
    QCOMPARE(boxes.Last().icon, vbExclamation);
    QCOMPARE(boxes.Last().buttons, vbRetryCancel);
}

void ErrorTrapTest::cancelReturnsFalseAndLeavesNothing()
{
    // Retry answers the first failure and Cancel the second, so the step runs twice and the last
    // call is the rollback of the second run.
    ScriptedBoxes boxes{vbRetry, vbCancel};
    int runs = 0;
    const bool done = Trap([&] {
        ++runs;
        db_.Write("loan");
        throw vb::RuntimeError(3022, QStringLiteral("duplicate"));
    });
    QVERIFY(!done);
    QCOMPARE(runs, 2);
    QVERIFY(db_.committed.isEmpty());
    QCOMPARE(db_.calls.last(), QStringLiteral("rollback"));
    QCOMPARE(boxes.UnusedAnswers(), 0);
}

void ErrorTrapTest::failedCommitIsAnErrorOfTheStep()
{
    ScriptedBoxes boxes{vbRetry};
    db_.commitFailures = 1;
    QVERIFY(Trap([&] { db_.Write("return"); }));
    QCOMPARE(db_.committed, QStringList{"return"});
    // A commit that throws is still followed by a rollback, and the retry starts again from begin,
    // running the step's body a second time.
    QCOMPARE(db_.calls, (QStringList{"begin", "commit", "rollback", "begin", "commit"}));
    QCOMPARE(boxes.Last().prompt, QStringLiteral("Couldn't update; currently locked."));
}

void ErrorTrapTest::programEndPassesThroughRolledBack()
{
    os::SetEndProgramHook(os::ThrowProgramEnded);
    // No answer is scripted, because the end of the program must not be offered to the user as an
    // error to retry.
    ScriptedBoxes boxes;
    QVERIFY_THROWS_EXCEPTION(os::ProgramEnded, Trap([&] {
                                 db_.Write("row");
                                 os::EndProgram(3);
                             }));
    // Cleared before the checks, since a failed check returns at once and would leave the hook set
    // for the tests that follow.
    os::SetEndProgramHook({});
    QVERIFY(boxes.Shown().isEmpty());
    QVERIFY(db_.committed.isEmpty());
    QCOMPARE(db_.calls, (QStringList{"begin", "rollback"}));
    // The trap is usable again: the failed step left no level open.
    QVERIFY(Trap([&] { db_.Write("next"); }));
    // mid(2) skips the begin and rollback of the ended step. With a level left open, this step
    // would count as an inner one and set a savepoint instead of beginning a transaction.
    QCOMPARE(db_.calls.mid(2), (QStringList{"begin", "commit"}));
}

void ErrorTrapTest::fatalVerdictEndsTheProgramOnceRolledBack_data()
{
    QTest::addColumn<bool>("inner");
    QTest::addColumn<QStringList>("callsAtTheEnd");
    QTest::newRow("outermost step") << false << QStringList{"begin", "rollback"};
    // The inner step hands it on: the outer step's transaction is undone too before the box shows.
    QTest::newRow("inner step") << true << QStringList{"begin", "savepoint", "rollback to savepoint", "rollback"};
}

// A service's fatal verdict is shown as it stands, with no Retry, and ends the program once no transaction is open.
void ErrorTrapTest::fatalVerdictEndsTheProgramOnceRolledBack()
{
    QFETCH(bool, inner);
    QFETCH(QStringList, callsAtTheEnd);
    QStringList calls_at_the_end;
    os::SetEndProgramHook([&](int code) {
        // Copied at the moment the program would end, so that calls made later, while the
        // exception unwinds through Trap, are not mistaken for calls made before it.
        calls_at_the_end = db_.calls;
        os::ThrowProgramEnded(code);
    });
    ScriptedBoxes boxes;
    const Verdict setup_error{QStringLiteral("The setup file has been corrupted."), vbCritical | vbOKOnly,
                              QStringLiteral("Setup Error")};
    int runs = 0;
    const auto failing_step = [&] {
        ++runs;
        db_.Write("row");
        throw FatalVerdict{setup_error};
    };
    QVERIFY_THROWS_EXCEPTION(os::ProgramEnded, Trap([&] {
                                 if (inner)
                                     Trap(failing_step);
                                 else
                                     failing_step();
                             }));
    os::SetEndProgramHook({});
    // One run and one box in the nested case too: neither level retries, and the verdict is not
    // shown once per level.
    QCOMPARE(runs, 1);
    QCOMPARE(boxes.Shown().size(), 1);
    QCOMPARE(boxes.Last().prompt, setup_error.prompt);
    QCOMPARE(boxes.Last().title, setup_error.title);
    QCOMPARE(boxes.Last().icon, vbCritical);
    QVERIFY(!boxes.Last().inTransaction);
    QCOMPARE(calls_at_the_end, callsAtTheEnd);
    QVERIFY(db_.committed.isEmpty());
}

// An exception that left a handler of an event loop run inside a trapped step (a modal window's) is caught at the
// loop's edge: the step's transaction is undone before the box shows, and the program ends with the code asked.
void ErrorTrapTest::uncaughtExceptionInAStepEndsTheProgramOnceRolledBack()
{
    QStringList calls_at_the_end;
    os::SetEndProgramHook([&](int code) {
        calls_at_the_end = db_.calls;
        os::ThrowProgramEnded(code);
    });
    ScriptedBoxes boxes;
    int code = -1;
    try {
        Trap([&] {
            db_.Write("row");
            try {
                throw std::runtime_error("The cryptographic library could not be started.");
            } catch (...) {
                // The function is given no exception, so it has to be called inside the handler,
                // while the exception is still the current one and its text can be read.
                EndAfterUncaughtException(QStringLiteral("Sheld"), 1);
            }
        });
    } catch (const os::ProgramEnded& ended) {
        code = ended.code;
    }
    os::SetEndProgramHook({});
    QCOMPARE(code, 1);
    QCOMPARE(boxes.Shown().size(), 1);
    QCOMPARE(boxes.Last().prompt, QStringLiteral("The cryptographic library could not be started."));
    QCOMPARE(boxes.Last().title, QStringLiteral("Sheld"));
    QCOMPARE(boxes.Last().icon, vbCritical);
    QVERIFY(!boxes.Last().inTransaction);
    // The list was taken inside the hook, so the rollback was done before ProgramEnded was thrown
    // and not by Trap as that exception passed.
    QCOMPARE(calls_at_the_end, (QStringList{"begin", "rollback"}));
    QVERIFY(db_.committed.isEmpty());
}

void ErrorTrapTest::cancelCanEndTheProgram_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ended");
    QTest::newRow("cancel ends") << vbCancel << true;
    QTest::newRow("retry goes on") << vbRetry << false;
}

void ErrorTrapTest::cancelCanEndTheProgram()
{
    QFETCH(int, answer);
    QFETCH(bool, ended);
    os::SetEndProgramHook(os::ThrowProgramEnded);
    ScriptedBoxes boxes{answer};
    int runs = 0;
    int endedWith = -1;
    try {
        TrapOrEndProgram([&] {
            if (++runs == 1)
                throw vb::RuntimeError(3044, QStringLiteral("Not a valid path."));
        });
    } catch (const os::ProgramEnded& programEnded) {
        endedWith = programEnded.code;
    }
    os::SetEndProgramHook({});
    // A window whose set-up failed ends the program with the status of a failure.
    QCOMPARE(endedWith, ended ? os::EXIT_AFTER_FAILURE : -1);
    // Cancel ends the program after the one failed run. Retry runs the step a second time, which
    // succeeds, and endedWith keeps its -1.
    QCOMPARE(runs, ended ? 1 : 2);
}

// A step that fails for ever with no answer scripted would retry for ever; the script stops it.
void ErrorTrapTest::scriptMistakesPassThrough()
{
    ScriptedBoxes boxes;
    // ScriptError must leave Trap instead of becoming one more failure to ask about, or the
    // missing answer would only lead to another box.
    QVERIFY_THROWS_EXCEPTION(testing::ScriptError,
                             Trap([] { throw vb::RuntimeError(3021, QStringLiteral("No current record.")); }));
}

void ErrorTrapTest::innerStepWorksInASavepoint_data()
{
    QTest::addColumn<int>("innerAnswer");
    QTest::addColumn<QStringList>("committed");
    QTest::newRow("inner retried") << vbRetry << QStringList{"a", "b", "c"};
    QTest::newRow("inner cancelled") << vbCancel << QStringList{"a", "c"};
}

void ErrorTrapTest::innerStepWorksInASavepoint()
{
    QFETCH(int, innerAnswer);
    QFETCH(QStringList, committed);
    ScriptedBoxes boxes{innerAnswer};
    int innerRuns = 0;
    const bool done = Trap([&] {
        db_.Write("a");
        // The result is ignored, so the outer step goes on to "c" either way. The first "b" is cut
        // back to the mark after "a"; Retry writes it again, Cancel leaves it out.
        Trap([&] {
            db_.Write("b");
            if (++innerRuns == 1)
                throw vb::RuntimeError(3260, QStringLiteral("locked"));
        });
        db_.Write("c");
    });
    QVERIFY(done);
    QCOMPARE(db_.committed, committed);
    // Both levels share one transaction: the inner failure costs a rollback to the savepoint and
    // leaves the outer step's rows alone.
    QCOMPARE(db_.calls.count("begin"), 1);
    QCOMPARE(db_.calls.count("commit"), 1);
    QCOMPARE(db_.calls.count("rollback"), 0);
    QCOMPARE(db_.calls.count("rollback to savepoint"), 1);
}

void ErrorTrapTest::stepsRunWithoutTransactionHook()
{
    // Takes away what init() set. A step must still be retried with no transaction behind it, and
    // db_ must see no call.
    SetStepTransaction(nullptr);
    ScriptedBoxes boxes{vbRetry};
    int runs = 0;
    QVERIFY(Trap([&] {
        if (++runs == 1)
            throw std::runtime_error("once");
    }));
    QCOMPARE(runs, 2);
    QVERIFY(db_.calls.isEmpty());
}

void ErrorTrapTest::boxesTellWhetherATransactionWasOpen()
{
    ScriptedBoxes boxes{vbOK, vbCancel};
    Trap([&] {
        MsgBox(QStringLiteral("Inside the step"));
        throw vb::RuntimeError(3021, QStringLiteral("No current record."));
    });
    MsgBox(QStringLiteral("After the step"));
    QCOMPARE(boxes.Shown().size(), 3);
    // The boxes are in the order shown: the step's own, the one for its error, and the one after
    // Trap returned.
    QVERIFY(boxes.Shown()[0].inTransaction);
    QVERIFY(!boxes.Shown()[1].inTransaction);  // the error box comes after the rollback
    QVERIFY(!boxes.Shown()[2].inTransaction);
}

QTEST_MAIN(ErrorTrapTest)
#include "tst_error_trap.moc"
