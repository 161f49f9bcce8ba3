// Dynasets against real files: a keyset over one table shows other programs' changes and deletions when a row is
// read again; results are paged with Move n; results without row ids are read forward as far as they are moved.
#include "Statements_run.h"
#include "dao_test_helpers.h"

#include "platform/dao/read_watch.h"

#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

using namespace dao;
using dao::testing::ErrorOf;

namespace {

constexpr int kRows = 3000;

// Another program's connection to the same file.
class OtherProgram {
public:
    explicit OtherProgram(const QString& path) {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) qFatal("open");
    }
    ~OtherProgram() { sqlite3_close(db_); }
    void Run(const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) qFatal("%s", message);
    }

private:
    sqlite3* db_ = nullptr;
};

// Numbers: N from 1 to kRows in an order other than the rows' (7 i modulo the prime 3001), Grp "g" + N % 7,
// Note null.
Database NumbersDatabase(Workspace& ws, const QString& path) {
    Database db = ws.CreateDatabase(path);
    TableDef td = db.CreateTableDef(QStringLiteral("Numbers"));
    td.Fields().Append(td.CreateField(QStringLiteral("N"), dbLong));
    td.Fields().Append(td.CreateField(QStringLiteral("Grp"), dbText, 10));
    td.Fields().Append(td.CreateField(QStringLiteral("Note"), dbText, 20));
    db.TableDefs().Append(td);
    OtherProgram(path).Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                           "INSERT INTO Numbers (N, Grp) SELECT i * 7 % 3001, 'g' || (i * 7 % 3001 % 7) FROM n");
    return db;
}

int N(const Recordset& rs) { return rs[QStringLiteral("N")].Value().toInt(); }

// Every N with each M from 1 to `perN`, grouped: kRows * perN rows, in the order of N, then M.
QString GroupedPairs(int perN) {
    return QStringLiteral("SELECT A.N, B.N AS M, Count(*) AS C FROM Numbers AS A, Numbers AS B WHERE B.N <= %1 "
                          "GROUP BY A.N, B.N").arg(perN);
}

// The row at `position` of GroupedPairs(perN); not when it reads as deleted.
bool IsPair(const Recordset& rs, int perN, int position) {
    try {
        return N(rs) == position / perN + 1 && rs[QStringLiteral("M")].Value().toInt() == position % perN + 1;
    } catch (const Error&) {
        return false;
    }
}

}  // namespace

class TestDaoDynaset : public QObject {
    Q_OBJECT

private:
    // These tests count the statements a read runs on the file and watch other programs' changes between reads: a
    // read slowed by a busy machine must not go to a snapshot before the reading on that they test sends it there.
    const ShortReadLimit unhurried_{60 * 1000};
    QTemporaryDir dir_;
    Workspace ws_;
    Database db_;
    QString path_;
    int files_ = 0;

private slots:
    void init() {   // each test its own file, whatever the one before changed
        if (db_.IsOpen()) db_.Close();
        path_ = dir_.filePath(QStringLiteral("numbers %1.db").arg(++files_));
        db_ = NumbersDatabase(ws_, path_);
    }

    void otherProgramsChangesShowWhenARowIsReadAgain() {
        Recordset rs = db_.OpenRecordset(QStringLiteral("SELECT N, Note FROM Numbers WHERE N <= 5 ORDER BY N"), dbOpenDynaset);
        QCOMPARE(N(rs), 1);
        OtherProgram other(path_);
        other.Run("UPDATE Numbers SET Note = 'changed' WHERE N IN (1, 2); DELETE FROM Numbers WHERE N = 3; "
                  "UPDATE Numbers SET N = 40 WHERE N = 4");
        rs.MoveNext();
        QCOMPARE(rs[QStringLiteral("Note")].Value().toString(), QStringLiteral("changed"));
        // A deleted row is still moved onto, and reads as deleted.
        rs.MoveNext();
        QVERIFY(!rs.Eof());
        QCOMPARE(ErrorOf([&] { rs[QStringLiteral("N")].Value(); }), 3167);
        QCOMPARE(ErrorOf([&] { rs.Edit(); }), 3167);
        // A row that no longer meets the condition keeps its place, with its new values.
        rs.MoveNext();
        QCOMPARE(N(rs), 40);
        rs.Move(-3);
        QCOMPARE(rs[QStringLiteral("Note")].Value().toString(), QStringLiteral("changed"));
        QCOMPARE(rs.RecordCount(), 5L);
        // This program's own writes, made elsewhere, show too.
        db_.Execute(QStringLiteral("UPDATE Numbers SET Note = 'mine' WHERE N = 1"));
        rs.Move(0);
        QCOMPARE(rs[QStringLiteral("Note")].Value().toString(), QStringLiteral("mine"));
    }

    // Read whole row by row, a keyset runs a statement for each window of rows it reads, not one for every row it is
    // moved onto (outside a transaction each statement takes and drops the file's lock); another program's change
    // still shows on the next row moved onto.
    void keysetReadWholeRunsAStatementAWindow() {
        Recordset rs = db_.OpenRecordset(QStringLiteral("SELECT N, Note FROM Numbers ORDER BY N"), dbOpenDynaset);
        const sheld::testing::Statements_run statements(ws_);
        int position = 0;
        for (; !rs.Eof(); rs.MoveNext(), ++position) QCOMPARE(N(rs), position + 1);
        QCOMPARE(position, kRows);
        QVERIFY2(statements.Texts().size() <= kRows / 100 + 1, qPrintable(QString::number(statements.Texts().size())));

        rs.MoveFirst();
        OtherProgram(path_).Run("UPDATE Numbers SET Note = 'changed' WHERE N = 2");
        rs.MoveNext();
        QCOMPARE(rs[QStringLiteral("Note")].Value().toString(), QStringLiteral("changed"));
    }

    // Rows in the order they were written (row ids that follow one another) show other programs' changes and
    // deletions as rows in any other order do.
    void rowsInTheOrderWrittenShowOtherProgramsChanges() {
        Recordset rs = db_.OpenRecordset(QStringLiteral("SELECT N, Note FROM Numbers"), dbOpenDynaset);
        QCOMPARE(N(rs), 7);   // the first row written
        OtherProgram(path_).Run("DELETE FROM Numbers WHERE N = 14; UPDATE Numbers SET Note = 'changed' WHERE N = 21");
        rs.MoveNext();
        QCOMPARE(ErrorOf([&] { rs[QStringLiteral("N")].Value(); }), 3167);
        rs.MoveNext();
        QCOMPARE(N(rs), 21);
        QCOMPARE(rs[QStringLiteral("Note")].Value().toString(), QStringLiteral("changed"));
        rs.Move(500);
        QCOMPARE(N(rs), 503 * 7 % 3001);
    }

    void editingThroughAKeyset() {
        Recordset rs = db_.OpenRecordset(QStringLiteral("SELECT Note, N FROM Numbers WHERE N > 2990 ORDER BY N DESC"), dbOpenDynaset);
        QVERIFY(rs.Updatable());
        QCOMPARE(rs.RecordCount(), 10L);
        rs.Move(2);
        QCOMPARE(N(rs), 2998);
        rs.Edit();
        rs[QStringLiteral("Note")].SetValue(QStringLiteral("edited"));
        rs.Update();
        QCOMPARE(rs[QStringLiteral("Note")].Value().toString(), QStringLiteral("edited"));
        const QByteArray deleted = rs.Bookmark();
        rs.Delete();
        QCOMPARE(ErrorOf([&] { rs[QStringLiteral("N")].Value(); }), 3167);
        rs.MovePrevious();
        QCOMPARE(N(rs), 2999);
        rs.Move(1);   // over the deleted row
        QCOMPARE(N(rs), 2997);
        QCOMPARE(ErrorOf([&] { rs.SetBookmark(deleted); }), 3159);
        // An added row goes to the end of the dynaset.
        rs.AddNew();
        rs[QStringLiteral("N")].SetValue(5000);
        rs.Update();
        QCOMPARE(rs.RecordCount(), 10L);
        rs.MoveLast();
        QCOMPARE(N(rs), 5000);
        rs.Delete();
        QCOMPARE(rs.RecordCount(), 9L);
        QCOMPARE(db_.OpenRecordset(QStringLiteral("SELECT * FROM Numbers WHERE Note = 'edited'"), dbOpenDynaset).RecordCount(), 0L);
    }

    // The same numbers through a keyset and through results read forward.
    void pagingWithMoveN_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("updatable");
        QTest::newRow("keyset") << QStringLiteral("SELECT N FROM Numbers ORDER BY N") << true;
        QTest::newRow("distinct") << QStringLiteral("SELECT DISTINCT N FROM Numbers ORDER BY N") << false;
        QTest::newRow("union") << QStringLiteral("SELECT N FROM Numbers WHERE N <= 1500 UNION SELECT N FROM Numbers WHERE N > 1500 ORDER BY 1")
                               << false;
    }
    void pagingWithMoveN() {
        QFETCH(QString, sql);
        QFETCH(bool, updatable);
        for (int pageSize : {100, 1000}) {
            Recordset rs = db_.OpenRecordset(sql, dbOpenDynaset);
            QCOMPARE(rs.Updatable(), updatable);
            for (int page = kRows / pageSize - 1; page >= 0; page -= 2) {   // pages out of order
                rs.MoveFirst();
                rs.Move(page * pageSize);
                for (int row = 1; row <= pageSize; ++row, rs.MoveNext()) QCOMPARE(N(rs), page * pageSize + row);
                QCOMPARE(rs.Eof(), page == kRows / pageSize - 1);
            }
        }
        Recordset rs = db_.OpenRecordset(sql, dbOpenDynaset);
        rs.Move(1234);
        QCOMPARE(N(rs), 1235);
        const QByteArray mark = rs.Bookmark();
        rs.Move(-1000);
        QCOMPARE(N(rs), 235);
        rs.Move(-235);
        QVERIFY(rs.Bof());
        QCOMPARE(ErrorOf([&] { rs.MovePrevious(); }), 3021);
        rs.MoveNext();
        QCOMPARE(N(rs), 1);
        rs.Move(kRows);
        QVERIFY(rs.Eof());
        rs.MovePrevious();
        QCOMPARE(N(rs), kRows);
        rs.SetBookmark(mark);
        QCOMPARE(N(rs), 1235);
        QCOMPARE(rs.RecordCount(), long(kRows));
    }

    void aggregateReadForward() {
        Recordset rs = db_.OpenRecordset(
            QStringLiteral("SELECT Grp, Count(*) AS Rows, Max(Note) AS Note FROM Numbers GROUP BY Grp ORDER BY Grp"), dbOpenDynaset);
        QVERIFY(!rs.Updatable());
        QCOMPARE(rs.RecordCount(), 7L);   // exact before any move
        QCOMPARE(rs.Fields(QStringLiteral("Rows")).Type(), int(dbLong));
        QCOMPARE(rs[QStringLiteral("Grp")].Value().toString(), QStringLiteral("g0"));
        QVERIFY(rs[QStringLiteral("Note")].IsNull());
        QCOMPARE(rs[QStringLiteral("Rows")].Value().toInt(), kRows / 7);
        rs.MoveNext();
        QCOMPARE(rs[QStringLiteral("Rows")].Value().toInt(), kRows / 7 + 1);
        rs.MoveLast();
        QCOMPARE(rs[QStringLiteral("Grp")].Value().toString(), QStringLiteral("g6"));
        QCOMPARE(rs.RecordCount(), 7L);
        rs.MoveNext();
        QVERIFY(rs.Eof());
        QCOMPARE(ErrorOf([&] { rs.Edit(); }), 3021);
        Recordset none = db_.OpenRecordset(QStringLiteral("SELECT DISTINCT Grp FROM Numbers WHERE N < 0"), dbOpenDynaset);
        QVERIFY(none.Bof() && none.Eof());
        QCOMPARE(none.RecordCount(), 0L);
        QCOMPARE(ErrorOf([&] { none.MoveLast(); }), 3021);
    }

    // A result without row ids of 30 000 rows, ten to each N: moving to its last row, paging through it, and reading
    // it whole forward and back, the recordset holds a few pages of rows at most, never the result.
    void resultReadForwardHoldsAFewPages_data() {
        QTest::addColumn<QString>("sql");
        QTest::newRow("a join") << QStringLiteral("SELECT A.N, B.N AS M FROM Numbers AS A, Numbers AS B WHERE B.N <= 10 ORDER BY A.N, B.N");
        QTest::newRow("groups") << QStringLiteral("SELECT A.N, B.N AS M, Count(*) AS C FROM Numbers AS A, Numbers AS B WHERE B.N <= 10 "
                                                  "GROUP BY A.N, B.N");
        QTest::newRow("a union") << QStringLiteral("SELECT A.N AS N, B.N AS M FROM Numbers AS A, Numbers AS B WHERE B.N <= 5 UNION "
                                                   "SELECT A.N, B.N FROM Numbers AS A, Numbers AS B WHERE B.N BETWEEN 6 AND 10 "
                                                   "ORDER BY N DESC, M DESC");
    }
    void resultReadForwardHoldsAFewPages() {
        QFETCH(QString, sql);
        constexpr qsizetype kFewPages = 10000;
        const bool descending = sql.contains(QLatin1String("DESC"));
        const auto expect = [&](const Recordset& rs, int position) {   // the row at position 0, 1, ... of the result
            const int row = descending ? 10 * kRows - 1 - position : position;
            return N(rs) == row / 10 + 1 && rs[QStringLiteral("M")].Value().toInt() == row % 10 + 1;
        };
        Recordset rs = db_.OpenRecordset(sql, dbOpenDynaset);
        rs.MoveLast();
        QVERIFY(expect(rs, 10 * kRows - 1));
        QCOMPARE(rs.RecordCount(), 10L * kRows);
        QVERIFY(rs.RowsHeld() <= kFewPages);
        for (int page : {17, 3, 29, 0}) {
            rs.MoveFirst();
            rs.Move(page * 1000);
            for (int row = 0; row < 1000; ++row, rs.MoveNext()) QVERIFY(expect(rs, page * 1000 + row));
            QVERIFY(rs.RowsHeld() <= kFewPages);
        }
        rs.MoveFirst();
        int position = 0;
        for (; !rs.Eof(); rs.MoveNext(), ++position) {
            QVERIFY2(expect(rs, position), qPrintable(QString::number(position)));
            QVERIFY(rs.RowsHeld() <= kFewPages);
        }
        QCOMPARE(position, 10 * kRows);
        for (rs.MoveLast(); !rs.Bof(); rs.MovePrevious()) QVERIFY(expect(rs, --position));
        QCOMPARE(position, 0);
        QVERIFY(rs.RowsHeld() <= kFewPages);
    }

    // A join read forward repeats one table's texts row after row and the other's in turn, thousands of different
    // texts among them (and one that comes back every hundred rows): each row reads its own, however often a text came before.
    void textsOfAJoinAreReadAsWritten_data() {
        QTest::addColumn<bool>("numbersInside");
        QTest::newRow("every number beside each group") << true;
        QTest::newRow("each number beside every group") << false;
    }
    void textsOfAJoinAreReadAsWritten() {
        QFETCH(bool, numbersInside);
        OtherProgram(path_).Run("UPDATE Numbers SET Note = CASE WHEN N % 100 = 0 THEN 'x' ELSE 'note ' || N END");
        Recordset rs = db_.OpenRecordset(
            QStringLiteral("SELECT A.N, A.Note, B.N AS M, B.Grp FROM Numbers AS A, Numbers AS B WHERE B.N <= 3 ORDER BY %1")
                .arg(numbersInside ? QStringLiteral("B.N, A.N") : QStringLiteral("A.N, B.N")),
            dbOpenDynaset);
        int position = 0;
        for (; !rs.Eof(); rs.MoveNext(), ++position) {
            const int n = numbersInside ? position % kRows + 1 : position / 3 + 1;
            const int m = numbersInside ? position / kRows + 1 : position % 3 + 1;
            const QString note = n % 100 == 0 ? QStringLiteral("x") : QStringLiteral("note %1").arg(n);
            QVERIFY2(N(rs) == n && rs[QStringLiteral("Note")].Value().toString() == note &&
                         rs[QStringLiteral("M")].Value().toInt() == m &&
                         rs[QStringLiteral("Grp")].Value().toString() == QStringLiteral("g%1").arg(m),
                     qPrintable(QString::number(position)));
        }
        QCOMPARE(position, 3 * kRows);
    }

    // Counted, then read whole forward row by row (as a report is printed), a grouped result runs its statement the
    // same few times whatever its size, not once more for every stretch of rows.
    void wholeForwardReadRunsTheStatementAFewTimes() {
        QList<qsizetype> runs;
        for (const int perN : {7, 17}) {   // 21 000 and 51 000 rows
            const sheld::testing::Statements_run statements(ws_);
            Recordset rs = db_.OpenRecordset(GroupedPairs(perN), dbOpenDynaset);
            QCOMPARE(rs.RecordCount(), long(kRows) * perN);
            int position = 0;
            for (; !rs.Eof(); rs.MoveNext(), ++position) QVERIFY2(IsPair(rs, perN, position), qPrintable(QString::number(position)));
            QCOMPARE(position, kRows * perN);
            runs << statements.Texts().filter(QStringLiteral("GROUP BY"), Qt::CaseInsensitive).size();
        }
        QCOMPARE(runs[1], runs[0]);
        QVERIFY2(runs[1] <= 6, qPrintable(QString::number(runs[1])));
    }

    // Once a forward read has gone far on, the result it reads is the one it copied: rows another program deletes
    // then are still read where they were, and the count stays, so the read neither skips rows nor meets holes.
    // Before that, a stretch read again shows the result as it stands.
    void resultChangedElsewhereWhileReadForward() {
        constexpr int perN = 10;
        Recordset rs = db_.OpenRecordset(GroupedPairs(perN), dbOpenDynaset);
        QCOMPARE(rs.RecordCount(), long(kRows) * perN);
        int position = 0;
        for (; position < 20000; rs.MoveNext(), ++position) QVERIFY(IsPair(rs, perN, position));
        OtherProgram(path_).Run("DELETE FROM Numbers WHERE N > 1000");
        for (; !rs.Eof(); rs.MoveNext(), ++position) QVERIFY2(IsPair(rs, perN, position), qPrintable(QString::number(position)));
        QCOMPARE(position, kRows * perN);
        QCOMPARE(rs.RecordCount(), long(kRows) * perN);
        rs.MoveLast();
        rs.Move(-20000);
        QVERIFY(IsPair(rs, perN, kRows * perN - 20001));

        // Deleted before the read went on past its first page, the rows after it read as the result now stands.
        Recordset again = db_.OpenRecordset(GroupedPairs(perN), dbOpenDynaset);
        OtherProgram(path_).Run("DELETE FROM Numbers WHERE N > 500");
        for (position = 0; !again.Eof(); again.MoveNext(), ++position) QVERIFY(IsPair(again, perN, position));
        QCOMPARE(position, 500 * perN);
    }
};

QTEST_GUILESS_MAIN(TestDaoDynaset)
#include "tst_dao_dynaset.moc"
