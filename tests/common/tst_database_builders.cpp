/*
 * Builds the main and transactions databases in a temporary folder and checks what the engine
 * reports about them. The schema read back is flattened into one text and compared with an
 * expected text for each database; other tests try the text field limits, name lookup, and
 * building over files that are junk, unreachable or in use. The tests work through the shared
 * handles dbMain and dbTransactions, which the builders leave open and cleanup closes. The folder
 * lasts for the whole run, so a later test may build over files left by an earlier one.
 */
#include "Database_building_routines.h"
#include "Shared_databases.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace sheld;

namespace {

// Gives a field's type in the wording of the expected schema texts. A text field carries its size,
// since a changed width must show up as a difference.
QString Type_name(const dao::Field& field)
{
    switch (field.Type()) {
    case dao::dbBoolean: return "Yes/No";
    case dao::dbInteger: return "Integer";
    // Auto-increment is an attribute bit on a Long field and not a type of its own, so it has to
    // be masked out of the attributes.
    case dao::dbLong: return (field.Attributes() & dao::dbAutoIncrField) ? "Long auto-increment" : "Long";
    case dao::dbCurrency: return "Currency";
    case dao::dbDate: return "Date/Time";
    case dao::dbText: return QString("Text %1").arg(field.Size());
    // An unforeseen type is shown by its number, so the comparison fails with a readable line and
    // the type is not passed over.
    default: return QString("type %1").arg(field.Type());
    }
}

// The schema as the engine reports it: tables by name, their fields and indexes in order, then the queries.
QString Snapshot(dao::Database database)
{
    // Each table becomes a single string holding its fields and indexes. Sorting the list then
    // moves whole tables, while the order of fields and of index keys stays as the engine gives it
    // and is part of what is checked.
    QStringList tables;
    dao::TableDefCollection table_defs = database.TableDefs();
    for (int t = 0; t < table_defs.Count(); ++t) {
        dao::TableDef table = table_defs[t];
        QString text = table.Name() + "\n";
        dao::FieldCollection fields = table.Fields();
        for (int f = 0; f < fields.Count(); ++f)
            text += "  " + fields[f].Name() + ": " + Type_name(fields[f]) + "\n";
        dao::IndexCollection indexes = table.Indexes();
        for (int i = 0; i < indexes.Count(); ++i) {
            dao::Index index = indexes[i];
            QStringList keys;
            dao::FieldCollection key_fields = index.Fields();
            for (int k = 0; k < key_fields.Count(); ++k)
                keys << key_fields[k].Name();
            // The mark is added for primary and unique indexes alike. No expected line carries it,
            // so an index that became unique would fail the comparison. The parentheses round the
            // choice are needed because ?: binds more weakly than +.
            text += "  index " + index.Name() + " (" + keys.join(", ") + ")" +
                    (index.Primary() || index.Unique() ? " UNIQUE" : "") + "\n";
        }
        tables << text;
    }
    // Sorting makes the text independent of the order in which the engine lists tables. Ignoring
    // case puts "setup table" before "Subscriber table"; a case-sensitive sort would put it after,
    // and the expected text would no longer match.
    tables.sort(Qt::CaseInsensitive);
    QStringList queries = database.QueryDefNames();
    queries.sort(Qt::CaseInsensitive);
    QString text = tables.join("");
    // The SQL stands in brackets so that a query without any text is still visible, as [].
    for (const QString& name : queries)
        text += "query " + name + " [" + database.QueryDefs(name).SQL() + "]\n";
    return text;
}

// Must match Snapshot character for character: two blanks before each field and index, no line
// break before the first table and one after the last query. A change to a field's name, size or
// position in the builder has to be repeated here.
const char* const MAIN_SCHEMA = R"(Books borrowed table
  Subscriber ID: Text 8
  Book number: Long
  Date borrowed: Date/Time
  Date due: Date/Time
  index Subscriber id index (Subscriber ID)
  index Book number index (Book number)
Books requested table
  Subscriber ID: Text 8
  Book number: Long
  Date requested: Date/Time
  expiry date: Date/Time
  index Subscriber id index (Subscriber ID)
  index Book number index (Book number)
Books Table
  Book Number: Long
  Date registered: Date/Time
  Book Title: Text 25
  Book author: Text 20
  Borrowing fee: Integer
  Loan period: Text 4
  Loanable: Yes/No
  Class: Text 10
  Dewey: Text 15
  ISBN: Text 20
  Publisher: Text 25
  Supplier: Text 20
  Remark: Text 30
  index Book number index (Book Number)
  index Author index (Book author, Book Title, Book Number)
  index Title index (Book Title, Book author, Book Number)
  index Registered on index (Date registered, Book Number)
  index Dewey index (Dewey, Book Number)
  index Class index (Class, Book Number)
Deregistered Books
  Date registered: Date/Time
  Deregistered: Date/Time
  Reason: Text 30
  Book Number: Long
  Book Title: Text 25
  Book author: Text 20
  Borrowing fee: Integer
  Loan period: Text 4
  Loanable: Yes/No
  Dewey: Text 15
  Class: Text 10
  ISBN: Text 20
  Publisher: Text 25
  Supplier: Text 20
  Remark: Text 30
  cancellation remark: Text 30
  index Book number index (Book Number)
  index Author index (Book author, Book Title, Book Number)
  index Title index (Book Title, Book author, Book Number)
  index Registered on index (Date registered, Book Number)
  index Dewey index (Dewey, Book Number)
  index Class index (Class, Book Number)
  index Deregistered on index (Deregistered, Book Number)
  index reason index (Reason, Book Number)
setup table
  Identifier: Text 30
  Variable: Text 33
  index Setup index (Identifier)
Subscriber table
  Subscriber ID: Text 8
  National ID: Text 20
  Registered on: Date/Time
  Surname: Text 15
  Initials: Text 4
  Home address: Text 60
  Home Phone Number: Text 12
  Contact Address: Text 60
  Contact Phone Number: Text 12
  Expiry date: Date/Time
  Borrowing limit: Integer
  Subscriber title: Text 4
  Borrowing Fee: Integer
  Loan Period: Text 4
  Remark: Text 30
  index SubscriberID index (Subscriber ID)
  index Name index (Surname, Initials, Subscriber title)
  index Registered on index (Registered on, Subscriber ID)
  index Expires on index (Expiry date, Subscriber ID)
terminated subscriptions table
  Subscriber ID: Text 8
  National ID: Text 20
  Registered on: Date/Time
  Surname: Text 15
  Initials: Text 4
  Home address: Text 60
  Home Phone Number: Text 12
  Contact Address: Text 60
  Contact Phone Number: Text 12
  Expiry date: Date/Time
  Borrowing limit: Integer
  Subscriber title: Text 4
  Borrowing Fee: Integer
  Loan Period: Text 4
  Remark: Text 30
  Deregistered: Date/Time
  cancellation remark: Text 30
  Reason: Text 30
  index SubscriberID index (Subscriber ID)
  index Name index (Surname, Initials, Subscriber title)
  index Registered on index (Registered on, Subscriber ID)
  index Expires on index (Expiry date, Subscriber ID)
  index Deregistered on index (Deregistered, Subscriber ID)
  index Reason index (Reason, Subscriber ID)
query Direct SQL Query []
query Query Obj []
query Report Query Object []
)";

// Some widths differ from the fields of the same name in the main database and are not to be
// evened out: Loan period is 6 wide in Books Log against 4 in Books Table, and Initials 3 in
// Subscriber log against 4 in Subscriber table.
const char* const TRANSACTIONS_SCHEMA = R"(Books Log
  Date: Date/Time
  Type: Integer
  Book Number: Long
  Date registered: Date/Time
  Book Title: Text 25
  Book author: Text 20
  Borrowing fee: Integer
  Loan period: Text 6
  Loanable: Yes/No
  Publisher: Text 25
  Supplier: Text 20
  Dewey: Text 15
  Class: Text 10
  ISBN: Text 20
  Reason: Text 30
  Remark: Text 30
  Edited: Text 12
  index Books log index (Date)
Main log
  Date: Date/Time
  Subscriber id: Text 8
  Type: Integer
  Book number: Long
  Amount: Currency
  Extra date: Date/Time
  index Main log index (Date)
Subscriber log
  Date: Date/Time
  Type: Integer
  Subscriber ID: Text 8
  National ID: Text 20
  Registered on: Date/Time
  Surname: Text 15
  Initials: Text 3
  Home address: Text 60
  Home Phone Number: Text 12
  Contact Address: Text 60
  Contact Phone Number: Text 12
  Expiry date: Date/Time
  Borrowing limit: Integer
  Subscriber title: Text 4
  Borrowing Fee: Integer
  Loan Period: Text 4
  Reason: Text 30
  Remark: Text 30
  Edited: Text 14
  index subscriber log index (Date)
User's log
  Time in: Date/Time
  User name: Text 30
  Time out: Date/Time
  Area: Integer
  Session: Long auto-increment
  index User log index (Session)
query Book query []
query Direct SQL Query []
query Main query []
query Report Query Object []
query Security Query []
query Subscriber query []
)";

// Each text field refuses the zero-length text and one character over its size, and takes its full size.
void Check_text_limits(dao::Database database)
{
    // Goes by the table definitions and not by a list of names, so a text field added to a builder
    // is tested without a change here.
    dao::TableDefCollection table_defs = database.TableDefs();
    for (int t = 0; t < table_defs.Count(); ++t) {
        const QString table_name = table_defs[t].Name();
        dao::FieldCollection fields = table_defs[t].Fields();
        dao::Recordset rows = database.OpenRecordset(table_name);
        for (int f = 0; f < fields.Count(); ++f) {
            if (fields[f].Type() != dao::dbText)
                continue;
            const QString where = table_name + "." + fields[f].Name();
            const int size = fields[f].Size();
            // For a field of size 8 the refused values are the zero-length text and nine
            // characters; eight are taken further down. The null QString in the list is only a
            // token for the zero-length case.
            for (const QString& refused : {QString(), QString(size + 1, 'x')}) {
                bool threw = false;
                rows.AddNew();
                try {
                    // QString("") is empty but not null, so the field is given zero-length text.
                    // Passing on the null string could read as Null, which these fields accept.
                    rows[fields[f].Name()].SetValue(refused.isNull() ? QVariant(QString("")) : QVariant(refused));
                    // The refusal may come from setting the value or from storing the row, so both
                    // calls stand in the try block.
                    rows.Update();
                } catch (const dao::Error&) {
                    threw = true;
                }
                // After a refusal the new row is still pending and has to be dropped before the
                // next AddNew. Where nothing was thrown, Update has already finished it.
                if (threw)
                    rows.CancelUpdate();
                // On failure this returns from the helper alone; the calling test is marked as
                // failed but carries on with its next statement.
                QVERIFY2(threw, qPrintable(where + " took " + QString::number(refused.size()) + " characters"));
            }
            // The other fields stay unset, so this also shows that a row with a single text field
            // filled is accepted.
            rows.AddNew();
            rows[fields[f].Name()].SetValue(QString(size, 'x'));
            rows.Update();
        }
        // A row with every field empty (Null) is taken too.
        rows.AddNew();
        rows.Update();
    }
}

} // namespace

class TestDatabaseBuilders : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(folder.isValid());
    }
    // Runs after a failed test too. Both handles are closed whichever the test opened, because
    // they are shared and a database still open cannot be replaced by the next test's build.
    void cleanup()
    {
        dbMain.Close();
        dbTransactions.Close();
    }

    void buildsTheMainDatabase()
    {
        Create_main_database(folder.filePath("main.db"));
        QVERIFY(dbMain.IsOpen());
        QCOMPARE(Snapshot(dbMain), QString(MAIN_SCHEMA));
    }

    void buildsTheTransactionsDatabase()
    {
        Create_transactions_database(folder.filePath("logs.db"));
        QVERIFY(dbTransactions.IsOpen());
        QCOMPARE(Snapshot(dbTransactions), QString(TRANSACTIONS_SCHEMA));
    }

    void textFieldsRefuseEmptyAndOverlongTextAndTakeNull()
    {
        Create_main_database(folder.filePath("main.db"));
        Check_text_limits(dbMain);
        Create_transactions_database(folder.filePath("logs.db"));
        Check_text_limits(dbTransactions);
    }

    void namesAreFoundInAnyCaseAndIndexesAreNotUnique()
    {
        Create_main_database(folder.filePath("main.db"));
        // The table, index and field names are written in lower case on purpose; the schema has
        // "Books Table", "Book number index" and "Book Number".
        dao::Recordset books = dbMain.OpenRecordset("books table");
        // Seek searches the current index, so the index has to be chosen before the search below.
        books.SetIndex("book number index");
        // Two rows with the same book number are stored. A unique index would refuse the second,
        // and the count at the end would not be 2.
        for (int copy = 0; copy < 2; ++copy) {
            books.AddNew();
            books["book number"].SetValue(7);
            books.Update();
        }
        books.Seek("=", 7);
        QVERIFY(!books.NoMatch());
        QCOMPARE(books.RecordCount(), 2L);
    }

    void replacesAFileThatStandsAtThePath()
    {
        const QString path = folder.filePath("main.db");
        QFile junk(path);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a database");
        junk.close();
        Create_main_database(path);
        // The handle is closed first, since a file in use is not replaced.
        dbMain.Close();
        Create_main_database(path);   // a second run over its own file
        QCOMPARE(Snapshot(dbMain), QString(MAIN_SCHEMA));
        // A rebuilt database starts with an empty setup table.
        QCOMPARE(dbMain.OpenRecordset("setup table").RecordCount(), 0L);
    }

    void aMissingFolderIsTheCallersError()
    {
        const QString path = folder.filePath("no such folder/main.db");
        QVERIFY_THROWS_EXCEPTION(dao::Error, Create_main_database(path));
        QVERIFY_THROWS_EXCEPTION(dao::Error, Create_transactions_database(path));
        // The builders are expected to report the error and not to create the missing folder
        // themselves.
        QVERIFY(!QDir(folder.filePath("no such folder")).exists());
    }

    void aDatabaseInUseIsNotReplaced()
    {
        const QString path = folder.filePath("main.db");
        Create_main_database(path);
        // The row stored here is the proof looked for at the end: had the file been replaced, the
        // count of 1 would be lost.
        dao::Recordset setup = dbMain.OpenRecordset("setup table");
        setup.AddNew();
        setup["Identifier"].SetValue("kept");
        setup.Update();
        // The transactions builder is aimed at the path that dbMain still holds open.
        QVERIFY_THROWS_EXCEPTION(dao::Error, Create_transactions_database(path));
        QCOMPARE(dbMain.OpenRecordset("setup table").RecordCount(), 1L);
    }

private:
    QTemporaryDir folder;
};

QTEST_GUILESS_MAIN(TestDatabaseBuilders)
#include "tst_database_builders.moc"
