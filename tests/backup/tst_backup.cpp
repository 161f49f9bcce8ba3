// The backup program: its start-up (exclusive opening, log-in, right, session row), the path checks and the
// backup file it writes, read back table by table.
#include "Backup_file.h"
#include "frmBackup.h"

#include "../common/Prompt_typist.h"
#include "../main/Shell_fixture.h"

#include "Sample_rows.h"

#include "main/Global_declarations_and_procedures.h"

#include "Access_rights_constants.h"
#include "Log_types.h"
#include "Schema_names.h"
#include "Shared_databases.h"

#include "platform/dao/file_lock.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui_dao/workspace_step_transaction.h"
#include "platform/vb/currency.h"
#include "platform/vb/date_serial.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace sheld;
using namespace sheld::testing;
namespace names = sheld::schema::backup;

namespace {

// The progress panel is expected to show this text both after a system path is refused and after
// the user answers No to replacing an existing file.
const QString UNSUCCESSFUL = QStringLiteral("Backup unsuccessful. Please start over or exit by choosing Close.");

// Pairs each field's name with its type, in the table's own order, so comparing two such lists
// checks names, types and order in one step. Field sizes and other properties are not part of the
// comparison.
QList<std::pair<QString, int>> Fields_of(dao::Database& database, const QString& table)
{
    QList<std::pair<QString, int>> fields;
    dao::TableDef definition = database.TableDefs()[table];
    for (int i = 0; i < definition.Fields().Count(); ++i)
        fields.append({definition.Fields()[i].Name(), definition.Fields()[i].Type()});
    return fields;
}

// Writes each index as its name followed by its first field in brackets, for example "Date
// index(Date)". Only field 0 is read, so an index needs at least one field, and any further fields
// of a compound index would not show up in a comparison.
QStringList Index_names(dao::Database& database, const QString& table)
{
    QStringList names;
    dao::TableDef definition = database.TableDefs()[table];
    for (int i = 0; i < definition.Indexes().Count(); ++i)
        names << definition.Indexes()[i].Name() + "(" + definition.Indexes()[i].Fields()[0].Name() + ")";
    return names;
}

// A few rows in each log, written as the desks and record forms write them.
void Fill_logs(const Installation& files)
{
    // The shared handle is borrowed for the writing and closed again at the end. The backup
    // program opens this database exclusively, so it must not be left open when the program
    // starts.
    dbTransactions = dao::DefaultWorkspace().OpenDatabase(files.transactions_database);
    const QDateTime when = Days_from_today(-3).addSecs(3600);
    // Two rows go into the main log and one each into the books log and the subscriber log. The
    // catalogue check in writesTheWholeBackupFile relies on these numbers, so a row added here
    // changes the counts expected there.
    Add_row(dbTransactions, schema::main_log::TABLE,
            {{schema::main_log::DATE, when}, {schema::main_log::SUBSCRIBER_ID, "00012ABC"},
             {schema::main_log::TYPE, LOG_BORROW}, {schema::main_log::BOOK_NUMBER, 7},
             {schema::main_log::AMOUNT, QVariant::fromValue(vb::Currency::FromDouble(1.5))},
             {schema::main_log::EXTRA_DATE, Days_from_today(11)}});
    // Sixty seconds after the loan. The amount and the extra date are left out, so the copy is
    // also compared on a row where not all fields were given a value.
    Add_row(dbTransactions, schema::main_log::TABLE,
            {{schema::main_log::DATE, when.addSecs(60)}, {schema::main_log::SUBSCRIBER_ID, "00012ABC"},
             {schema::main_log::TYPE, LOG_RETURN}, {schema::main_log::BOOK_NUMBER, 7}});
    // The title carries letters beyond ASCII, which have to come through the copy unchanged.
    Add_row(dbTransactions, schema::books_log::TABLE,
            {{schema::books_log::DATE, when}, {schema::books_log::TYPE, LOG_NEW_BOOK},
             {schema::books_log::BOOK_NUMBER, 7}, {schema::books_log::BOOK_TITLE, "Über Bücher"},
             {schema::books_log::LOANABLE, true}, {schema::books_log::LOAN_PERIOD, "0014"}});
    // The apostrophe in the surname is the character that delimits text in SQL, so this row would
    // expose a copy that pasted values into a statement unquoted.
    Add_row(dbTransactions, schema::subscriber_log::TABLE,
            {{schema::subscriber_log::DATE, when}, {schema::subscriber_log::TYPE, LOG_NEW_SUBSCRIBER},
             {schema::subscriber_log::SUBSCRIBER_ID, "00012ABC"}, {schema::subscriber_log::SURNAME, "O'Neil"}});
    dbTransactions.Close();
}

// Drives the backup window the way a user does: the constructor loads it, Start logs in and
// Back_up_to picks a file and presses Backup. Declare it after the Shell_fixture, so that it is
// destroyed first and the window unloads while the fixture is still there.
class Backup_program {
public:
    Backup_program() { window.Load(); }
    // The window may already be unloaded, as after cmdClose_Click, so it is unloaded only when
    // still loaded. The backup database is closed in either case, which gives up the hold on the
    // written file so that a test can open it.
    ~Backup_program()
    {
        if (window.IsLoaded())
            window.Unload();
        backup::Close_backup_database();
    }
    void Start(const QString& password = INSTALLATION_PASSWORD)
    {
        // The typist has to exist before Form_Activate is called, because the log-in runs inside
        // that call and needs its password while the call is still under way.
        Prompt_typist typist({password});
        window.Form_Activate();
    }
    void Back_up_to(const QString& path)
    {
        // The file is queued before the click, since the click opens the save dialog and takes the
        // queued answer at once. A file queued earlier by the test is taken first, which is how
        // the dangling link is offered before the good name.
        dialogs.ChooseFile(path);
        window.txtBackup_path_Click();
        window.cmdBackup_Click();
    }

    // Declared before the window so that it is built first and destroyed last; the scripted
    // answers are in place for as long as the window lives.
    ui::testing::ScriptedDialogs dialogs;
    backup::frmBackup window;
};

} // namespace

// Runs the backup window against a fresh Shell_fixture in each test and judges it by the message
// boxes, the progress panel and the files left on disk. Message box answers are queued before the
// step that asks for them and are used in order. The databases are held exclusively while the
// program runs, so tests that read them back first let Backup_program go out of scope or end, and
// then call Close_shared_files. The written file is compared with its sources table by table.
class TestBackup : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase once, before the first test, so the step transaction is in place
    // on the default workspace for the whole run.
    void initTestCase() { ui::InstallWorkspaceStepTransaction(dao::DefaultWorkspace()); }

    // A symbolic link to a file that is not there is refused in the save dialog, which stays open for another name;
    // the backup goes to the name chosen next and the link is left as it was.
    void aLinkToNoFileIsRefusedInTheDialog()
    {
        Shell_fixture fixture;
        QTemporaryDir target_folder;
        const QString dangling = target_folder.filePath("dangling.mdb");
        // gone.mdb is never created, so the link itself exists while its target does not. A plain
        // existence check follows the link and would report no file here.
        QVERIFY(QFile::link(target_folder.filePath("gone.mdb"), dangling));
        const QString chosen_next = target_folder.filePath("backup.mdb");
        {
            // The inner block ends the program, and with it the hold on its files, before the
            // folder is examined.
            Backup_program program;
            program.Start();
            // Two names are now waiting: this one is refused, and the dialog, still open, takes
            // the one queued by Back_up_to.
            program.dialogs.ChooseFile(dangling);
            program.Back_up_to(chosen_next);
            // The boxes are kept in the order shown: the refusal is first and the success message
            // last. The size check below makes sure nothing came between them.
            const ui::testing::ShownBox& refusal = fixture.Boxes().Shown().first();
            QCOMPARE(refusal.prompt,
                     dangling + "\nThis file is a link to a file that does not exist.\nTry again with a different file name.");
            QCOMPARE(refusal.title, QStringLiteral("Backup Database To:"));
            QCOMPARE(program.window.txtBackup_path->text(), chosen_next);
            QCOMPARE(fixture.Boxes().Last().prompt, QStringLiteral("Backup completed successfully"));
            QCOMPARE(fixture.Boxes().Shown().size(), 2);
        }
        Close_shared_files();
        QVERIFY(QFileInfo(dangling).isSymLink());
        // Had the backup been written through the link, this target would now exist.
        QVERIFY(!QFileInfo::exists(target_folder.filePath("gone.mdb")));
    }

    void writesTheWholeBackupFile_data()
    {
        QTest::addColumn<QString>("file_name");
        QTest::addColumn<bool>("with_rows");
        // The first two rows differ only in the log contents: with empty logs the tables, fields
        // and indexes must still be created, and the catalogue must count zero records.
        QTest::newRow("rows") << "backup.mdb" << true;
        QTest::newRow("empty logs") << "backup.mdb" << false;
        // Quotes, blanks and letters beyond ASCII; not a double quote, which the save dialog refuses.
        QTest::newRow("odd path") << "a folder/It's 'my' Sicherung ü.mdb" << true;
    }
    void writesTheWholeBackupFile()
    {
        QFETCH(QString, file_name);
        QFETCH(bool, with_rows);
        Shell_fixture fixture;
        // The logs are filled before the program starts, because afterwards it holds the database
        // exclusively.
        if (with_rows)
            Fill_logs(fixture.Files());
        QTemporaryDir target_folder;
        // Only the odd path row puts its file in this subfolder, which has to exist before the
        // save; the other rows leave it empty.
        QDir(target_folder.path()).mkpath("a folder");
        const QString path = target_folder.filePath(file_name);
        {
            // The block ends the program before the databases are opened again below, which its
            // exclusive hold would prevent.
            Backup_program program;
            program.Start();
            QCOMPARE(program.window.pnlProgress->text(), QStringLiteral("Waiting for the name of the backup file"));
            program.Back_up_to(path);
            QCOMPARE(program.window.pnlProgress->text(), QStringLiteral("Backup completed successfully"));
            QCOMPARE(fixture.Boxes().Last().prompt, QStringLiteral("Backup completed successfully"));
            QCOMPARE(program.dialogs.Last().title, QStringLiteral("Backup Database To:"));
            QCOMPARE(program.dialogs.Last().flags, 34822L);
        }
        Close_shared_files();

        dao::Workspace& workspace = dao::DefaultWorkspace();
        // The copy and both of its sources are opened side by side: the logs come from the
        // transactions database and the setup table from the main one.
        dao::Database backup_file = workspace.OpenDatabase(path);
        dao::Database logs = workspace.OpenDatabase(fixture.Files().transactions_database);
        dao::Database main = workspace.OpenDatabase(fixture.Files().main_database);

        QCOMPARE(backup_file.QueryDefNames(), QStringList{names::BACKUP_QUERY});
        QVERIFY(backup_file.QueryDefs(names::BACKUP_QUERY).SQL().isEmpty());
        QStringList tables;
        for (int i = 0; i < backup_file.TableDefs().Count(); ++i)
            tables << backup_file.TableDefs()[i].Name();
        // Comparing whole lists fixes the order of the tables as well as their names, and an extra
        // table fails the test too.
        QCOMPARE(tables, (QStringList{names::main_log::TABLE, names::books_log::TABLE, names::subscriber_log::TABLE,
                                      names::users_log::TABLE, names::setup::TABLE, names::catalogue::TABLE}));

        // Only these three logs are compared row for row. The users' log is left out because the
        // program changes its session row after the backup was taken, so it gets a comparison of
        // its own further down.
        const QList<std::pair<QString, QString>> copies = {
            {schema::main_log::TABLE, names::main_log::TABLE},
            {schema::books_log::TABLE, names::books_log::TABLE},
            {schema::subscriber_log::TABLE, names::subscriber_log::TABLE},
        };
        for (const auto& [source, copy] : copies) {
            QCOMPARE(Fields_of(backup_file, copy), Fields_of(logs, source));
            QCOMPARE(Rows_of(backup_file, copy), Rows_of(logs, source));
        }
        QCOMPARE(Fields_of(backup_file, names::setup::TABLE), Fields_of(main, schema::setup::TABLE));
        QCOMPARE(Rows_of(backup_file, names::setup::TABLE), Rows_of(main, schema::setup::TABLE));
        // The comparisons above would also hold if both sides were empty by mistake. This count
        // proves that the rows of Fill_logs really were there to be copied.
        QCOMPARE(Rows_of(backup_file, names::main_log::TABLE).size(), with_rows ? 2 : 0);

        QCOMPARE(Index_names(backup_file, names::main_log::TABLE),
                 (QStringList{"Date index(Date)", "Book number index(Book number)", "Subscriber ID index(Subscriber id)"}));
        QCOMPARE(Index_names(backup_file, names::books_log::TABLE),
                 (QStringList{"Date index(Date)", "Books number index(Book Number)"}));
        QCOMPARE(Index_names(backup_file, names::subscriber_log::TABLE),
                 (QStringList{"Date index(Date)", "Subscriber ID index(Subscriber ID)"}));
        QVERIFY(Index_names(backup_file, names::users_log::TABLE).isEmpty());
        QVERIFY(Index_names(backup_file, names::setup::TABLE).isEmpty());
        QCOMPARE(Index_names(backup_file, names::catalogue::TABLE), QStringList{"Catalogue Index(Identifier)"});
        QCOMPARE(Fields_of(backup_file, names::catalogue::TABLE),
                 (QList<std::pair<QString, int>>{{"Identifier", dao::dbText}, {"Variable", dao::dbDouble}}));

        // The backup's own session row is in the copy, its time out still empty; the program wrote it at its end.
        QCOMPARE(Fields_of(backup_file, names::users_log::TABLE), Fields_of(logs, schema::users_log::TABLE));
        const QList<QVariantList> sessions = Rows_of(backup_file, names::users_log::TABLE);
        QList<QVariantList> source_sessions = Rows_of(logs, schema::users_log::TABLE);
        // The size is checked before any row is indexed; a failed QCOMPARE leaves the test, so
        // sessions[0] is reached only when it exists.
        QCOMPARE(sessions.size(), 1);
        QVERIFY(sessions[0][2].isNull());
        QVERIFY(!source_sessions[0][2].isNull());
        // Field 2, the time out, is the one expected difference. It is blanked in the source's row
        // so that all remaining fields can be compared as whole lists.
        source_sessions[0][2] = QVariant();
        QCOMPARE(sessions, source_sessions);

        const QList<QVariantList> catalogue = Rows_of(backup_file, names::catalogue::TABLE);
        // One row for the creation time and five for the entries in counts below.
        QCOMPARE(catalogue.size(), 6);
        // With rows the expected counts are 1, 1, 1 and 2; with empty logs they are 0, 0, 1 and 0.
        // The users' count stays 1 because the backup's own session is always there.
        const double rows = with_rows ? 1 : 0;
        const QList<std::pair<QString, double>> counts = {
            {"Book recs", rows}, {"Subscriber recs", rows}, {"Users recs", 1}, {"Main recs", 2 * rows},
            {"Finish flag", -1}};
        QCOMPARE(catalogue[0][0].toString(), QStringLiteral("Created"));
        // Date serials count in days, so 0.01 allows about 14 minutes between the writing of the
        // file and this check.
        QVERIFY(qAbs(catalogue[0][1].toDouble() - vb::ToSerial(QDateTime::currentDateTime())) < 0.01);
        for (int i = 0; i < counts.size(); ++i) {
            // The offset of one skips the "Created" row, so counts[0] is compared with catalogue
            // row 1 and counts[4] with row 5.
            QCOMPARE(catalogue[i + 1][0].toString(), counts[i].first);
            QCOMPARE(catalogue[i + 1][1].toDouble(), counts[i].second);
        }
        // Each scratch query keeps the statement it ran last.
        QVERIFY(logs.QueryDefs(schema::queries::MAIN_QUERY).SQL().startsWith("Select [User's log].* INTO"));
        QVERIFY(main.QueryDefs(schema::queries::QUERY_OBJ).SQL().startsWith("Select [setup table].* INTO"));
        backup_file.Close();
        logs.Close();
        main.Close();
    }

    void userWithoutTheRightIsRefusedBeforeAnySession()
    {
        Shell_fixture fixture;
        // Bob has every right but this one, so nothing else can be the cause of the refusal.
        fixture.Add_user(2, "Bob", "Bobpass", Rights_without(RIGHT_BACKUP));
        Backup_program program;
        // The refusal ends the program from within the start-up, so the call is wrapped to catch
        // that end and let the test go on.
        QVERIFY(Ends_program([&] { program.Start("Bobpass"); }));
        QCOMPARE(fixture.Boxes().Last().prompt, QStringLiteral("You are not authorised to use this backup utility."));
        QCOMPARE(fixture.Boxes().Last().title, QStringLiteral("Security Violation"));
        Close_shared_files();
        // The refusal has to come before the session row is written, so the log must hold no
        // session at all.
        QVERIFY(Session_times_out(fixture.Files()).isEmpty());
    }

    void systemPathsAreRefused_data()
    {
        // The key picks the system database, the spelling says how its path is disguised (empty
        // for the plain path), and the kind is the word expected in the message.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("spelling");
        QTest::addColumn<QString>("kind");
        QTest::newRow("main") << "main" << "" << "main";
        QTest::newRow("transactions") << "transactions" << "" << "transactions";
        QTest::newRow("working") << "working" << "" << "working";
        QTest::newRow("main by another name") << "main" << "linked file" << "main";
        QTest::newRow("main through a linked folder") << "main" << "linked folder" << "main";
        // The working database does not exist between compactions: its folder and name still tell it.
        QTest::newRow("working through a linked folder") << "working" << "linked folder" << "working";
    }
    void systemPathsAreRefused()
    {
        QFETCH(QString, key);
        QFETCH(QString, spelling);
        QFETCH(QString, kind);
        Shell_fixture fixture;
        const Installation& files = fixture.Files();
        QString path = key == "main" ? files.main_database
                       : key == "transactions" ? files.transactions_database : files.working_database;
        QTemporaryDir other_folder;
        if (spelling == "linked file") {
            // The link lies beside the database under another name, so comparing folder and file
            // name as text would not recognise it; the link has to be followed.
            const QString link = QFileInfo(path).absolutePath() + "/alias.mdb";
            QVERIFY(QFile::link(path, link));
            path = link;
        } else if (spelling == "linked folder") {
            // Here the file name stays the same and the folder is reached through a link from
            // elsewhere, so the folder has to be resolved before the paths are compared.
            const QString link = other_folder.filePath("databases");
            QVERIFY(QFile::link(QFileInfo(path).absolutePath(), link));
            path = link + "/" + QFileInfo(path).fileName();
        }
        const QByteArray before = [&] { QFile f(files.main_database); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        Backup_program program;
        program.Start();
        program.Back_up_to(path);
        QCOMPARE(fixture.Boxes().Last().prompt, "You cannot save you backup to the system's " + kind +
                                                    " database.\r\nPlease change the path.");
        QCOMPARE(fixture.Boxes().Last().title, QStringLiteral("Critical System Enrichment"));
        QCOMPARE(program.window.pnlProgress->text(), UNSUCCESSFUL);
        // The refusal must come before a backup database is opened, not after.
        QVERIFY(!backup::dbBackup.IsOpen());
        // This file did not exist beforehand, so its presence now would mean that the refused
        // backup had created it.
        if (key == "working")
            QVERIFY(!QFileInfo::exists(files.working_database));
    }

    void anExistingFileIsReplacedOnlyWhenTheUserSaysYes()
    {
        Shell_fixture fixture;
        QTemporaryDir folder;
        const QString path = folder.filePath("backup.mdb");
        Backup_program program;
        program.Start();
        // The file does not exist yet, so this first backup has nothing to replace and needs no
        // scripted answer.
        program.Back_up_to(path);
        QCOMPARE(program.window.pnlProgress->text(), QStringLiteral("Backup completed successfully"));
        const QDateTime first = QFileInfo(path).lastModified();

        // No: the file and the program's hold on it stay.
        fixture.Boxes().Answer(ui::vbNo);
        // The path box still holds the name from the first backup, so pressing Backup again is
        // enough to meet the existing file.
        program.window.cmdBackup_Click();
        const auto& shown = fixture.Boxes().Shown();
        // Answering No brings up two boxes, the question and then the notice that the backup was
        // aborted, so the question is the last but one.
        QCOMPARE(shown[shown.size() - 2].title, QStringLiteral("Warning !!!"));
        QCOMPARE(shown[shown.size() - 2].prompt,
                 QStringLiteral("A database by the same name already exists. Are you sure you REALLY want to replace "
                                "it with a new backup copy."));
        QCOMPARE(shown.last().prompt, QStringLiteral("Backup proceedure aborted"));
        QCOMPARE(program.window.pnlProgress->text(), UNSUCCESSFUL);
        QCOMPARE(QFileInfo(path).lastModified(), first);

        // Yes, in the same run: the program lets go of the file it wrote, deletes it and writes it anew.
        fixture.Boxes().Answer(ui::vbYes);
        program.window.cmdBackup_Click();
        QCOMPARE(program.window.pnlProgress->text(), QStringLiteral("Backup completed successfully"));
    }

    void aFileInUseElsewhereIsNotDeleted()
    {
        Shell_fixture fixture;
        QTemporaryDir folder;
        const QString path = folder.filePath("backup.mdb");
        Backup_program program;
        program.Start();
        program.Back_up_to(path);
        // The program's own hold on the file has to go first, or the lock taken next would collide
        // with it instead of standing for another program.
        backup::Close_backup_database();
        dao::FileLock other = dao::FileLock::Acquire(QFileInfo(path).absoluteFilePath(), dao::FileLock::Mode::Shared);
        // The answers are used in order: Yes to replacing the file, then Cancel to the error box
        // that follows when the file cannot be deleted.
        fixture.Boxes().Answer(ui::vbYes);
        fixture.Boxes().Answer(ui::vbCancel);
        program.window.cmdBackup_Click();
        QCOMPARE(fixture.Boxes().Last().title, QStringLiteral("Error"));
        QVERIFY(QFileInfo::exists(path));
    }

    void emptyPathAsksForOne()
    {
        Shell_fixture fixture;
        Backup_program program;
        program.Start();
        // Remembered so that the check after the click can show that a missing path leaves the
        // progress panel as it was.
        const QString status = program.window.pnlProgress->text();
        program.window.cmdBackup_Click();
        QCOMPARE(fixture.Boxes().Last().prompt, QStringLiteral("Enter backup path"));
        QCOMPARE(program.window.pnlProgress->text(), status);
        // A cancelled dialog leaves the box as it was.
        program.dialogs.Cancel();
        program.window.txtBackup_path_Click();
        QVERIFY(program.window.txtBackup_path->text().isEmpty());
    }

    // The unload's error box (reached by Close too) has no icon, as the start-up's has none.
    void anErrorAtCloseIsShownWithoutAnIcon()
    {
        Shell_fixture fixture;
        Backup_program program;
        program.Start();
        // Closing the log behind the program's back makes the unload fail when it comes to use it.
        // Cancel then declines the retry, and the window must be unloaded all the same.
        dbTransactions.Close();
        fixture.Boxes().Answer(ui::vbCancel);
        program.window.cmdClose_Click();
        QCOMPARE(fixture.Boxes().Last().title, QStringLiteral("Error"));
        QCOMPARE(fixture.Boxes().Last().icon, 0);
        QCOMPARE(fixture.Boxes().Last().buttons, int(ui::vbRetryCancel));
        QVERIFY(!program.window.IsLoaded());
    }

    void databasesAreHeldExclusivelyBothWays()
    {
        Shell_fixture fixture;
        // The locks below are taken on the absolute path, so that they meet the program's own lock
        // on the same file.
        const QString main = QFileInfo(fixture.Files().main_database).absoluteFilePath();
        {
            // Another program has the main database open: the start-up cannot open it, and Cancel ends it.
            dao::FileLock other = dao::FileLock::Acquire(main, dao::FileLock::Mode::Shared);
            Backup_program program;
            fixture.Boxes().Answer(ui::vbCancel);
            // Form_Activate is called directly, without a typist, because the opening fails before
            // any password is asked for.
            QVERIFY(Ends_program([&] { program.window.Form_Activate(); }));
            QCOMPARE(fixture.Boxes().Last().title, QStringLiteral("Error"));
            // The start-up's error box has no icon.
            QCOMPARE(fixture.Boxes().Last().icon, 0);
            QCOMPARE(fixture.Boxes().Last().buttons, int(ui::vbRetryCancel));
        }
        // The first program and the foreign lock ended with the block above. Whatever the failed
        // start-up left open is closed here, so that the second start begins afresh.
        Close_shared_files();
        Backup_program program;
        program.Start();
        // Even a shared lock must be refused while the program runs, which shows that its hold is
        // exclusive.
        QVERIFY_THROWS_EXCEPTION(dao::Error, dao::FileLock::Acquire(main, dao::FileLock::Mode::Shared));
        QVERIFY_THROWS_EXCEPTION(dao::Error, dao::FileLock::Acquire(
            QFileInfo(fixture.Files().transactions_database).absoluteFilePath(), dao::FileLock::Mode::Shared));
    }
};

QTEST_MAIN(TestBackup)
#include "tst_backup.moc"
