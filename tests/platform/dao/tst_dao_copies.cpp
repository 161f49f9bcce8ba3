// Copies into a table of another file: SELECT ... INTO [t] IN 'file' and INSERT INTO [t] IN 'file' SELECT,
// as the substring search, the backup and the restore run them.
#include "dao_test_helpers.h"
#include "platform/dao/jet_sql.h"
#include "platform/vb/currency.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

using namespace dao;
using dao::testing::ErrorOf;

namespace {

// One column of a table to create; size stays 0 for the types listed without a length.
struct FieldSpec {
    const char* name;
    int type;
    int size = 0;
};

// Fields and index are collected in the TableDef first; the table is added to the database by the
// last line. The index, if any, is named after the table and covers indexFields in their order.
void AppendTable(Database& db, const QString& name, const QList<FieldSpec>& fields, const QStringList& indexFields = {}) {
    TableDef td = db.CreateTableDef(name);
    for (const FieldSpec& spec : fields) td.Fields().Append(td.CreateField(QString::fromUtf8(spec.name), spec.type, spec.size));
    if (!indexFields.isEmpty()) {
        Index index = td.CreateIndex(name + QStringLiteral(" index"));
        for (const QString& field : indexFields) index.Fields().Append(index.CreateField(field));
        td.Indexes().Append(index);
    }
    db.TableDefs().Append(td);
}

// Adds one row. Fields that values does not name are never set, which leaves them to the engine's
// defaults.
void AddRow(Database& db, const QString& table, const QVariantMap& values) {
    Recordset rs = db.OpenRecordset(table);
    rs.AddNew();
    for (auto it = values.begin(); it != values.end(); ++it) rs[it.key()].SetValue(it.value());
    rs.Update();
}

// The text lengths matter to the tests: 8 for the ID and 15 for the surname are the limits that
// the refused updates go past by one character.
const QList<FieldSpec> kSubscriberFields{
    {"Subscriber ID", dbText, 8}, {"Surname", dbText, 15}, {"Registered on", dbDate},
    {"Fee", dbInteger},           {"Deposit", dbCurrency}, {"Active", dbBoolean},
};

// Books log columns in the order of the file that is backed up; the restored file may order them otherwise.
const QList<FieldSpec> kBooksLogFields{
    {"Date", dbDate}, {"Type", dbInteger}, {"Book Number", dbLong}, {"Book Title", dbText, 25}, {"Edited", dbText, 12},
};

QString Text(const Recordset& rs, const char* field) { return rs[QString::fromLatin1(field)].Value().toString(); }

}  // namespace

// Each test opens its own Workspace, so no transaction or open file carries over, but all of them
// write into the same temporary folder.
class TestDaoCopies : public QObject {
    Q_OBJECT

private:
    // Shared by all tests and their data rows, so file names must differ; the tests with data rows
    // put the row's values into the name as a tag.
    QTemporaryDir dir_;
    // A folder and a file name with a quote, blanks and letters beyond ASCII.
    QString Path(const QString& name) const {
        // mkpath also succeeds when the folder is already there, so every call may repeat it.
        QDir(dir_.path()).mkpath(QStringLiteral("O'Brien's wörk"));
        return dir_.filePath(QStringLiteral("O'Brien's wörk/") + name);
    }
    // The path as a text literal in Jet SQL, in the quote character asked for. The folder holds an
    // apostrophe and the backup's name double quotes, so both kinds of literal meet their own
    // quote inside the path.
    static QString Literal(const QString& path, QChar quote) { return jet::JetTextLiteral(path, quote); }

private slots:
    void selectIntoNewFileKeepsTypesCollationAndRules_data() {
        QTest::addColumn<bool>("targetOpen");      // the new file is still open in the workspace
        QTest::addColumn<bool>("inTransaction");   // the copy runs inside the workspace's transaction
        QTest::newRow("closed new file") << false << false;
        QTest::newRow("new file open here") << true << false;
        QTest::newRow("closed new file, in a transaction") << false << true;
        QTest::newRow("new file open here, in a transaction") << true << true;
    }
    // Copies a table into another file, then compares the new table's fields with the source's,
    // and checks that text comparison and the fields' limits came along with the rows.
    void selectIntoNewFileKeepsTypesCollationAndRules() {
        QFETCH(bool, targetOpen);
        QFETCH(bool, inTransaction);
        Workspace ws;
        const QString tag = QStringLiteral("%1%2").arg(targetOpen).arg(inTransaction);
        Database main = ws.CreateDatabase(Path(QStringLiteral("main %1.db").arg(tag)));
        AppendTable(main, QStringLiteral("Subscriber table"), kSubscriberFields, {QStringLiteral("Subscriber ID")});
        const QDateTime registered(QDate(2021, 3, 4), QTime(10, 30));
        AddRow(main, QStringLiteral("Subscriber table"),
               {{"Subscriber ID", "AB000001"}, {"Surname", "Smith"}, {"Registered on", registered}, {"Fee", 150},
                {"Deposit", QVariant::fromValue(vb::Currency::FromDouble(12.3456))}, {"Active", true}});
        // Registered on, Fee and Deposit are left out here, so the copy also meets a row with
        // unset fields.
        AddRow(main, QStringLiteral("Subscriber table"), {{"Subscriber ID", "ab000002"}, {"Surname", "Ñúñez"}, {"Active", false}});

        const QString path = Path(QStringLiteral("Séarch it's %1.db").arg(tag));
        Database search = ws.CreateDatabase(path);
        // With the file closed, the copy has only the path in the statement to reach it by.
        if (!targetOpen) search.Close();
        if (inTransaction) ws.BeginTrans();
        // No blank stands between * and INTO, nor between the closing quote and FROM, so the
        // statement also needs a parser that separates the words there.
        main.Execute(QStringLiteral("Select *INTO [Search] IN %1FROM [Subscriber table];").arg(Literal(path, u'\'')));
        if (inTransaction) ws.CommitTrans();
        // Opened again only after the commit, so the checks below read what reached the file.
        if (!targetOpen) search = ws.OpenDatabase(path);

        // Looked up in lower case although the statement wrote Search: table names are found
        // whatever their case.
        TableDef copied = search.TableDefs()[QStringLiteral("search")];
        TableDef source = main.TableDefs()[QStringLiteral("Subscriber table")];
        QCOMPARE(copied.Fields().Count(), source.Fields().Count());
        for (int i = 0; i < source.Fields().Count(); ++i) {
            QCOMPARE(copied.Fields()[i].Name(), source.Fields()[i].Name());
            QCOMPARE(copied.Fields()[i].Type(), source.Fields()[i].Type());
            QCOMPARE(copied.Fields()[i].Size(), source.Fields()[i].Size());
        }
        // 'SMITH' finds the row stored as 'Smith' only if the copied column kept the
        // case-insensitive collation.
        Recordset rows = search.OpenRecordset(QStringLiteral("SELECT * FROM [Search] WHERE [Surname] = 'SMITH'"), dbOpenDynaset);
        QCOMPARE(rows.RecordCount(), 1L);
        QCOMPARE(rows[QStringLiteral("Registered on")].Value().toDateTime(), registered);
        QCOMPARE(rows[QStringLiteral("Deposit")].Value().value<vb::Currency>(), vb::Currency::FromDouble(12.3456));
        QCOMPARE(rows[QStringLiteral("Active")].Value(), QVariant(true));
        // Case is ignored beyond ASCII as well, while accents count: 'ñúñez' finds 'Ñúñez',
        // 'Nunez' finds nothing.
        QCOMPARE(search.OpenRecordset(QStringLiteral("SELECT * FROM [Search] WHERE [Surname] = 'ñúñez'"), dbOpenDynaset).RecordCount(), 1L);
        QCOMPARE(search.OpenRecordset(QStringLiteral("SELECT * FROM [Search] WHERE [Surname] = 'Nunez'"), dbOpenDynaset).RecordCount(), 0L);

        Recordset table = search.OpenRecordset(QStringLiteral("Search"));
        // Each value breaks one rule of its field: 16 characters where 15 fit, an empty surname,
        // 40000 where a 16-bit integer ends at 32767, and nine characters in an ID of 8.
        const QList<QPair<const char*, QVariant>> broken{
            {"Surname", QString(16, u'x')}, {"Surname", QString()}, {"Fee", 40000}, {"Subscriber ID", QStringLiteral("AB0000012")}};
        for (const auto& [field, value] : broken) {
            // The value is written as quoted text even for the number, and without a WHERE the
            // update applies to both rows. One of the three error numbers must come back; 0,
            // meaning the update ran, fails and names the field.
            const int error = ErrorOf([&] { search.Execute(QStringLiteral("UPDATE [Search] SET [%1] = '%2'").arg(QLatin1String(field), value.toString())); });
            QVERIFY2(error == 3163 || error == 3315 || error == 3349, field);
        }
        QCOMPARE(table.RecordCount(), 2L);
        // A second copy into the same name is refused and leaves the first one whole.
        QCOMPARE(ErrorOf([&] { main.Execute(QStringLiteral("SELECT * INTO [Search] IN %1 FROM [Subscriber table]").arg(Literal(path, u'"'))); }),
                 3010);
        QCOMPARE(search.OpenRecordset(QStringLiteral("Search")).RecordCount(), 2L);
    }

    void copyInTransactionIsUndoneByRollback() {
        Workspace ws;
        Database main = ws.CreateDatabase(Path(QStringLiteral("rollback main.db")));
        AppendTable(main, QStringLiteral("Subscriber table"), kSubscriberFields);
        AddRow(main, QStringLiteral("Subscriber table"), {{"Subscriber ID", "AB000001"}});
        const QString path = Path(QStringLiteral("rollback search.db"));
        // Created and closed at once, so that the copy itself has to open the file inside the
        // transaction.
        ws.CreateDatabase(path).Close();
        ws.BeginTrans();
        main.Execute(QStringLiteral("SELECT * INTO [Search] IN %1 FROM [Subscriber table]").arg(Literal(path, u'\'')));
        QCOMPARE(ErrorOf([&] { ws.DeleteDatabaseFile(path); }), 3260);   // in use until the transaction ends
        ws.Rollback();
        Database search = ws.OpenDatabase(path);
        // The table's definition must be gone too, not just its rows.
        QVERIFY(!search.TableDefs().Contains(QStringLiteral("Search")));
        search.Close();
        ws.DeleteDatabaseFile(path);   // nothing of the copy holds the file any more
    }

    // Without IN the copy goes into the file it reads from, and no transaction of the workspace is
    // open, so the statement has to commit by itself.
    void copyWhoseCommitFailsKeepsNothing() {
        Workspace ws;
        const QString path = Path(QStringLiteral("busy.db"));
        Database main = ws.CreateDatabase(path);
        AppendTable(main, QStringLiteral("Subscriber table"), kSubscriberFields);
        AddRow(main, QStringLiteral("Subscriber table"), {{"Subscriber ID", "AB000001"}});
        // Another reader in the middle of its transaction keeps the copy from committing.
        sqlite3* reader = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &reader);
        // BEGIN alone takes no lock in SQLite; the SELECT takes the shared lock, which then lasts
        // until this connection's COMMIT.
        sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM sqlite_schema;", nullptr, nullptr, nullptr);
        QCOMPARE(ErrorOf([&] { main.Execute(QStringLiteral("SELECT * INTO [Copy] FROM [Subscriber table]")); }), 3260);
        sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(reader);
        QVERIFY(!main.TableDefs().Contains(QStringLiteral("Copy")));
        ws.BeginTrans();   // no transaction was left open behind the failed one
        ws.CommitTrans();
    }

    // Edited holds "00" in one row and twelve characters in the other. A size of 12 takes both; at
    // 5 only the second row is too long, yet neither may remain.
    void backupAndRestoreMatchColumnsByName_data() {
        QTest::addColumn<bool>("targetOpen");   // the rebuilt file is open in the workspace while it is filled
        QTest::addColumn<int>("editedSize");    // of the rebuilt file's Edited field
        QTest::addColumn<int>("error");
        QTest::newRow("open, fits") << true << 12 << 0;
        QTest::newRow("closed, fits") << false << 12 << 0;
        QTest::newRow("a row breaks the target's rule: nothing copied") << true << 5 << 3163;
    }
    // Backs up two logs into a new file, then fills a rebuilt file from that backup in one
    // transaction, and checks that values landed in the fields of the same name.
    void backupAndRestoreMatchColumnsByName() {
        QFETCH(bool, targetOpen);
        QFETCH(int, editedSize);
        QFETCH(int, error);
        Workspace ws;
        const QString tag = QStringLiteral("%1 %2").arg(targetOpen).arg(editedSize);
        const QList<FieldSpec> mainLogFields{{"Date", dbDate}, {"Subscriber id", dbText, 8}, {"Type", dbInteger}, {"Amount", dbCurrency}};
        Database transactions = ws.CreateDatabase(Path(QStringLiteral("transactions %1.db").arg(tag)));
        AppendTable(transactions, QStringLiteral("Main log"), mainLogFields);
        AppendTable(transactions, QStringLiteral("Books Log"), kBooksLogFields, {QStringLiteral("Date")});
        const QDateTime when(QDate(2022, 5, 6), QTime(9, 15, 30));
        AddRow(transactions, QStringLiteral("Main log"),
               {{"Date", when}, {"Subscriber id", "AB000001"}, {"Type", 10}, {"Amount", QVariant::fromValue(vb::Currency::FromDouble(1.25))}});
        AddRow(transactions, QStringLiteral("Books Log"),
               {{"Date", when}, {"Type", 50}, {"Book Number", 7}, {"Book Title", "Short"}, {"Edited", "00"}});
        AddRow(transactions, QStringLiteral("Books Log"),
               {{"Date", when.addDays(1)}, {"Type", 51}, {"Book Number", 8}, {"Book Title", "Long"}, {"Edited", "010000000000"}});

        // The name holds double quotes and the literals below use double quotes as well, so the
        // path must be escaped to be read back whole.
        const QString backupPath = Path(QStringLiteral("backup \"%1\".db").arg(tag));
        ws.CreateDatabase(backupPath).Close();
        transactions.Execute(QStringLiteral("Select [Main log].* INTO [Backup Main Log]IN %1 FROM  [Main log]").arg(Literal(backupPath, u'"')));
        transactions.Execute(QStringLiteral("Select [Books Log].* INTO [Backup Books Log]IN %1 FROM  [Books Log]").arg(Literal(backupPath, u'"')));

        // The rebuilt file has the Books Log's fields in another order.
        const QString restoredPath = Path(QStringLiteral("restored é %1.db").arg(tag));
        Database restored = ws.CreateDatabase(restoredPath);
        AppendTable(restored, QStringLiteral("Main log"), mainLogFields);
        // Reversed, the fields run Edited, Book Title, Book Number, Type, Date, so front() is
        // Edited and takes the size under test. A copy by position would put the date into Edited.
        QList<FieldSpec> reordered(kBooksLogFields.rbegin(), kBooksLogFields.rend());
        reordered.front().size = editedSize;
        AppendTable(restored, QStringLiteral("Books Log"), reordered);
        if (!targetOpen) restored.Close();

        // Both logs are replayed in one transaction; a failed copy takes back its own rows only.
        Database backup = ws.OpenDatabase(backupPath);
        ws.BeginTrans();
        // The table is still empty, so this removes nothing; it makes the transaction use the
        // target file before the copies do.
        if (targetOpen) restored.Execute(QStringLiteral("DELETE FROM [Books Log]"));   // the transaction writes there itself
        backup.Execute(QStringLiteral("INSERT INTO [Main log] IN %1 Select [Backup Main Log].* FROM  [Backup Main Log];")
                           .arg(Literal(restoredPath, u'"')));
        // ErrorOf gives 0 when the copy runs through, which is what the fitting rows expect.
        QCOMPARE(ErrorOf([&] {
                     backup.Execute(QStringLiteral("INSERT INTO [Books Log] IN %1 Select [Backup Books Log].* FROM  [Backup Books Log];")
                                        .arg(Literal(restoredPath, u'"')));
                 }),
                 error);
        // Committed even after a refused copy, which must leave the transaction usable and the
        // Main log's row in it.
        ws.CommitTrans();
        if (!targetOpen) restored = ws.OpenDatabase(restoredPath);

        Recordset mainLog = restored.OpenRecordset(QStringLiteral("Main log"));
        QCOMPARE(mainLog.RecordCount(), 1L);
        QCOMPARE(mainLog[QStringLiteral("Date")].Value().toDateTime(), when);
        QCOMPARE(mainLog[QStringLiteral("Amount")].Value().value<vb::Currency>(), vb::Currency::FromDouble(1.25));
        Recordset rows = restored.OpenRecordset(QStringLiteral("SELECT * FROM [Books Log] ORDER BY [Date]"), dbOpenDynaset);
        // After the refused copy the Books Log must be empty while the Main log, checked above,
        // has its row.
        QCOMPARE(rows.RecordCount(), error ? 0L : 2L);
        // No rows are left to compare in that case.
        if (error) return;
        QCOMPARE(Text(rows, "Book Title"), QStringLiteral("Short"));
        // Comes back as text with both zeros; read as a number it would be 0.
        QCOMPARE(Text(rows, "Edited"), QStringLiteral("00"));
        QCOMPARE(rows[QStringLiteral("Type")].Value().toInt(), 50);
        QCOMPARE(rows[QStringLiteral("Date")].Value().toDateTime(), when);
        rows.MoveNext();
        QCOMPARE(rows[QStringLiteral("Book Number")].Value().toInt(), 8);
        QCOMPARE(Text(rows, "Edited"), QStringLiteral("010000000000"));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestDaoCopies)
#include "tst_dao_copies.moc"
