// The database engine layer against real files: schema, seeks, walks, edits, errors, transactions,
// locks, compaction, deletion and stored queries.
#include "dao_test_helpers.h"
#include "platform/dao/connection.h"
#include "platform/dao/same_file.h"
#include "platform/vb/date_serial.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

using namespace dao;
using dao::testing::ErrorOf;

namespace {

// The files attached to the workspace's connection, its own main file among them.
int AttachedFiles(const Workspace& ws) {
    // The count comes from SQLite's own list and not from the workspace's bookkeeping, so a file
    // that the workspace has dropped from its list but not detached still shows. The tests compare
    // it with a count taken earlier, because the connection's main file is counted too.
    sqlite3_stmt* list = nullptr;
    sqlite3_prepare_v2(ws.Impl().db, "PRAGMA database_list", -1, &list, nullptr);
    int count = 0;
    while (sqlite3_step(list) == SQLITE_ROW) ++count;
    // Finalizing matters beyond the memory: sqlite3_close refuses to close a connection that still
    // has an unfinalized statement.
    sqlite3_finalize(list);
    return count;
}

// Books with a three-field text index and a date index, as the catalogue has them.
void CreateBooks(Database& db) {
    // The definition is put together in `td` first, fields before the indexes that name them, and
    // the table comes into being with the Append to TableDefs at the end. The order of the Append
    // calls is the order in which fields are later found by position: "Book Title" is Fields()[1].
    TableDef td = db.CreateTableDef(QStringLiteral("Books Table"));
    td.Fields().Append(td.CreateField(QStringLiteral("Book Number"), dbLong));
    td.Fields().Append(td.CreateField(QStringLiteral("Book Title"), dbText, 25));
    td.Fields().Append(td.CreateField(QStringLiteral("Book author"), dbText, 20));
    td.Fields().Append(td.CreateField(QStringLiteral("Date registered"), dbDate));
    td.Fields().Append(td.CreateField(QStringLiteral("Borrowing fee"), dbInteger));
    td.Fields().Append(td.CreateField(QStringLiteral("Loanable"), dbBoolean));
    // No index here is declared unique, and tests rely on that: one adds a second book 7, another
    // renumbers book 2 to 3 while a book 3 exists.
    Index byNumber = td.CreateIndex(QStringLiteral("Book number index"));
    byNumber.Fields().Append(byNumber.CreateField(QStringLiteral("Book Number")));
    td.Indexes().Append(byNumber);
    Index byAuthor = td.CreateIndex(QStringLiteral("Author index"));
    // The order of the names is the order of comparison: author first, then title among equal
    // authors, then number. A Seek may give just the leading values, so a key of one author stands
    // for every book by that author.
    for (const char* f : {"Book author", "Book Title", "Book Number"}) byAuthor.Fields().Append(byAuthor.CreateField(QString::fromLatin1(f)));
    td.Indexes().Append(byAuthor);
    Index byDate = td.CreateIndex(QStringLiteral("Registered on index"));
    // Books registered on the same day are ordered by number, for example 3, 11 and 12 on 3
    // January in the click-by-click test.
    for (const char* f : {"Date registered", "Book Number"}) byDate.Fields().Append(byDate.CreateField(QString::fromLatin1(f)));
    td.Indexes().Append(byDate);
    db.TableDefs().Append(td);
}

// Adds one row through the AddNew, SetValue, Update sequence. Borrowing fee and Loanable are left
// unset and so read as Null, which the bookmark test and the Yes/No test count on. The recordset's
// current row does not move to the new one; a caller that wants it goes to LastModified.
void AddBook(Recordset& rs, int number, const QVariant& title, const QVariant& author, const QDate& registered) {
    rs.AddNew();
    rs[QStringLiteral("book number")].SetValue(number);
    rs[QStringLiteral("Book Title")].SetValue(title);
    rs[QStringLiteral("Book author")].SetValue(author);
    rs[QStringLiteral("Date registered")].SetValue(registered);
    rs.Update();
}

// Rows: number, title, author, day.
void FillBooks(Database& db) {
    // The rows go in as 5, 3, 9, 1, 7, which is neither the number and date order (1, 3, 5, 7, 9)
    // nor the author order (1, 3, 9, 7, 5), so a walk that ignored its index would be noticed. The
    // day of the month equals the book number, which makes expected dates easy to read off.
    Recordset rs = db.OpenRecordset(QStringLiteral("books table"));
    AddBook(rs, 5, QStringLiteral("Zeta"), QStringLiteral("Ébert"), QDate(2020, 1, 5));
    // This author and the next differ only in letter case, so they tie in the author index and the
    // titles decide: Alpha (3) before Gamma (9).
    AddBook(rs, 3, QStringLiteral("Alpha"), QStringLiteral("Adams"), QDate(2020, 1, 3));
    AddBook(rs, 9, QStringLiteral("Gamma"), QStringLiteral("adams"), QDate(2020, 1, 9));
    // The one Null author. It sorts before the named ones, and a Seek with a Null key must find
    // it.
    AddBook(rs, 1, QStringLiteral("Beta"), QVariant(), QDate(2020, 1, 1));
    AddBook(rs, 7, QStringLiteral("Delta"), QStringLiteral("Ebert"), QDate(2020, 1, 7));
    rs.Close();
}

// The journal of a write transaction whose pages already reached the file, as a program that dies at that moment
// leaves it behind: played back, it restores the file's earlier pages.
QByteArray HotJournalOf(const QString& path) {
    // A cache of ten pages is far too small for 2000 rows of 200 random bytes: with 4096-byte
    // pages it holds 40,960 bytes against 400,000. SQLite must therefore write changed pages to
    // the file before the commit, and before that it has to store their earlier content in the
    // journal. That is what makes the journal one that can be played back.
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_exec(db,
                 "PRAGMA cache_size = 10; BEGIN; CREATE TABLE filler (x); "
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                 "INSERT INTO filler SELECT randomblob(200) FROM n;",
                 nullptr, nullptr, nullptr);
    QFile journal(path + QStringLiteral("-journal"));
    journal.open(QIODevice::ReadOnly);
    // The journal has to be read while the transaction is open, since the end of the transaction
    // does away with it. The ROLLBACK that follows then puts the database file back as it was, so
    // the caller keeps an unchanged file and a copy of the journal.
    const QByteArray bytes = journal.readAll();
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return bytes;
}

// Collects the book numbers in the recordset's current order, from the first row to the end. An
// empty recordset gives an empty list without a MoveFirst. After a walk over rows the recordset
// stands at Eof, not on the last row, and the end-rule checks start from there.
QList<int> Walk(Recordset& rs) {
    QList<int> numbers;
    if (rs.RecordCount() == 0) return numbers;
    rs.MoveFirst();
    while (!rs.Eof()) {
        numbers << rs[QStringLiteral("Book Number")].Value().toInt();
        rs.MoveNext();
    }
    return numbers;
}

}  // namespace

// Qt Test runs each private slot as a test; a slot with a partner named `..._data` runs once for
// each row its partner adds. The tests share one folder and one workspace, and some keep a static
// database open in that workspace between rows. Tests that count open databases or attached files,
// change connection limits or need a clean start therefore make a workspace of their own.
class TestDaoEngine : public QObject {
    Q_OBJECT

private:
    // Holds the database files and is removed with its contents when the test object goes. It is
    // declared before the workspace, so the workspace, destroyed in reverse order, goes first.
    QTemporaryDir dir_;
    Workspace ws_;
    QString Path(const QString& name) const { return dir_.filePath(name); }
    Database Fresh(const QString& name) {
        ws_.DeleteDatabaseFile(Path(name));
        return ws_.CreateDatabase(Path(name));
    }
    // Makes a new database with the five sample books. CreateDatabase raises 3204 when the file
    // exists, so each name can be used once in a run; tests that need the data for several rows
    // keep the handle in a static variable instead of calling this again.
    Database Books(const QString& name, Workspace& ws) {
        Database db = ws.CreateDatabase(Path(name));
        CreateBooks(db);
        FillBooks(db);
        return db;
    }
    Database Books(const QString& name) { return Books(name, ws_); }

    // Books 1 to `count` in a new table of `db`: "Title n" by "Author n % authors", registered n days after
    // kFirstDay, in number order.
    static inline const QDate kFirstDay{2020, 1, 1};
    // The author number is the remainder n % authors: with 5 authors, book 5 is by "Author 0";
    // with 1 author, every book is. A count of 0 leaves an empty table. The recordset is returned
    // open, and the database must stay open as long as the caller uses it.
    static Recordset NumberedBooks(Database& db, int count, int authors) {
        CreateBooks(db);
        Recordset rs = db.OpenRecordset(QStringLiteral("Books Table"));
        for (int n = 1; n <= count; ++n)
            AddBook(rs, n, QStringLiteral("Title %1").arg(n), QStringLiteral("Author %1").arg(n % authors),
                    kFirstDay.addDays(n));
        // Callers seek by number and walk in number order straight away, so the index is chosen
        // here. A Seek looks its key up in the index in use.
        rs.SetIndex(QStringLiteral("Book number index"));
        return rs;
    }

private slots:
    // Writes a table and a stored query, closes the file and checks the definitions again from the
    // reopened database, so that what is compared has come through the file. Names are looked up
    // in other letter case than they were created with, while Name() must give back the original
    // spelling.
    void schemaSurvivesReopen() {
        Database db = Books(QStringLiteral("schema.db"));
        db.CreateQueryDef(QStringLiteral("Query Obj"));
        db.Close();
        db = ws_.OpenDatabase(Path(QStringLiteral("schema.db")));
        TableDef td = db.TableDefs()[QStringLiteral("BOOKS TABLE")];
        QCOMPARE(td.Name(), QStringLiteral("Books Table"));
        // The file holds a stored query as well as the table, so a count of 1 also shows that
        // whatever keeps the query is not listed among the tables.
        QCOMPARE(db.TableDefs().Count(), 1);
        QCOMPARE(td.Fields()[QStringLiteral("book title")].Type(), int(dbText));
        QCOMPARE(td.Fields()[QStringLiteral("book title")].Size(), 25);
        QCOMPARE(td.Fields()[1].Name(), QStringLiteral("Book Title"));
        QCOMPARE(td.Fields()[QStringLiteral("Borrowing fee")].Type(), int(dbInteger));
        QCOMPARE(td.Fields()[QStringLiteral("Book Number")].Type(), int(dbLong));
        QCOMPARE(td.Fields()[QStringLiteral("Date registered")].Type(), int(dbDate));
        QCOMPARE(td.Fields()[QStringLiteral("Loanable")].Type(), int(dbBoolean));
        Index author = td.Indexes()[QStringLiteral("author INDEX")];
        QCOMPARE(author.Name(), QStringLiteral("Author index"));
        QCOMPARE(author.Fields().Count(), 3);
        // Positions count from 0 and follow the order in which the index fields were appended. A
        // mixed-up order would still give a valid index, but another sort order.
        QCOMPARE(author.Fields()[0].Name(), QStringLiteral("Book author"));
        QCOMPARE(author.Fields()[2].Name(), QStringLiteral("Book Number"));
        QCOMPARE(db.QueryDefs(QStringLiteral("query obj")).Name(), QStringLiteral("Query Obj"));
        QCOMPARE(db.QueryDefs(QStringLiteral("query obj")).SQL(), QString());
        QCOMPARE(ErrorOf([&] { db.QueryDefs(QStringLiteral("nothing")); }), 3265);
        db.Close();
    }

    void tableCreationIsOneWrite() {
        // Its own workspace keeps the BeginTrans and Rollback below from touching databases that
        // other tests hold open in the shared one.
        Workspace ws;
        Database db = ws.CreateDatabase(Path(QStringLiteral("schema writes.db")));
        ws.BeginTrans();
        CreateBooks(db);
        QVERIFY(db.TableDefs().Contains(QStringLiteral("Books Table")));
        ws.Rollback();   // the caller's transaction held the table and its indexes
        QVERIFY(!db.TableDefs().Contains(QStringLiteral("Books Table")));

        // A table whose index names a missing field is not created at all; the caller's other work stays.
        ws.BeginTrans();
        // This works only if the rollback took away the table and its indexes together: anything
        // left of them would stand in the way of creating them again under the same names.
        CreateBooks(db);
        TableDef broken = db.CreateTableDef(QStringLiteral("Broken"));
        broken.Fields().Append(broken.CreateField(QStringLiteral("A"), dbLong));
        Index missing = broken.CreateIndex(QStringLiteral("B index"));
        // Naming a field that the table does not have raises nothing yet, as these lines run
        // outside ErrorOf. The name is checked against the table's fields when the table is
        // appended.
        missing.Fields().Append(missing.CreateField(QStringLiteral("B")));
        broken.Indexes().Append(missing);
        QCOMPARE(ErrorOf([&] { db.TableDefs().Append(broken); }), 3265);
        // The failed Append must undo its own work without ending the caller's transaction. Were
        // the transaction gone, this commit would raise an error and the Books Table would not be
        // there to check.
        ws.CommitTrans();
        QVERIFY(!db.TableDefs().Contains(QStringLiteral("Broken")));
        QCOMPARE(db.TableDefs()[QStringLiteral("Books Table")].Indexes().Count(), 3);

        // An index added to the table later is created at once, on the fields' exact names.
        TableDef books = db.TableDefs()[QStringLiteral("books table")];
        Index byTitle = books.CreateIndex(QStringLiteral("Title index"));
        byTitle.Fields().Append(byTitle.CreateField(QStringLiteral("BOOK TITLE")));
        books.Indexes().Append(byTitle);
        // The index was given "BOOK TITLE" but reads back "Book Title": the name is matched
        // without regard to case and then stored as the table spells it.
        QCOMPARE(db.TableDefs()[QStringLiteral("Books Table")].Indexes()[QStringLiteral("title index")].Fields()[0].Name(),
                 QStringLiteral("Book Title"));
        // The definition is read anew, so it holds the title index just created, and appending an
        // index of the same name must be refused with 3284.
        TableDef again = db.TableDefs()[QStringLiteral("Books Table")];
        QCOMPARE(ErrorOf([&] { again.Indexes().Append(byTitle); }), 3284);
    }

    void seek_data() {
        // Each row gives an index, an operator, a key and the book that must become current. In
        // number order the books are 1, 3, 5, 7, 9; in author order they are 1 (Null), 3 (Adams,
        // Alpha), 9 (adams, Gamma), 7 (Ebert), 5 (Ébert).
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QVariantList>("key");
        QTest::addColumn<int>("found");   // book number, 0 for NoMatch
        const QString author = QStringLiteral("Author index");
        QTest::newRow("= number") << "Book number index" << "=" << QVariantList{7} << 7;
        QTest::newRow("= number missing") << "Book number index" << "=" << QVariantList{4} << 0;
        // No book 4 exists, so >= goes up to 5 and, two rows on, <= 6 comes down to 5. The strict
        // operators leave the equal row out: > 5 gives 7 and < 5 gives 3.
        QTest::newRow(">= number") << "Book number index" << ">=" << QVariantList{4} << 5;
        QTest::newRow("> number") << "Book number index" << ">" << QVariantList{5} << 7;
        QTest::newRow("<= number") << "Book number index" << "<=" << QVariantList{6} << 5;
        QTest::newRow("< number") << "Book number index" << "<" << QVariantList{5} << 3;
        QTest::newRow("< first") << "Book number index" << "<" << QVariantList{1} << 0;
        QTest::newRow("> last") << "Book number index" << ">" << QVariantList{9} << 0;
        // The key has only the author, and two rows match it when case is ignored. Seek with =
        // stops at the first of them in index order, which is book 3 with the title Alpha.
        QTest::newRow("= partial, case") << author << "=" << QVariantList{QStringLiteral("ADAMS")} << 3;
        QTest::newRow("= whole") << author << "=" << QVariantList{QStringLiteral("adams"), QStringLiteral("gamma"), 9} << 9;
        // Letter case is ignored even for accented letters, so "ébert" finds "Ébert"; the accent
        // itself counts, so "ebert" in the next row finds book 7 and not book 5.
        QTest::newRow("= accent found") << author << "=" << QVariantList{QStringLiteral("ébert")} << 5;
        QTest::newRow("= no accent") << author << "=" << QVariantList{QStringLiteral("ebert")} << 7;
        // The author is equal, so the title decides: Alpha comes before "B" and Gamma after it,
        // which makes book 9 the first row at or past the key.
        QTest::newRow(">= partial two") << author << ">=" << QVariantList{QStringLiteral("Adams"), QStringLiteral("B")} << 9;
        // A partial key stands for the whole group of rows that begin with it. With > the search
        // passes both Adams books and lands on 7, with <= it takes the last of the group, 9, and
        // with < it stops before the group, at the Null author of book 1.
        QTest::newRow("> partial") << author << ">" << QVariantList{QStringLiteral("Adams")} << 7;
        QTest::newRow("<= partial last") << author << "<=" << QVariantList{QStringLiteral("Adams")} << 9;
        QTest::newRow("< partial before null") << author << "<" << QVariantList{QStringLiteral("Adams")} << 1;
        // Null is found with = here, unlike in an SQL comparison, where Null equals nothing.
        QTest::newRow("= null key") << author << "=" << QVariantList{QVariant()} << 1;
        QTest::newRow("= date") << "Registered on index" << "=" << QVariantList{QDate(2020, 1, 7)} << 7;
        QTest::newRow(">= date") << "Registered on index" << ">=" << QVariantList{QDate(2020, 1, 4)} << 5;
        // The key is noon on 8 January, a day on which no book was registered, so the last row at
        // or before it is book 7 of 7 January. A key with a time of day has to compare properly
        // with dates stored without one.
        QTest::newRow("<= datetime") << "Registered on index" << "<=" << QVariantList{QDateTime(QDate(2020, 1, 8), QTime(12, 0))} << 7;
    }
    void seek() {
        QFETCH(QString, index);
        QFETCH(QString, op);
        QFETCH(QVariantList, key);
        QFETCH(int, found);
        // Created on the first data row and reused by the others, which only read. A second call
        // of Books with this name would fail because the file exists.
        static Database db = Books(QStringLiteral("seek.db"));
        Recordset rs = db.OpenRecordset(QStringLiteral("Books Table"), dbOpenTable);
        rs.SetIndex(index.toUpper());
        rs.Seek(op, key);
        // After a Seek without a match there is no current row to read: the value access must
        // raise 3021 rather than return a value from an earlier row.
        QCOMPARE(rs.NoMatch(), found == 0);
        if (found) QCOMPARE(rs[QStringLiteral("Book Number")].Value().toInt(), found);
        else QCOMPARE(ErrorOf([&] { rs[QStringLiteral("Book Number")].Value(); }), 3021);
    }

    void walksFollowIndexAndDaoEndRules() {
        // Runs one recordset through a series of moves, each check depending on where the one
        // before it left the cursor, so a step cannot be taken out or moved without working out
        // the later positions again.
        Database db = Books(QStringLiteral("walk.db"));
        Recordset rs = db.OpenRecordset(QStringLiteral("Books Table"));
        QCOMPARE(Walk(rs), (QList<int>{5, 3, 9, 1, 7}));   // insertion order without an index
        rs.SetIndex(QStringLiteral("Author index"));
        QCOMPARE(Walk(rs), (QList<int>{1, 3, 9, 7, 5}));   // Null first; é after e
        // Walking off the end sets Eof alone. One further MoveNext is an error and does not move
        // the cursor, so the MovePrevious after it still comes back to the last row, book 5.
        QVERIFY(rs.Eof() && !rs.Bof());
        QCOMPARE(ErrorOf([&] { rs.MoveNext(); }), 3021);
        rs.MovePrevious();   // back from EOF to the last row
        QCOMPARE(rs[QStringLiteral("Book Number")].Value().toInt(), 5);
        rs.MoveFirst();
        // The same rule at the other end: one step before the first row is Bof, and a MoveNext
        // from there returns to the first row, not to the second.
        rs.MovePrevious();
        QVERIFY(rs.Bof() && !rs.Eof());
        rs.MoveNext();
        QCOMPARE(rs[QStringLiteral("Book Number")].Value().toInt(), 1);
        // Counted in author order 1, 3, 9, 7, 5: three rows on from 1 is 7, and two rows back from
        // 7 is 3.
        rs.Move(3);
        QCOMPARE(rs[QStringLiteral("Book Number")].Value().toInt(), 7);
        rs.Move(-2);
        QCOMPARE(rs[QStringLiteral("Book Number")].Value().toInt(), 3);
        // The order in use set again keeps the row and its place; an unknown index leaves the order as it was.
        rs.SetIndex(QStringLiteral("author INDEX"));
        QCOMPARE(rs[QStringLiteral("Book Number")].Value().toInt(), 3);
        // The failed SetIndex must leave both the order and the place alone. The MoveNext below
        // proves it: from book 3 it goes to 9, the next in author order, while in number order it
        // would go to 5.
        QCOMPARE(ErrorOf([&] { rs.SetIndex(QStringLiteral("No such index")); }), 3265);
        QCOMPARE(rs.Index(), QStringLiteral("Author index"));
        rs.MoveNext();
        QCOMPARE(rs[QStringLiteral("Book Number")].Value().toInt(), 9);
        rs.MoveLast();
        QCOMPARE(rs[QStringLiteral("Book Number")].Value().toInt(), 5);
        QCOMPARE(rs.RecordCount(), 5L);
        // The same walk inside a transaction uses prefetched rows.
        ws_.BeginTrans();
        QCOMPARE(Walk(rs), (QList<int>{1, 3, 9, 7, 5}));
        ws_.CommitTrans();

        // A table without rows has Bof and Eof true together, a state that the walk above did not
        // reach on a table with rows.
        TableDef td = db.CreateTableDef(QStringLiteral("Empty"));
        td.Fields().Append(td.CreateField(QStringLiteral("A"), dbLong));
        db.TableDefs().Append(td);
        Recordset empty = db.OpenRecordset(QStringLiteral("empty"));
        QVERIFY(empty.Bof() && empty.Eof());
        QCOMPARE(empty.RecordCount(), 0L);
        QCOMPARE(ErrorOf([&] { empty.MoveNext(); }), 3021);
    }

    // Whether a table or a dynaset over it holds n rows, asked without counting them all.
    void hasAtLeastAnswersWithoutCounting_data() {
        // The rows lie on both sides of the boundary, where the number asked for equals the number
        // present or is one more. Asking for 0 rows is true even of an empty table. The row names
        // become file names in the test, so they must be unique and usable as such.
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("holds");
        QTest::newRow("empty, one asked") << 0 << 1 << false;
        QTest::newRow("empty, none asked") << 0 << 0 << true;
        QTest::newRow("one, one asked") << 1 << 1 << true;
        QTest::newRow("one, two asked") << 1 << 2 << false;
        QTest::newRow("two, two asked") << 2 << 2 << true;
        QTest::newRow("five, two asked") << 5 << 2 << true;
        QTest::newRow("five, six asked") << 5 << 6 << false;
    }
    void hasAtLeastAnswersWithoutCounting() {
        QFETCH(int, rows);
        QFETCH(int, asked);
        QFETCH(bool, holds);
        Database db = ws_.CreateDatabase(Path(QString::fromUtf8(QTest::currentDataTag()) + QStringLiteral(".db")));
        // One function is asked of both kinds of recordset: a table opened by name and, below, a
        // dynaset opened from SQL text. Both must give the same answer for the same rows.
        Recordset table = NumberedBooks(db, rows, 1);
        QCOMPARE(table.HasAtLeast(asked), holds);
        Recordset dynaset = db.OpenRecordset(QStringLiteral("SELECT * FROM [Books Table]"), dbOpenDynaset);
        QCOMPARE(dynaset.HasAtLeast(asked), holds);
        db.Close();
    }

    // A cursor finds its next row from the key as stored, which is not always the value read: a number that SQL
    // wrote with a fraction into a Long field reads rounded, a date reads as a date-time.
    void walksStepFromKeysAsStored() {
        Database db = Books(QStringLiteral("stored-keys.db"));
        // The value 6.5 is kept as it is in the file but reads as 6. A cursor that looked for the
        // next key above 6 would find 6.5 again and stay on the same row for ever; looking above
        // 6.5 it goes on to 9.
        db.Execute(QStringLiteral("UPDATE [Books Table] SET [Book Number] = 6.5 WHERE [Book Number] = 7"));
        // A quarter of a day moves book 3 to six in the morning of 3 January. Its place between
        // books 1 and 5 does not change, but its stored key is no longer a whole day.
        db.Execute(QStringLiteral("UPDATE [Books Table] SET [Date registered] = [Date registered] + 0.25 WHERE [Book Number] = 3"));
        Recordset rs = db.OpenRecordset(QStringLiteral("Books Table"));
        // Each order is walked outside a transaction and inside one, because a walk in a
        // transaction takes its next rows from a prefetched window and so reaches them by another
        // route.
        for (bool inTransaction : {false, true}) {
            if (inTransaction) ws_.BeginTrans();
            rs.SetIndex(QStringLiteral("Book number index"));
            QCOMPARE(Walk(rs), (QList<int>{1, 3, 5, 6, 9}));
            rs.SetIndex(QStringLiteral("Registered on index"));
            QCOMPARE(Walk(rs), (QList<int>{1, 3, 5, 6, 9}));
            rs.MoveLast();
            QList<int> backwards;
            // Going backwards needs the stored keys just as much, now to find the next row below.
            // The loop ends at Bof, after the first row.
            for (; !rs.Bof(); rs.MovePrevious()) backwards << rs[QStringLiteral("Book Number")].Value().toInt();
            QCOMPARE(backwards, (QList<int>{9, 6, 5, 3, 1}));
            if (inTransaction) ws_.CommitTrans();
        }
    }

    // A record form looks one row back and one ahead at each display for its browse buttons: inside a transaction
    // those steps against the walk's direction land on the rows next to it, across the window's refills, and a
    // change made between two steps is seen by the next.
    void stepsBackAndForthInsideATransaction() {
        Database db = Books(QStringLiteral("back-and-forth.db"));
        Recordset rs = db.OpenRecordset(QStringLiteral("Books Table"));
        rs.SetIndex(QStringLiteral("Author index"));
        // Reads the row the cursor stands on, so it may be called only when neither Bof nor Eof
        // holds; the loop below records 0 for those cases instead.
        const auto number = [&] { return rs[QStringLiteral("Book Number")].Value().toInt(); };
        ws_.BeginTrans();
        QList<int> shown, before, after;
        // Each pass looks one row back, returns, looks one ahead and returns, and must end on the
        // row it started from, or the loop's own MoveNext would skip or repeat a row. At the first
        // row the look back goes to Bof and at the last the look ahead goes to Eof; each is undone
        // by one step the other way.
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            shown << number();
            rs.MovePrevious();
            before << (rs.Bof() ? 0 : number());
            rs.MoveNext();
            rs.MoveNext();
            after << (rs.Eof() ? 0 : number());
            rs.MovePrevious();
            QCOMPARE(number(), shown.last());
        }
        QCOMPARE(shown, (QList<int>{1, 3, 9, 7, 5}));
        QCOMPARE(before, (QList<int>{0, 1, 3, 9, 7}));
        QCOMPARE(after, (QList<int>{3, 9, 7, 5, 0}));
        rs.MoveFirst();
        rs.MoveNext();
        rs.MoveNext();   // 9, with 3 one step back in the window
        // The new author moves book 3 from between 1 and 9 to the end of the order. The row before
        // 9 is now 1, so the step back may not use the copy of book 3 that the window still holds.
        // The change goes through the database and not through the recordset.
        db.Execute(QStringLiteral("UPDATE [Books Table] SET [Book author] = 'Zola' WHERE [Book Number] = 3"));
        rs.MovePrevious();
        QCOMPARE(number(), 1);
        ws_.CommitTrans();
    }

    // A record form makes each click a transaction of its own, and looks one row back and one ahead after each
    // step: what another station did to the row left since the step before is seen, by the step and by the look
    // back, and no row is passed over.
    void stepsOfTheirOwnTransactionSeeTheRowLeftAsItNowStands_data() {
        // The cursor has left book 2 when the change is made. A row that moves ahead of the cursor
        // is met again under its new number: renumbered to 3 it gives a second 3 in the walk,
        // renumbered to 10 it comes last. In both cases the look back finds book 1, as nothing
        // numbered 2 remains.
        QTest::addColumn<QString>("change");        // made at another station to book 2, the row left
        QTest::addColumn<QList<int>>("walk");       // the numbers Next shows from book 2 on, one step each
        QTest::addColumn<QString>("lookedBack");    // the title the look back from book 3 finds
        QTest::newRow("retitled") << QStringLiteral("SET [Book Title] = 'Changed'") << QList<int>{3, 4, 5}
                                  << QStringLiteral("Changed");
        // The change is an empty text here, which the test takes as the sign to delete the row
        // instead of updating it.
        QTest::newRow("deleted") << QString() << QList<int>{3, 4, 5} << QStringLiteral("Title 1");
        QTest::newRow("renumbered to the next number") << QStringLiteral("SET [Book Number] = 3") << QList<int>{3, 3, 4, 5}
                                                        << QStringLiteral("Title 1");
        QTest::newRow("renumbered past the end") << QStringLiteral("SET [Book Number] = 10") << QList<int>{3, 4, 5, 10}
                                                  << QStringLiteral("Title 1");
    }
    void stepsOfTheirOwnTransactionSeeTheRowLeftAsItNowStands() {
        QFETCH(QString, change);
        QFETCH(QList<int>, walk);
        QFETCH(QString, lookedBack);
        const QString name = QStringLiteral("own steps %1.db").arg(QString::fromLatin1(QTest::currentDataTag()));
        Database db = ws_.CreateDatabase(Path(name));
        Recordset rs = NumberedBooks(db, 5, 5);
        const auto value = [&](const char* field) { return rs[QString::fromLatin1(field)].Value(); };
        // One click: the step and the look back and forth, in one transaction.
        const auto click = [&](const auto& step) {
            ws_.BeginTrans();
            step();
            // At Eof there is no row to look around from, so the look is left out. Otherwise the
            // four moves go one back, one forward, one ahead and one back again, and end on the
            // row that the step reached.
            if (!rs.Eof()) {
                rs.MovePrevious();
                rs.MoveNext();
                rs.MoveNext();
                rs.MovePrevious();
            }
            ws_.CommitTrans();
        };
        // Two clicks bring the cursor to book 2, each in a transaction that has ended. The other
        // station's change therefore falls between two transactions of this recordset, when no
        // lock of its own is in the way.
        click([&] { rs.MoveFirst(); });
        click([&] { rs.MoveNext(); });
        QCOMPARE(value("Book Number").toInt(), 2);

        // A second workspace has its own connection to the same file and so acts as another
        // station. Having begun no transaction, its statement takes effect at once.
        Workspace station;
        Database there = station.OpenDatabase(Path(name));
        // The row is picked by its title, which belongs to book 2 alone.
        there.Execute((change.isEmpty() ? QStringLiteral("DELETE FROM [Books Table]") : QStringLiteral("UPDATE [Books Table] ") + change) +
                      QStringLiteral(" WHERE [Book Title] = 'Title 2'"));
        there.Close();

        // The step, the look back and the return are made in one transaction. The title found is
        // kept in a variable and compared after the commit: QCOMPARE leaves the function on
        // failure, and in here it would leave the shared workspace inside a transaction.
        ws_.BeginTrans();
        rs.MoveNext();
        rs.MovePrevious();
        const QString found = value("Book Title").toString();
        rs.MoveNext();
        ws_.CommitTrans();
        QCOMPARE(found, lookedBack);
        // The list starts with the row reached by the step above, and the loop adds one number for
        // each further click. For a deleted book 2 that gives 3, then 4 and 5.
        QList<int> shown{value("Book Number").toInt()};
        for (click([&] { rs.MoveNext(); }); !rs.Eof(); click([&] { rs.MoveNext(); }))
            shown << value("Book Number").toInt();
        QCOMPARE(shown, walk);
        db.Close();
    }

    // Each click a transaction of its own, with the look back and forth after it, walks every order as one
    // transaction's walk does, both ways: through Null keys, keys equal but for letter case, Nulls in later key
    // fields and rows equal in the whole key.
    void clickByClickWalksKeepTheOrder_data() {
        QTest::addColumn<QString>("index");
        for (const char* index : {"Book number index", "Author index", "Registered on index"})
            QTest::newRow(index) << QString::fromLatin1(index);
    }
    void clickByClickWalksKeepTheOrder() {
        QFETCH(QString, index);
        Database db = Books(QStringLiteral("clicks %1.db").arg(index));
        Recordset rs = db.OpenRecordset(QStringLiteral("Books Table"));
        // These rows add the hard cases for a cursor that must find its place again from a key.
        // Book 11 has a Null title behind a known author, 12 equals book 3 in author and title
        // except for letter case, the second 7 equals the first in every indexed field, and 13 is
        // a second Null author. In date order they give 1, 13, 3, 11, 12, 5, 7, 7, 9.
        AddBook(rs, 11, QVariant(), QStringLiteral("Adams"), QDate(2020, 1, 3));
        AddBook(rs, 12, QStringLiteral("alpha"), QStringLiteral("ADAMS"), QDate(2020, 1, 3));
        AddBook(rs, 7, QStringLiteral("Delta"), QStringLiteral("Ebert"), QDate(2020, 1, 7));
        AddBook(rs, 13, QStringLiteral("Omega"), QVariant(), QDate(2020, 1, 1));
        rs.SetIndex(index);
        ws_.BeginTrans();
        // The expected order is not written out but taken from a walk in a single transaction. The
        // size check makes sure that this reference itself has lost or repeated nothing: five
        // sample books and four added ones.
        const QList<int> order = Walk(rs);
        ws_.CommitTrans();
        QCOMPARE(order.size(), 9);
        const auto number = [&] { return rs[QStringLiteral("Book Number")].Value().toInt(); };
        const auto click = [&](const auto& step) {
            ws_.BeginTrans();
            step();
            // Unlike a walk that only goes forward, this one also runs off the front, so the look
            // around is left out at Bof as well as at Eof.
            if (!rs.Eof() && !rs.Bof()) {
                rs.MovePrevious();
                rs.MoveNext();
                rs.MoveNext();
                rs.MovePrevious();
            }
            ws_.CommitTrans();
        };
        QList<int> forward, backward;
        for (click([&] { rs.MoveFirst(); }); !rs.Eof(); click([&] { rs.MoveNext(); })) forward << number();
        // Numbers met on the way back are put at the front of the list, so it ends up in forward
        // order and can be compared with the same reference.
        for (click([&] { rs.MoveLast(); }); !rs.Bof(); click([&] { rs.MovePrevious(); })) backward.prepend(number());
        QCOMPARE(forward, order);
        QCOMPARE(backward, order);
        db.Close();
    }

    // Whether a table holds n rows, asked again and again inside one transaction, follows the program's own
    // writes; the next transaction sees those of other stations.
    void hasAtLeastFollowsWritesInsideATransaction() {
        const QString name = QStringLiteral("has at least.db");
        Database db = ws_.CreateDatabase(Path(name));
        Recordset rs = NumberedBooks(db, 2, 2);
        ws_.BeginTrans();
        // The same question is put with different numbers inside one transaction. An answer
        // remembered for one number may be reused only as far as it also settles another, and only
        // until something is written.
        QVERIFY(rs.HasAtLeast(1));
        QVERIFY(rs.HasAtLeast(2));
        QVERIFY(!rs.HasAtLeast(3));
        // This write goes through the recordset itself, the DELETE below through the database.
        // Both must make an earlier answer void.
        AddBook(rs, 3, QStringLiteral("Title 3"), QStringLiteral("Author 1"), kFirstDay);
        QVERIFY(rs.HasAtLeast(3));
        QVERIFY(!rs.HasAtLeast(4));
        db.Execute(QStringLiteral("DELETE FROM [Books Table]"));
        QVERIFY(!rs.HasAtLeast(1));
        // The rollback undoes the added book and the deletion, so two rows are back. An answer
        // kept from the ended transaction, in which the table was empty, would be wrong from here
        // on.
        ws_.Rollback();
        ws_.BeginTrans();
        QVERIFY(rs.HasAtLeast(2));
        QVERIFY(!rs.HasAtLeast(3));
        ws_.CommitTrans();

        Workspace station;
        Database there = station.OpenDatabase(Path(name));
        Recordset added = there.OpenRecordset(QStringLiteral("Books Table"));
        // Added from another connection, which this recordset cannot notice by its own writes.
        // With books 1, 2 and 4 the table now has three rows, and the new transaction must look
        // again to see them.
        AddBook(added, 4, QStringLiteral("Title 4"), QStringLiteral("Author 0"), kFirstDay);
        added.Close();
        there.Close();
        ws_.BeginTrans();
        QVERIFY(rs.HasAtLeast(3));
        ws_.CommitTrans();
        db.Close();
    }

    // Inside a transaction a walk reads, for its next rows, only the keys and the fields read before: a field
    // read later, on a row reached by any step, still gives that row's value (as it now stands when another
    // statement changed it since), and a row deleted since is reported as such.
    void walksReadTheFieldsInUse() {
        Database db = ws_.CreateDatabase(Path(QStringLiteral("fields-in-use.db")));
        Recordset rs = NumberedBooks(db, 80, 7);
        const QDate day = kFirstDay;
        const auto value = [&](const char* field) { return rs[QString::fromLatin1(field)].Value(); };
        ws_.BeginTrans();
        rs.MoveFirst();
        // Only the number is read on the first 39 rows, and the loop leaves the cursor on book 40.
        // The title and date asked for there are first uses and must come from row 40, although
        // the walk had no reason to read them in advance.
        for (int n = 1; n < 40; ++n, rs.MoveNext()) QCOMPARE(value("Book Number").toInt(), n);
        QCOMPARE(value("Book Title").toString(), QStringLiteral("Title 40"));
        QCOMPARE(value("Date registered").toDateTime().date(), day.addDays(40));
        for (int n = 41; n <= 50; ++n) {
            rs.MoveNext();
            QCOMPARE(value("Book Title").toString(), QStringLiteral("Title %1").arg(n));
        }
        rs.MovePrevious();
        // One step back from book 50 is 49, and 49 % 7 is 0, so the author is "Author 0". The
        // field is read here for the first time, on a row reached against the walk's direction.
        QCOMPARE(value("Book author").toString(), QStringLiteral("Author %1").arg(49 % 7));
        rs.MovePrevious();
        QCOMPARE(value("Book Number").toInt(), 48);
        // Twelve steps from 48 to 60 without reading anything between them; the number must still
        // belong to the row where the cursor stops.
        for (int n = 49; n <= 60; ++n) rs.MoveNext();
        QCOMPARE(value("Book Number").toInt(), 60);
        // The fee has not been read before, so it is fetched after the change and gives 99. The
        // title, which the statement did not touch, must still be that of book 60.
        db.Execute(QStringLiteral("UPDATE [Books Table] SET [Borrowing fee] = 99 WHERE [Book Number] = 60"));
        QCOMPARE(value("Borrowing fee").toInt(), 99);
        QCOMPARE(value("Book Title").toString(), QStringLiteral("Title 60"));
        for (int n = 61; n <= 70; ++n) rs.MoveNext();
        // Within an edit the fields not yet read must be available too: Loanable was never set and
        // gives a Null value. After Update the new fee has to be read back, not the value from
        // before the edit.
        rs.Edit();
        QCOMPARE(value("Loanable"), QVariant());
        rs[QStringLiteral("Borrowing fee")].SetValue(5);
        rs.Update();
        QCOMPARE(value("Borrowing fee").toInt(), 5);
        for (int n = 71; n <= 75; ++n) {
            rs.MoveNext();
            QCOMPARE(value("Book Number").toInt(), n);
        }
        // The number of this row has been read already and is still given after the deletion.
        // Loanable has not, so it must be fetched from a row that is gone, which raises 3167.
        db.Execute(QStringLiteral("DELETE FROM [Books Table] WHERE [Book Number] = 75"));
        QCOMPARE(value("Book Number").toInt(), 75);
        QCOMPARE(ErrorOf([&] { value("Loanable"); }), 3167);
        QList<int> rest;
        // The deleted row still marks a place in the order: the next step goes to 76, neither
        // failing nor skipping a row.
        for (rs.MoveNext(); !rs.Eof(); rs.MoveNext()) rest << value("Book Number").toInt();
        QCOMPARE(rest, (QList<int>{76, 77, 78, 79, 80}));
        ws_.CommitTrans();
    }

    // Inside a transaction a seek reads the index, and the fields the program read after the seek before: the others
    // come when asked for, as the row then stands.
    void seeksInsideATransactionReadTheRestWhenAsked() {
        Database db = ws_.CreateDatabase(Path(QStringLiteral("seek-in-transaction.db")));
        Recordset rs = NumberedBooks(db, 9, 10);
        const QDate day = kFirstDay;
        const auto value = [&](const char* field) { return rs[QString::fromLatin1(field)].Value(); };
        // Changes a row by an SQL statement and not through the recordset, which keeps its
        // position and whatever it has read of the row.
        const auto change = [&](const char* assignment, int number) {
            db.Execute(QStringLiteral("UPDATE [Books Table] SET %1 WHERE [Book Number] = %2")
                           .arg(QString::fromLatin1(assignment))
                           .arg(number));
        };
        ws_.BeginTrans();
        // The first seek has no earlier one to go by, so the title and the date are asked for
        // after it. The author below is read on a row reached by a step from the sought one.
        rs.Seek(QStringLiteral("="), 4);
        QVERIFY(!rs.NoMatch());
        QCOMPARE(value("Book Title").toString(), QStringLiteral("Title 4"));
        QCOMPARE(value("Date registered").toDateTime().date(), day.addDays(4));
        rs.MoveNext();
        QCOMPARE(value("Book author").toString(), QStringLiteral("Author 5"));

        // The title was read after the seek before, so this seek brings it; the fee comes when asked for.
        rs.Seek(QStringLiteral("="), 4);
        QCOMPARE(value("Book Title").toString(), QStringLiteral("Title 4"));
        // No key below 6 can answer this, so the seek lands on book 6 itself, and it brings the
        // title along because the title was read after the seek before.
        rs.Seek(QStringLiteral(">="), 6);
        change("[Book Title] = 'Renamed', [Borrowing fee] = 12", 6);
        // The order of these reads is the point. The title that came with the seek is still the
        // old one; asking for the fee fetches the row as it now stands, 12 included; from then on
        // the title is the new one as well. Reading the fee first would never show the old title.
        QCOMPARE(value("Book Title").toString(), QStringLiteral("Title 6"));
        QCOMPARE(value("Borrowing fee").toInt(), 12);
        QCOMPARE(value("Book Title").toString(), QStringLiteral("Renamed"));

        // The last book below 8 is 7. Editing right after a seek, before most of its fields have
        // been read, must leave the others intact: its author is still 7 % 10, "Author 7".
        rs.Seek(QStringLiteral("<"), 8);
        QCOMPARE(value("Book Number").toInt(), 7);
        rs.Edit();
        rs[QStringLiteral("Borrowing fee")].SetValue(5);
        rs.Update();
        QCOMPARE(value("Book author").toString(), QStringLiteral("Author 7"));
        QCOMPARE(value("Borrowing fee").toInt(), 5);

        rs.Seek(QStringLiteral("="), 8);
        // As in a walk, the number found by the seek stays readable after the deletion, a field
        // not yet fetched raises 3167, and the place is kept, so the step back reaches book 7.
        db.Execute(QStringLiteral("DELETE FROM [Books Table] WHERE [Book Number] = 8"));
        QCOMPARE(value("Book Number").toInt(), 8);
        QCOMPARE(ErrorOf([&] { value("Loanable"); }), 3167);
        rs.MovePrevious();
        QCOMPARE(value("Book Title").toString(), QStringLiteral("Title 7"));
        ws_.CommitTrans();
    }

    void bookmarksEditsAndDeletes() {
        Database db = Books(QStringLiteral("edit.db"));
        Recordset rs = db.OpenRecordset(QStringLiteral("Books Table"));
        rs.SetIndex(QStringLiteral("Book number index"));
        rs.Seek(QStringLiteral("="), 7);
        // A bookmark names the row and not a place in an order: taken under the number index, it
        // is used below under the author index and must find book 7 there, with the author order
        // in force for the next step.
        const QByteArray seven = rs.Bookmark();
        rs.SetIndex(QStringLiteral("Author index"));
        rs.MoveFirst();
        rs.SetBookmark(seven);
        QCOMPARE(rs[QStringLiteral("Book Number")].Value().toInt(), 7);
        rs.MoveNext();   // in author order after Ebert comes Ébert
        QCOMPARE(rs[QStringLiteral("Book Number")].Value().toInt(), 5);

        // AddNew + Update leaves the current row; LastModified finds the new one.
        AddBook(rs, 4, QStringLiteral("New"), QStringLiteral("Zola"), QDate(2021, 5, 1));
        // The new row went in by way of AddNew while book 5 was current, and book 5 must still be
        // current. Only the bookmark from LastModified leads to the new row.
        QCOMPARE(rs[QStringLiteral("Book Number")].Value().toInt(), 5);
        rs.SetBookmark(rs.LastModified());
        QCOMPARE(rs[QStringLiteral("Book author")].Value().toString(), QStringLiteral("Zola"));
        QCOMPARE(rs[QStringLiteral("Date registered")].Value().toDateTime().date(), QDate(2021, 5, 1));
        QVERIFY(rs[QStringLiteral("Borrowing fee")].IsNull());

        // CancelUpdate drops the value set in the edit, so the title reads "New" again; the second
        // edit is kept by its Update. After that no edit is pending, and a further Update raises
        // 3020.
        rs.Edit();
        rs[QStringLiteral("Book Title")].SetValue(QStringLiteral("Changed"));
        rs.CancelUpdate();
        QCOMPARE(rs[QStringLiteral("Book Title")].Value().toString(), QStringLiteral("New"));
        rs.Edit();
        rs[QStringLiteral("Borrowing fee")].SetValue(250);
        rs.Update();
        QCOMPARE(rs[QStringLiteral("Borrowing fee")].Value().toInt(), 250);
        QCOMPARE(ErrorOf([&] { rs.Update(); }), 3020);

        // Delete while walking in number order: 1 3 4 5 7 9, delete the odd ones below 8.
        rs.SetIndex(QStringLiteral("Book number index"));
        // After Delete the row can no longer be read, but the cursor keeps its place, so the one
        // MoveNext at the end of the loop serves deleted and kept rows alike. Books 1, 3, 5 and 7
        // go; 4 is even and 9 is not below 8, so they stay.
        rs.MoveFirst();
        QList<int> kept;
        while (!rs.Eof()) {
            const int n = rs[QStringLiteral("Book Number")].Value().toInt();
            if (n % 2 == 1 && n < 8) {
                rs.Delete();
                QVERIFY(ErrorOf([&] { rs[QStringLiteral("Book Number")].Value(); }) != 0);
            } else {
                kept << n;
            }
            rs.MoveNext();
        }
        QCOMPARE(kept, (QList<int>{4, 9}));
        QCOMPARE(rs.RecordCount(), 2L);
    }

    void rulesRaiseEngineErrors_data() {
        // An expected error of 0 means that the value must be accepted. Most rows sit right at a
        // limit, one value inside it and the next outside.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("error");
        QTest::newRow("text too long") << "Book Title" << QVariant(QString(26, QLatin1Char('x'))) << 3163;
        // The size counts characters and not bytes: 25 letters é fit a field of size 25, though
        // each takes two bytes in UTF-8.
        QTest::newRow("text fits") << "Book Title" << QVariant(QString(25, QChar(0xe9))) << 0;
        // A text of no length is refused with 3315, which is not the same as no value: the sample
        // data has a book whose author is Null.
        QTest::newRow("zero length") << "Book author" << QVariant(QString(QLatin1String(""))) << 3315;
        QTest::newRow("integer range") << "Borrowing fee" << QVariant(32768) << 3349;
        QTest::newRow("integer min") << "Borrowing fee" << QVariant(-32768) << 0;
        QTest::newRow("integer below min") << "Borrowing fee" << QVariant(-32769) << 3349;
        // Numbers are rounded before the range is checked. 32767.4 becomes 32767 and fits; 32767.5
        // becomes 32768 and is refused like the whole number.
        QTest::newRow("integer rounded into range") << "Borrowing fee" << QVariant(32767.4) << 0;
        QTest::newRow("integer rounded out of range") << "Borrowing fee" << QVariant(32767.5) << 3349;
        QTest::newRow("long max") << "Book Number" << QVariant(qint64(2147483647)) << 0;
        QTest::newRow("long range") << "Book Number" << QVariant(qint64(2147483648LL)) << 3349;
        QTest::newRow("long below min") << "Book Number" << QVariant(qint64(-2147483649LL)) << 3349;
        QTest::newRow("not a number") << "Borrowing fee" << QVariant(QStringLiteral("abc")) << 3421;
    }
    void rulesRaiseEngineErrors() {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(int, error);
        static Database db = Books(QStringLiteral("rules.db"));
        Recordset rs = db.OpenRecordset(QStringLiteral("Books Table"));
        // Rows whose value is accepted really add a book to the shared database, so the count is
        // taken afresh for every row instead of expecting five.
        const long before = rs.RecordCount();
        // The three calls are wrapped together, so the test fixes which error comes but not
        // whether SetValue or Update raises it.
        const int got = ErrorOf([&] {
            rs.AddNew();
            rs[field].SetValue(value);
            rs.Update();
        });
        QCOMPARE(got, error);
        if (got) {
            // After a refusal the new row is still pending. It is dropped here, and the count
            // shows that nothing of it reached the table.
            rs.CancelUpdate();
            QCOMPARE(rs.RecordCount(), before);
        }
        // The same rules hold for SQL writers.
        if (error == 3163 || error == 3349)
            QCOMPARE(ErrorOf([&] {
                         // Text goes into the statement in quotes and a number as it stands, such
                         // as 32767.5. The two error numbers tested here are those for size and
                         // range, and an UPDATE must raise the same ones as the recordset.
                         db.Execute(QStringLiteral("UPDATE [Books Table] SET [%1] = %2").arg(field,
                             value.typeId() == QMetaType::QString ? QStringLiteral("'%1'").arg(value.toString()) : value.toString()));
                     }),
                     error);
    }

    void yesNoMeetsJetTrue_data() {
        // Books 1 and 5 are set to True, 3 to False, and 7 and 9 are never set. A comparison with
        // Null is neither true nor false, so 7 and 9 are absent from "<> True" and from "Not" and
        // are found by "Is Null" alone.
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QList<int>>("found");
        QTest::newRow("= True") << "[Loanable] = True" << QList<int>{1, 5};
        QTest::newRow("= -1") << "[Loanable] = -1" << QList<int>{1, 5};
        QTest::newRow("= False") << "[Loanable] = False" << QList<int>{3};
        QTest::newRow("= 0") << "[Loanable] = 0" << QList<int>{3};
        QTest::newRow("<> True") << "[Loanable] <> True" << QList<int>{3};
        QTest::newRow("field alone") << "[Loanable]" << QList<int>{1, 5};
        QTest::newRow("Not field") << "Not [Loanable]" << QList<int>{3};
        QTest::newRow("Is Null") << "[Loanable] Is Null" << QList<int>{7, 9};   // never set
    }
    void yesNoMeetsJetTrue() {
        QFETCH(QString, condition);
        QFETCH(QList<int>, found);
        // The lambda prepares the data once, on the first row, and the later rows query the same
        // database.
        static Database db = [this] {
            Database books = Books(QStringLiteral("yes no.db"));
            Recordset rs = books.OpenRecordset(QStringLiteral("Books Table"));
            rs.SetIndex(QStringLiteral("Book number index"));
            // True and -1 go in by different types but must be stored alike, since the conditions
            // "= True" and "= -1" are both expected to find books 1 and 5.
            for (const auto& [number, loanable] : QList<QPair<int, QVariant>>{{1, true}, {3, false}, {5, -1}}) {
                rs.Seek(QStringLiteral("="), number);
                rs.Edit();
                rs[QStringLiteral("Loanable")].SetValue(loanable);
                rs.Update();
            }
            // Jet SQL's own writes store the same values; a 1 written by SQL would match neither True nor False.
            books.Execute(QStringLiteral("UPDATE [Books Table] SET [Loanable] = True WHERE [Book Number] = 5"));
            // The statement would write to every book, so it must fail as a whole or the queries
            // would find other rows. A failure ends the run through qFatal because QCOMPARE
            // returns without a value, which a lambda that returns a Database cannot do.
            if (ErrorOf([&] { books.Execute(QStringLiteral("UPDATE [Books Table] SET [Loanable] = 1")); }) != 3349)
                qFatal("a Yes/No field took 1");
            return books;
        }();
        Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT [Book Number], [Loanable] FROM [Books Table] WHERE %1 ORDER BY [Book Number]").arg(condition), dbOpenDynaset);
        QList<int> numbers;
        for (; !rs.Eof(); rs.MoveNext()) {
            numbers << rs[QStringLiteral("Book Number")].Value().toInt();
            // The field reads as a plain true or false whatever was written: true for 1 and 5,
            // also where -1 was set, and false for 3. Null rows are passed over.
            if (!rs[QStringLiteral("Loanable")].IsNull()) QCOMPARE(rs[QStringLiteral("Loanable")].Value(), QVariant(numbers.last() != 3));
        }
        QCOMPARE(numbers, found);
    }

    void errorNumbers() {
        Database db = Books(QStringLiteral("errors.db"));
        // An unknown table gives the same error whether it is opened by name or named inside a
        // SELECT.
        QCOMPARE(ErrorOf([&] { db.OpenRecordset(QStringLiteral("No such table")); }), 3078);
        QCOMPARE(ErrorOf([&] { db.OpenRecordset(QStringLiteral("SELECT * FROM [No such table]")); }), 3078);
        QCOMPARE(ErrorOf([&] { ws_.CreateDatabase(Path(QStringLiteral("errors.db"))); }), 3204);
        QCOMPARE(ErrorOf([&] { ws_.OpenDatabase(Path(QStringLiteral("missing.db"))); }), 3024);
        Recordset rs = db.OpenRecordset(QStringLiteral("Books Table"));
        QCOMPARE(ErrorOf([&] { rs[QStringLiteral("No field")]; }), 3265);
        QCOMPARE(ErrorOf([&] { rs.SetIndex(QStringLiteral("No index")); }), 3265);
        // A value may be set only between AddNew or Edit and the matching Update; outside such an
        // edit the assignment itself is refused.
        QCOMPARE(ErrorOf([&] { rs[QStringLiteral("Book Title")].SetValue(QStringLiteral("x")); }), 3020);

        // The apostrophe in the name and the blanks in the field names would break any statement
        // that the engine put together without quoting them.
        TableDef td = db.CreateTableDef(QStringLiteral("User's log"));
        Field timeIn = td.CreateField(QStringLiteral("Time in"), dbDate);
        timeIn.SetRequired(true);
        td.Fields().Append(timeIn);
        Field session = td.CreateField(QStringLiteral("Session"), dbLong);
        session.SetAttributes(dbAutoIncrField);
        td.Fields().Append(session);
        db.TableDefs().Append(td);
        Recordset log = db.OpenRecordset(QStringLiteral("user's log"));
        log.AddNew();
        // The required field was given no value. This is found at Update, not at AddNew, and the
        // pending row has to be dropped before the next AddNew.
        QCOMPARE(ErrorOf([&] { log.Update(); }), 3314);
        log.CancelUpdate();
        for (int i = 1; i <= 2; ++i) {
            log.AddNew();
            log[QStringLiteral("Time in")].SetValue(QDateTime::currentDateTime());
            log.Update();
            // Update does not make the new row current, so the number given by the engine is read
            // by way of LastModified. The sessions come out as 1 and 2, which also shows that the
            // refused row used up no number.
            log.SetBookmark(log.LastModified());
            QCOMPARE(log[QStringLiteral("Session")].Value().toInt(), i);
        }
        QCOMPARE(db.TableDefs()[QStringLiteral("User's log")].Fields()[QStringLiteral("session")].Attributes() & dbAutoIncrField,
                 dbAutoIncrField);
    }

    // The descriptions that the programs' Error boxes show for the errors they rely on.
    void errorDescriptions_data() {
        // The row names double as keys into the table of actions in the test, so the two lists
        // must be changed together.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");   // %1: the database's path
        QTest::newRow("no current record") << 3021 << "No current record.";
        QTest::newRow("table not found") << 3078
                                         << "The database engine cannot find the input table or query 'No such table'. "
                                            "Make sure it exists and that its name is spelled correctly.";
        QTest::newRow("field too small") << 3163
                                         << "The field is too small to accept the amount of data you attempted to add. "
                                            "Try inserting or pasting less data.";
        QTest::newRow("database exists") << 3204 << "Database already exists.";
        QTest::newRow("file in use") << 3260 << "Could not use '%1'; file already in use.";
        QTest::newRow("too few parameters") << 3061 << "Too few parameters. Expected 1.";
    }
    void errorDescriptions() {
        QFETCH(int, number);
        QFETCH(QString, description);
        static const QString path = Path(QStringLiteral("descriptions.db"));
        // This database stays open between the rows, and two of the errors depend on it: creating
        // the file again finds it there, and opening it exclusively finds it in use.
        static Database db = Books(QStringLiteral("descriptions.db"));
        const QHash<QString, std::function<void()>> provoke = {
            {"no current record", [&] { db.OpenRecordset(QStringLiteral("SELECT * FROM [Books Table] WHERE False")).MoveNext(); }},
            {"table not found", [&] { db.OpenRecordset(QStringLiteral("No such table")); }},
            {"field too small", [&] { db.Execute(QStringLiteral("UPDATE [Books Table] SET [Book Title] = '%1'").arg(QString(26, u'x'))); }},
            {"database exists", [&] { ws_.CreateDatabase(path); }},
            {"file in use", [&] { ws_.OpenDatabase(path, true); }},
            {"too few parameters", [&] { db.Execute(QStringLiteral("DELETE FROM [Books Table] WHERE [Book Number] = Which")); }},
        };
        try {
            // A name without an action yields an empty std::function, and calling that throws an
            // exception which the handler for Error does not catch, so a mismatch cannot pass as a
            // success.
            provoke[QString::fromLatin1(QTest::currentDataTag())]();
            QFAIL("no error");
        } catch (const Error& error) {
            QCOMPARE(error.Number(), number);
            // The path is filled in only where the text has a place for it, because QString::arg
            // warns when there is none.
            QCOMPARE(error.Description(), description.contains(QLatin1String("%1")) ? description.arg(path) : description);
        }
    }

    // A program that opens and closes a working database again and again (the substring search does at every
    // pass) keeps neither a list entry nor an attachment for each.
    void closedDatabasesLeaveTheWorkspace() {
        Workspace ws;
        const auto attached = [&ws] { return AttachedFiles(ws); };
        // Stays open through the passes, so the counts are compared while the workspace is in use,
        // and the test can check at the end that closing the others has not closed this one.
        Database kept = ws.CreateDatabase(Path(QStringLiteral("kept.db")));
        const int databases = ws.DatabaseCount();
        const int files = attached();
        for (int pass = 0; pass < 5; ++pass) {
            // Each pass closes a database twice, once as newly created and once as reopened, so
            // both ways of getting a handle have to give back their list entry and their
            // attachment.
            Database working = ws.CreateDatabase(Path(QStringLiteral("working %1.db").arg(pass)));
            working.Close();
            Database again = ws.OpenDatabase(Path(QStringLiteral("working %1.db").arg(pass)));
            again.Close();
        }
        QCOMPARE(databases, 1);
        QCOMPARE(ws.DatabaseCount(), databases);
        QCOMPARE(attached(), files);
        QVERIFY(kept.IsOpen());
    }

    // Recordsets and queries that go out of scope without Close leave their database open and usable; closing the
    // database afterwards detaches its file and lets it go, and a recordset kept past that is no longer set.
    void databaseOutlivesHandlesDroppedWithoutClose() {
        Workspace ws;
        Database db = Books(QStringLiteral("dropped handles.db"), ws);
        // Taken while the database is attached. The number must be the same after the passes and
        // exactly one lower after Close.
        const int files = AttachedFiles(ws);
        for (int pass = 0; pass < 3; ++pass) {
            // The four handles are left in different states, after a seek, at the last row and
            // with a result partly read, and go out of scope together at the end of the pass.
            // Statements still running at that point would hold the file and hinder the detaching
            // later.
            Recordset table = db.OpenRecordset(QStringLiteral("Books Table"));
            table.SetIndex(QStringLiteral("Book number index"));
            table.Seek(QStringLiteral("="), 5);
            Recordset dynaset = db.OpenRecordset(QStringLiteral("SELECT * FROM [Books Table]"), dbOpenDynaset);
            dynaset.MoveLast();
            QueryDef query = db.CreateQueryDef({}, QStringLiteral("SELECT Count(*) AS N FROM [Books Table]"));
            Recordset counted = query.OpenRecordset();
            QCOMPARE(counted[QStringLiteral("N")].Value().toInt(), 5);
        }
        QCOMPARE(ws.DatabaseCount(), 1);
        QCOMPARE(AttachedFiles(ws), files);
        Recordset kept = db.OpenRecordset(QStringLiteral("Books Table"));
        QCOMPARE(kept.RecordCount(), 5L);
        db.Execute(QStringLiteral("DELETE FROM [Books Table] WHERE [Book Number] = 5"));
        QCOMPARE(db.OpenRecordset(QStringLiteral("SELECT * FROM [Books Table]"), dbOpenDynaset).RecordCount(), 4L);

        db.Close();
        QCOMPARE(ws.DatabaseCount(), 0);
        QCOMPARE(AttachedFiles(ws), files - 1);
        // The recordset outlives its database. Using it must raise the error for an invalid object
        // instead of reaching for a connection that no longer has the file.
        QCOMPARE(ErrorOf([&] { kept.MoveNext(); }), int(errObjectInvalid));
        ws.DeleteDatabaseFile(Path(QStringLiteral("dropped handles.db")));   // no lock of ours is left on it
    }

    // A database whose every handle goes out of scope without Close is closed with its last handle, as a database
    // object is when its last reference goes: its file is detached and let go, inside a transaction when that ends.
    void databaseWithoutHandlesIsClosed() {
        Workspace ws;
        const QString path = Path(QStringLiteral("dropped database.db"));
        ws.CreateDatabase(path).Close();
        const int files = AttachedFiles(ws);
        {
            // This handle is the only one, so the end of the block is what closes the database.
            // The count inside the block shows that the file really was attached.
            Database db = ws.OpenDatabase(path);
            CreateBooks(db);
            QCOMPARE(AttachedFiles(ws), files + 1);
        }
        QCOMPARE(ws.DatabaseCount(), 0);
        QCOMPARE(AttachedFiles(ws), files);
        ws.BeginTrans();
        {
            // The Database returned here is a temporary that is gone when the statement ends. The
            // recordset alone keeps the database open while the book is added.
            Recordset rs = ws.OpenDatabase(path).OpenRecordset(QStringLiteral("Books Table"));
            AddBook(rs, 1, QStringLiteral("Alpha"), QStringLiteral("Adams"), QDate(2020, 1, 1));
        }
        // The database leaves the list as soon as its last handle goes, but the attached files are
        // counted only after the commit: SQLite does not detach a database inside a transaction.
        QCOMPARE(ws.DatabaseCount(), 0);
        ws.CommitTrans();
        QCOMPARE(AttachedFiles(ws), files);
        // The row written before the handles were dropped must have been committed along with the
        // transaction.
        QCOMPARE(ws.OpenDatabase(path).OpenRecordset(QStringLiteral("Books Table")).RecordCount(), 1L);
        ws.DeleteDatabaseFile(path);
    }

    // A failure that SQLite reports by its result code (here a value longer than the connection lets be bound)
    // raises the engine's error with SQLite's message instead of going by unnoticed: nothing is written, and the
    // recordset stays usable.
    void sqliteFailuresRaiseTheEngineError() {
        // The limit set below applies to the whole connection, so the test has a connection of its
        // own.
        Workspace ws;
        Database db = Books(QStringLiteral("length limit.db"), ws);
        Recordset rs = db.OpenRecordset(QStringLiteral("Books Table"));
        rs.SetIndex(QStringLiteral("Author index"));
        QueryDef byTitle = db.CreateQueryDef(
            {}, QStringLiteral("PARAMETERS [Title] Text; SELECT * FROM [Books Table] WHERE [Book Title] = [Title]"));
        // Within the fields' sizes in characters, beyond the limit in bytes.
        const QString tooLong(20, u'€');
        byTitle.Parameters(QStringLiteral("Title")).SetValue(tooLong);
        sqlite3* connection = ws.Impl().db;
        // The euro sign takes three bytes in UTF-8, so 20 of them make 60 bytes against a limit of
        // 40, while they fit both the title's 25 and the author's 20 characters. The call returns
        // the former limit, which is put back later.
        const int limit = sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, 40);
        // Number and message are joined into one text, so that a single comparison checks both and
        // a case where nothing was raised shows plainly.
        const auto raised = [](const std::function<void()>& work) -> QString {
            try {
                work();
            } catch (const Error& error) {
                return QString::number(error.Number()) + u' ' + error.Description();
            }
            return QStringLiteral("nothing raised");
        };
        const QString expected = QString::number(errEngine) + QStringLiteral(" string or blob too big");
        rs.AddNew();
        rs[QStringLiteral("Book Number")].SetValue(11);
        rs[QStringLiteral("Book Title")].SetValue(tooLong);
        // The same failure is brought about on three paths that bind a value: writing a row,
        // seeking a key and running a query with a parameter.
        QCOMPARE(raised([&] { rs.Update(); }), expected);
        rs.CancelUpdate();
        QCOMPARE(raised([&] { rs.Seek(QStringLiteral("="), tooLong); }), expected);
        QCOMPARE(raised([&] { byTitle.OpenRecordset(); }), expected);
        sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, limit);
        // Five books are left, so the refused row was not written, and the seek after it shows
        // that the recordset whose Update and Seek failed still works.
        QCOMPARE(rs.RecordCount(), 5L);
        rs.Seek(QStringLiteral("="), QStringLiteral("Adams"));
        QVERIFY(!rs.NoMatch());
    }

    void dynasetFieldsTakeTheTableDefinition() {
        Workspace ws;
        Database db = ws.CreateDatabase(Path(QStringLiteral("dynaset fields.db")));
        TableDef td = db.CreateTableDef(QStringLiteral("User's log"));
        Field timeIn = td.CreateField(QStringLiteral("Time in"), dbDate);
        timeIn.SetRequired(true);
        td.Fields().Append(timeIn);
        td.Fields().Append(td.CreateField(QStringLiteral("User name"), dbText, 30));
        Field session = td.CreateField(QStringLiteral("Session"), dbLong);
        session.SetAttributes(dbAutoIncrField);
        td.Fields().Append(session);
        db.TableDefs().Append(td);
        db.Execute(QStringLiteral("INSERT INTO [User's log] ([Time in], [User name]) VALUES (#2024-01-02#, 'Ann')"));

        // One text serves for two queries: with the extra column, which is computed and has no
        // table field behind it, and without it.
        const QString select = QStringLiteral("SELECT [Time in] AS Arrived, [User name], Session%1 FROM [User's log]");
        Recordset computed = db.OpenRecordset(select.arg(QStringLiteral(", [User name] & '!' AS Shout")), dbOpenDynaset);
        // The column has another name in the query, yet it takes Required from the table field
        // "Time in". The computed column has nothing to take it from.
        QVERIFY(computed.Fields(QStringLiteral("Arrived")).Required());
        QVERIFY(!computed.Fields(QStringLiteral("Shout")).Required());
        Recordset rs = db.OpenRecordset(select.arg(QString()), dbOpenDynaset);
        QVERIFY(rs.Fields(QStringLiteral("Arrived")).Required());
        QVERIFY(!rs.Fields(QStringLiteral("User name")).Required());
        QCOMPARE(rs.Fields(QStringLiteral("Session")).Attributes() & dbAutoIncrField, dbAutoIncrField);
        rs.Edit();
        // The number that the engine hands out may not be set by the program, and the assignment
        // itself is refused. The Null for the required field is accepted at first and refused only
        // at Update.
        QCOMPARE(ErrorOf([&] { rs[QStringLiteral("Session")].SetValue(7); }), 3164);
        rs[QStringLiteral("Arrived")].SetValue(QVariant());
        QCOMPARE(ErrorOf([&] { rs.Update(); }), 3314);
        rs.CancelUpdate();
        QCOMPARE(rs[QStringLiteral("Session")].Value().toInt(), 1);
    }

    void transactionSpansDatabases() {
        Workspace ws;   // a program's own workspace, with these two databases only
        Database a = ws.CreateDatabase(Path(QStringLiteral("ta.db")));
        Database b = ws.CreateDatabase(Path(QStringLiteral("tb.db")));
        for (Database* db : {&a, &b}) {
            CreateBooks(*db);
            FillBooks(*db);
        }
        // The rollback comes first and must leave both databases at five rows, or the second pass
        // would start from other numbers. The commit then takes book 1 from one database and adds
        // book 42 to the other, giving 4 and 6.
        for (bool commit : {false, true}) {
            ws.BeginTrans();
            a.Execute(QStringLiteral("DELETE FROM [Books Table] WHERE [Book Number] = 1"));
            Recordset rs = b.OpenRecordset(QStringLiteral("Books Table"));
            AddBook(rs, 42, QStringLiteral("T"), QStringLiteral("T"), QDate(2022, 2, 2));
            if (commit) ws.CommitTrans();
            else ws.Rollback();
            QCOMPARE(a.OpenRecordset(QStringLiteral("Books Table")).RecordCount(), commit ? 4L : 5L);
            QCOMPARE(b.OpenRecordset(QStringLiteral("Books Table")).RecordCount(), commit ? 6L : 5L);
        }
        // The loop has ended each transaction that it began, so one more commit has nothing to end
        // and raises 3034.
        QCOMPARE(ErrorOf([&] { ws.CommitTrans(); }), 3034);
    }

    void locksAgainstSecondProcess() {
        // The apostrophe and the accented letter test that the path survives quoting in SQL and
        // the encoding of file names, here and in the other program.
        const QString path = Path(QStringLiteral("it's a ñame.db"));
        Database db = ws_.CreateDatabase(path);
        CreateBooks(db);
        db.Close();
        QProcess other;
        other.start(QCoreApplication::applicationDirPath() + QStringLiteral("/dao_lock_helper"), {path});
        // The helper reports "open" once it has the database. Without waiting for that line the
        // checks below could run before the file is in use. It keeps the file until its input is
        // closed.
        QVERIFY(other.waitForReadyRead(10000));
        QCOMPARE(other.readLine().trimmed(), QByteArray("open"));
        QCOMPARE(ErrorOf([&] { ws_.OpenDatabase(path, true); }), 3260);
        QCOMPARE(ErrorOf([&] { ws_.CompactDatabase(path, Path(QStringLiteral("compact.db"))); }), 3260);
        QCOMPARE(ErrorOf([&] { ws_.DeleteDatabaseFile(path); }), 3260);
        Database shared = ws_.OpenDatabase(path);   // shared opens live side by side
        QCOMPARE(shared.OpenRecordset(QStringLiteral("Books Table")).RecordCount(), 0L);
        // Has to be closed before the exclusive open below, which would otherwise be refused on
        // account of this program's own shared one.
        shared.Close();
        other.closeWriteChannel();
        QVERIFY(other.waitForFinished(10000));

        // An exclusive open keeps the other process out.
        Database exclusive = ws_.OpenDatabase(path, true);
        QProcess refused;
        refused.start(QCoreApplication::applicationDirPath() + QStringLiteral("/dao_lock_helper"), {path});
        // A helper that is refused prints the error and ends by itself, so its input need not be
        // closed here.
        QVERIFY(refused.waitForFinished(10000));
        QCOMPARE(refused.readAll().trimmed(), QByteArray("error 3260"));
        exclusive.Close();

        ws_.CompactDatabase(path, Path(QStringLiteral("compact.db")));
        QVERIFY(!IsSameFile(path, Path(QStringLiteral("compact.db"))));
        // The two paths differ as text and name the same file; the comparison has to look at the
        // file and not at the spelling.
        QVERIFY(IsSameFile(path, QDir(dir_.path()).filePath(QStringLiteral("./it's a ñame.db"))));
        Database compacted = ws_.OpenDatabase(Path(QStringLiteral("compact.db")));
        QVERIFY(compacted.TableDefs().Contains(QStringLiteral("books table")));
        compacted.Close();
        // An empty file in the journal's place checks that deletion takes the companions along.
        // SQLite looks for a journal by the database's name, so one left behind would be met by
        // the next database created there.
        QFile(path + QStringLiteral("-journal")).open(QIODevice::WriteOnly);
        ws_.DeleteDatabaseFile(path);
        QVERIFY(!QFile::exists(path));
        QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
        QVERIFY(!QFile::exists(path + QStringLiteral("-lock")));
        // The copy must not be readable for the group or for others: masked to those two rights,
        // nothing may remain.
        QCOMPARE(QFile::permissions(Path(QStringLiteral("compact.db"))) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    }

    void openingAnOpenDatabaseGivesTheSameDatabase() {
        Workspace ws;
        const QString path = Path(QStringLiteral("twice.db"));
        Database first = ws.CreateDatabase(path);
        CreateBooks(first);
        Database again = ws.OpenDatabase(QDir(dir_.path()).filePath(QStringLiteral("./twice.db")));
        // Writes through both handles in one transaction: one attachment, so neither waits on the other.
        ws.BeginTrans();
        Recordset viaFirst = first.OpenRecordset(QStringLiteral("Books Table"));
        AddBook(viaFirst, 1, QStringLiteral("A"), QStringLiteral("B"), QDate(2020, 1, 1));
        again.Execute(QStringLiteral("UPDATE [Books Table] SET [Book Title] = 'Changed'"));
        ws.CommitTrans();
        // The table holds only the book added through the first handle, so the new title proves
        // that the second handle's UPDATE saw that row before it was committed.
        QCOMPARE(first.OpenRecordset(QStringLiteral("SELECT [Book Title] FROM [Books Table]"), dbOpenDynaset).Fields(0).Value().toString(),
                 QStringLiteral("Changed"));
        // Another mode than the first open's is refused.
        QCOMPARE(ErrorOf([&] { ws.OpenDatabase(path, true); }), 3260);
        QCOMPARE(ErrorOf([&] { ws.OpenDatabase(path, false, true); }), 3260);
        // Both handles stand for one database, so closing either closes it for both. There is no
        // count of opens to work off.
        again.Close();
        QVERIFY(!first.IsOpen());
        Database reopened = ws.OpenDatabase(path, true);   // closed through either handle, so it can be had exclusively
        QVERIFY(ws.OpenDatabase(path).IsOpen());   // and a plain open of it is that same database
        reopened.Close();
    }

    void readOnlyOpenRefusesWrites() {
        const QString path = Path(QStringLiteral("read only.db"));
        Database writable = Books(QStringLiteral("read only.db"));
        // The query is stored while the file can still be written, so that the read-only open has
        // one to run, to try to change and to compare.
        writable.CreateQueryDef(QStringLiteral("Query Obj"), QStringLiteral("SELECT * FROM [Books Table]"));
        writable.Close();

        Workspace ws;
        Database db = ws.OpenDatabase(path, false, true);
        // A writable database in the same workspace. It is the source for the last attempt below,
        // which reaches the read-only file from outside by its path.
        Database other = ws.CreateDatabase(Path(QStringLiteral("read only other.db")));
        CreateBooks(other);
        Recordset table = db.OpenRecordset(QStringLiteral("Books Table"));
        table.SetIndex(QStringLiteral("Book number index"));
        table.Seek(QStringLiteral("="), 7);
        QCOMPARE(table[QStringLiteral("Book Title")].Value().toString(), QStringLiteral("Delta"));
        Recordset dynaset = db.QueryDefs(QStringLiteral("Query Obj")).OpenRecordset();
        QCOMPARE(dynaset.RecordCount(), 5L);
        QVERIFY(!table.Updatable() && !dynaset.Updatable());

        // Each attempt comes with a label that is shown when it fails to be refused. They cover
        // the recordset's edits, SQL statements, changes to tables, changes to stored queries and
        // a copy from another database, and each must give the same error and text.
        const QList<QPair<const char*, std::function<void()>>> writes{
            {"AddNew", [&] { table.AddNew(); }},
            {"Edit", [&] { table.Edit(); }},
            {"Delete", [&] { table.Delete(); }},
            {"dynaset Edit", [&] { dynaset.Edit(); }},
            {"UPDATE", [&] { db.Execute(QStringLiteral("UPDATE [Books Table] SET [Borrowing fee] = 1")); }},
            {"DELETE", [&] { db.Execute(QStringLiteral("DELETE FROM [Books Table]")); }},
            {"new table", [&] {
                 TableDef td = db.CreateTableDef(QStringLiteral("New"));
                 td.Fields().Append(td.CreateField(QStringLiteral("A"), dbLong));
                 db.TableDefs().Append(td);
             }},
            {"drop table", [&] { db.TableDefs().Delete(QStringLiteral("Books Table")); }},
            {"stored query text", [&] { db.QueryDefs(QStringLiteral("Query Obj")).SetSQL(QStringLiteral("SELECT 1")); }},
            {"new stored query", [&] { db.CreateQueryDef(QStringLiteral("Other")); }},
            {"copy into it", [&] {
                 other.Execute(QStringLiteral("INSERT INTO [Books Table] IN '%1' SELECT * FROM [Books Table]").arg(path));
             }},
        };
        for (const auto& [what, write] : writes) {
            try {
                write();
                QFAIL(what);
            } catch (const Error& error) {
                QVERIFY2(error.Number() == 3027, what);
                QCOMPARE(error.Description(), QStringLiteral("Cannot update. Database or object is read-only."));
            }
        }
        // Five rows in the end show that neither the DELETE nor the copy from the other database
        // had any effect, and the stored query's text and the list of names show the same for the
        // attempts on queries.
        QCOMPARE(db.OpenRecordset(QStringLiteral("SELECT Sum([Borrowing fee]) AS S, Count(*) AS N FROM [Books Table]"),
                                  dbOpenDynaset)[QStringLiteral("N")].Value().toInt(), 5);
        QCOMPARE(db.QueryDefs(QStringLiteral("Query Obj")).SQL(), QStringLiteral("SELECT * FROM [Books Table]"));
        QCOMPARE(db.QueryDefNames(), QStringList{QStringLiteral("Query Obj")});
    }

    void replaceDatabaseFile() {
        const QString target = Path(QStringLiteral("replace target.db"));
        const QString fresh = Path(QStringLiteral("replace new.db"));
        Books(QStringLiteral("replace target.db")).Close();
        // Taken from the target itself, so that its pages would fit that file. The helper rolls
        // its transaction back, which leaves the target as it was.
        const QByteArray staleJournal = HotJournalOf(target);
        QVERIFY(!staleJournal.isEmpty());
        Database db = ws_.CreateDatabase(fresh);
        // The new file has a differently named table, which tells the two files apart after the
        // replacement.
        TableDef td = db.CreateTableDef(QStringLiteral("Other"));
        td.Fields().Append(td.CreateField(QStringLiteral("A"), dbLong));
        db.TableDefs().Append(td);
        db.Close();

        // Refused while either file is open, in another program or in this one; both stay as they were.
        QProcess other;
        other.start(QCoreApplication::applicationDirPath() + QStringLiteral("/dao_lock_helper"), {target});
        QVERIFY(other.waitForReadyRead(10000));
        QCOMPARE(ErrorOf([&] { ws_.ReplaceDatabaseFile(fresh, target); }), 3260);
        other.closeWriteChannel();
        QVERIFY(other.waitForFinished(10000));
        // The replacement needs both files to itself, so it is tried with the target open and then
        // with the new file open. Each is closed again before the next attempt.
        for (const QString& path : {target, fresh}) {
            Database open = ws_.OpenDatabase(path);
            QCOMPARE(ErrorOf([&] { ws_.ReplaceDatabaseFile(fresh, target); }), 3260);
            open.Close();
        }
        QVERIFY(QFile::exists(fresh));

        // The old file's journal, left by a program that died in a transaction, must not be played into the new
        // one; when the new file cannot be moved in, the old file keeps it.
        for (const QString& path : {target, Path(QStringLiteral("a folder"))}) {
            // The same stale journal is laid beside two targets: the real one, where it must
            // disappear, and a folder's name, where the replacement is going to fail and it must
            // stay.
            QFile journal(path + QStringLiteral("-journal"));
            QVERIFY(journal.open(QIODevice::WriteOnly));
            journal.write(staleJournal);
        }
        // A folder where the target file should be makes the move fail after the checks on open
        // files have been passed.
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("a folder")));
        QVERIFY(ErrorOf([&] { ws_.ReplaceDatabaseFile(fresh, Path(QStringLiteral("a folder"))); }) != 0);
        QFile kept(Path(QStringLiteral("a folder-journal")));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), staleJournal);
        // Read before the replacement, because afterwards the new file no longer exists under its
        // own name.
        const qint64 freshSize = QFileInfo(fresh).size();
        ws_.ReplaceDatabaseFile(fresh, target);
        QVERIFY(!QFile::exists(fresh));
        QVERIFY(!QFile::exists(target + QStringLiteral("-journal")));
        QVERIFY(!QFile::exists(fresh + QStringLiteral("-lock")));
        // Equal size and the table of the new file show that the target now is the new file, with
        // no pages from the old journal played into it.
        QCOMPARE(QFileInfo(target).size(), freshSize);
        Database replaced = ws_.OpenDatabase(target);
        QCOMPARE(replaced.TableDefs().Count(), 1);
        QVERIFY(replaced.TableDefs().Contains(QStringLiteral("Other")));
        replaced.Close();
    }

    // A compaction and the move of the copy over the file under one hold: nobody can open the file between the
    // two, where a write would be lost with the old file; the copy keeps every row.
    void compactionAndMoveUnderOneHold() {
        const QString path = Path(QStringLiteral("held.db"));
        const QString working = Path(QStringLiteral("working.db"));
        Database db = ws_.CreateDatabase(path);
        CreateBooks(db);
        Recordset rs = db.OpenRecordset(QStringLiteral("Books Table"));
        for (int n = 1; n <= 3; ++n) AddBook(rs, n, QStringLiteral("T%1").arg(n), QStringLiteral("A"), QDate(2022, 1, n));
        rs.Close();
        db.Close();
        {
            // The hold lasts as long as this object, so the block marks how long others are kept
            // out. Both the compaction and the replacement are called on it and need no opening of
            // their own that could be refused.
            const DatabaseFileHold hold(path);
            hold.CompactInto(working);
            // The hold also keeps out this program's own workspace, and the helper then shows the
            // same for another process.
            QCOMPARE(ErrorOf([&] { ws_.OpenDatabase(path); }), 3260);
            QProcess other;
            other.start(QCoreApplication::applicationDirPath() + QStringLiteral("/dao_lock_helper"), {path});
            QVERIFY(other.waitForFinished(10000));
            QCOMPARE(other.readAll().trimmed(), QByteArray("error 3260"));
            hold.ReplaceWith(working);
            // The path now leads to another file than the one first held, and it must still be
            // closed to others until the hold ends.
            QCOMPARE(ErrorOf([&] { ws_.OpenDatabase(path); }), 3260);
        }
        QVERIFY(!QFile::exists(working));
        Database compacted = ws_.OpenDatabase(path);
        Recordset books = compacted.OpenRecordset(QStringLiteral("Books Table"));
        QCOMPARE(books.RecordCount(), 3L);
        books.Close();
        compacted.Close();
        // Holding a file that does not exist is refused with 3024, as opening one is.
        QCOMPARE(ErrorOf([&] { DatabaseFileHold missing(Path(QStringLiteral("none.db"))); }), 3024);
    }

    void storedQueryDynaset() {
        Workspace ws;
        Database db = Books(QStringLiteral("query.db"), ws);
        QueryDef q = db.CreateQueryDef(QStringLiteral("Query Obj"));
        // The parameter is declared as [Lowest], used as [lowest] and set as "LOWEST": one name in
        // three spellings. With the value 5 the query yields books 5, 7 and 9.
        q.SetSQL(QStringLiteral("PARAMETERS [Lowest] Long;SELECT [Book Number], [Book author] AS Writer, [Date registered] "
                                "FROM [Books Table] WHERE [Book Number] >= [lowest] ORDER BY [Book Number]"));
        q.Parameters(QStringLiteral("LOWEST")).SetValue(5);
        Recordset rs = q.OpenRecordset();
        rs.MoveLast();
        QCOMPARE(rs.RecordCount(), 3L);
        QCOMPARE(rs[QStringLiteral("book number")].Value().toInt(), 9);
        QCOMPARE(rs.Fields(1).Name(), QStringLiteral("Writer"));
        QCOMPARE(rs.Fields(2).Type(), int(dbDate));
        rs.MoveFirst();
        // One row on from book 5 is 7, and the edit and deletion below are made on that row.
        rs.Move(1);
        QCOMPARE(rs[QStringLiteral("Book Number")].Value().toInt(), 7);
        rs.Edit();
        // The value is set under the query's name for the column and has to be written to the
        // table field "Book author" behind it.
        rs[QStringLiteral("Writer")].SetValue(QStringLiteral("Eco"));
        rs.Update();
        // Deleting in the dynaset deletes the row in the table, where four books remain, and the
        // cursor keeps its place so that the next step reaches 9.
        rs.Delete();
        rs.MoveNext();
        QCOMPARE(rs[QStringLiteral("Book Number")].Value().toInt(), 9);
        QCOMPARE(db.OpenRecordset(QStringLiteral("Books Table")).RecordCount(), 4L);
        db.Close();
        db = ws.OpenDatabase(Path(QStringLiteral("query.db")));
        QVERIFY(db.QueryDefs(QStringLiteral("query obj")).SQL().startsWith(QLatin1String("PARAMETERS [Lowest]")));
        // A count has no table field to take its type from and no row to write back to, so it must
        // come as a Long and the recordset must not be updatable.
        Recordset counted = db.OpenRecordset(QStringLiteral("SELECT Count(*) AS N FROM [Books Table]"), dbOpenDynaset);
        QCOMPARE(counted.Fields(0).Type(), int(dbLong));
        QCOMPARE(counted[QStringLiteral("n")].Value().toInt(), 4);
        QVERIFY(!counted.Updatable());
    }
};

// Supplies a main function with a QCoreApplication and no user interface; the tests that start the
// helper need that object for applicationDirPath. The include after it is there because the class
// with Q_OBJECT is declared in a source file, so its generated code has to be compiled along with
// it.
QTEST_GUILESS_MAIN(TestDaoEngine)
#include "tst_dao_engine.moc"
