// A database file that cannot be made is reported with its real cause, in the engine's words; so is one that is
// damaged, or not a database at all.
#include "platform/dao/dao.h"
#include "platform/dao/file_errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <unistd.h>

using namespace dao;

namespace {

constexpr int ROWS = 3000;

const QString STORED_QUERY = QStringLiteral("Books by title");

// A database of one indexed table, filled over many pages, and a stored query: its third page is the index of the
// stored queries' names, the fourth the table's first.
void Create_filled_database(const QString& path) {
    Workspace ws;
    Database db = ws.CreateDatabase(path);
    db.CreateQueryDef(STORED_QUERY, QStringLiteral("SELECT * FROM [Books Table] ORDER BY [Book Title]"));
    TableDef td = db.CreateTableDef(QStringLiteral("Books Table"));
    td.Fields().Append(td.CreateField(QStringLiteral("Book Number"), dbLong));
    td.Fields().Append(td.CreateField(QStringLiteral("Book Title"), dbText, 50));
    Index byTitle = td.CreateIndex(QStringLiteral("Title index"));
    byTitle.Fields().Append(byTitle.CreateField(QStringLiteral("Book Title")));
    td.Indexes().Append(byTitle);
    db.TableDefs().Append(td);
    Recordset rs = db.OpenRecordset(QStringLiteral("Books Table"));
    ws.BeginTrans();
    for (int number = 1; number <= ROWS; ++number) {
        rs.AddNew();
        rs[QStringLiteral("Book Number")].SetValue(number);
        rs[QStringLiteral("Book Title")].SetValue(QStringLiteral("Title of book %1").arg(number));
        rs.Update();
    }
    ws.CommitTrans();
    rs.Close();
    db.Close();
}

// Opens the file, finds the stored query and reads every row of the table, in the table's order and in its index's.
void Read_whole_file(const QString& path) {
    Workspace ws;
    Database db = ws.OpenDatabase(path);
    (void)db.QueryDefs(STORED_QUERY).SQL();
    Recordset rs = db.OpenRecordset(QStringLiteral("Books Table"));
    for (const QString& index : {QString(), QStringLiteral("Title index")}) {
        if (!index.isEmpty()) rs.SetIndex(index);
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) (void)rs[QStringLiteral("Book Title")].Value();
    }
    rs.Close();
    db.Close();
}

const QString BAD_PATH = QStringLiteral("'%1' is not a valid path. Make sure that the path name is spelled correctly "
                                        "and that you are connected to the server on which the file resides.");

}  // namespace

class TestDaoFileErrors : public QObject {
    Q_OBJECT

private slots:
    void causesOfAFailedCreation_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");   // %1: the path
        QTest::newRow("missing folder") << ENOENT << 3044 << BAD_PATH;
        QTest::newRow("folder is a file") << ENOTDIR << 3044 << BAD_PATH;
        QTest::newRow("file exists") << EEXIST << 3204 << "Database already exists.";
        QTest::newRow("permission refused") << EACCES << 70 << "Permission denied";
        QTest::newRow("operation not permitted") << EPERM << 70 << "Permission denied";
        QTest::newRow("disk full") << ENOSPC << 3026 << "Not enough space on disk.";
        QTest::newRow("quota spent") << EDQUOT << 3026 << "Not enough space on disk.";
        QTest::newRow("read-only file system") << EROFS << 75 << QString::fromLocal8Bit(std::strerror(EROFS));
    }
    void causesOfAFailedCreation() {
        QFETCH(int, error);
        QFETCH(int, number);
        QFETCH(QString, description);
        const QString path = QStringLiteral("/data/library/main.mdb");
        try {
            RaiseFileCreationError(error, path);
        } catch (const Error& raised) {
            QCOMPARE(raised.Number(), number);
            QCOMPARE(raised.Description(), description.contains(QLatin1String("%1")) ? description.arg(path) : description);
        }
    }

    // Real files: only a folder that is not there is a bad path.
    void createDatabaseSaysWhyItCannot_data() {
        QTest::addColumn<QString>("name");   // in the test's folder
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::newRow("missing folder") << "no such folder/main.mdb" << 3044 << BAD_PATH;
        QTest::newRow("under a regular file") << "plain.txt/main.mdb" << 3044 << BAD_PATH;
        QTest::newRow("existing database") << "plain.txt" << 3204 << "Database already exists.";
        QTest::newRow("folder without write permission") << "sealed/main.mdb" << 70 << "Permission denied";
    }
    void createDatabaseSaysWhyItCannot() {
        QFETCH(QString, name);
        QFETCH(int, number);
        QFETCH(QString, description);
        QTemporaryDir dir;
        QFile plain(dir.filePath(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString sealed = dir.filePath(QStringLiteral("sealed"));
        QVERIFY(QDir().mkdir(sealed));
        QVERIFY(QFile::setPermissions(sealed, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        if (name.startsWith(QLatin1String("sealed/")) && ::geteuid() == 0)
            QSKIP("the superuser may create files in a folder without write permission");
        const QString path = dir.filePath(name);
        Workspace ws;
        try {
            ws.CreateDatabase(path);
            QFAIL("the database was created");
        } catch (const Error& raised) {
            QCOMPARE(raised.Number(), number);
            QCOMPARE(raised.Description(), description.contains(QLatin1String("%1")) ? description.arg(path) : description);
        }
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("sealed/main.mdb"))));
        QFile::setPermissions(sealed, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // A file damaged in place: a page in the middle of the data (which SQLite still opens) is a damaged database,
    // in the engine's own error, never a table that is not there; a file whose header is gone is no database at
    // all. Compacting either says the same.
    void damagedFileIsReportedAsDamaged_data() {
        QTest::addColumn<qint64>("at");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");   // %1: the path
        const QString damaged = QStringLiteral("The database is damaged: the database disk image is malformed.");
        for (const qint64 page : {3, 4}) {
            QTest::addRow("page %lld zeroed", page) << (page - 1) * 4096 << QByteArray(4096, '\0') << 3049 << damaged;
            QTest::addRow("page %lld overwritten", page) << (page - 1) * 4096 << QByteArray(4096, '\x5a') << 3049
                                                         << damaged;
        }
        QTest::newRow("header overwritten") << qint64(0) << QByteArray(100, '\x5a') << 3343
                                            << "Unrecognized database format '%1'.";
    }
    void damagedFileIsReportedAsDamaged() {
        QFETCH(qint64, at);
        QFETCH(QByteArray, bytes);
        QFETCH(int, number);
        QFETCH(QString, description);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("main.mdb"));
        Create_filled_database(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(at));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        file.close();
        try {
            Read_whole_file(path);
            QFAIL("the damaged file was read whole");
        } catch (const Error& raised) {
            QCOMPARE(raised.Number(), number);
            QCOMPARE(raised.Description(), description.contains(QLatin1String("%1")) ? description.arg(path) : description);
        }
        try {
            Workspace().CompactDatabase(path, dir.filePath(QStringLiteral("compacted.mdb")));
            QFAIL("the damaged file was compacted");
        } catch (const Error& raised) {
            QCOMPARE(raised.Number(), number);
            QVERIFY2(raised.Description().contains(path), qPrintable(raised.Description()));
        }
    }
};

QTEST_GUILESS_MAIN(TestDaoFileErrors)
#include "tst_dao_file_errors.moc"
