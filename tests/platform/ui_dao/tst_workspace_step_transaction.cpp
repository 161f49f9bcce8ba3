// Trapped steps over real databases: a failed step leaves every database as it was, Retry writes once, and the
// workspace's own transactions nest inside a step.
#include "platform/dao/dao.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/message_box.h"
#include "platform/ui/step_transaction.h"
#include "platform/ui_dao/workspace_step_transaction.h"
#include "platform/vb/runtime_error.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sqlite3.h>

using namespace ui;
using ui::testing::ScriptedBoxes;

namespace {

// Makes a database with one table whose text field holds at most five characters. Test entries
// must fit that, as "outer" just does, unless a test wants the engine to refuse one, as with the
// eight characters of "too long".
dao::Database CreateWithLog(dao::Workspace& ws, const QString& path) {
    dao::Database db = ws.CreateDatabase(path);
    dao::TableDef td = db.CreateTableDef(QStringLiteral("Log"));
    td.Fields().Append(td.CreateField(QStringLiteral("Entry"), dao::dbText, 5));
    db.TableDefs().Append(td);
    return db;
}

void Write(dao::Database& db, const QString& entry) {
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("Log"));
    rs.AddNew();
    rs[QStringLiteral("Entry")].SetValue(entry);
    rs.Update();
}

// Whether another connection, waiting for nothing, can take the file's write lock now.
bool WriteLockFree(const QString& path) {
    // A fresh connection has no busy timeout, so a lock held elsewhere fails the call at once.
    // BEGIN IMMEDIATE asks for the write lock without writing anything, and ROLLBACK gives it
    // straight back, so the probe leaves neither data nor a lock behind.
    sqlite3* other = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
    const bool free = sqlite3_exec(other, "BEGIN IMMEDIATE; ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(other);
    return free;
}

// Sorted by the query, so that comparisons don't depend on the order in which rows were stored.
QStringList Entries(dao::Database& db) {
    QStringList entries;
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Entry FROM Log ORDER BY Entry"), dao::dbOpenDynaset);
    for (; !rs.Eof(); rs.MoveNext()) entries << rs.Fields(0).Value().toString();
    return entries;
}

}  // namespace

class WorkspaceStepTransactionTest : public QObject {
    Q_OBJECT

private:
    // Shared by the whole run, which is why init numbers its files: each test and each data row
    // gets two new, empty databases.
    QTemporaryDir dir_;
    std::unique_ptr<dao::Workspace> ws_;
    dao::Database main_, transactions_;

private slots:
    // Both databases belong to the one workspace, so a single step transaction covers them
    // together. The counter rises in the first name and is reused in the second, giving a pair
    // such as "main 1.db" and "transactions 1.db".
    void init() {
        static int round = 0;
        ws_ = std::make_unique<dao::Workspace>();
        main_ = CreateWithLog(*ws_, dir_.filePath(QStringLiteral("main %1.db").arg(++round)));
        transactions_ = CreateWithLog(*ws_, dir_.filePath(QStringLiteral("transactions %1.db").arg(round)));
        InstallWorkspaceStepTransaction(*ws_);
    }
    // Undoes init in reverse: first the step transaction that works on the workspace, then the
    // database handles, then the workspace itself.
    void cleanup() {
        SetStepTransaction(nullptr);
        main_ = transactions_ = dao::Database();
        ws_.reset();
    }

    void failedStepLeavesBothDatabasesAndRetryWritesOnce_data() {
        QTest::addColumn<bool>("engineError");   // the layer's own error, or one the step raises
        QTest::addColumn<int>("answer");
        QTest::newRow("engine error, Retry") << true << int(vbRetry);
        QTest::newRow("step's error, Retry") << false << int(vbRetry);
        QTest::newRow("engine error, Cancel") << true << int(vbCancel);
    }
    void failedStepLeavesBothDatabasesAndRetryWritesOnce() {
        QFETCH(bool, engineError);
        QFETCH(int, answer);
        ScriptedBoxes boxes{answer};
        int runs = 0;
        // With Retry the first run writes "loan" and "log", fails and is rolled back, and the
        // second run writes them again and succeeds. Without the rollback each table would end up
        // with two rows. With Cancel there is no second run and both tables stay empty.
        const bool done = Trap([&] {
            ++runs;
            Write(main_, QStringLiteral("loan"));
            Write(transactions_, QStringLiteral("log"));
            if (runs == 1) {
                if (engineError) Write(transactions_, QStringLiteral("too long"));
                throw vb::RuntimeError(3167, QStringLiteral("Record is deleted."));
            }
        });
        QCOMPARE(done, answer == vbRetry);
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Last().inTransaction, false);   // undone before the box asks
        const QStringList once = answer == vbRetry ? QStringList{QStringLiteral("loan")} : QStringList{};
        QCOMPARE(Entries(main_), once);
        QCOMPARE(Entries(transactions_), answer == vbRetry ? QStringList{QStringLiteral("log")} : QStringList{});
        QCOMPARE(ws_->TransactionLevel(), 0);
    }

    void workspaceTransactionsNestInsideAStep_data() {
        QTest::addColumn<bool>("stepFails");
        QTest::newRow("step runs through") << false;
        QTest::newRow("step fails after its transactions") << true;
    }
    void workspaceTransactionsNestInsideAStep() {
        QFETCH(bool, stepFails);
        ScriptedBoxes boxes{vbCancel};
        Trap([&] {
            // The step's own transaction is level 1, so what the workspace begins in here nests
            // below it.
            QCOMPARE(ws_->TransactionLevel(), 1);
            ws_->BeginTrans();
            Write(main_, QStringLiteral("gone"));
            ws_->Rollback();
            // Two levels deep and spread over both databases; the commits close the inner one
            // first, and neither makes the rows final while the step is still running.
            ws_->BeginTrans();
            Write(main_, QStringLiteral("kept"));
            ws_->BeginTrans();
            Write(transactions_, QStringLiteral("kept"));
            ws_->CommitTrans();
            ws_->CommitTrans();
            ws_->BeginTrans();   // left open by the step: it ends with the step
            Write(transactions_, QStringLiteral("open"));
            if (stepFails) throw vb::RuntimeError(3022, QStringLiteral("duplicate"));
        });
        // Back to 0 although the step left a transaction open: on success its "open" row is kept,
        // on failure it goes along with the rows already committed inside.
        QCOMPARE(ws_->TransactionLevel(), 0);
        QCOMPARE(Entries(main_), stepFails ? QStringList{} : QStringList{QStringLiteral("kept")});
        QCOMPARE(Entries(transactions_), stepFails ? QStringList{} : (QStringList{QStringLiteral("kept"), QStringLiteral("open")}));
        QCOMPARE(boxes.Shown().size(), stepFails ? 1 : 0);
    }

    // The inner step fails, its box is answered with Cancel and its Trap returns false, yet the
    // outer step goes on and commits. "inner" disappears, while "outer", written before it, and
    // "after", written later, both stay.
    void innerStepUndoesOnlyItsOwnWrites() {
        ScriptedBoxes boxes{vbCancel};
        QVERIFY(Trap([&] {
            Write(main_, QStringLiteral("outer"));
            QVERIFY(!Trap([&] {
                Write(transactions_, QStringLiteral("inner"));
                throw vb::RuntimeError(3021, QStringLiteral("No current record."));
            }));
            QVERIFY(boxes.Last().inTransaction);   // the outer step's transaction stays open
            Write(transactions_, QStringLiteral("after"));
        }));
        QCOMPARE(Entries(main_), QStringList{QStringLiteral("outer")});
        QCOMPARE(Entries(transactions_), QStringList{QStringLiteral("after")});
    }

    // A writing step holds every database's write lock before its first statement; a plain step reads first.
    void writingStepTakesWriteLocksAtItsStart_data() {
        QTest::addColumn<bool>("writing");
        QTest::newRow("TrapWriting") << true;
        QTest::newRow("Trap") << false;
    }
    void writingStepTakesWriteLocksAtItsStart() {
        QFETCH(bool, writing);
        ScriptedBoxes boxes;
        const auto step = [&] {
            // Checked before the step has written anything: a writing step already holds the locks
            // of both files, while under a plain one they are still free to take.
            QCOMPARE(WriteLockFree(main_.Name()), !writing);
            QCOMPARE(WriteLockFree(transactions_.Name()), !writing);
            // Inside, a writing step is a savepoint of this one.
            QVERIFY(TrapWriting([&] { Write(main_, QStringLiteral("inner")); }));
        };
        QVERIFY(writing ? TrapWriting(step) : Trap(step));
        // The lock must be gone once the outer step has ended.
        QVERIFY(WriteLockFree(main_.Name()));
        QCOMPARE(Entries(main_), QStringList{QStringLiteral("inner")});
        QCOMPARE(boxes.Shown().size(), 0);
    }

    // A database created while the step's transaction is open has to join it and be committed with
    // it. The handle made inside ends with the step, so the file is opened anew to read the row
    // back.
    void stepOpensAndCreatesDatabases() {
        ScriptedBoxes boxes;
        const QString path = dir_.filePath(QStringLiteral("opened in a step.db"));
        QVERIFY(Trap([&] {
            dao::Database created = CreateWithLog(*ws_, path);
            Write(created, QStringLiteral("new"));
            Write(main_, QStringLiteral("main"));
        }));
        dao::Database opened = ws_->OpenDatabase(path);
        QCOMPARE(Entries(opened), QStringList{QStringLiteral("new")});
        QCOMPARE(boxes.Shown().size(), 0);
    }
};

QTEST_MAIN(WorkspaceStepTransactionTest)
#include "tst_workspace_step_transaction.moc"
