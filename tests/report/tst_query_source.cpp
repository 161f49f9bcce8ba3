// The session query: the statement file's limits, the checks and their messages, the run through the stored query
// of the main database or, for the logs, of the transactions database, and what reaches the engine.
#include "Query_source.h"
#include "Text_files.h"

#include "File_bytes.h"
#include "Sample_rows.h"
#include "Schema_names.h"
#include "Shared_databases.h"
#include "Test_installation.h"

#include "platform/os/text_file.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/message_box.h"

#include <QTemporaryDir>
#include <QTest>

using namespace report;
using namespace sheld;
using namespace sheld::testing;

namespace {

// Used for its prompt in the "no rows" case of refusalsKeepThePreviousResult, which checks the
// start of the message and the buttons but not the title.
const ui::Verdict NO_ROWS{QStringLiteral("This Query did not return any records."), ui::vbExclamation,
                          QStringLiteral("Open Query File")};

} // namespace

// The tests share one installation, the global databases, the open query and the session's fields.
// Each test that reads a result opens its own query first, so none leans on what an earlier one
// left behind.
class TestQuerySource : public QObject {
    Q_OBJECT
private slots:
    // The rows are chosen so that a wrong statement gives a visibly wrong answer; the tests count
    // on these two books, one log row and three subscribers, so a row added here changes their
    // expected counts.
    void initTestCase()
    {
        installation_.emplace(Create_installation(folder_.path()));
        Add_book(dbMain, 1, "Lost in Zomba", "Banda", 50, true, "0014");
        Add_book(dbMain, 2, "Found", "Phiri", 50, true, "0014");
        // Book 1 alone has this remark, in mixed case. The statements reach the engine with
        // 'LOST', so finding the book also shows that the comparison ignores case.
        dbMain.Execute("UPDATE [Books Table] SET [Remark] = 'Lost' WHERE [Book Number] = 1");
        // Book number 7 is not among the books of the main database, so a result of 7 can have
        // come from the log alone.
        Add_row(dbTransactions, schema::main_log::TABLE,
                {{schema::main_log::DATE, Days_from_today(0)}, {schema::main_log::SUBSCRIBER_ID, "12345ABC"},
                 {schema::main_log::TYPE, 10}, {schema::main_log::BOOK_NUMBER, 7}});
        Add_subscriber(dbMain, "S1", "Mr", "J", "Straße", Days_from_today(100), 3, 0, "0014");
        Add_subscriber(dbMain, "S2", "Ms", "K", "Müller", Days_from_today(100), 3, 0, "0014");
        // The trap for upper-casing: were ß turned into SS, a search for 'Straße' would become
        // 'STRASSE' and find this subscriber in place of S1.
        Add_subscriber(dbMain, "S3", "Mr", "L", "Strasse", Days_from_today(100), 3, 0, "0014");
        dbMain.Execute("UPDATE [Subscriber table] SET [Remark] = 'Grüße' WHERE [Subscriber ID] = 'S2'");
    }
    void cleanupTestCase()
    {
        Close_installation();
        installation_.reset();
    }

    void theCheckRefusesWhatDoesNotOnlyRead_data()
    {
        // An empty message marks a text that passes the check.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("select") << "SELECT * FROM [Books Table]\r\n" << "";
        QTest::newRow("lower case, leading blanks") << "   select * from [books table]\r\n" << "";
        QTest::newRow("between double quotes") << "\"SELECT * FROM [Books Table]\"\r\n" << "";
        // The mark U+FEFF is put in front as a character, as it would stand in a text whose file
        // began with it; it must not hide the SELECT behind it.
        QTest::newRow("after a byte order mark") << QChar(0xFEFF) + QStringLiteral("SELECT * FROM [Books Table]\r\n") << "";
        // Leading blanks are passed over but a leading line break is not: the statement has to
        // begin on the first line.
        QTest::newRow("an empty first line") << "\r\nSELECT * FROM [Books Table]\r\n" << "SQL must start with SELECT";
        QTest::newRow("delete") << "DELETE FROM [Books Table]\r\n" << "SQL must start with SELECT";
        QTest::newRow("make table") << "SELECT * INTO [Copy] FROM [Books Table]\r\n"
                                    << "You cannot specify a make table query.";
        // The word counts even inside a quoted literal, so a harmless search for this remark is
        // refused like a real make table query.
        QTest::newRow("into in a literal") << "SELECT * FROM [Books Table] WHERE [Remark] = 'sent into store'\r\n"
                                           << "You cannot specify a make table query.";
    }
    void theCheckRefusesWhatDoesNotOnlyRead()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        const std::optional<ui::Verdict> refusal = Check_query_text(text);
        // Both directions are checked: a refusal where none is expected fails, and so does a
        // missing one. The full verdict is compared below only when there is one to read.
        QCOMPARE(refusal.has_value(), !message.isEmpty());
        if (refusal)
            QCOMPARE(*refusal, (ui::Verdict{message, ui::vbExclamation, QStringLiteral("Protocol Error")}));
    }

    void theStatementLosesOnlyAPairOfEnclosingQuotes_data()
    {
        // Expected statements are upper-cased and keep their line break, since Statement_to_run
        // does both the unquoting and the upper-casing.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("statement");
        QTest::newRow("between double quotes") << "\"select * from t\"\r\n" << "SELECT * FROM T\r\n";
        // The last quote belongs to the literal. With no quote at the start there is no pair, so
        // it has to stay, or the literal would be left open.
        QTest::newRow("ends in a double-quoted text") << "select * from t where r = \"Lost\"\r\n"
                                                      << "SELECT * FROM T WHERE R = \"LOST\"\r\n";
        // Just the outermost pair goes: of the two quotes at the end, the first closes the literal
        // and remains.
        QTest::newRow("between double quotes, ending in a double-quoted text")
            << "\"select * from t where r = \"Lost\"\"\r\n" << "SELECT * FROM T WHERE R = \"LOST\"\r\n";
        // An opening quote without a partner is dropped as well, unlike the lone closing quote of
        // the second case, because a statement cannot begin with one.
        QTest::newRow("an opening quote only") << "\"select * from t\r\n" << "SELECT * FROM T\r\n";
    }
    void theStatementLosesOnlyAPairOfEnclosingQuotes()
    {
        QFETCH(QString, text);
        QFETCH(QString, statement);
        QCOMPARE(Statement_to_run(text), statement);
    }

    // Carries the second case above through to the engine: the statement must still be whole when
    // it runs, and the double-quoted text must be taken as a literal, not as a name.
    void aStatementEndingInADoubleQuotedTextRuns()
    {
        QString text = QStringLiteral("SELECT [Book Title] FROM [Books Table] WHERE [Remark] = \"Lost\"\r\n");
        const ui::Ruling<bool> opened = Open_report_query(text);
        QVERIFY2(opened.value, opened.verdict ? qPrintable(opened.verdict->prompt) : "");
        QCOMPARE(rsReport_query.Fields(0).Value().toString(), QStringLiteral("Lost in Zomba"));
    }

    void statementFilesUpTo30000Bytes()
    {
        QTemporaryDir files;
        const QString exact = files.filePath("exact.sql");
        const QString over = files.filePath("over.sql");
        const QByteArray statement = "SELECT * FROM [Books Table]\r\n";
        // Blanks fill the 29-byte statement up to the limit itself: 29 + 29971 = 30000 bytes,
        // which is still accepted. The second file has one blank more and is refused, so the pair
        // pins the limit from both sides.
        Write_bytes(exact, statement + QByteArray(30000 - statement.size(), ' '));
        Write_bytes(over, statement + QByteArray(30001 - statement.size(), ' '));
        ui::CommonDialog dialog;
        // The scripted dialogs and boxes answer in the user's place and record what was shown.
        // They must exist before Read_query_file is called, or real windows would open and wait.
        ui::testing::ScriptedDialogs dialogs;
        ui::testing::ScriptedBoxes boxes;
        dialogs.ChooseFile(exact);
        QVERIFY(Read_query_file(dialog).startsWith("SELECT * FROM [Books Table]\r\n"));
        QCOMPARE(dialogs.Last().title, QStringLiteral("Set Query Text File"));
        QCOMPARE(dialogs.Last().filterIndex, 1);
        QVERIFY(boxes.Shown().isEmpty());
        dialogs.ChooseFile(over);
        // A refused file gives the caller the same empty text as a cancelled dialog; the box is
        // what tells the user the difference.
        QCOMPARE(Read_query_file(dialog), QString());
        QCOMPARE(boxes.Last().prompt, QStringLiteral("This file is too long to be opened as a query."));
        QCOMPARE(boxes.Last().title, QStringLiteral("Open SQL File"));
        // Cancelled, and an empty file: no text, no box.
        Write_bytes(files.filePath("empty.sql"), {});
        dialogs.ChooseFile(files.filePath("empty.sql"));
        QCOMPARE(Read_query_file(dialog), QString());
        // No file was chosen for this second call, so it is the cancelled one; the call before it
        // read the empty file.
        QCOMPARE(Read_query_file(dialog), QString());
        // Still the one box for the file that was too long: neither the empty file nor the
        // cancelling added another.
        QCOMPARE(boxes.Shown().size(), 1);
    }

    void runsUpperCasedAndKeepsTheStatement()
    {
        // Not const: Open_report_query rewrites its argument to the statement it ran, and the
        // comparison with `text` below relies on that.
        QString text = QStringLiteral("select [book title] from [books table] where [remark] = 'Lost'\r\n");
        const ui::Ruling<bool> opened = Open_report_query(text);
        QVERIFY(opened.value);
        QVERIFY(!opened.verdict);
        QCOMPARE(text, QStringLiteral("SELECT [BOOK TITLE] FROM [BOOKS TABLE] WHERE [REMARK] = 'LOST'\r\n"));
        QCOMPARE(rsReport_query.RecordCount(), 1L);
        QCOMPARE(rsReport_query.Fields(0).Value().toString(), QStringLiteral("Lost in Zomba"));
        // The stored query holds the upper-cased statement, character for character, line break
        // included.
        QCOMPARE(dbMain.QueryDefs(schema::queries::REPORT_QUERY_OBJECT).SQL(), text);
    }

    // The statement runs upper-cased letter by letter: ß, which has no one-letter capital, stays as it is, so the
    // statement selects the rows its text names.
    void upperCasingKeepsTheRowsTheTextNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("surnames");
        // These texts have no line break at their end, and the expected statements show that none
        // is added.
        QTest::newRow("equal") << "select [surname] from [subscriber table] where [surname] = 'Straße'"
                               << "SELECT [SURNAME] FROM [SUBSCRIBER TABLE] WHERE [SURNAME] = 'STRAßE'" << "Straße";
        // Two rows are expected in sorted order, Müller before Straße; Strasse must be missing.
        QTest::newRow("in a list")
            << "select [surname] from [subscriber table] where [surname] in ('Straße', 'Müller') order by [surname]"
            << "SELECT [SURNAME] FROM [SUBSCRIBER TABLE] WHERE [SURNAME] IN ('STRAßE', 'MÜLLER') ORDER BY [SURNAME]"
            << "Müller|Straße";
        QTest::newRow("a double-quoted text") << "select [surname] from [subscriber table] where [remark] = \"Grüße\""
                                              << "SELECT [SURNAME] FROM [SUBSCRIBER TABLE] WHERE [REMARK] = \"GRÜßE\""
                                              << "Müller";
        // The pattern uses the engine's own wildcard, the asterisk. With ß turned into SS it would
        // match Strasse and miss Straße.
        QTest::newRow("like") << "select [surname] from [subscriber table] where [surname] like '*ß*'"
                              << "SELECT [SURNAME] FROM [SUBSCRIBER TABLE] WHERE [SURNAME] LIKE '*ß*'" << "Straße";
    }
    void upperCasingKeepsTheRowsTheTextNames()
    {
        QFETCH(QString, text);
        QFETCH(QString, statement);
        QFETCH(QString, surnames);
        const ui::Ruling<bool> opened = Open_report_query(text);
        QVERIFY2(opened.value, opened.verdict ? qPrintable(opened.verdict->prompt) : "");
        QCOMPARE(text, statement);
        QStringList found;
        // The loop starts at the current record without a move of its own: a freshly opened query
        // stands on its first row.
        for (; !rsReport_query.Eof(); rsReport_query.MoveNext())
            found << rsReport_query.Fields(0).Value().toString();
        // Joined into one text, the names are checked for number and order at once.
        QCOMPARE(found.join(u'|'), surnames);
    }

    // Covers TOP, IIf, Format, True and an asterisk pattern in one statement. 'LOST*' finds "Lost
    // in Zomba" and not "Found"; its fee of 50 is over 40, so IIf returns the first literal. The
    // format arrives as 'YYYY' and must still mean the year.
    void runsStatementsInTheOldDialect()
    {
        QString text = QStringLiteral(
            "SELECT TOP 1 [Book Title], IIf([Borrowing fee] > 40, 'dear', 'cheap') AS [Price], "
            "Format([Date registered], 'yyyy') AS [Year] FROM [Books Table] WHERE [Loanable] = True "
            "AND [Book Title] LIKE 'lost*' ORDER BY [Book Number]\r\n");
        const ui::Ruling<bool> opened = Open_report_query(text);
        QVERIFY2(opened.value, opened.verdict ? qPrintable(opened.verdict->prompt) : "");
        QCOMPARE(rsReport_query.RecordCount(), 1L);
        // The statement runs upper-cased: a literal it returns comes back upper-cased.
        QCOMPARE(rsReport_query.Fields("PRICE").Value().toString(), QStringLiteral("DEAR"));
        QCOMPARE(rsReport_query.Fields("YEAR").Value().toString(), QString::number(QDate::currentDate().year()));
    }

    // No database is named by the caller: the choice follows from the table in the statement, and
    // the stored query is then kept in the database that runs it.
    void aStatementOverTheLogsRunsInTheTransactionsDatabase()
    {
        QString text = QStringLiteral("SELECT [Book number] FROM [Main log]\r\n");
        QVERIFY(Open_report_query(text).value);
        QCOMPARE(rsReport_query.Fields(0).Value().toInt(), 7);
        QCOMPARE(dbTransactions.QueryDefs(schema::queries::REPORT_QUERY_OBJECT).SQL(), text);
    }

    void refusalsKeepThePreviousResult_data()
    {
        // The cases give just the start of each message, because what follows it is the engine's
        // own wording.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message_start");
        QTest::newRow("no rows") << "SELECT * FROM [Books Table] WHERE [Book Number] = 99" << NO_ROWS.prompt;
        // Each of the two tables lives in a different database, so whichever one runs the
        // statement lacks the other table.
        QTest::newRow("tables of both databases")
            << "SELECT * FROM [Books Table], [Main log]" << "Compiling Error : The database engine cannot find";
        QTest::newRow("syntax") << "SELECT FROM WHERE" << "Compiling Error : ";
        // The DELETE on the second line gets past a look at the first word. The engine has to
        // refuse the text as a whole, with nothing deleted.
        QTest::newRow("a second statement over two lines")
            << "SELECT * FROM [Books Table];\r\nDELETE FROM [Books Table]" << "Compiling Error : ";
    }
    void refusalsKeepThePreviousResult()
    {
        QFETCH(QString, text);
        QFETCH(QString, message_start);
        // A good query comes first so that there is a result to lose: two rows, and fields that
        // are all chosen.
        QString good = QStringLiteral("SELECT * FROM [Books Table]");
        QVERIFY(Open_report_query(good).value);
        Session_fields().Choose_all();
        const ui::Ruling<bool> opened = Open_report_query(text);
        QVERIFY(!opened.value);
        QVERIFY2(opened.verdict->prompt.startsWith(message_start), qPrintable(opened.verdict->prompt));
        QCOMPARE(opened.verdict->buttons, ui::vbExclamation);
        QCOMPARE(rsReport_query.RecordCount(), 2L);
        // The number of fields in the books table: a field added to that table changes it. A
        // refused query that had reset the fields would give 0.
        QCOMPARE(Session_fields().Chosen_count(), 13);
        // Opened afresh from the table rather than read from the earlier result, so rows deleted
        // by the refused text would show.
        dao::Recordset books = dbMain.OpenRecordset(schema::books::TABLE);
        QCOMPARE(books.RecordCount(), 2L);
    }

    void aNewQueryDropsTheChosenFieldsAndWidths()
    {
        QString text = QStringLiteral("SELECT [Book Title], [Book author] FROM [Books Table]");
        QVERIFY(Open_report_query(text).value);
        Session_fields().Choose("Book Title");
        // Index 1 is the author, which was not chosen: the trim belongs to the field whether or
        // not it is in the report.
        Session_fields().Apply_trim(1, 40);
        // The very same statement again: the reset comes from opening a query, not from a change
        // in its text.
        QString next = QStringLiteral("SELECT [Book Title], [Book author] FROM [Books Table]");
        QVERIFY(Open_report_query(next).value);
        QCOMPARE(Session_fields().Chosen_count(), 0);
        // 0 stands for no trim.
        QCOMPARE(Session_fields().Fields()[1].trim, 0.0);
        // Upper-cased for the comparison, so the test does not depend on whether the engine gives
        // the name as the statement spells it or as the table does.
        QCOMPARE(Session_fields().Fields()[0].name.toUpper(), QStringLiteral("BOOK TITLE"));
    }

private:
    QTemporaryDir folder_;
    std::optional<Installation> installation_;
};

QTEST_MAIN(TestQuerySource)
#include "tst_query_source.moc"
