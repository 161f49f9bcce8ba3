// The SQL console: the single copy, the log-in and its right, the session row, the statement's checks and run
// (read-only in fact, whatever the text), the old dialect's forms users write, the result window's opening and rows,
// the statement files and printing.
#include "Result_pages.h"
#include "Statement_run.h"
#include "frmDirect_SQL.h"
#include "frmSQL_results.h"

#include "../common/Prompt_typist.h"
#include "../main/Modal_watcher.h"

#include "Access_rights_constants.h"
#include "Area_codes.h"
#include "File_bytes.h"
#include "Login_context.h"
#include "Program_ending.h"
#include "Sample_rows.h"
#include "Schema_names.h"
#include "Sessions.h"
#include "Settings_store.h"
#include "Shared_databases.h"
#include "Test_installation.h"
#include "Window_resize.h"

#include "platform/dao/error.h"
#include "platform/os/program_end.h"
#include "platform/os/single_instance.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/message_box.h"
#include "platform/ui/recording_printer.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

using namespace querydesk;
using namespace sheld;
using namespace sheld::testing;
using ui::testing::PrintedItem;

namespace {

// Both values stay QVariant so that a Time out still Null in the log can be told from one that was
// written; the tests ask time_out.isNull() for that.
struct Session_row {
    QVariant area;
    QVariant time_out;
};

// Opens the log table anew at each call, so two calls before and after a step show what that step
// wrote. It reads through dbTransactions, which must be open by then.
QList<Session_row> Session_rows()
{
    QList<Session_row> rows;
    dao::Recordset log = dbTransactions.OpenRecordset(schema::users_log::TABLE);
    // An empty log returns here, before MoveFirst, which in DAO needs a row to move to.
    if (log.RecordCount() == 0)
        return rows;
    for (log.MoveFirst(); !log.Eof(); log.MoveNext())
        rows.append({log[schema::users_log::AREA].Value(), log[schema::users_log::TIME_OUT].Value()});
    return rows;
}

long Books_count()
{
    dao::Recordset books = dbMain.OpenRecordset(schema::books::TABLE);
    return books.RecordCount();
}

bool Table_exists(const QString& name)
{
    // Opening the table is the probe. A dao::Error of whatever cause counts as "no such table", so
    // dbMain must be open or the answer is false for every name.
    try {
        dbMain.OpenRecordset(name).Close();
    } catch (const dao::Error&) {
        return false;
    }
    return true;
}

// A book of the fixture, registered at the given time.
void Add_book_registered(std::int32_t number, const QString& title, const QString& author, std::int16_t fee,
                         const QDateTime& registered)
{
    // Book_fields is given no registration time, so the time is put into the map afterwards,
    // replacing any value already under that key. The date tests depend on these times.
    QVariantMap fields = Book_fields(number, title, author, fee, true, QStringLiteral("0014"));
    fields[schema::books::DATE_REGISTERED] = registered;
    Add_row(dbMain, schema::books::TABLE, fields);
}

// The result window's rows as shown: each row's cells joined by "|".
QStringList Shown_rows(const frmSQL_results& window)
{
    // Call this while the result window is up: the row count comes from the shared rsSQL_result,
    // which is closed together with the window. It fits the first page only, since it counts from
    // the start of the result and stops at PAGE_ROWS.
    QStringList rows;
    const long count = rsSQL_result.RecordCount();
    for (int r = 1; r <= count && r <= PAGE_ROWS; ++r) {
        QStringList cells;
        // Row 0 and column 0 of the grid are left out. Cells are joined untrimmed, so a number
        // keeps its blanks: author and number give "Banda, Rain| 3  ".
        for (int c = 1; c < window.Grid1->Cols(); ++c)
            cells << window.Grid1->TextMatrix(r, c);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

class TestDirectSql : public QObject {
    Q_OBJECT

private:
    // Load and Run_start_up are separate steps because a second copy already ends in Load. The
    // typist must exist before Run_start_up shows the password prompt; it has one password, so one
    // showing is answered.
    void Start(frmDirect_SQL& window)
    {
        window.Load();
        Prompt_typist typist({INSTALLATION_PASSWORD});
        window.Run_start_up();
    }

private slots:
    // The books are added while the new installation's databases are open; Close_installation then
    // shuts them, so that the console under test has to open them itself.
    void init()
    {
        folder_.emplace();
        installation_.emplace(Create_installation(folder_->path()));
        // The values are chosen to separate the queries below: "Smith" and "Smart" both match
        // 'Sm*' but only "Smith" matches 'sm?th', only book 1 has a fee above 100, only book 2 has
        // a time of day, and the three years differ.
        Add_book_registered(1, "Bread of Sky", "Smith", 150, QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
        Add_book_registered(2, "Lost Roads", "Smart", 0, QDateTime(QDate(2023, 11, 20), QTime(14, 30)));
        Add_book_registered(3, "Rain", "Banda", 0, QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
        Close_installation();
        // With this hook an end of the program becomes an exception that Ends_program can report;
        // without it the ending would take the whole test process with it.
        os::SetEndProgramHook(os::ThrowProgramEnded);
        boxes_.emplace();
        dialogs_.emplace();
    }
    void cleanup()
    {
        dialogs_.reset();
        boxes_.reset();
        os::SetEndProgramHook({});
        // These recordsets and the query are globals that outlive a test's window. They are let go
        // before the databases close, and the databases before the temporary folder holding their
        // files is removed; the next test then starts with nothing left over.
        rsSQL_result.Close();
        qdDirect_SQL_query = {};
        rsUsers_log.Close();
        Close_installation();
        installation_.reset();
        folder_.reset();
    }

    void aSecondCopyEndsWithoutOpeningAnyDatabase()
    {
        // This object plays the first copy and holds the name until the test returns, so it has to
        // be made before the window loads.
        os::SingleInstance running(QStringLiteral("Querydesk"));
        frmDirect_SQL window;
        QVERIFY(Ends_program([&] { window.Load(); }));
        QCOMPARE(boxes_->Last().prompt, QStringLiteral("Another copy of this Sheldara Query facility is already running."));
        QCOMPARE(boxes_->Last().title, QStringLiteral("Direct SQL"));
        QCOMPARE(boxes_->Last().icon, ui::vbCritical);
        // init left the databases closed, so a closed dbMain here means that Load ended the
        // program before opening it.
        QVERIFY(!dbMain.IsOpen());
    }

    void aUserWithoutTheQueryingRightEndsWithoutASessionRow()
    {
        // User 2 has every right but querying, and the typist gives that user's password. The
        // log-in itself therefore succeeds, and what ends the program is the missing right.
        Add_user(*installation_, 2, "Bo", "Other", Rights_without(RIGHT_QUERYING));
        frmDirect_SQL window;
        window.Load();
        Prompt_typist typist({QStringLiteral("Other")});
        QVERIFY(Ends_program([&] { window.Run_start_up(); }));
        QCOMPARE(boxes_->Last().prompt, QStringLiteral("You are not authorised to carry out querying operations."));
        QCOMPARE(boxes_->Last().title, QStringLiteral("Security violation"));
        QCOMPARE(boxes_->Last().icon, ui::vbCritical);
        QVERIFY(Session_rows().isEmpty());
    }

    void theSessionRowIsWrittenAtStartAndClosedByEsc()
    {
        frmDirect_SQL window;
        Start(window);
        QCOMPARE(Session_rows().size(), 1);
        QCOMPARE(Session_rows()[0].area.toInt(), int(AREA_QUERY));
        QVERIFY(Session_rows()[0].time_out.isNull());
        QCOMPARE(window.Statement_text(), QStringLiteral("SELECT\r\n"));
        QCOMPARE(window.HelpContext(), 42100L);
        window.show();
        // Esc is typed into the text box, not sent to the window, so the test also covers the key
        // getting from the box to the window, which then unloads.
        QTest::keyClick(window.txtSQL, Qt::Key_Escape);
        QVERIFY(!window.IsLoaded());
        // The row is read again from the table, so the Time out found here was stored, not merely
        // held in memory.
        QVERIFY(!Session_rows()[0].time_out.isNull());
        QVERIFY(boxes_->Shown().isEmpty());
    }

    // What Execute shows for a statement: a box (its text, or the start of it, and title) or the result window;
    // and what the text box holds afterwards.
    void executeChecksRunsAndShows_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("prompt");   // the box's text, or the start of a "Compiling Error : " one
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text_after");
        QTest::addColumn<int>("rows_shown");   // rows of the result window; -1 when it did not open
        // Only this start of the message is compared, by startsWith; the reason that follows it is
        // left open.
        const QString compiling = QStringLiteral("Compiling Error : ");
        QTest::newRow("blanks and line breaks") << " \r\n\t\r\n  " << "Enter SQL" << "Protocol Error" << "" << -1;
        // The untouched initial text passes the check for SELECT and fails at compiling. It comes
        // back with its line break: Execute drops leading blank lines, not trailing ones.
        QTest::newRow("the initial text") << "SELECT\r\n" << compiling << "Error" << "SELECT\r\n" << -1;
        QTest::newRow("not a select") << "delete from [books table]" << "SQL must start with SELECT"
                                      << "Protocol Error" << "delete from [books table]" << -1;
        QTest::newRow("make table") << "select * into [copy] from [books table]"
                                    << "You cannot specify a make table query." << "Protocol Error"
                                    << "select * into [copy] from [books table]" << -1;
        // The check looks for the word in the text, quoted values included, so this statement is
        // refused although it makes no table.
        QTest::newRow("into inside a literal") << "SELECT * FROM [Books Table] WHERE [Remark] = 'sent into store'"
                                               << "You cannot specify a make table query." << "Protocol Error"
                                               << "SELECT * FROM [Books Table] WHERE [Remark] = 'sent into store'"
                                               << -1;
        // INTO straight after a line break is not caught by the word check. The statement is
        // refused at compiling instead, hence the title "Error" and not "Protocol Error".
        QTest::newRow("into after a line break") << "SELECT *\r\nINTO [Copy] FROM [Books Table]" << compiling
                                                 << "Error" << "SELECT *\r\nINTO [Copy] FROM [Books Table]" << -1;
        // The text begins with SELECT, so the first check lets it through. The count of books at
        // the end of the test shows that the DELETE behind the semicolon did not run.
        QTest::newRow("a second statement") << "SELECT 1; DELETE FROM [Books Table]" << compiling << "Error"
                                            << "SELECT 1; DELETE FROM [Books Table]" << -1;
        QTest::newRow("attach") << "SELECT 1\r\nATTACH 'other.db' AS x" << compiling << "Error"
                                << "SELECT 1\r\nATTACH 'other.db' AS x" << -1;
        QTest::newRow("no rows") << "SELECT * FROM [Books Table] WHERE [Book Number] = 99" << "No records returned"
                                 << "Sheldara SQL" << "SELECT * FROM [Books Table] WHERE [Book Number] = 99" << -1;
        // The empty lines and the two blanks before the statement go from the text box as well,
        // while its lower case stays: the upper-casing is done on what is run, not on what is
        // shown.
        QTest::newRow("lower case after empty lines") << "\r\n\r\n  select * from [books table]" << "" << ""
                                                      << "select * from [books table]" << 3;
        // The one row is the console's own session, written when Start logged in.
        QTest::newRow("the logs") << "SELECT * FROM [User's log]" << "" << "" << "SELECT * FROM [User's log]" << 1;
        // A statement read from a UTF-8 file with a byte order mark begins after it; the text keeps the mark.
        const QString marked = QChar(0xFEFF) + QStringLiteral("select * from [books table]");
        QTest::newRow("after a byte order mark") << "\r\n" + marked << "" << "" << marked << 3;
        // Each table exists, but in a different database, and a statement is run against one of
        // them, so the join cannot compile.
        QTest::newRow("tables of both databases") << "SELECT * FROM [Books Table], [Main log]" << compiling << "Error"
                                                  << "SELECT * FROM [Books Table], [Main log]" << -1;
        QTest::newRow("a table of neither") << "SELECT * FROM [Nowhere]" << compiling << "Error"
                                            << "SELECT * FROM [Nowhere]" << -1;
    }
    void executeChecksRunsAndShows()
    {
        QFETCH(QString, typed);
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        QFETCH(QString, text_after);
        QFETCH(int, rows_shown);
        frmDirect_SQL window;
        Start(window);
        window.Set_statement_text(typed);
        // Stays at -1 unless the watcher's callback runs, which is how a result window that never
        // opened is told from one without rows.
        int rows = -1;
        // The watcher has to be in place before the click, because the result window is modal and
        // the click does not return until it closes. The callback is also the last chance to read
        // rsSQL_result, closed with the window.
        Modal_watcher results(QStringLiteral("frmSQL_results"), [&](QWidget& shown) {
            const auto& grid = static_cast<frmSQL_results&>(shown);
            rows = static_cast<int>(rsSQL_result.RecordCount());
            QCOMPARE(grid.pnlPage->text(), QStringLiteral("Page  1 of  1"));
        });
        window.cmdExecute->click();
        QCOMPARE(rows, rows_shown);
        if (prompt.isEmpty()) {
            QVERIFY(boxes_->Shown().isEmpty());
        } else {
            // Exactly one box: a refused statement stops at the first check it fails and does not
            // go on to report another.
            QCOMPARE(boxes_->Shown().size(), 1);
            QVERIFY2(boxes_->Last().prompt.startsWith(prompt), qPrintable(boxes_->Last().prompt));
            QCOMPARE(boxes_->Last().title, title);
            QCOMPARE(boxes_->Last().icon, ui::vbExclamation);
        }
        QCOMPARE(window.Statement_text(), text_after);
        // Nothing the console runs changes the data.
        QCOMPARE(Books_count(), 3L);
        QVERIFY(!Table_exists(QStringLiteral("Copy")));
    }

    // The forms users write in the old dialect run through Execute (which upper-cases the whole statement, its
    // texts and patterns too) and the result window shows their rows.
    void jetFormsUsersWriteRun_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        // Date literals are read month first, whatever the order in which dates are shown. Book 2,
        // of November 2023, falls out and books 1 and 3 remain.
        QTest::newRow("date literal") << "SELECT [Book Number] FROM [Books Table] WHERE [Date registered] > #1/1/2024# "
                                         "ORDER BY [Book Number]"
                                      << QStringList{" 1  ", " 3  "};
        QTest::newRow("date literal with a time")
            << "select [book title] from [books table] where [date registered] = #11/20/2023 14:30#"
            << QStringList{"Lost Roads"};
        // The upper bound counts: #3/5/2024# is 5 March at midnight, exactly book 1's time. A time
        // of day is shown when there is one, so book 2 has 14:30 and book 1 just its date.
        QTest::newRow("between two dates")
            << "SELECT [Date registered] FROM [Books Table] WHERE [Date registered] BETWEEN #11/1/2023# AND #3/5/2024# "
               "ORDER BY [Date registered]"
            << QStringList{"20/11/2023 14:30", "05/03/2024"};
        QTest::newRow("like with a star") << "SELECT [Book Title] FROM [Books Table] WHERE [Book author] LIKE 'Sm*' "
                                             "ORDER BY [Book Title]"
                                          << QStringList{"Bread of Sky", "Lost Roads"};
        // The pattern reaches the database as 'SM?TH' and still finds "Smith", so LIKE has to
        // ignore case.
        QTest::newRow("like with a question mark")
            << "SELECT [Book Title] FROM [Books Table] WHERE [Book author] LIKE 'sm?th'" << QStringList{"Bread of Sky"};
        QTest::newRow("ampersand") << "SELECT [Book author] & ', ' & [Book Title] AS Entry, [Book Number] "
                                      "FROM [Books Table] ORDER BY [Book author]"
                                   << QStringList{"Banda, Rain| 3  ", "Smart, Lost Roads| 2  ",
                                                  "Smith, Bread of Sky| 1  "};
        QTest::newRow("top") << "SELECT TOP 2 [Book Number] FROM [Books Table] ORDER BY [Date registered] DESC"
                             << QStringList{" 3  ", " 1  "};
        // Upper-casing turns the pattern into 'DD/MM/YYYY', so Format must read its letters alike
        // in both cases.
        QTest::newRow("format in single quotes")
            << "SELECT Format([Date registered], 'dd/mm/yyyy') AS Registered FROM [Books Table] ORDER BY [Book Number]"
            << QStringList{"05/03/2024", "20/11/2023", "01/01/2025"};
        QTest::newRow("format in double quotes")
            << "SELECT Format([Date registered], \"mmm yyyy\") AS Registered FROM [Books Table] ORDER BY [Book Number]"
            << QStringList{"Mar 2024", "Nov 2023", "Jan 2025"};
        // Fees are 150, 0 and 0: book 1 passes 100 and shows its title, the other two their
        // authors.
        QTest::newRow("iif") << "SELECT IIf([Borrowing fee] > 100, [Book Title], [Book author]) AS Shown "
                                "FROM [Books Table] ORDER BY [Book Number]"
                             << QStringList{"Bread of Sky", "Smart", "Banda"};
        QTest::newRow("year") << "SELECT [Book Title] FROM [Books Table] WHERE Year([Date registered]) = 2023"
                              << QStringList{"Lost Roads"};
        // 'S*' leaves books 1 and 2, both before 2025; the earliest is book 2 of 2023, giving
        // "2023 Lost Roads".
        QTest::newRow("together") << "SELECT TOP 1 Format([Date registered], 'yyyy') & ' ' & [Book Title] AS Entry "
                                     "FROM [Books Table] WHERE [Book author] LIKE 'S*' "
                                     "AND [Date registered] < #1/1/2025# ORDER BY [Date registered]"
                                  << QStringList{"2023 Lost Roads"};
        // A computed date is shown like a stored one, without seconds. Joined to a text by & it
        // takes the dialect's own form, with seconds: 14:30 against 14:30:00. Midnight shows no
        // time in either.
        QTest::newRow("computed dates") << "SELECT DateAdd('d', 1, [Date registered]) AS Next, [Book Number] & ' ' & "
                                           "[Date registered] AS Entry FROM [Books Table] ORDER BY [Book Number]"
                                        << QStringList{"06/03/2024|1 05/03/2024", "21/11/2023 14:30|2 20/11/2023 14:30:00",
                                                       "02/01/2025|3 01/01/2025"};
        QTest::newRow("the latest date") << "SELECT Max([Date registered]) AS Latest FROM [Books Table]"
                                         << QStringList{"01/01/2025"};
        // Upper-cased letter by letter: ß has no one-letter capital and stays.
        QTest::newRow("a text with ß") << "SELECT 'Straße ' & [Book Title] AS Entry FROM [Books Table] WHERE [Book Number] = 1"
                                       << QStringList{"STRAßE Bread of Sky"};
    }
    void jetFormsUsersWriteRun()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        frmDirect_SQL window;
        Start(window);
        window.Set_statement_text(typed);
        QStringList rows;
        Modal_watcher results(QStringLiteral("frmSQL_results"), [&](QWidget& opened) {
            rows = Shown_rows(static_cast<frmSQL_results&>(opened));
        });
        window.cmdExecute->click();
        // The last box is asked for only when there is one, since QVERIFY2 may work out its
        // message even when the check holds.
        QVERIFY2(boxes_->Shown().isEmpty(), qPrintable(boxes_->Shown().isEmpty() ? QString() : boxes_->Last().prompt));
        QCOMPARE(rows, shown);
    }

    void theStoredQueryOfTheDatabaseUsedKeepsTheStatementUpperCased()
    {
        frmDirect_SQL window;
        Start(window);
        window.Set_statement_text("select [book title] as title from [books table] where [book author] = 'smith'");
        QString field_shown;
        // The field's name is copied out while the window is up. The alias was typed as "title",
        // so "TITLE" shows that the upper-cased text is what ran.
        Modal_watcher results(QStringLiteral("frmSQL_results"),
                              [&](QWidget&) { field_shown = rsSQL_result.Fields(0).Name(); });
        window.cmdExecute->click();
        QCOMPARE(results.shown, 1);
        QCOMPARE(field_shown, QStringLiteral("TITLE"));
        // The result, and the files it may be read from, go with the window that showed it.
        QVERIFY(!rsSQL_result.IsOpen());
        QCOMPARE(dbMain.QueryDefs(schema::queries::DIRECT_SQL_QUERY).SQL(),
                 QStringLiteral("SELECT [BOOK TITLE] AS TITLE FROM [BOOKS TABLE] WHERE [BOOK AUTHOR] = 'SMITH'"));

        // This table is in the other database, so the statement is kept in that database's stored
        // query. The condition 1 = 0 compiles but yields no rows, so no result window opens.
        window.Set_statement_text("select [area] from [user's log] where 1 = 0");
        window.cmdExecute->click();
        QCOMPARE(boxes_->Last().prompt, QStringLiteral("No records returned"));
        QCOMPARE(dbTransactions.QueryDefs(schema::queries::DIRECT_SQL_QUERY).SQL(),
                 QStringLiteral("SELECT [AREA] FROM [USER'S LOG] WHERE 1 = 0"));
        // A run without rows is still the last run: its result replaces the one before.
        QCOMPARE(rsSQL_result.RecordCount(), 0L);
    }

    // A page read after another station deleted one of its rows leaves that row out, the rows after it moved up:
    // no "Record is deleted." box whose Retry could never succeed.
    void aPageReadAfterARowIsDeletedElsewhereLeavesItOut()
    {
        frmDirect_SQL window;
        Start(window);
        // Books 1 to 1002: the second page holds 1001 and 1002.
        dao::Recordset books = dbMain.OpenRecordset(schema::books::TABLE);
        // One transaction covers the 999 additions, which would otherwise be committed one by one.
        // Numbers start at 4 because init has added books 1 to 3.
        dao::DefaultWorkspace().BeginTrans();
        for (std::int32_t number = 4; number <= 1002; ++number)
            Add_row(books, Book_fields(number, QStringLiteral("Title"), QStringLiteral("Author"), 0, true, QStringLiteral("0014")));
        dao::DefaultWorkspace().CommitTrans();
        books.Close();
        window.Set_statement_text("SELECT [Book Number] FROM [Books Table] ORDER BY [Book Number]");
        QStringList second_page;
        Modal_watcher results(QStringLiteral("frmSQL_results"), [&](QWidget& opened) {
            auto& grid = static_cast<frmSQL_results&>(opened);
            // The deletion comes after the result was opened and its first page shown, so the
            // result still counts on book 1001 when cmdNext reads the second page.
            dbMain.Execute(QStringLiteral("DELETE FROM [Books Table] WHERE [Book Number] = 1001"));
            grid.cmdNext->click();
            second_page = QStringList{grid.Grid1->TextMatrix(1, 1), grid.Grid1->TextMatrix(2, 1)};
        });
        window.cmdExecute->click();
        QVERIFY2(boxes_->Shown().isEmpty(), qPrintable(boxes_->Shown().isEmpty() ? QString() : boxes_->Last().prompt));
        // Book 1002 stands in the first row, not the second, and the row it would have had is
        // blank.
        QCOMPARE(second_page, (QStringList{QStringLiteral(" 1002  "), QString()}));
    }

    void opensFilesUpTo30000Bytes()
    {
        frmDirect_SQL window;
        Start(window);
        const QString over = folder_->filePath("over.sql");
        const QString exact = folder_->filePath("exact.sql");
        const QString two = folder_->filePath("two.txt");
        // The two sizes sit on either side of the limit: 30001 bytes are refused, while 29998 and
        // the two of the line end make 30000 and are accepted.
        Write_bytes(over, QByteArray(30001, 'x'));
        Write_bytes(exact, QByteArray(29998, 'x') + "\r\n");
        Write_bytes(two, "SELECT *\nFROM [Books Table]\n");
        // The scripted choice has to be set before the menu is triggered, as the dialog is
        // answered during the trigger.
        dialogs_->ChooseFile(over);
        window.mnuOpen->trigger();
        QCOMPARE(boxes_->Last().prompt, QStringLiteral("This file is too long to be opened for SQL purposes."));
        QCOMPARE(boxes_->Last().title, QStringLiteral("Open SQL File"));
        QCOMPARE(boxes_->Last().icon, 0);
        QCOMPARE(window.Statement_text(), QStringLiteral("SELECT\r\n"));
        QCOMPARE(dialogs_->Last().title, QStringLiteral("Open SQL Text"));
        QCOMPARE(dialogs_->Last().filter, QStringLiteral("Sql Files (*.sql)|*.sql|Text Files (*.TXT)|*.txt"));
        QCOMPARE(dialogs_->Last().flags, 4100L);
        dialogs_->ChooseFile(exact);
        window.mnuOpen->trigger();
        QCOMPARE(window.Statement_text(), "\r\n" + QString(29998, 'x'));
        dialogs_->ChooseFile(two);
        window.mnuOpen->trigger();
        // Opening puts a line break before the text, turns bare line feeds into CR LF and drops
        // the file's last line end.
        QCOMPARE(window.Statement_text(), QStringLiteral("\r\nSELECT *\r\nFROM [Books Table]"));
        // Cancelled: nothing changes, nothing is shown.
        const int boxes = static_cast<int>(boxes_->Shown().size());
        dialogs_->Cancel();
        window.mnuOpen->trigger();
        QCOMPARE(window.Statement_text(), QStringLiteral("\r\nSELECT *\r\nFROM [Books Table]"));
        QCOMPARE(boxes_->Shown().size(), boxes);
        // Execute drops the leading line break.
        Modal_watcher results(QStringLiteral("frmSQL_results"));
        window.cmdExecute->click();
        QCOMPARE(results.shown, 1);
        QCOMPARE(window.Statement_text(), QStringLiteral("SELECT *\r\nFROM [Books Table]"));
    }

    void savedTextOpensAgainAfterALineBreak()
    {
        frmDirect_SQL window;
        Start(window);
        const QString path = folder_->filePath("kept.sql");
        window.Set_statement_text("SELECT [Book Title]\r\nFROM [Books Table]");
        dialogs_->ChooseFile(path);
        window.mnuSave->trigger();
        QCOMPARE(dialogs_->Last().title, QStringLiteral("Save SQL Text"));
        QCOMPARE(dialogs_->Last().flags, 2054L);
        // Saving ends the last line with CR LF, which the text box did not have; opening takes it
        // off again.
        QCOMPARE(Saved_bytes(path), QByteArray("SELECT [Book Title]\r\nFROM [Books Table]\r\n"));
        dialogs_->ChooseFile(path);
        window.mnuOpen->trigger();
        QCOMPARE(window.Statement_text(), QStringLiteral("\r\nSELECT [Book Title]\r\nFROM [Books Table]"));
        dialogs_->Cancel();
        window.mnuSave->trigger();
        // The text now begins with a line break, so a save that went ahead despite Cancel would
        // have changed these bytes.
        QCOMPARE(Saved_bytes(path), QByteArray("SELECT [Book Title]\r\nFROM [Books Table]\r\n"));
    }

    void printsTheTextOrTheSelection()
    {
        frmDirect_SQL window;
        Start(window);
        ui::testing::RecordingPrinter printer;
        window.Set_statement_text("SELECT *\r\nFROM [Books Table]");
        dialogs_->ChoosePrintSelection();
        window.mnuPrint->trigger();
        QCOMPARE(boxes_->Last().prompt, QStringLiteral("No text has been selected for printing."));
        QCOMPARE(boxes_->Last().title, QStringLiteral("Print SQL"));
        QCOMPARE(boxes_->Last().icon, ui::vbExclamation);
        QCOMPARE(printer.Items().size(), 0);
        // The dialog must leave its Selection choice enabled even with nothing selected, or the
        // message above could never be reached.
        QCOMPARE(dialogs_->Last().flags & ui::cdlPDNoSelection, 0L);

        dialogs_->Cancel();
        window.mnuPrint->trigger();
        QCOMPARE(printer.Items().size(), 0);

        dialogs_->Accept();
        window.mnuPrint->trigger();
        QCOMPARE(printer.Texts().size(), 2);
        QCOMPARE(printer.Texts()[1].text, QStringLiteral("FROM [Books Table]"));
        QCOMPARE(printer.Texts()[1].fontName, QStringLiteral("Times New Roman"));
        QCOMPARE(printer.Texts()[1].fontSize, 11.25);
        QCOMPARE(printer.CountOf(PrintedItem::EndDoc), 1);

        QTextCursor cursor = window.txtSQL->textCursor();
        // The document counts a line break as one character: "*" is at 7, the break at 8 and
        // "FROM" at 9 to 12. Selecting 7 to 13 thus crosses two lines, which print as two texts.
        cursor.setPosition(7);
        cursor.setPosition(13, QTextCursor::KeepAnchor);
        window.txtSQL->setTextCursor(cursor);
        dialogs_->ChoosePrintSelection();
        window.mnuPrint->trigger();
        // The printer keeps what earlier jobs printed: two texts from the whole statement and two
        // from the selection, the new ones at 2 and 3.
        QCOMPARE(printer.Texts().size(), 4);
        QCOMPARE(printer.Texts()[2].text, QStringLiteral("*"));
        QCOMPARE(printer.Texts()[3].text, QStringLiteral("FROM"));
        QCOMPARE(printer.CountOf(PrintedItem::EndDoc), 2);
    }

    void aLowWindowKeepsTheTextBoxHeight()
    {
        frmDirect_SQL window;
        Resize(window, 600, 400);
        const int height = window.txtSQL->height();
        QVERIFY(height > 0);
        // A height of 20 leaves no room for the text box, so its height stays as it was, while the
        // widths still follow the window to 700.
        Resize(window, 700, 20);
        QCOMPARE(window.txtSQL->height(), height);
        QCOMPARE(window.txtSQL->width(), 700);
        QCOMPARE(window.SSPanel1->width(), 700);
    }

private:
    // Held as optionals so that init can build them anew for each test and cleanup can end them in
    // a chosen order, not at the end of the whole class.
    std::optional<QTemporaryDir> folder_;
    std::optional<Installation> installation_;
    std::optional<ui::testing::ScriptedBoxes> boxes_;
    std::optional<ui::testing::ScriptedDialogs> dialogs_;
};

// The tests create widgets, so they need the QApplication that QTEST_MAIN sets up.
QTEST_MAIN(TestDirectSql)
#include "tst_direct_sql.moc"
