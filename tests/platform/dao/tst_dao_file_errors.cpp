// A database file that cannot be made is reported with its real cause, in the engine's words.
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
};

QTEST_GUILESS_MAIN(TestDaoFileErrors)
#include "tst_dao_file_errors.moc"
