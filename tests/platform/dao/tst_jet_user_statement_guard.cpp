/*
 * Checks the guard that lets a user's SQL through only when it is a single reading statement.
 * CheckUserStatement takes SQLite text, so Jet statements are translated first, and it reports by
 * exception: 3219 for a refusal, 3078 for a missing table, nothing for a pass. The tests also look
 * at the connection afterwards, since the guard works on the same handle that the layer itself
 * uses.
 */
#include "jet_test_database.h"

#include "platform/dao/error.h"
#include "platform/dao/user_statement_guard.h"

#include <QtTest>

#include <sqlite3.h>

// A statement typed by a user may read and nothing else, however it is dressed up.
class TestJetUserStatementGuard : public QObject {
    Q_OBJECT

private slots:
    void refused_data();
    void refused();
    void readingPasses_data();
    void readingPasses();
    void missingTableIsReportedAsSuch();
    void connectionStaysUsableAfterwards();

private:
    JetTestDatabase db_;
};

void TestJetUserStatementGuard::refused_data()
{
    QTest::addColumn<QString>("sql");

    QTest::newRow("a delete after a select") << "SELECT 1; DELETE FROM \"Books table\"";
    // An empty statement between two semicolons must not end the search for further text.
    QTest::newRow("a delete after a comment and blanks") << "SELECT 1 /* x */ ;  ; DELETE FROM \"Books table\"";
    QTest::newRow("a delete") << "DELETE FROM \"Books table\"";
    QTest::newRow("an insert") << "INSERT INTO \"Books table\" SELECT * FROM \"Books table\"";
    QTest::newRow("an update") << "UPDATE \"Books table\" SET \"Loanable\" = 0";
    // The first word says nothing about the effect: this statement opens like a query but deletes.
    QTest::newRow("a write in a WITH") << "WITH x AS (SELECT 1) DELETE FROM \"Books table\"";
    QTest::newRow("a table made") << "CREATE TABLE t AS SELECT * FROM \"Books table\"";
    QTest::newRow("a table dropped") << "DROP TABLE \"Books table\"";
    QTest::newRow("a transaction") << "BEGIN";
    QTest::newRow("attach") << "ATTACH 'other.db' AS other";
    QTest::newRow("pragma") << "PRAGMA writable_schema = 1";
    QTest::newRow("pragma that reads") << "PRAGMA table_info(\"Books table\")";
    QTest::newRow("extension loading") << "SELECT load_extension('libevil')";
    QTest::newRow("extension loading, another case") << "SELECT LOAD_EXTENSION('libevil', 'entry')";
    QTest::newRow("vacuum into a file") << "VACUUM INTO 'copy.db'";
    // Blanks hold no statement at all, which counts as a refusal and not as a pass.
    QTest::newRow("empty") << "  ";
}

void TestJetUserStatementGuard::refused()
{
    QFETCH(QString, sql);
    try {
        dao::jet::CheckUserStatement(db_.Handle(), sql);
        QFAIL("accepted");
    } catch (const dao::Error& error) {
        QCOMPARE(error.Number(), 3219);
    }
    // An exception alone does not prove that nothing ran, so the table must still have its four
    // rows.
    QCOMPARE(db_.RowCount(QStringLiteral("Books table")), 4);
    QCOMPARE(db_.Rows(QStringLiteral("PRAGMA database_list")).count(u';'), 0);
}

void TestJetUserStatementGuard::readingPasses_data()
{
    QTest::addColumn<QString>("jet");

    // Names are in capitals throughout, so these rows also need the lookup of tables and columns
    // to ignore case.
    QTest::newRow("select with functions")
        << "SELECT UCASE([SURNAME]) & ' ' & [INITIALS] FROM [SUBSCRIBER TABLE] WHERE [SURNAME] LIKE 'S*'";
    QTest::newRow("join, sub-query, trailing semicolon")
        << "SELECT [BOOKS TABLE].* FROM [BOOKS TABLE] LEFT JOIN [BOOKS BORROWED TABLE] ON [BOOKS TABLE].[BOOK "
           "NUMBER] = [BOOKS BORROWED TABLE].[BOOK NUMBER] WHERE [BOOKS TABLE].[BOOK NUMBER] NOT IN (SELECT [BOOK "
           "NUMBER] FROM [BOOKS REQUESTED TABLE]);";
}

void TestJetUserStatementGuard::readingPasses()
{
    QFETCH(QString, jet);
    const QString sql = db_.Translate(jet).sql;
    dao::jet::CheckUserStatement(db_.Handle(), sql);
    // Running the accepted text shows that it is valid and that the check left the connection fit
    // for reading.
    db_.Rows(sql);
}

void TestJetUserStatementGuard::missingTableIsReportedAsSuch()
{
    // The console and the report writer try the transactions database on this number.
    try {
        // The translator leaves an unknown table as written, so it is the check that meets it. The
        // number must differ from the 3219 of a refusal, or callers could not tell when another
        // database is worth trying.
        dao::jet::CheckUserStatement(db_.Handle(), db_.Translate("SELECT * FROM [NO SUCH TABLE]").sql);
        QFAIL("accepted");
    } catch (const dao::Error& error) {
        QCOMPARE(error.Number(), 3078);
    }
}

void TestJetUserStatementGuard::connectionStaysUsableAfterwards()
{
    QVERIFY_THROWS_EXCEPTION(dao::Error, dao::jet::CheckUserStatement(db_.Handle(), "DELETE FROM \"Main log\""));
    // The layer's own writes are not hindered once the check is over; extension loading stays off.
    db_.Execute(QStringLiteral("DELETE FROM \"Main log\" WHERE \"Type\" = 20"));
    // Three log rows less the one of type 20. This write changes the shared database, which no
    // other test here depends on for the log.
    QCOMPARE(db_.RowCount(QStringLiteral("Main log")), 2);
    int loadingEnabled = -1;
    // A negative argument asks for the setting without changing it. The variable starts at -1, so
    // a 0 afterwards must come from SQLite.
    sqlite3_db_config(db_.Handle(), SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, -1, &loadingEnabled);
    QCOMPARE(loadingEnabled, 0);
}

QTEST_GUILESS_MAIN(TestJetUserStatementGuard)
#include "tst_jet_user_statement_guard.moc"
