// The restore program: its path checks, the catalogue box, a backup restored into new databases that hold the
// library exactly as it was, and a replay that stops at a row it cannot apply.
#include "Backup_file.h"
#include "Backup_source.h"
#include "Library_history.h"
#include "Restore_paths.h"
#include "frmRestore.h"

#include "../common/Prompt_typist.h"
#include "../main/Shell_fixture.h"

#include "main/Global_declarations_and_procedures.h"
#include "main/Start_up_sequence.h"
#include "main/frmSheldmain.h"

#include "Log_types.h"
#include "Pair_replacement.h"
#include "Login_context.h"
#include "Maintenance_code.h"
#include "Password_hash_testing.h"
#include "Sample_rows.h"
#include "Schema_names.h"
#include "Settings_file.h"
#include "Shared_databases.h"

#include "platform/dao/file_lock.h"
#include "platform/os/text_file.h"
#include "platform/ui/common_dialog.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace sheld;
using namespace sheld::testing;

namespace {

const QString CODE = QStringLiteral("Mend-Code");
const QString UNSUCCESSFUL = QStringLiteral("Restore unsuccessfull. Please try again or choose Close to exit.");
const QString TO_WORKING = QStringLiteral("You cannot restore the databases to the working database.");

void Open_installation(const Installation& files)
{
    dbMain = dao::DefaultWorkspace().OpenDatabase(files.main_database);
    dbTransactions = dao::DefaultWorkspace().OpenDatabase(files.transactions_database);
}

void Close_databases()
{
    dbMain.Close();
    dbTransactions.Close();
}

// A backup of the installation, made as the backup program makes it.
void Make_backup(const Installation& files, const QString& path)
{
    dbMain = dao::DefaultWorkspace().OpenDatabase(files.main_database, true);
    dbTransactions = dao::DefaultWorkspace().OpenDatabase(files.transactions_database, true);
    backup::Create_backup_database(path);
    for (const backup::Table_copy& copy : backup::Table_copies())
        backup::Copy_table(copy, path);
    backup::Build_catalogue();
    backup::Close_backup_database();
    Close_databases();
}

class Restore_program {
public:
    Restore_program()
    {
        window.Load();
        Prompt_typist typist({CODE});
        window.Form_Activate();
    }
    ~Restore_program()
    {
        if (window.IsLoaded())
            window.Unload();
    }
    void Restore(const QString& source, const QString& transactions, const QString& main)
    {
        window.txtSource_file->setText(source);
        window.txtDestination_Path[1]->setText(transactions);
        window.txtDestination_Path[2]->setText(main);
        window.cmdRestore_Click();
    }
    restore::frmRestore window;
};

const QStringList MAIN_TABLES = {schema::books::TABLE,          schema::deregistered_books::TABLE,
                                 schema::subscribers::TABLE,    schema::terminated_subscriptions::TABLE,
                                 schema::books_borrowed::TABLE, schema::books_requested::TABLE,
                                 schema::setup::TABLE};
const QStringList LOGS = {schema::main_log::TABLE, schema::books_log::TABLE, schema::subscriber_log::TABLE};

QList<QList<QVariantList>> Contents(const QString& main, const QString& transactions)
{
    dao::Database main_db = dao::DefaultWorkspace().OpenDatabase(main);
    dao::Database logs = dao::DefaultWorkspace().OpenDatabase(transactions);
    QList<QList<QVariantList>> contents;
    for (const QString& table : MAIN_TABLES)
        contents << Rows_of(main_db, table);
    for (const QString& table : LOGS)
        contents << Rows_of(logs, table);
    main_db.Close();
    logs.Close();
    return contents;
}

// The files of a folder, but the lock files that programs keep beside their databases.
QStringList Files_in(const QString& folder)
{
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    files.removeIf([](const QString& name) { return name.endsWith("-lock"); });
    return files;
}

// A small library in the installation's databases.
void Write_small_library(const Installation& files, const QDateTime& when)
{
    Open_installation(files);
    Library_history history;
    history.Register_book(1, "Alpha", when);
    history.Register_subscriber("00001AAA", "Smith", when);
    Close_databases();
}

// A folder that nobody may write to, the superuser included (the file system's immutable attribute), for as long
// as it lives; Sealed() is false where the file system cannot seal it.
class Sealed_folder {
public:
    explicit Sealed_folder(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        int flags = 0;
        sealed_ = fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0 &&
                  (flags |= FS_IMMUTABLE_FL, ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0);
    }
    ~Sealed_folder()
    {
        int flags = 0;
        if (sealed_ && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        if (fd_ >= 0)
            ::close(fd_);
    }
    Sealed_folder(const Sealed_folder&) = delete;
    Sealed_folder& operator=(const Sealed_folder&) = delete;
    bool Sealed() const { return sealed_; }

private:
    int fd_;
    bool sealed_ = false;
};

// Sheld's start-up, as the next program to open the pair runs it: user 1 logs in and no box comes up.
void Start_sheld_without_a_box(Shell_fixture& fixture)
{
    frmSheldmain main_window;
    Prompt_typist typist({INSTALLATION_PASSWORD});
    Run_start_up_sequence(main_window, nullptr);
    QCOMPARE(intUser_number, 1);
    QVERIFY(fixture.Boxes().Shown().isEmpty());
    Close_shared_files();
}

} // namespace

class TestRestore : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Use_cheap_password_hashing(true);
        Set_maintenance_code(CODE);
    }

    // Only the frame's caption is bold; the labels and boxes inside it keep the window's font.
    void onlyTheFramesCaptionIsBold()
    {
        restore::frmRestore window;
        QVERIFY(window.Frame1->font().bold());
        for (const QWidget* inside : std::initializer_list<const QWidget*>{
                 window.Label3, window.Label4, window.txtDestination_Path[1], window.txtDestination_Path[2]})
            QVERIFY2(!inside->font().bold(), qPrintable(inside->objectName()));
        QCOMPARE(window.Label3->font(), window.Label1->font());
    }

    void pathChecksInTheirOrder_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("transactions");
        QTest::addColumn<QString>("main");
        QTest::addColumn<QString>("message");
        QTest::newRow("all empty") << "" << "" << "" << "Specify source file.";
        QTest::newRow("no transactions") << "b.mdb" << "" << "m.mdb" << "Specify destination file for the transactions portion.";
        QTest::newRow("no main") << "b.mdb" << "t.mdb" << "" << "Specify destination file for the Main portion.";
        QTest::newRow("transactions is source") << "b.mdb" << "b.mdb" << "m.mdb"
                                                << "You cannot restore the databases to the source file.";
        QTest::newRow("main is source by another name") << "b.mdb" << "t.mdb" << "alias.mdb"
                                                        << "You cannot restore the databases to the source file.";
        QTest::newRow("one file for both") << "b.mdb" << "t.mdb" << "./t.mdb"
                                           << "You cannot restore the Transactions and the Main portions to one database.";
        QTest::newRow("one file for both through a linked folder")
            << "b.mdb" << "t.mdb" << "linked/t.mdb"
            << "You cannot restore the Transactions and the Main portions to one database.";
        QTest::newRow("transactions is the working database") << "b.mdb" << "w.mdb" << "m.mdb" << TO_WORKING;
        QTest::newRow("main is the working database through a linked folder")
            << "b.mdb" << "t.mdb" << "linked/w.mdb" << TO_WORKING;
        QTest::newRow("letter case differs") << "b.mdb" << "B.mdb" << "m.mdb" << "";
        QTest::newRow("trailing blank") << "b.mdb" << "t.mdb" << "b.mdb " << "";
    }
    void pathChecksInTheirOrder()
    {
        QFETCH(QString, source);
        QFETCH(QString, transactions);
        QFETCH(QString, main);
        QFETCH(QString, message);
        QTemporaryDir folder;
        QFile(folder.filePath("b.mdb")).open(QIODevice::WriteOnly);
        QFile::link(folder.filePath("b.mdb"), folder.filePath("alias.mdb"));
        QFile::link(folder.path(), folder.filePath("linked"));
        const auto in_folder = [&](const QString& name) { return name.isEmpty() ? name : folder.filePath(name); };
        const auto refusal = restore::Path_refusal({in_folder(source), in_folder(transactions), in_folder(main)},
                                                   folder.filePath("w.mdb"));
        QCOMPARE(refusal ? refusal->prompt : QString(), message);
        if (refusal)
            QCOMPARE(refusal->title, QStringLiteral("Restore"));
    }

    // A click on a path box opens its dialog, offering the box's text; the file chosen goes into the box, and a
    // cancelled dialog leaves the box as it was and shows nothing.
    void pathBoxesTakeTheirDialogsChoice_data()
    {
        QTest::addColumn<int>("box");   // 0: the backup file, 1: the transactions, 2: the main destination
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("flags");
        QTest::newRow("backup file") << 0 << int(ui::testing::ShownDialog::Open) << "Restore Database From:" << 6148;
        QTest::newRow("transactions") << 1 << int(ui::testing::ShownDialog::Save) << "Restore Transaction Portion To:"
                                      << 34822;
        QTest::newRow("main") << 2 << int(ui::testing::ShownDialog::Save) << "Restore Main Portion to:" << 34822;
    }
    void pathBoxesTakeTheirDialogsChoice()
    {
        QFETCH(int, box);
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(int, flags);
        Shell_fixture fixture;
        Restore_program program;
        ui::testing::ScriptedDialogs dialogs;
        QLineEdit* path = box == 0 ? program.window.txtSource_file : program.window.txtDestination_Path[std::size_t(box)];
        path->setText("typed.mdb");
        // A file that is there, in a folder that is there: the backup file's dialog takes only such a file.
        QTemporaryDir elsewhere;
        const QString chosen = elsewhere.filePath("chosen file");
        QFile(chosen).open(QIODevice::WriteOnly);
        dialogs.ChooseFile(chosen);
        QTest::mouseClick(path, Qt::LeftButton);
        QCOMPARE(int(dialogs.Last().kind), kind);
        QCOMPARE(dialogs.Last().title, title);
        QCOMPARE(dialogs.Last().filter, QStringLiteral("Databases (*.mdb)|*.mdb"));
        QCOMPARE(int(dialogs.Last().flags), flags);
        QCOMPARE(dialogs.Last().fileName, QStringLiteral("typed.mdb"));
        QCOMPARE(path->text(), chosen);

        const auto boxes = fixture.Boxes().Shown().size();
        dialogs.Cancel();
        QTest::mouseClick(path, Qt::LeftButton);
        QCOMPARE(dialogs.Shown().size(), 2);
        QCOMPARE(path->text(), chosen);
        QCOMPARE(fixture.Boxes().Shown().size(), boxes);
    }

    // An error during a restore shows the error box outside any transaction. Retry runs the whole restore again
    // from the creation of the databases, so it meets the same error and not one left by the failed run; Cancel
    // lets go of every file and leaves the status line at the step that failed.
    void anErrorIsRetriedFromTheStart()
    {
        Shell_fixture fixture;
        const Installation& files = fixture.Files();
        Open_installation(files);
        Library_history history;
        history.Register_book(1, "Alpha", Days_from_today(-2));
        Close_databases();
        QTemporaryDir folder;
        const QString backup_path = folder.filePath("b.mdb");
        const QString transactions = folder.filePath("t.mdb");
        const QString main = folder.filePath("m.mdb");
        Make_backup(files, backup_path);
        const QStringList settings_before = os::ReadTextLines(Settings_file_path());
        // Another program has the transactions destination open: it cannot be replaced.
        QFile(transactions).open(QIODevice::WriteOnly);
        std::optional<dao::FileLock> other =
            dao::FileLock::Acquire(QFileInfo(transactions).absoluteFilePath(), dao::FileLock::Mode::Shared);

        Restore_program program;
        const auto before = fixture.Boxes().Shown().size();
        fixture.Boxes().Answer(ui::vbRetry);
        fixture.Boxes().Answer(ui::vbCancel);
        program.Restore(backup_path, transactions, main);
        const QList<ui::testing::ShownBox>& shown = fixture.Boxes().Shown();
        QCOMPARE(shown.size(), before + 2);
        for (const auto& box : {shown[before], shown[before + 1]}) {
            QCOMPARE(box.title, QStringLiteral("Error"));
            QCOMPARE(box.buttons, ui::vbRetryCancel);
            QVERIFY(box.prompt.contains("t.mdb"));
            QVERIFY(!box.inTransaction);
        }
        QCOMPARE(shown[before + 1].prompt, shown[before].prompt);
        QCOMPARE(program.window.pnlProgress_description->text(), QStringLiteral("Creating destination databases ..."));
        QCOMPARE(program.window.pnlProgress_percentage->value(), 0);
        QCOMPARE(os::ReadTextLines(Settings_file_path()), settings_before);
        for (const QString& path : {backup_path, main})
            dao::FileLock::Acquire(QFileInfo(path).absoluteFilePath(), dao::FileLock::Mode::Exclusive);

        // Once the other program has let go, the same restore goes through.
        other.reset();
        program.Restore(backup_path, transactions, main);
        QCOMPARE(fixture.Boxes().Last().prompt, QStringLiteral("Databases restored successfully."));
        QCOMPARE(program.window.pnlProgress_description->text(), QStringLiteral("Restoration successfull"));
    }

    // A loan without the day it is due cannot be replayed: the engine's error, and nothing of the log applied.
    void aLoanWithoutItsDueDateIsAnError()
    {
        Shell_fixture fixture;
        const Installation& files = fixture.Files();
        Open_installation(files);
        Add_log_row(schema::main_log::TABLE, {{schema::main_log::DATE, Days_from_today(-1)},
                                              {schema::main_log::TYPE, LOG_BORROW},
                                              {schema::main_log::BOOK_NUMBER, 1},
                                              {schema::main_log::SUBSCRIBER_ID, "00001AAA"}});
        Close_databases();
        QTemporaryDir folder;
        Make_backup(files, folder.filePath("b.mdb"));

        Restore_program program;
        fixture.Boxes().Answer(ui::vbCancel);
        program.Restore(folder.filePath("b.mdb"), folder.filePath("t.mdb"), folder.filePath("m.mdb"));
        QCOMPARE(fixture.Boxes().Last().title, QStringLiteral("Error"));
        QCOMPARE(fixture.Boxes().Last().prompt, QStringLiteral("Invalid use of Null"));
        // Nothing of an unfinished restore is left at the destinations or beside them.
        QCOMPARE(QDir(folder.path()).entryList({"m.mdb*", "t.mdb*"}, QDir::Files), QStringList());
    }

    // Each of the five tables is looked for in its turn, and a missing one is named in the restore's own spelling.
    void aMissingBackupTableIsNamed_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("named");
        namespace names = schema::backup;
        QTest::newRow("setup") << names::setup::TABLE << "Backup Setup table";
        QTest::newRow("main log") << names::main_log::TABLE << "Backup main log";
        QTest::newRow("subscriber log") << names::subscriber_log::TABLE << "Backup subscriber log";
        QTest::newRow("books log") << names::books_log::TABLE << "Backup books log";
        QTest::newRow("user's log") << names::users_log::TABLE << "Backup user's log";
    }
    void aMissingBackupTableIsNamed()
    {
        QFETCH(QString, table);
        QFETCH(QString, named);
        Shell_fixture fixture;
        QTemporaryDir folder;
        const QString path = folder.filePath("b.mdb");
        Make_backup(fixture.Files(), path);
        dao::Database file = dao::DefaultWorkspace().OpenDatabase(path);
        file.TableDefs().Delete(table);
        file.Close();

        Restore_program program;
        program.Restore(path, folder.filePath("t.mdb"), folder.filePath("m.mdb"));
        QCOMPARE(fixture.Boxes().Last().prompt, "Could not locate backup table " + named);
        QCOMPARE(fixture.Boxes().Last().title, QStringLiteral("Aborting"));
        QCOMPARE(program.window.pnlProgress_description->text(), UNSUCCESSFUL);
        QVERIFY(!QFileInfo::exists(folder.filePath("t.mdb")));
    }

    // A restore over the live databases that dies part way through its replay leaves them as they were: the
    // settings file still names them and the main program starts on them; a later restore goes through.
    void aRestoreThatDiesLeavesTheOldDatabases()
    {
        Shell_fixture fixture;
        const Installation& files = fixture.Files();
        fixture.Set_settings({{"Confirm date", "0"}, {"Summary stats", "0"}});
        Open_installation(files);
        Library_history history;
        const QDateTime t0 = Days_from_today(-10);
        history.Register_book(1, "Alpha", t0);
        history.Register_book(2, "Beta", t0);
        history.Register_subscriber("00001AAA", "Smith", t0);
        history.Circulation(LOG_BORROW, 1, "00001AAA", t0.addSecs(3600), t0.addDays(14));
        history.Circulation(LOG_BORROW, 2, "00001AAA", t0.addSecs(7200), t0.addDays(14));
        Close_databases();
        QTemporaryDir folder;
        const QString backup_path = folder.filePath("b.mdb");
        Make_backup(files, backup_path);
        const QList<QList<QVariantList>> before = Contents(files.main_database, files.transactions_database);
        const QStringList settings_before = os::ReadTextLines(Settings_file_path());

        // The restore's temporary folder is one of its own, so that no other program clears it meanwhile.
        QTemporaryDir temporary;
        QProcess restore;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", temporary.path());
        restore.setProcessEnvironment(environment);
        restore.start(QStringLiteral(RESTORE_UNTIL_KILLED),
                      {backup_path, files.transactions_database, files.main_database});
        QVERIFY(restore.waitForFinished(60000));
        QCOMPARE(restore.exitStatus(), QProcess::CrashExit);
        QCOMPARE(restore.readAllStandardOutput().trimmed(), QByteArray("killed"));
        QCOMPARE(os::ReadTextLines(Settings_file_path()), settings_before);
        QCOMPARE(Contents(files.main_database, files.transactions_database), before);
        // The scratch file of the restore's workspace is removed by the next program that starts.
        const QDir left(temporary.path());
        const QStringList anchors = {QStringLiteral("sheldara-ws-*.db")};
        QCOMPARE(left.entryList(anchors).size(), 1);
        const QByteArray saved = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
        {
            dao::Workspace next;
            QCOMPARE(left.entryList(anchors).size(), 1);   // its own
        }
        saved.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", saved);
        QVERIFY(left.entryList(anchors).isEmpty());

        Start_sheld_without_a_box(fixture);

        Restore_program program;
        program.Restore(backup_path, files.transactions_database, files.main_database);
        QCOMPARE(fixture.Boxes().Last().prompt, QStringLiteral("Databases restored successfully."));
        QCOMPARE(Contents(files.main_database, files.transactions_database), before);
        QVERIFY(QDir(folder.path()).entryList({"*.restoring*"}).isEmpty());
        QVERIFY(QFileInfo(files.main_database).absoluteDir().entryList({"*.restoring*"}).isEmpty());
    }

    // Tab goes from the source box to the buttons and then to the destinations, main before transactions.
    void tabOrder()
    {
        restore::frmRestore window;
        QList<QWidget*> order;
        QWidget* widget = window.txtSource_file;
        do {
            if (widget->focusPolicy() & Qt::TabFocus)
                order << widget;
            widget = widget->nextInFocusChain();
        } while (widget != window.txtSource_file);
        QList<QWidget*> expected;
        expected << window.txtSource_file << window.cmdHelp << window.cmdClose << window.cmdRestore << window.cmdInfo
                 << window.txtDestination_Path[2] << window.txtDestination_Path[1];
        QCOMPARE(order, expected);
    }

    // The working database is scratch space that Dbmend and the main program's search delete: a destination there
    // is refused before anything is created, and the settings file keeps naming three files.
    void aDestinationAtTheWorkingPathIsRefused()
    {
        Shell_fixture fixture;
        const Installation& files = fixture.Files();
        QTemporaryDir folder;
        Make_backup(files, folder.filePath("b.mdb"));
        const QStringList settings_before = os::ReadTextLines(Settings_file_path());

        Restore_program program;
        program.Restore(folder.filePath("b.mdb"), files.working_database, folder.filePath("m.mdb"));
        QCOMPARE(fixture.Boxes().Last().prompt, TO_WORKING);
        QCOMPARE(fixture.Boxes().Last().title, QStringLiteral("Restore"));
        QCOMPARE(program.window.pnlProgress_description->text(), UNSUCCESSFUL);
        QVERIFY(!QFileInfo::exists(files.working_database));
        QCOMPARE(Files_in(folder.path()), QStringList{"b.mdb"});
        QCOMPARE(os::ReadTextLines(Settings_file_path()), settings_before);
    }

    // The new databases are built under names of their own beside the destinations, never a file in play: a backup
    // file or a destination named as a building file might be is neither deleted nor taken for a new database.
    void filesBesideTheDestinationsAreLeftAlone_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("transactions");
        QTest::addColumn<QString>("main");
        QTest::newRow("the backup beside the main destination") << "m.mdb.restoring" << "t.mdb" << "m.mdb";
        QTest::newRow("the backup beside the transactions destination") << "t.mdb.restoring" << "t.mdb" << "m.mdb";
        QTest::newRow("a destination beside the other") << "b.mdb" << "m.mdb.restoring" << "m.mdb";
    }
    void filesBesideTheDestinationsAreLeftAlone()
    {
        QFETCH(QString, source);
        QFETCH(QString, transactions);
        QFETCH(QString, main);
        Shell_fixture fixture;
        const Installation& files = fixture.Files();
        Write_small_library(files, Days_from_today(-2));
        const QList<QList<QVariantList>> before = Contents(files.main_database, files.transactions_database);
        QTemporaryDir folder;
        Make_backup(files, folder.filePath(source));

        Restore_program program;
        program.Restore(folder.filePath(source), folder.filePath(transactions), folder.filePath(main));
        QCOMPARE(fixture.Boxes().Last().prompt, QStringLiteral("Databases restored successfully."));
        QCOMPARE(Contents(folder.filePath(main), folder.filePath(transactions)), before);
        QStringList in_play = {source, transactions, main};
        in_play.sort();
        QCOMPARE(Files_in(folder.path()), in_play);
        // The backup file is whole: it can be restored again.
        QVERIFY(!restore::Open_backup_file(folder.filePath(source)));
        restore::Close_backup_file();
    }

    // A restore that fails removes only what it built: Cancel leaves a backup file named as a building file might
    // be beside the destination it could not replace.
    void aCancelledRestoreLeavesTheBackupBesideTheDestination()
    {
        Shell_fixture fixture;
        QTemporaryDir folder;
        const QString main = folder.filePath("m.mdb");
        const QString backup_path = main + ".restoring";
        Make_backup(fixture.Files(), backup_path);
        QFile(main).open(QIODevice::WriteOnly);
        // Another program has the main destination open: it cannot be replaced.
        const dao::FileLock other =
            dao::FileLock::Acquire(QFileInfo(main).absoluteFilePath(), dao::FileLock::Mode::Shared);

        Restore_program program;
        fixture.Boxes().Answer(ui::vbCancel);
        program.Restore(backup_path, folder.filePath("t.mdb"), main);
        QCOMPARE(fixture.Boxes().Last().title, QStringLiteral("Error"));
        QCOMPARE(Files_in(folder.path()), (QStringList{"m.mdb", "m.mdb.restoring"}));
        QVERIFY(!restore::Open_backup_file(backup_path));
        restore::Close_backup_file();
    }

    // A restore over the live databases killed at each rename of its replacement, then the main program started:
    // the main program works on both new databases or on both old ones, never on one of each, and says nothing.
    void aRestoreKilledAtEachRenameLeavesOnePair()
    {
        for (int rename = 1;; ++rename) {
            QVERIFY2(rename <= 20, "the restore was killed at every rename");
            Shell_fixture fixture;
            const Installation& files = fixture.Files();
            fixture.Set_settings({{"Confirm date", "0"}, {"Summary stats", "0"}});
            const QDateTime t0 = Days_from_today(-10);
            Write_small_library(files, t0);
            QTemporaryDir folder;
            const QString backup_path = folder.filePath("b.mdb");
            Make_backup(files, backup_path);
            const QList<QList<QVariantList>> restored = Contents(files.main_database, files.transactions_database);
            // The library goes on after the backup, so that the old pair differs from the new one in both files.
            Open_installation(files);
            Library_history history;
            history.Register_book(2, "Beta", t0.addDays(1));
            history.Circulation(LOG_BORROW, 1, "00001AAA", t0.addDays(2), t0.addDays(16));
            Close_databases();
            const QList<QList<QVariantList>> old = Contents(files.main_database, files.transactions_database);
            QVERIFY(old != restored);

            QProcess restore;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("LD_PRELOAD", QStringLiteral(KILL_AT_RENAME));
            environment.insert("SHELDARA_KILL_AT_RENAME", QString::number(rename));
            // A sanitizer's run time would otherwise insist on coming first.
            environment.insert("ASAN_OPTIONS",
                               environment.value("ASAN_OPTIONS") + QStringLiteral(":verify_asan_link_order=0"));
            restore.setProcessEnvironment(environment);
            restore.start(QStringLiteral(RESTORE_UNTIL_KILLED),
                          {backup_path, files.transactions_database, files.main_database, "whole"});
            QVERIFY(restore.waitForFinished(60000));
            const QByteArray said = restore.readAllStandardOutput().trimmed();
            QVERIFY2(said == "killed" || said == "replaced", said.constData());

            Start_sheld_without_a_box(fixture);
            const QList<QList<QVariantList>> now = Contents(files.main_database, files.transactions_database);
            QVERIFY2(now == restored || now == old, qPrintable(QStringLiteral("killed at rename %1").arg(rename)));
            QVERIFY(!QFileInfo::exists(Pair_replacement_record_path()));
            if (said == "replaced") {
                QCOMPARE(now, restored);
                QVERIFY(rename > 3);   // the record, the main database and the transactions database at least
                break;
            }
        }
    }

    // A settings folder that cannot be written: the restore says "Error updating paths." before the error itself,
    // and the old databases and the settings file stay as they were.
    void aSettingsFolderThatCannotBeWrittenSaysSo()
    {
        Shell_fixture fixture;
        const Installation& files = fixture.Files();
        Write_small_library(files, Days_from_today(-2));
        QTemporaryDir folder;
        Make_backup(files, folder.filePath("b.mdb"));
        const QStringList settings_before = os::ReadTextLines(Settings_file_path());
        Restore_program program;
        const Sealed_folder sealed(QFileInfo(Settings_file_path()).absolutePath());
        if (!sealed.Sealed() && ::geteuid() == 0)
            QSKIP("no way to keep the superuser from writing to the settings folder here");
        std::optional<QFile::Permissions> permissions;
        if (!sealed.Sealed()) {
            permissions = QFile::permissions(QFileInfo(Settings_file_path()).absolutePath());
            QFile::setPermissions(QFileInfo(Settings_file_path()).absolutePath(),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }

        const auto before = fixture.Boxes().Shown().size();
        fixture.Boxes().Answer(ui::vbOK);
        fixture.Boxes().Answer(ui::vbCancel);
        program.Restore(folder.filePath("b.mdb"), folder.filePath("t.mdb"), folder.filePath("m.mdb"));
        if (permissions)
            QFile::setPermissions(QFileInfo(Settings_file_path()).absolutePath(), *permissions);
        const QList<ui::testing::ShownBox>& shown = fixture.Boxes().Shown();
        QCOMPARE(shown.size(), before + 2);
        QCOMPARE(shown[before].prompt, QStringLiteral("Error updating paths."));
        QCOMPARE(shown[before].title, QStringLiteral("Restore"));
        QCOMPARE(shown[before].icon, ui::vbExclamation);
        QCOMPARE(shown[before].buttons, ui::vbOKOnly);
        QCOMPARE(shown[before + 1].title, QStringLiteral("Error"));
        QCOMPARE(shown[before + 1].prompt, QStringLiteral("Permission denied"));
        QCOMPARE(shown[before + 1].buttons, ui::vbRetryCancel);
        for (const auto& box : {shown[before], shown[before + 1]})
            QVERIFY(!box.inTransaction);
        QCOMPARE(os::ReadTextLines(Settings_file_path()), settings_before);
        QCOMPARE(Files_in(folder.path()), QStringList{"b.mdb"});
    }

    void aRefusedPathCreatesNothing()
    {
        Shell_fixture fixture;
        Restore_program program;
        QTemporaryDir folder;
        program.Restore(folder.filePath("b.mdb"), folder.filePath("t.mdb"), "");
        QCOMPARE(fixture.Boxes().Last().prompt, QStringLiteral("Specify destination file for the Main portion."));
        QCOMPARE(program.window.pnlProgress_description->text(), UNSUCCESSFUL);
        QVERIFY(!QFileInfo::exists(folder.filePath("t.mdb")));
    }

    void catalogueBox()
    {
        Shell_fixture fixture;
        QTemporaryDir folder;
        const QString path = folder.filePath("backup file.mdb");
        Open_installation(fixture.Files());
        Library_history history;
        history.Register_book(1, "Alpha", Days_from_today(-2));
        history.Circulation(LOG_BORROW, 1, "00001AAA", Days_from_today(-1), Days_from_today(13));
        Close_databases();
        Make_backup(fixture.Files(), path);

        Restore_program program;
        program.window.txtSource_file->setText(path);
        program.window.cmdInfo_Click();
        const ui::testing::ShownBox box = fixture.Boxes().Last();
        QCOMPARE(box.title, QStringLiteral("Catalogue Information"));
        QCOMPARE(box.icon, 0);
        QStringList lines = box.prompt.split("\r\n");
        QVERIFY(QRegularExpression("^Created\t\t\t[A-Z][a-z]+day \\d{1,2} [A-Z][a-z]+ \\d{4} \\(\\d\\d:\\d\\d\\)$")
                    .match(lines[1])
                    .hasMatch());
        lines[1] = "Created";
        QCOMPARE(lines, (QStringList{"TRANSACTION RECORDS AS TO THE CATALOGUE", "Created",
                                     "Backup done properly\tYes", "Main recs\t\t\t 1", "Book recs\t\t\t 1",
                                     "Subscriber recs\t\t 0", "Users recs\t\t 0", "",
                                     "TRANSACTION RECORDS AS TO THE ACTUAL CONTENTS OF THE DATABASE",
                                     "Main recs\t\t\t 1", "Book recs\t\t\t 1", "Subscriber recs\t\t 0",
                                     "Users recs\t\t 0"}));
        QCOMPARE(program.window.pnlProgress_description->text(), QString());

        // A backup stopped before its finish flag.
        restore::Close_backup_file();
        dao::Database file = dao::DefaultWorkspace().OpenDatabase(path);
        file.Execute("DELETE FROM [Catalogue table] WHERE [Identifier] = 'Finish flag'");
        file.Close();
        const int before = int(fixture.Boxes().Shown().size());
        program.window.cmdInfo_Click();
        const auto& shown = fixture.Boxes().Shown();
        QCOMPARE(int(shown.size()), before + 2);
        QCOMPARE(shown[before].prompt,
                 QStringLiteral("Unable to locate catalogue infomation. This backup file is unreliable."));
        QCOMPARE(shown[before].title, QStringLiteral("Backup File Integerity"));
        QVERIFY(shown.last().prompt.contains("Backup done properly\tNo"));
    }

    void aRestoreRebuildsTheLibraryAsItWas()
    {
        Shell_fixture fixture;
        const Installation& files = fixture.Files();
        Open_installation(files);
        Library_history history;
        const QDateTime t0 = Days_from_today(-30).addSecs(9 * 3600);
        const auto at = [&](int hours) { return t0.addSecs(hours * 3600); };
        // Rows of one moment are replayed in the order they were written.
        history.Register_book(1, "Alpha", t0);
        history.Edit_book(1, "Alpha two", t0);
        history.Register_book(2, "Beta", t0);
        history.Edit_book(1, "Alpha three", at(1));
        history.Register_book(3, "Gamma", at(2));
        history.Edit_book(3, "Gamma two", at(3));
        history.Deregister_book(3, "Lost", "Left on a bus", at(4));
        history.Register_book(4, "Delta", at(4));
        history.Register_subscriber("00001AAA", "Smith", t0);
        history.Register_subscriber("00002BBB", "Jones", t0);
        history.Edit_subscriber("00001AAA", "Smyth", at(1));
        history.Terminate_subscription("00002BBB", "Moved", "Abroad", at(2));
        history.Circulation(LOG_BORROW, 1, "00001AAA", at(5), at(5 + 14 * 24));
        history.Circulation(LOG_CHANGE_DUE_DATE, 1, "00001AAA", at(6), at(6 + 21 * 24));
        history.Circulation(LOG_RETURN, 1, "00001AAA", at(7), QDateTime());
        history.Circulation(LOG_BORROW, 2, "00001AAA", at(8), at(8 + 14 * 24));
        history.Circulation(LOG_REQUEST, 2, "00001AAA", at(9), at(9 + 7 * 24));
        history.Circulation(LOG_CHANGE_REQUEST_EXPIRY, 2, "00001AAA", at(10), at(10 + 9 * 24));
        history.Circulation(LOG_REQUEST, 4, "00001AAA", at(11), at(11 + 7 * 24));
        history.Circulation(LOG_FULFIL_REQUEST, 4, "00001AAA", at(12), QDateTime());
        history.Circulation(LOG_BORROW, 4, "00001AAA", at(12), at(12 + 14 * 24));
        history.Circulation(LOG_REQUEST, 1, "00001AAA", at(13), at(13 + 7 * 24));
        history.Circulation(LOG_DELETE_REQUEST, 1, "00001AAA", at(14), QDateTime());
        // A type no program writes is skipped.
        Add_log_row(schema::main_log::TABLE, {{schema::main_log::DATE, at(15)}, {schema::main_log::TYPE, 0}});
        Close_databases();
        const QList<QList<QVariantList>> before = Contents(files.main_database, files.transactions_database);

        QTemporaryDir folder;
        const QString backup_path = folder.filePath("It's a \"backup\" ü.mdb");
        Make_backup(files, backup_path);
        QVERIFY(QDir(folder.path()).mkpath("new place"));
        const QString new_main = folder.filePath("new place/Main 'db'.mdb");
        const QString new_transactions = folder.filePath("new place/Logs é.mdb");
        // A file at a destination is replaced.
        QFile(new_main).open(QIODevice::WriteOnly);

        Restore_program program;
        program.Restore(backup_path, new_transactions, new_main);
        QCOMPARE(fixture.Boxes().Last().prompt, QStringLiteral("Databases restored successfully."));
        QCOMPARE(program.window.pnlProgress_description->text(), QStringLiteral("Restoration successfull"));
        QCOMPARE(Contents(new_main, new_transactions), before);
        QCOMPARE(os::ReadTextLines(Settings_file_path()),
                 (QStringList{"Working_path=" + files.working_database, "Sheld_db_path=" + new_main,
                              "Logscope_db_path=" + new_transactions}));
        // The old databases are untouched.
        QCOMPARE(Contents(files.main_database, files.transactions_database), before);

        // The session row goes to the transactions database the settings file now names.
        program.window.cmdClose_Click();
        dao::Database logs = dao::DefaultWorkspace().OpenDatabase(new_transactions);
        const QList<QVariantList> sessions = Rows_of(logs, schema::users_log::TABLE);
        logs.Close();
        QCOMPARE(sessions.size(), 1);
        QCOMPARE(sessions[0][1].toString(), QStringLiteral("Unknown"));
        QCOMPARE(sessions[0][3].toInt(), 5);
        QVERIFY(!sessions[0][2].isNull());
    }

    void anEditOfAnUnknownBookStopsTheReplay()
    {
        Shell_fixture fixture;
        const Installation& files = fixture.Files();
        Open_installation(files);
        const QDateTime t0 = Days_from_today(-5);
        const auto row = [&](int hours, int type, int number, const QString& title) {
            Add_log_row(schema::books_log::TABLE,
                        {{schema::books_log::DATE, t0.addSecs(hours * 3600)}, {schema::books_log::TYPE, type},
                         {schema::books_log::BOOK_NUMBER, number}, {schema::books_log::BOOK_TITLE, title}});
        };
        row(0, LOG_NEW_BOOK, 1, "First");
        row(1, LOG_EDIT_BOOK, 2, "Nobody");
        row(2, LOG_EDIT_BOOK, 1, "Never applied");
        Close_databases();
        const QStringList settings_before = os::ReadTextLines(Settings_file_path());
        QTemporaryDir folder;
        Make_backup(files, folder.filePath("b.mdb"));

        Restore_program program;
        program.Restore(folder.filePath("b.mdb"), folder.filePath("t.mdb"), folder.filePath("m.mdb"));
        QCOMPARE(fixture.Boxes().Last().prompt,
                 QStringLiteral("Unable to edit record. Book not found.This backup copy contains errors."));
        QCOMPARE(fixture.Boxes().Last().title, QStringLiteral("Error : Aborting"));
        QCOMPARE(program.window.pnlProgress_description->text(), UNSUCCESSFUL);
        QCOMPARE(os::ReadTextLines(Settings_file_path()), settings_before);
        // A restore that stopped replaces nothing and leaves nothing of what it built.
        QCOMPARE(QDir(folder.path()).entryList({"m.mdb*", "t.mdb*"}, QDir::Files), QStringList());
    }
};

QTEST_MAIN(TestRestore)
#include "tst_restore.moc"
