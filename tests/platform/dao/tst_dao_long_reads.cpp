// A user's result read while another program commits at a desk: no read of the shared file holds the desk's
// commit off, however long the result takes to count, to page far into or to read whole; a read that runs long
// is made on a private snapshot, tells the program how it goes and can be cancelled.
#include "dao_test_helpers.h"

#include "platform/dao/read_watch.h"

#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <sqlite3.h>
#include <thread>

using namespace dao;

namespace {

constexpr int kNumbers = 3000;
constexpr int kPerN = 100;
constexpr int kRows = kNumbers * kPerN;
// The desk waits this long for a read to let it in: far longer than a short read (as the test sets it) or a step
// of the snapshot's copy, far shorter than counting or copying the result in one read.
constexpr int kDeskWaitMs = 100;

// Every N with each M up to kPerN, grouped (a sort of the whole result before its first row): kRows rows in the
// order of N, then M.
const QString kGroupedPairs = QStringLiteral(
    "SELECT A.N, B.N AS M, Count(*) AS C FROM Numbers AS A, Numbers AS B WHERE B.N <= %1 GROUP BY A.N, B.N").arg(kPerN);

int Value(const Recordset& rs, const char* field) { return rs[QString::fromLatin1(field)].Value().toInt(); }

bool IsPair(const Recordset& rs, int position) {
    return Value(rs, "N") == position / kPerN + 1 && Value(rs, "M") == position % kPerN + 1;
}

void Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) qFatal("%s", message);
}

// Another program at a desk: commits a loan-sized transaction to the file every few milliseconds, waiting for a
// reader as long as kDeskWaitMs, and counts its commits and those refused as locked.
class DeskAtAnotherStation {
public:
    explicit DeskAtAnotherStation(const QString& path) {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) qFatal("open");
        sqlite3_busy_timeout(db_, kDeskWaitMs);
        Exec(db_, "CREATE TABLE IF NOT EXISTS Loans (N INTEGER)");
        thread_ = std::thread([this] {
            while (!stop_) {
                if (sqlite3_exec(db_, "BEGIN IMMEDIATE; INSERT INTO Loans VALUES (1); COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
                    ++commits_;
                } else {
                    ++refused_;
                    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(3));
            }
        });
    }
    ~DeskAtAnotherStation() {
        Stop();
        sqlite3_close(db_);
    }
    DeskAtAnotherStation(const DeskAtAnotherStation&) = delete;
    DeskAtAnotherStation& operator=(const DeskAtAnotherStation&) = delete;

    void Stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    int Commits() const { return commits_; }
    int Refused() const { return refused_; }

private:
    sqlite3* db_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stop_ = false;
    std::atomic<int> commits_ = 0;
    std::atomic<int> refused_ = 0;
};

}  // namespace

class TestDaoLongReads : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    Workspace ws_;
    Database db_;
    QString path_;

private slots:
    void initTestCase() {
        path_ = dir_.filePath(QStringLiteral("numbers.db"));
        db_ = ws_.CreateDatabase(path_);
        TableDef td = db_.CreateTableDef(QStringLiteral("Numbers"));
        td.Fields().Append(td.CreateField(QStringLiteral("N"), dbLong));
        db_.TableDefs().Append(td);
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(path_).constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        Exec(other, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                    "INSERT INTO Numbers (N) SELECT i * 7 % 3001 FROM n");
        sqlite3_close(other);
    }

    // Each way a window reads a large result, with a desk committing all the while: the desk is never refused,
    // and the rows read are the result's.
    void deskCommitsWhileAResultIsRead_data() {
        QTest::addColumn<QString>("reading");
        for (const char* reading : {"opened and counted", "last row", "a page far on", "read whole"}) QTest::newRow(reading) << reading;
    }
    void deskCommitsWhileAResultIsRead() {
        QFETCH(QString, reading);
        // Shorter than a read of a large result ever is: any read of the file that lasts is made elsewhere.
        const ShortReadLimit shortReads(5);
        DeskAtAnotherStation desk(path_);
        while (desk.Commits() == 0) std::this_thread::yield();
        Recordset rs = db_.OpenUserStatement(kGroupedPairs);
        QCOMPARE(rs.RecordCount(), long(kRows));
        if (reading == QLatin1String("last row")) {
            rs.MoveLast();
            QVERIFY(IsPair(rs, kRows - 1));
        } else if (reading == QLatin1String("a page far on")) {
            rs.Move(kRows / 2);
            for (int row = 0; row < 1000; ++row, rs.MoveNext()) QVERIFY(IsPair(rs, kRows / 2 + row));
        } else if (reading == QLatin1String("read whole")) {
            int position = 0;
            for (; !rs.Eof(); rs.MoveNext(), ++position) QVERIFY2(IsPair(rs, position), qPrintable(QString::number(position)));
            QCOMPARE(position, kRows);
        }
        desk.Stop();
        QVERIFY(desk.Commits() > 1);
        QCOMPARE(desk.Refused(), 0);
    }

    // A long read tells the program how it goes; when the program asks it to stop, it raises ReadCancelled, and the
    // result reads as before once asked again.
    void longReadTellsAndCanBeCancelled() {
        const ShortReadLimit everyReadLong(0);
        Recordset rs;
        {
            int told = 0;
            const WatchLongWork watch([&](qint64, qint64) { return ++told < 0; });
            QVERIFY_THROWS_EXCEPTION(ReadCancelled, rs = db_.OpenUserStatement(kGroupedPairs));
            QVERIFY(told > 0);
        }
        rs = db_.OpenUserStatement(kGroupedPairs);
        QCOMPARE(rs.RecordCount(), long(kRows));
        {
            const WatchLongWork watch([](qint64, qint64) { return false; });
            QVERIFY_THROWS_EXCEPTION(ReadCancelled, [&] {
                for (; !rs.Eof(); rs.MoveNext()) (void)Value(rs, "N");
            }());
        }
        int position = 0;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext(), ++position) QVERIFY2(IsPair(rs, position), qPrintable(QString::number(position)));
        QCOMPARE(position, kRows);
    }
};

QTEST_GUILESS_MAIN(TestDaoLongReads)
#include "tst_dao_long_reads.moc"
