// The compaction program: its messages, a compaction that keeps every row, table, index, stored query and the
// text order, and the databases it refuses to touch.
#include "Compaction.h"
#include "frmDbmend.h"

#include "../common/Prompt_typist.h"
#include "../main/Shell_fixture.h"

#include "main/Global_declarations_and_procedures.h"

#include "Sample_rows.h"

#include "Maintenance_code.h"
#include "Password_hash_testing.h"
#include "Schema_names.h"
#include "Shared_databases.h"

#include "platform/dao/file_lock.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace sheld;
using namespace sheld::testing;

namespace {

const QString CODE = QStringLiteral("Mend-Code");

QByteArray Bytes_of(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// What a database holds: every table with its fields, indexes and rows, and every stored query's text.
QStringList Contents_of(const QString& path)
{
    dao::Database database = dao::DefaultWorkspace().OpenDatabase(path);
    QStringList contents;
    for (int t = 0; t < database.TableDefs().Count(); ++t) {
        dao::TableDef table = database.TableDefs()[t];
        QString line = table.Name() + ":";
        for (int f = 0; f < table.Fields().Count(); ++f)
            line += " " + table.Fields()[f].Name() + "/" + QString::number(table.Fields()[f].Type()) + "/" +
                    QString::number(table.Fields()[f].Size());
        for (int i = 0; i < table.Indexes().Count(); ++i)
            line += " [" + table.Indexes()[i].Name() + "]";
        contents << line;
        dao::Recordset rows = database.OpenRecordset(table.Name());
        if (rows.RecordCount() > 0)
            for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
                QStringList values;
                for (int f = 0; f < rows.FieldCount(); ++f)
                    values << rows.Fields(f).Value().toString();
                contents << values.join('|');
            }
        rows.Close();
    }
    for (const QString& name : database.QueryDefNames())
        contents << name + " = " + database.QueryDefs(name).SQL();
    database.Close();
    return contents;
}

class Dbmend_program {
public:
    Dbmend_program()
    {
        window.Load();
        Prompt_typist typist({CODE});
        window.Form_Activate();
    }
    void Run(QRadioButton* option)
    {
        if (option)
            option->setChecked(true);
        window.cmdOK_Click();
    }
    dbmend::frmDbmend window;
};

} // namespace

class TestDbmend : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Use_cheap_password_hashing(true);
        Set_maintenance_code(CODE);
    }

    void compactionKeepsEverything()
    {
        Shell_fixture fixture;
        const Installation& files = fixture.Files();
        dbMain = dao::DefaultWorkspace().OpenDatabase(files.main_database);
        for (int n = 1; n <= 50; ++n)
            Add_book(dbMain, n, n % 2 ? "Élan vital" : "zebra", "Author", 100, true, "0014");
        dbMain.QueryDefs(schema::queries::QUERY_OBJ).SetSQL("SELECT * FROM [Books Table]");
        // Rows deleted leave free pages for the compaction to drop.
        dbMain.Execute("DELETE FROM [Books Table] WHERE [Book Number] > 40");
        dbMain.Close();
        const QStringList main_before = Contents_of(files.main_database);
        const QStringList transactions_before = Contents_of(files.transactions_database);
        // A working file left over is deleted first.
        QFile::copy(files.transactions_database, files.working_database);

        Dbmend_program program;
        program.Run(program.window.optMain);
        QCOMPARE(fixture.Boxes().Last().prompt, QStringLiteral("Main database successfully repaired and optimised."));
        QCOMPARE(fixture.Boxes().Last().title, QStringLiteral("Optimise Database"));
        // Twice in one run, without the code asked again.
        program.Run(program.window.optTransactions);
        QCOMPARE(fixture.Boxes().Last().prompt,
                 QStringLiteral("Transactions database successfully repaired and optimised."));
        QVERIFY(!QFileInfo::exists(files.working_database));
        QCOMPARE(Contents_of(files.main_database), main_before);
        QCOMPARE(Contents_of(files.transactions_database), transactions_before);

        // The text order survives: a seek finds a title in another letter case, accents still count.
        dbMain = dao::DefaultWorkspace().OpenDatabase(files.main_database);
        dao::Recordset books = dbMain.OpenRecordset(schema::books::TABLE);
        books.SetIndex(schema::books::TITLE_INDEX);
        books.Seek("=", QVariantList{"ÉLAN VITAL"});
        QVERIFY(!books.NoMatch());
        books.Seek("=", QVariantList{"Elan vital"});
        QVERIFY(books.NoMatch());
        books.Close();
        dbMain.Close();
        // Nothing written to the user's log.
        QVERIFY(Session_times_out(files).isEmpty());
        Close_shared_files();
    }

    void aDatabaseInUseIsLeftUnchanged()
    {
        Shell_fixture fixture;
        const Installation& files = fixture.Files();
        const QByteArray before = Bytes_of(files.main_database);
        {
            dao::FileLock other = dao::FileLock::Acquire(QFileInfo(files.main_database).absoluteFilePath(),
                                                         dao::FileLock::Mode::Shared);
            Dbmend_program program;
            program.Run(program.window.optMain);
        }
        QVERIFY(fixture.Boxes().Last().prompt.startsWith(" Aborting : "));
        QCOMPARE(fixture.Boxes().Last().title, QStringLiteral("Error"));
        QCOMPARE(Bytes_of(files.main_database), before);
        QVERIFY(!QFileInfo::exists(files.working_database));
    }

    void aWorkingPathThatIsTheDatabaseIsRefused()
    {
        Shell_fixture fixture;
        const Installation& files = fixture.Files();
        const QByteArray before = Bytes_of(files.main_database);
        const ui::Verdict verdict = dbmend::Compact_database(files.main_database, "Main", files.main_database);
        QVERIFY(verdict.prompt.startsWith(" Aborting : "));
        QCOMPARE(Bytes_of(files.main_database), before);
    }

    // A settings file that names one file as the working database and as the main or transactions database (a
    // restore of an earlier version wrote such files): no option deletes that database, whichever it compacts.
    void aWorkingPathThatNamesEitherDatabaseIsRefused_data()
    {
        QTest::addColumn<QString>("named");    // the database at the working path
        QTest::addColumn<QString>("option");
        for (const char* named : {"main", "transactions"})
            for (const char* option : {"optMain", "optTransactions", "optWork"})
                QTest::addRow("%s, %s", named, option) << named << option;
    }
    void aWorkingPathThatNamesEitherDatabaseIsRefused()
    {
        QFETCH(QString, named);
        QFETCH(QString, option);
        Shell_fixture fixture;
        const Installation& files = fixture.Files();
        const QString database = named == "main" ? files.main_database : files.transactions_database;
        // The working path spelt otherwise than the database's own.
        const QString working = QFileInfo(database).absolutePath() + "/./" + QFileInfo(database).fileName();
        fixture.Write_settings_file({"Working_path=" + working, "Sheld_db_path=" + files.main_database,
                                     "Logscope_db_path=" + files.transactions_database});
        const QByteArray main_before = Bytes_of(files.main_database);
        const QByteArray transactions_before = Bytes_of(files.transactions_database);

        Dbmend_program program;
        program.Run(program.window.findChild<QRadioButton*>(option));
        QCOMPARE(fixture.Boxes().Last().prompt, " Aborting : The working database is the " + named +
                                                    " database. Name another working database in the settings file.");
        QCOMPARE(fixture.Boxes().Last().title, QStringLiteral("Error"));
        QCOMPARE(Bytes_of(files.main_database), main_before);
        QCOMPARE(Bytes_of(files.transactions_database), transactions_before);
    }

    // A compaction killed while it moved the copy from another file system left the copy beside the database: the
    // next compaction of that database removes it.
    void aCopyLeftByAKilledMoveIsRemoved()
    {
        Shell_fixture fixture;
        const Installation& files = fixture.Files();
        const QString left = files.main_database + ".moving";
        QVERIFY(QFile::copy(files.main_database, left));
        Dbmend_program program;
        program.Run(program.window.optMain);
        QCOMPARE(fixture.Boxes().Last().prompt, QStringLiteral("Main database successfully repaired and optimised."));
        QVERIFY(!QFileInfo::exists(left));
    }

    // A program that died while writing left the database with a hot journal: the compaction rolls it back first
    // and keeps the database as it was before the unfinished transaction.
    void aHotJournalIsRolledBackBeforeTheCompaction()
    {
        Shell_fixture fixture;
        const Installation& files = fixture.Files();
        const QStringList before = Contents_of(files.main_database);
        QProcess writer;
        writer.start(QStringLiteral(HOT_JOURNAL_WRITER), {files.main_database});
        QVERIFY(writer.waitForFinished(60000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        QCOMPARE(writer.readAllStandardOutput().trimmed(), QByteArray("written"));
        QVERIFY(QFileInfo(files.main_database + "-journal").size() > 0);

        Dbmend_program program;
        program.Run(program.window.optMain);
        QCOMPARE(fixture.Boxes().Last().prompt, QStringLiteral("Main database successfully repaired and optimised."));
        QVERIFY(!QFileInfo::exists(files.main_database + "-journal"));
        QCOMPARE(Contents_of(files.main_database), before);
    }

    // A working path on another file system: the copy is moved into the database's folder and renamed there.
    void aWorkingPathOnAnotherFileSystem()
    {
        Shell_fixture fixture;
        const Installation& files = fixture.Files();
        QTemporaryDir other(QStringLiteral("/dev/shm/dbmend-XXXXXX"));
        struct stat here {}, there {};
        if (!other.isValid() || ::stat(QFile::encodeName(QFileInfo(files.main_database).absolutePath()), &here) != 0 ||
            ::stat(QFile::encodeName(other.path()), &there) != 0 || here.st_dev == there.st_dev)
            QSKIP("no second file system to put the working database on");
        const QStringList before = Contents_of(files.main_database);
        const QString working = other.filePath(QStringLiteral("working.mdb"));
        const ui::Verdict verdict = dbmend::Compact_database(files.main_database, "Main", working);
        QCOMPARE(verdict.prompt, QStringLiteral("Main database successfully repaired and optimised."));
        QCOMPARE(Contents_of(files.main_database), before);
        QVERIFY(!QFileInfo::exists(working));
        QVERIFY(!QFileInfo::exists(working + "-lock"));
        const QDir folder = QFileInfo(files.main_database).absoluteDir();
        QVERIFY2(folder.entryList({"*.moving"}, QDir::Files | QDir::Hidden).isEmpty(), "the copy beside the database");
    }

    // A compaction that fails leaves nothing at the working path, not even its lock file.
    void aFailedCompactionLeavesNoWorkingFile()
    {
        Shell_fixture fixture;
        const Installation& files = fixture.Files();
        {
            QFile database(files.main_database);
            QVERIFY(database.open(QIODevice::WriteOnly | QIODevice::Truncate));
            database.write(QByteArray(4096, 'x'));
        }
        const ui::Verdict verdict = dbmend::Compact_database(files.main_database, "Main", files.working_database);
        QVERIFY(verdict.prompt.startsWith(" Aborting : "));
        QVERIFY(!QFileInfo::exists(files.working_database));
        QVERIFY(!QFileInfo::exists(files.working_database + "-lock"));
    }

    void messages()
    {
        Shell_fixture fixture;
        const Installation& files = fixture.Files();
        Dbmend_program program;
        program.Run(nullptr);
        QCOMPARE(fixture.Boxes().Last().prompt, QStringLiteral("Please select the database to chkimise."));
        QCOMPARE(fixture.Boxes().Last().title, QStringLiteral("chkimise Database"));
        // Work with no working file, then with one.
        program.Run(program.window.optWork);
        QCOMPARE(fixture.Boxes().Last().prompt, QStringLiteral("Working database successfully repaired and optimised."));
        QFile::copy(files.transactions_database, files.working_database);
        program.Run(program.window.optWork);
        QVERIFY(!QFileInfo::exists(files.working_database));
        QCOMPARE(fixture.Boxes().Shown().size(), 3);
        program.window.cmdClose_Click();
        QVERIFY(!program.window.IsLoaded());
        QVERIFY(Session_times_out(files).isEmpty());
        Close_shared_files();
    }
};

QTEST_MAIN(TestDbmend)
#include "tst_dbmend.moc"
