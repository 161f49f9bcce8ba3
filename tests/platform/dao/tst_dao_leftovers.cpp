// What a program killed in a commit across both databases leaves in the temporary folder: the super-journal that
// lists the commit's journals. The next workspace made removes it once its program is gone and no journal it lists
// is left to roll back, and keeps it while SQLite may still need it.
#include "platform/dao/workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The id of a process that has ended.
qint64 Ended_process()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// The temporary folder of the programs, for as long as it lives.
class Temporary_folder {
public:
    Temporary_folder() : saved_(qgetenv("TMPDIR")) { qputenv("TMPDIR", QFile::encodeName(folder_.path())); }
    ~Temporary_folder() { saved_.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", saved_); }
    QString Path(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
    QByteArray saved_;
};

}  // namespace

class DaoLeftoversTest : public QObject {
    Q_OBJECT
private slots:
    void superJournal_data()
    {
        QTest::addColumn<bool>("program_running");
        QTest::addColumn<bool>("journal_left");
        QTest::addColumn<bool>("removed");
        QTest::newRow("program gone, no journal left") << false << false << true;
        QTest::newRow("program gone, a journal left to roll back") << false << true << false;
        QTest::newRow("program running") << true << false << false;
    }
    void superJournal()
    {
        QFETCH(bool, program_running);
        QFETCH(bool, journal_left);
        QFETCH(bool, removed);
        const Temporary_folder temporary;
        const qint64 program = program_running ? qint64(::getppid()) : Ended_process();
        const QString super_journal =
            temporary.Path(QStringLiteral("sheldara-ws-%1-0123456789abcdef0123456789abcdef.db-mj1A2B3C94D").arg(program));
        const QStringList journals = {temporary.Path("main.mdb-journal"), temporary.Path("logs.mdb-journal")};
        {
            QFile file(super_journal);
            QVERIFY(file.open(QIODevice::WriteOnly));
            for (const QString& journal : journals)
                file.write(QFile::encodeName(journal) + '\0');
        }
        if (journal_left) {
            QFile journal(journals[1]);
            QVERIFY(journal.open(QIODevice::WriteOnly));
        }

        { dao::Workspace next; }
        QCOMPARE(!QFileInfo::exists(super_journal), removed);
    }
};

QTEST_MAIN(DaoLeftoversTest)
#include "tst_dao_leftovers.moc"
