// Statements typed by users, as the report writer and the SQL console open them: the Jet forms people write
// are read, anything that is not one reading SELECT is refused before it runs, and the rows are read-only.
#include "dao_test_helpers.h"
#include "platform/dao/connection.h"
#include "platform/dao/jet_sql.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace dao;
using dao::testing::ErrorOf;

namespace {

const QString kBooks = QStringLiteral("Books Table");

void CreateBooks(Database& db) {
    const QList<std::pair<const char*, int>> fields{
        {"Book Number", dbLong},     {"Book Title", dbText},    {"Book author", dbText},
        {"Date registered", dbDate}, {"Borrowing fee", dbInteger}, {"Loanable", dbBoolean},
    };
    TableDef td = db.CreateTableDef(kBooks);
    for (const auto& [name, type] : fields) td.Fields().Append(td.CreateField(QString::fromLatin1(name), type, type == dbText ? 25 : 0));
    db.TableDefs().Append(td);
}

// Twelve books registered on the 21st to the 31st of December 2026 and the 1st of January 2027 (book 12); the
// authors take turns among Smith, smythe and Jones; odd numbers are loanable; the fee is the number modulo 3.
void FillBooks(Database& db) {
    static const QStringList authors{QStringLiteral("Smith"), QStringLiteral("smythe"), QStringLiteral("Jones")};
    Recordset rs = db.OpenRecordset(kBooks);
    for (int number = 1; number <= 12; ++number) {
        rs.AddNew();
        rs[QStringLiteral("Book Number")].SetValue(number);
        rs[QStringLiteral("Book Title")].SetValue(QStringLiteral("Title %1").arg(number));
        rs[QStringLiteral("Book author")].SetValue(authors[(number - 1) % 3]);
        rs[QStringLiteral("Date registered")].SetValue(QDate(2026, 12, 20).addDays(number));
        rs[QStringLiteral("Borrowing fee")].SetValue(number % 3);
        rs[QStringLiteral("Loanable")].SetValue(number % 2 == 1);
        rs.Update();
    }
    rs.Close();
}

// A table of one field, made in one schema change.
void AddTable(Database& db, const QString& name) {
    TableDef td = db.CreateTableDef(name);
    td.Fields().Append(td.CreateField(QStringLiteral("Shelf number"), dbLong));
    db.TableDefs().Append(td);
}

// What another program does to the file: opens it, adds a table, closes it.
void AddTableElsewhere(const QString& path, const QString& name) {
    Workspace other;
    Database theirs = other.OpenDatabase(path);
    AddTable(theirs, name);
    theirs.Close();
}

// The rows from the current one to the end, as "a|b;c|d".
QString Rows(Recordset rs) {
    QStringList rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList values;
        for (int i = 0; i < rs.FieldCount(); ++i) values << rs.Fields(i).Value().toString();
        rows << values.join(u'|');
    }
    return rows.join(u';');
}

int RowCount(Database& db, const QString& table) { return int(db.OpenRecordset(table, dbOpenDynaset).RecordCount()); }

}  // namespace

class TestDaoUserStatements : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    Workspace workspace_;
    Database db_;

    QString AttachedFiles() const {
        Statement list = workspace_.Impl().Prepare("PRAGMA database_list");
        QStringList names;
        while (list.Step()) names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list.get(), 1)));
        return names.join(u',');
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        db_ = workspace_.CreateDatabase(dir_.filePath(QStringLiteral("Sheld.mdb")));
        CreateBooks(db_);
        FillBooks(db_);
    }

    void refused_data() {
        QTest::addColumn<QString>("jet");
        QTest::addColumn<int>("error");
        const QString otherFile = JetPath(QStringLiteral("other.mdb"));
        QTest::newRow("a delete after a select") << "SELECT 1; DELETE FROM [Books Table]" << 3142;
        QTest::newRow("a delete after a select of the table")
            << "SELECT * FROM [Books Table];DELETE FROM [Books Table]" << 3142;
        QTest::newRow("delete") << "DELETE FROM [Books Table]" << 3219;
        QTest::newRow("update") << "UPDATE [Books Table] SET [Loanable] = False" << 3219;
        QTest::newRow("insert values") << "INSERT INTO [Books Table] ([Book Number]) VALUES (99)" << 3219;
        QTest::newRow("insert select") << "INSERT INTO [Books Table] SELECT * FROM [Books Table]" << 3219;
        QTest::newRow("insert into another file")
            << "INSERT INTO [Books Table] IN " + otherFile + " SELECT * FROM [Books Table]" << 3219;
        QTest::newRow("select into") << "SELECT * INTO [Books copy] FROM [Books Table]" << 3219;
        QTest::newRow("select into another file") << "SELECT * INTO [Books copy] IN " + otherFile + " FROM [Books Table]"
                                                   << 3219;
        QTest::newRow("attach") << "ATTACH " + otherFile + " AS other" << 3129;
        QTest::newRow("pragma") << "PRAGMA writable_schema = 1" << 3129;
        QTest::newRow("extension loading") << "SELECT load_extension('libevil') FROM [Books Table]" << 3219;
        QTest::newRow("extension loading, no table") << "SELECT LOAD_EXTENSION('libevil', 'entry')" << 3219;
        QTest::newRow("a pragma read as a table") << "SELECT * FROM pragma_database_list" << 3078;
        QTest::newRow("the engine's own schema") << "SELECT * FROM sqlite_schema" << 3078;
    }
    void refused() {
        QFETCH(QString, jet);
        QFETCH(int, error);
        const QString filesBefore = AttachedFiles();
        QCOMPARE(ErrorOf([&] { db_.OpenUserStatement(jet); }), error);
        QCOMPARE(RowCount(db_, kBooks), 12);
        QVERIFY(!db_.TableDefs().Contains(QStringLiteral("Books copy")));
        QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("other.mdb"))));
        QCOMPARE(AttachedFiles(), filesBefore);
    }

    void refusalSaysWhy() {
        try {
            db_.OpenUserStatement(QStringLiteral("SELECT * INTO [Books copy] FROM [Books Table]"));
            QFAIL("accepted");
        } catch (const Error& error) {
            QVERIFY2(error.Description().contains(QLatin1String("INTO")), qPrintable(error.Description()));
        }
    }

    void jetFormsAccepted_data() {
        QTest::addColumn<QString>("jet");
        QTest::addColumn<QString>("rows");
        QTest::newRow("date literal") << "SELECT [Book Number] FROM [Books Table] WHERE [Date registered] >= #12/31/2026#"
                                      << "11;12";
        QTest::newRow("& joins texts, Null as empty")
            << "SELECT [Book Title] & ' by ' & [Book author] & Null FROM [Books Table] WHERE [Book Number] = 4"
            << "Title 4 by Smith";
        QTest::newRow("LIKE with * , any case") << "SELECT [Book Number] FROM [Books Table] WHERE [Book author] LIKE 'Sm*'"
                                                << "1;2;4;5;7;8;10;11";
        QTest::newRow("LIKE with ?") << "SELECT [Book Number] FROM [Books Table] WHERE [Book author] LIKE 'Sm?th'"
                                     << "1;4;7;10";
        QTest::newRow("TOP 10") << "SELECT TOP 10 [Book Number] FROM [Books Table] ORDER BY [Book Number] DESC"
                                << "12;11;10;9;8;7;6;5;4;3";
        QTest::newRow("True") << "SELECT [Book Number] FROM [Books Table] WHERE [Loanable] = True AND [Book Number] < 6"
                              << "1;3;5";
        QTest::newRow("Format")
            << "SELECT Format([Date registered], 'dd/mm/yyyy') FROM [Books Table] WHERE [Book Number] IN (1, 12)"
            << "21/12/2026;01/01/2027";
        QTest::newRow("IIf") << "SELECT [Book Number], IIf([Borrowing fee] > 0, 'fee', 'free') FROM [Books Table] "
                                "WHERE [Book Number] <= 3"
                             << "1|fee;2|fee;3|free";
        QTest::newRow("count over the whole table, trailing semicolon") << "SELECT Count(*) FROM [Books Table];" << "12";
    }
    void jetFormsAccepted() {
        QFETCH(QString, jet);
        QFETCH(QString, rows);
        QCOMPARE(Rows(db_.OpenUserStatement(jet)), rows);
    }

    // A plain one-table SELECT is an editable dynaset when the program opens it; typed by a user it is not.
    void rowsCannotBeChanged() {
        const QString jet = QStringLiteral("SELECT * FROM [Books Table] WHERE [Book Number] = 2");
        QVERIFY(db_.OpenRecordset(jet, dbOpenDynaset).Updatable());
        Recordset rs = db_.OpenUserStatement(jet);
        QVERIFY(!rs.Updatable());
        QCOMPARE(ErrorOf([&] { rs.Edit(); }), 3027);
        QCOMPARE(ErrorOf([&] { rs.AddNew(); }), 3027);
        QCOMPARE(ErrorOf([&] { rs.Delete(); }), 3027);
        QCOMPARE(Rows(db_.OpenUserStatement(jet)).section(u'|', 0, 1), QStringLiteral("2|Title 2"));
        QCOMPARE(RowCount(db_, kBooks), 12);
    }

    // The programs try the transactions database when the main one has no such table.
    void missingTableIsReportedForTheOtherDatabase() {
        Database transactions = workspace_.CreateDatabase(dir_.filePath(QStringLiteral("Trans.mdb")));
        TableDef td = transactions.CreateTableDef(QStringLiteral("Books borrowed table"));
        td.Fields().Append(td.CreateField(QStringLiteral("Book Number"), dbLong));
        transactions.TableDefs().Append(td);
        transactions.Execute(QStringLiteral("INSERT INTO [Books borrowed table] ([Book Number]) VALUES (7)"));

        const QString jet = QStringLiteral("SELECT * FROM [books borrowed table]");
        QCOMPARE(ErrorOf([&] { db_.OpenUserStatement(jet); }), 3078);
        QCOMPARE(Rows(transactions.OpenUserStatement(jet)), QStringLiteral("7"));
        QCOMPARE(ErrorOf([&] { transactions.OpenUserStatement(QStringLiteral("SELECT * FROM [Books Table]")); }), 3078);
        // The programs' own statements look names up in their database alone too.
        QCOMPARE(ErrorOf([&] { db_.OpenRecordset(jet, dbOpenDynaset); }), 3078);
        QCOMPARE(ErrorOf([&] { db_.Execute(QStringLiteral("DELETE FROM [Books borrowed table]")); }), 3078);
        QCOMPARE(Rows(transactions.OpenRecordset(jet, dbOpenDynaset)), QStringLiteral("7"));
        transactions.Close();
    }

    // A statement run again sees the tables as they are now: a translation of the same text is never used after
    // the file's tables changed, whoever changed them.
    void sameStatementFollowsTheTables() {
        const QString path = dir_.filePath(QStringLiteral("Shelves.mdb"));
        Database own = workspace_.CreateDatabase(path);
        const QString jet = QStringLiteral("SELECT * FROM [Shelf]");
        QCOMPARE(ErrorOf([&] { own.OpenUserStatement(jet); }), 3078);

        // Another file of the workspace with that table changes nothing for this one.
        Database beside = workspace_.CreateDatabase(dir_.filePath(QStringLiteral("Beside.mdb")));
        AddTable(beside, QStringLiteral("Shelf"));
        QCOMPARE(ErrorOf([&] { own.OpenUserStatement(jet); }), 3078);
        QCOMPARE(ErrorOf([&] { beside.OpenUserStatement(jet); }), 0);
        beside.Close();

        AddTableElsewhere(path, QStringLiteral("Shelf"));
        QCOMPARE(ErrorOf([&] { own.OpenUserStatement(jet); }), 0);

        // Dropped and taken back in this workspace's write transaction; then another program's one change brings
        // the file to the same count of schema changes, with the table there.
        workspace_.BeginWriteTrans();
        own.TableDefs().Delete(QStringLiteral("Shelf"));
        QCOMPARE(ErrorOf([&] { own.OpenUserStatement(jet); }), 3078);
        workspace_.Rollback();
        AddTableElsewhere(path, QStringLiteral("Cupboard"));
        QCOMPARE(ErrorOf([&] { own.OpenUserStatement(jet); }), 0);

        own.TableDefs().Delete(QStringLiteral("Shelf"));
        QCOMPARE(ErrorOf([&] { own.OpenUserStatement(jet); }), 3078);
        own.Close();
    }

private:
    QString JetPath(const QString& name) const { return jet::JetTextLiteral(dir_.filePath(name)); }
};

QTEST_GUILESS_MAIN(TestDaoUserStatements)
#include "tst_dao_user_statements.moc"
