/*
 * Feeds Jet SQL to the translator and judges the result mostly by running the translated statement
 * on the fixture's rows, so the generated text may change as long as the rows do not. A
 * Translation is a select, a write or a copy; a copy leaves sql empty and gives its source select,
 * target table and file path apart. Parameter values travel beside the text, with placeholderNames
 * telling which value belongs to which number. Expected rows are one string: | between cells, ;
 * between rows, nothing for a null. Bad input must raise dao::Error with a set number.
 */
#include "jet_test_database.h"

#include "platform/dao/error.h"
#include "platform/dao/jet_sql.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

using dao::jet::Translation;

class TestJetSql : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data before its namesake and then runs the namesake once for
    // each row added there, so the two names must stay in step.
    void programStatements_data();
    void programStatements();
    void aliasesKeepTheirSpelling();
    void aTablesCountIsSQLitesQuickCount();
    void placeholdersFollowFirstUse();
    void tablesAreQualifiedEverywhere();
    void executeStatements_data();
    void executeStatements();
    void copyStatements_data();
    void copyStatements();
    void copyRunsWithAwkwardPath();
    void refusedStatements_data();
    void refusedStatements();

private:
    // Shared by the tests that leave the main tables as they are. The expected rows are exact, so
    // a test that writes to those tables needs a database of its own, as executeStatements has.
    JetTestDatabase db_;
};

// The statements the programs build, run on the test rows with their parameters.
void TestJetSql::programStatements_data()
{
    QTest::addColumn<QString>("jet");
    QTest::addColumn<QVariantMap>("parameters");
    QTest::addColumn<QString>("rows");

    // Dates are day numbers: 46100 is 19 March 2026. The loans due on 46023 and 46082 lie below
    // it, which gives the count of 2.
    const QVariantMap march{{"myDate", 46100.0}};
    QTest::newRow("overdue loans") << "Parameters  [myDate] Datetime ; Select count(*) as [Books overdue] From "
                                      "[books borrowed table]  Where ([date due] < [myDate] ) "
                                   << march << "2";
    // The use [mydate] differs in case from the declared [myDate]. The placeholder takes the
    // declared spelling, so the value is still found under the key myDate.
    QTest::newRow("expired subscriptions, lower-case use")
        << "Parameters  [myDate] Datetime ;Select count(*) as [Result] From [subscriber table] "
           "Where [expiry date] < [mydate]"
        << march << "2";
    // Case is ignored in the data as well as in the names: the value s001 has to match loans
    // stored under S001.
    QTest::newRow("books borrowed, two blanks, any case")
        << "Parameters [subscriber IDnum] Text;Select count(*) as [number Borrowed]  From [books borrowed table] "
           "Where [subscriber id] = [Subscriber IDnum];"
        << QVariantMap{{"subscriber IDnum", "s001"}} << "2";
    // The declaration order and the order of use differ here: [myDate] is used first and becomes
    // ?1, [Subscriber IDnum] becomes ?2. Binding the values in declared order would swap them and
    // find nothing.
    QTest::newRow("overdue loans of one subscriber")
        << "Parameters [Subscriber IDnum] Text,\r\n         [myDate] Datetime ; Select count(*) as [Books overdue] "
           "From [books borrowed table]  Where ([date due] < [myDate] ) and ([subscriber id] = [Subscriber IDnum]) "
        << QVariantMap{{"Subscriber IDnum", "S001"}, {"myDate", 46100.0}} << "1";
    // A bare word such as myDate counts as a parameter because it is declared; brackets are not
    // required. The closing bracket also has to end the table name, as no blank separates it from
    // Where.
    QTest::newRow("expired requests: bare myDate, glued ]Where")
        << "Parameters [subscriber IDnum] Text,\r\n         [myDate] DateTime;Select count(*) as "
           "[Requested and expired] From [books requested table]Where ([subscriber id] = [subscriber IDnum])  and "
           "([expiry date] < myDate ) "
        << QVariantMap{{"subscriber IDnum", "S002"}, {"myDate", 46100.0}} << "1";
    QTest::newRow("requests, upper-case PARAMETERS")
        << "PARAMETERS [Subscriber IDnum] Text; SELECT Count(*) as [Number Requested] From [books requested "
           "table]Where [subscriber id] = [Subscriber IDnum];"
        << QVariantMap{{"Subscriber IDnum", "S001"}} << "1";
    // The opposite of the s001 case: here the stored text is s002 and the value S002. The row
    // comes back in its stored spelling.
    QTest::newRow("loans list") << "Parameters [Subscriber] Text; Select * From [books borrowed table] "
                                   "Where [subscriber id] = [Subscriber];"
                                << QVariantMap{{"Subscriber", "S002"}} << "46023.0|46082.0|2|s002";
    // The star must end as a token of its own before FROM. The row also shows that letters outside
    // ASCII come through unchanged.
    QTest::newRow("search by subscriber ID, glued *FROM")
        << "Parameters [My Subscriber ID] Text; Select *FROM [Subscriber table] WHERE [Subscriber table].[Subscriber "
           "ID] = [My Subscriber ID]"
        << QVariantMap{{"My Subscriber ID", "s003"}} << "S003|Ångström|B|Dr|45000.0";
    // The right join keeps each row of the bracketed join, and the left join inside keeps each
    // book, so a book appears even without a loan or a request. The columns follow the select
    // list: the book's own four, then three of the loan and three of the request.
    const QString bookSearch =
        "Parameters [My Book number] Long; Select [Books table].*, [Books borrowed table].[subscriber id] as "
        "[Out to], [Books borrowed table].[Date borrowed], [Books borrowed table].[Date due], [Books requested "
        "table].[subscriber id] as [Requested by], [Books requested table].[Date requested], [Books requested "
        "table].[Expiry Date] FROM [Books requested table] right join ([Books table] LEFT JOIN [Books borrowed "
        "table] ON [Books table].[Book number] = [Books borrowed table].[Book number]) ON [books requested "
        "table].[book number] = [Books table].[book number] WHERE [Books table].[Book number] = [My Book Number]";
    QTest::newRow("book search: on loan and requested")
        << bookSearch << QVariantMap{{"My Book number", 1}}
        << "1|Emma|Austen|-1|S001|45992.0|46023.0|S002|46000.0|46030.0";
    // Book 3 has a request but no loan, so the three loan cells between 0 and S001 are empty while
    // the request cells are filled.
    QTest::newRow("book search: requested only (right join)")
        << bookSearch << QVariantMap{{"My Book number", 3}} << "3|Ulysses|Joyce|0||||S001|46050.0|46400.0";
    // No row at all is expected, not a row with empty cells: a book without loan and request would
    // still be kept by the joins, so number 5 matches no book.
    QTest::newRow("book search: neither") << bookSearch << QVariantMap{{"My Book number", 5}} << "";
    // Joins without parentheses group from the left, so the right join takes the whole result of
    // the left join as its left side. It keeps the requests, for books 1 and 3, and the Order By
    // puts Emma before Ulysses.
    QTest::newRow("right join after a join")
        << "Select [Books table].[Book title], [Books requested table].[Subscriber ID] From [Books table] LEFT JOIN "
           "[Books borrowed table] ON [Books table].[Book number] = [Books borrowed table].[Book number] RIGHT JOIN "
           "[Books requested table] ON [Books requested table].[Book number] = [Books table].[Book number] Order By "
           "[Books requested table].[Book number]"
        << QVariantMap{} << "Emma|S002;Ulysses|S001";
    // A right join can be had by swapping the tables of a left join, but a bare star would then
    // list the book first. The request's four cells have to come before the book's four.
    QTest::newRow("right join, a bare star keeps the columns in FROM order")
        << "Select * From [Books requested table] right join [Books table] On [Books requested table].[Book number] "
           "= [Books table].[Book number] Where [Books table].[Book number] = 3"
        << QVariantMap{} << "46050.0|46400.0|3|S001|3|Ulysses|Joyce|0";
    // The apostrophe in [User's log] belongs to the name and must not open a text literal. ANNE
    // finds Anne, and the areas 0 and 4 are filtered out, which leaves sessions 1 and 4.
    QTest::newRow("users' log filter, apostrophe in a name")
        << "Parameters [User] Text; Select * From [User's log] Where [Area] <> 0 And [User name] = [User] And "
           "[Area] <> 4"
        << QVariantMap{{"User", "ANNE"}} << "1|Anne|1;4|Anne|8";
    QTest::newRow("main log filter, two parameters")
        << "Parameters [prmSubscriber] Text, [prmBook] Long; Select * From [Main log] Where [Type] <> 0 And "
           "[Subscriber id] = [prmSubscriber] And [Book number] = [prmBook] And [Type] <> 20"
        << QVariantMap{{"prmSubscriber", "s001"}, {"prmBook", 1}} << "46023.0|S001|10|1";
}

void TestJetSql::programStatements()
{
    QFETCH(QString, jet);
    QFETCH(QVariantMap, parameters);
    QFETCH(QString, rows);
    const Translation translation = db_.Translate(jet);
    QCOMPARE(translation.kind, Translation::Kind::Select);
    // The statement and its placeholder names must come from the same translation, since the
    // numbers in the text mean positions in that list.
    QCOMPARE(db_.Rows(translation.sql, translation.placeholderNames, parameters), rows);
}

void TestJetSql::aliasesKeepTheirSpelling()
{
    const Translation translation =
        db_.Translate("Select count(*) as [Books overdue], [Book title] as [Title's] From [books table]");
    // The statement is only prepared, never stepped: SQLite knows the column names as soon as
    // preparing succeeds.
    sqlite3_stmt* statement = nullptr;
    QCOMPARE(sqlite3_prepare_v2(db_.Handle(), translation.sql.toUtf8().constData(), -1, &statement, nullptr),
             SQLITE_OK);
    // SQLite owns the name's memory and keeps it only until the statement is finalized, so both
    // names are read before that.
    QCOMPARE(QString::fromUtf8(sqlite3_column_name(statement, 0)), QStringLiteral("Books overdue"));
    QCOMPARE(QString::fromUtf8(sqlite3_column_name(statement, 1)), QStringLiteral("Title's"));
    sqlite3_finalize(statement);
}

// SQLite counts a table's rows from its b-tree's own count, without stepping over them, only where the result is
// count(*) as it stands: the statements that count are not slowed by the collation given to computed text.
void TestJetSql::aTablesCountIsSQLitesQuickCount()
{
    const Translation translation = db_.Translate("Select count(*) as [Result] from [books table]");
    // EXPLAIN returns the statement's program as rows, one instruction each, with the opcode in
    // the second cell. The bars on both sides make the search match the whole opcode Count and not
    // a part of another cell.
    const QString program = db_.Rows(QStringLiteral("EXPLAIN ") + translation.sql);
    QVERIFY2(program.contains(QStringLiteral("|Count|")), qPrintable(translation.sql));
}

void TestJetSql::placeholdersFollowFirstUse()
{
    // [b] comes first and becomes ?1, a becomes ?2, and the later [B] reuses ?1, so ?1 stands
    // twice in the text. The list holds the declared spellings B and a; [unused] stays among the
    // declared parameters but gets no placeholder, so no value is needed for it.
    const Translation translation = db_.Translate(
        "Parameters [a] Text, [B] Long, [unused] Text; Select * From [Books table] Where [Book number] = [b] Or "
        "[Book title] = a Or [Book number] = [B]");
    QCOMPARE(translation.declared.size(), 3);
    QCOMPARE(translation.declared[1].name, QStringLiteral("B"));
    QCOMPARE(translation.declared[1].type, QStringLiteral("Long"));
    QCOMPARE(translation.placeholderNames, QStringList({"B", "a"}));
    QCOMPARE(translation.sql.count(QStringLiteral("?1")), 2);
    // An undeclared name is a column unless the caller has a value for it.
    const QString undeclared = "Select [Book title] From [Books table] Where [Book number] = [Which book]";
    // Table names and declared parameters stay out of otherNames. What is left, in order of first
    // use, is what a caller can look through for names that may need a value.
    QCOMPARE(db_.Translate(undeclared).otherNames, QStringList({"Book title", "Book number", "Which book"}));
    // The third argument names the values the caller has. The match with [Which book] ignores
    // case, and the placeholder takes the caller's spelling, so the value can be looked up under
    // the caller's own key.
    const Translation asked = dao::jet::Translate(
        undeclared, [this](const QString& table) { return db_.Qualify(table); }, {"WHICH BOOK"});
    QCOMPARE(asked.placeholderNames, QStringList({"WHICH BOOK"}));
    QCOMPARE(db_.Rows(asked.sql, asked.placeholderNames, {{"WHICH BOOK", 2}}), QStringLiteral("Dune"));
    // A qualified name is a field even when a parameter has its name.
    QCOMPARE(db_.Translate("Parameters [Loanable] Long; Select [Books table].[Loanable] From [Books table]")
                 .placeholderNames,
             QStringList());
}

void TestJetSql::tablesAreQualifiedEverywhere()
{
    // The tables stand in an outer From with an alias, in an In sub-query and in a comma list
    // under Exists. The first is written [books TABLE], yet the qualified name must carry the
    // database's own spelling.
    const QString sql =
        db_.Translate("Select [Book title] From [books TABLE] b Where [Book number] In (Select [Book number] From "
                      "[Books borrowed table]) Or Exists (Select * From [Main log], [User's log])")
            .sql;
    for (const char* table : {"Books table", "Books borrowed table", "Main log", "User's log"})
        QVERIFY2(sql.contains(QStringLiteral("\"main\".\"%1\"").arg(QLatin1String(table))), qPrintable(sql));
    // Both log tables hold rows, so the Exists part is true for each book and all four titles come
    // back, whatever the In part finds.
    QCOMPARE(db_.Rows(sql), QStringLiteral("Emma;Dune;Ulysses;Élan"));
    // A table the database lacks stays as written, so SQLite reports it as missing.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, db_.Query("Select * From [No such table]"));
    QVERIFY(db_.Translate("Select * From [No such table]").sql.contains(QStringLiteral("\"No such table\"")));
}

// Writes run on a database of their own, checked by a plain query afterwards.
void TestJetSql::executeStatements_data()
{
    QTest::addColumn<QString>("jet");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("rows");

    // SQLite takes no table name before a column on the left side of SET, so the translation must
    // drop it. With n = 2 the title Dune becomes DUNE, and False is stored as 0.
    QTest::newRow("update, qualified field, False")
        << "Parameters [n] Long; UPDATE [Books table] SET [Books table].[Loanable] = False, [Book title] = "
           "UCase([Book title]) WHERE [Book number] = n"
        << "SELECT \"Book title\", \"Loanable\" FROM \"Books table\" WHERE \"Book number\" = 2" << "DUNE|0";
    // SQLite's DELETE has no column list, so the star must go. One of the three log rows has type
    // 20; the two of type 10 stay.
    QTest::newRow("delete *") << "DELETE * FROM [Main log] WHERE [Type] = 20"
                              << "SELECT \"Type\" FROM \"Main log\"" << "10;10";
    QTest::newRow("delete table.*") << "DELETE [Main log].* FROM [Main log];" << "SELECT count(*) FROM \"Main log\""
                                    << "0";
    // Jet reads #1/2/2026# month first: 2 January is day 46024, while 1 February would be 46054.
    // The check finds the new row by its null subscriber, a column the insert does not name.
    QTest::newRow("insert values with a date")
        << "INSERT INTO [Main log] ([Date], [Type]) VALUES (#1/2/2026#, 10)"
        << "SELECT \"Date\" FROM \"Main log\" WHERE \"Subscriber id\" IS NULL" << "46024.0";
    // The rows with area 8 are sessions 3 and 4. Their copies, 13 and 14, have area 8 too and land
    // in the table being read, but each source row must be copied just once.
    QTest::newRow("insert select, same database")
        << "INSERT INTO [User's log] SELECT [Session] + 10, [User name], [Area] FROM [User's log] WHERE [Area] = 8"
        << "SELECT \"Session\" FROM \"User's log\" WHERE \"Session\" > 10" << "13;14";
}

void TestJetSql::executeStatements()
{
    QFETCH(QString, jet);
    QFETCH(QString, check);
    QFETCH(QString, rows);
    // Made anew for each data row, so no case sees the writes of another and their order does not
    // matter.
    const JetTestDatabase db;
    const Translation translation = db.Translate(jet);
    QCOMPARE(translation.kind, Translation::Kind::Execute);
    // The value for n is handed over in each case, though only the update uses it; a value without
    // a placeholder has to be harmless.
    db.Rows(translation.sql, translation.placeholderNames, {{"n", 2}});
    QCOMPARE(db.Rows(check), rows);
}

// SELECT ... INTO and INSERT INTO ... IN: parsed for the engine layer, which attaches the file by bound path.
void TestJetSql::copyStatements_data()
{
    QTest::addColumn<QString>("jet");
    QTest::addColumn<Translation::Kind>("kind");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("path");
    // Only the first cell of each source row, enough to tell which rows the source select picks.
    QTest::addColumn<QString>("sourceRows");

    // Neither the star before INTO nor the closing quote before FROM is followed by a blank, so
    // both must end their token by themselves.
    QTest::newRow("search copy, glued *INTO and 'FROM")
        << "Select *INTO [Search] IN '/home/lib/work.db'FROM [Subscriber table]; " << Translation::Kind::SelectInto
        << "Search" << "/home/lib/work.db" << "S001;S002;S003";
    QTest::newRow("backup copy, ]IN and two blanks")
        << "Select [Main log].* INTO [Backup Main Log]IN \"/media/backup 1.db\" FROM  [Main log]"
        << Translation::Kind::SelectInto << "Backup Main Log" << "/media/backup 1.db" << "46023.0;46024.0;46025.0";
    QTest::newRow("restore copy") << "INSERT INTO [Books Log] IN \"/srv/new trans.db\" Select [User's log].* FROM  "
                                     "[User's log];"
                                  << Translation::Kind::InsertIntoExternal << "Books Log" << "/srv/new trans.db"
                                  << "1;2;3;4";
    // Inside single quotes only the single quote is doubled: it''s gives it's, while the double
    // quotes around here stand for themselves. Backslashes are no escapes in Jet text; the doubled
    // ones belong to the C++ literal.
    QTest::newRow("quotes doubled in the path")
        << "Select * INTO [Search] IN 'C:\\it''s \"here\"\\wörk.db' FROM [Subscriber table]"
        << Translation::Kind::SelectInto << "Search" << "C:\\it's \"here\"\\wörk.db" << "S001;S002;S003";
    // Without an IN clause the statement is still a SelectInto, told apart by its empty path. The
    // bare [Loanable] serves as the condition and drops Ulysses, whose value is 0.
    QTest::newRow("local make-table") << "Select [Book title] INTO [Titles] FROM [Books table] Where [Loanable]"
                                      << Translation::Kind::SelectInto << "Titles" << "" << "Emma;Dune;Élan";
}

void TestJetSql::copyStatements()
{
    QFETCH(QString, jet);
    QFETCH(Translation::Kind, kind);
    QFETCH(QString, target);
    QFETCH(QString, path);
    QFETCH(QString, sourceRows);
    const Translation translation = db_.Translate(jet);
    QCOMPARE(translation.kind, kind);
    QCOMPARE(translation.targetTable, target);
    QCOMPARE(translation.externalPath, path);
    QVERIFY2(translation.sql.isEmpty(), "a copy never runs as a plain query");
    // The path must not leak into the source select. An empty text is found in every string, so
    // for a local copy a control character that the statement does not contain is looked for
    // instead.
    QVERIFY(!translation.sourceSelect.contains(path.isEmpty() ? QStringLiteral("\u0001") : path));
    QStringList firstCells;
    for (const QString& row : db_.Rows(translation.sourceSelect).split(u';'))
        firstCells.append(row.section(u'|', 0, 0));
    QCOMPARE(firstCells.join(u';'), sourceRows);
}

// What the engine layer does with a copy: the path only ever travels as a bound value.
void TestJetSql::copyRunsWithAwkwardPath()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("it's a Bücherei")));
    const QString path = folder.filePath(QStringLiteral("it's a Bücherei/wörk ing.db"));
    // The literal sits directly before FROM. JetTextLiteral and the translator's reading of text
    // must be exact opposites, or the apostrophe in the folder name would end the path early.
    const Translation translation = db_.Translate(QStringLiteral("Select *INTO [Search] IN %1FROM [Subscriber table]; ")
                                                      .arg(dao::jet::JetTextLiteral(path)));
    QCOMPARE(translation.externalPath, path);
    // The same round trip with double quotes as delimiters, and a path that ends in one: that
    // quote must come back as part of the path and not close the literal.
    QCOMPARE(db_.Translate(QStringLiteral("Select [Main log].* INTO [Backup Main Log]IN %1 FROM  [Main log]")
                               .arg(dao::jet::JetTextLiteral(path + u'"', u'"')))
                 .externalPath,
             path + u'"');
    // ATTACH takes its file name as an expression, so the path can be bound like any other value
    // and needs no quoting.
    db_.Rows(QStringLiteral("ATTACH ?1 AS work"), {QStringLiteral("path")}, {{QStringLiteral("path"), path}});
    // One arg call with both texts fills the two places in a single pass. Chained calls would
    // search the text already put in for further place markers.
    db_.Execute(
        QStringLiteral("CREATE TABLE work.\"%1\" AS %2").arg(translation.targetTable, translation.sourceSelect));
    QCOMPARE(db_.Rows(QStringLiteral("SELECT count(*) FROM work.\"Search\"")), QStringLiteral("3"));
    // Detaching closes the file before QTemporaryDir removes the folder at the end of the
    // function.
    db_.Execute(QStringLiteral("DETACH work"));
    QVERIFY(QFile::exists(path));
}

void TestJetSql::refusedStatements_data()
{
    QTest::addColumn<QString>("jet");
    // The DAO error number that callers see. Many syntax errors share 3075, while some cases have
    // a number of their own, so each row fixes the exact one.
    QTest::addColumn<int>("number");

    QTest::newRow("second statement") << "SELECT 1; DELETE FROM [Books Table]" << 3142;
    QTest::newRow("not a statement") << "Frobnicate [Books table]" << 3129;
    QTest::newRow("bare SELECT") << "SELECT\r\n" << 3075;
    // Where is a keyword and must not be taken for the missing table's name.
    QTest::newRow("FROM without table") << "Select * From Where" << 3131;
    QTest::newRow("join without ON") << "Select * From [a] Left Join [b] Where 1" << 3131;
    QTest::newRow("unclosed parenthesis") << "Select count(* From [Books table]" << 3075;
    QTest::newRow("unterminated text") << "Select * From [Books table] Where [Book title] = 'Emma" << 3075;
    QTest::newRow("unterminated name") << "Select * From [Books table" << 3075;
    // The date has the right form but February has no 30th day, so the translator must check the
    // calendar and not just the pattern.
    QTest::newRow("impossible date") << "Select #02/30/2026#" << 3075;
    QTest::newRow("PARAMETERS without ;") << "Parameters [x] Text Select 1" << 3124;
    QTest::newRow("wrong argument count") << "Select Left('abc')" << 3075;
    QTest::newRow("INTO in a sub-query") << "Select * From [a] Where 1 In (Select 1 Into [x] From [b])" << 3075;
    // A question mark is a placeholder in SQLite but means nothing in Jet text, so it is refused
    // before it can reach SQLite.
    QTest::newRow("stray character") << "Select 1 ? 2" << 3075;
}

void TestJetSql::refusedStatements()
{
    QFETCH(QString, jet);
    QFETCH(int, number);
    try {
        db_.Translate(jet);
        // QFAIL records the failure and leaves the function, so the checks below run only for an
        // error thrown by Translate.
        QFAIL("translated");
    } catch (const dao::Error& error) {
        QCOMPARE(error.Number(), number);
        QVERIFY(!error.Description().isEmpty());
    }
}

// Guiless means a plain core application, so the tests run without a display.
QTEST_GUILESS_MAIN(TestJetSql)
#include "tst_jet_sql.moc"
