#pragma once
// The workspace's one SQLite connection: databases attached by bound path, cached statements,
// transactions, and the stamp that tells cursors whether rows they prefetched are still current.
#include "platform/dao/database.h"
#include "platform/dao/file_lock.h"
#include "platform/dao/translation_cache.h"

#include <QHash>
#include <QVariantList>
#include <sqlite3.h>
#include <thread>
#include <vector>

namespace dao {

// A cached statement in use: reset and unbound when it goes out of scope, so no statement stays open.
class Statement {
public:
    Statement(sqlite3* db, sqlite3_stmt* statement, bool owned) : db_(db), statement_(statement), owned_(owned) {}
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept : db_(other.db_), statement_(other.statement_), owned_(other.owned_) {
        other.statement_ = nullptr;
    }

    sqlite3_stmt* get() const { return statement_; }
    bool Owned() const { return owned_; }   // prepared for this use alone, finalized after it
    void Bind(int position, const QVariant& storage);
    void BindNumber(int position, qint64 number);
    void BindAll(const QVariantList& storage, int first = 1);
    bool Step();   // true while a row is there
    void Run();    // steps to the end

private:
    sqlite3* db_;
    sqlite3_stmt* statement_;
    bool owned_;
};

struct DatabaseImpl;

// A statement's text with the cached handle it was last prepared as, so that a query run row after row is found
// again without looking its text up.
struct CachedQuery {
    QByteArray sql;
    sqlite3_stmt* statement = nullptr;
    quint64 generation = 0;   // of the workspace's cache when the handle was taken
};

struct WorkspaceImpl {
    WorkspaceImpl();
    ~WorkspaceImpl();

    sqlite3* db = nullptr;
    QString anchorPath;   // the connection's own empty main file, so commits over several files are atomic
    int nextAlias = 1;
    int transactionLevel = 0;
    quint64 epoch = 1;    // changes at every transaction boundary and schema change
    std::vector<std::weak_ptr<DatabaseImpl>> databases;   // the open ones
    QHash<QByteArray, sqlite3_stmt*> statements;
    quint64 statementGeneration = 1;   // changes whenever the cached statements are finalized
    // The layer is single-threaded: the connection is opened without SQLite's own mutexes, and only the thread
    // that opened it may use it (asserted in debug builds where statements are prepared and run).
    std::thread::id ownerThread = std::this_thread::get_id();
    void AssertOwnerThread() const {
        Q_ASSERT_X(std::this_thread::get_id() == ownerThread, "dao::WorkspaceImpl",
                   "the workspace's connection is used by a thread other than the one that opened it");
    }

    Statement Prepare(const QByteArray& sql);   // cached
    Statement Prepare(CachedQuery& query);      // the same, by the handle the query keeps while it stays cached
    void Exec(const QByteArray& sql);
    bool InTransaction() const { return !sqlite3_get_autocommit(db); }
    // Equal stamps inside one open transaction mean no row of any database changed in between.
    quint64 DataStamp() const { return epoch * 1000003ULL + quint64(sqlite3_total_changes64(db)); }
    void SchemaChanged() { ++epoch; }
    void DropStatements();

    // Attaches a database file (absolute path) under a fresh name; CannotOpenFile when it cannot be opened, UnrecognizedFormatOf when it
    // is no database.
    std::shared_ptr<DatabaseImpl> AttachFile(const QString& path, FileLock lock, bool readOnly);
    // The open database of this workspace that is the same file as `path`, if any.
    std::shared_ptr<DatabaseImpl> OpenDatabaseOf(const QString& path) const;
    // The same, or else the file attached for an earlier statement of the open transaction.
    std::shared_ptr<DatabaseImpl> AttachedDatabaseOf(const QString& path) const;
    // Detaches a file attached for one statement: at once outside a transaction, else when it ends (SQLite
    // cannot detach a file that an open transaction has used).
    void DetachWhenIdle(std::shared_ptr<DatabaseImpl> database);
    void TransactionEnded();   // the outermost transaction was committed or rolled back
    void Detach(const QByteArray& alias);
    // A database whose last handle went without Close is let go as Close would: detached and unlocked at once,
    // or when the transaction that may have used it ends. Never raises: it runs as the database is destroyed.
    void LetGo(const QByteArray& alias, FileLock lock) noexcept;

    std::vector<std::shared_ptr<DatabaseImpl>> detachAfterTransaction;

private:
    struct Orphan {
        QByteArray alias;
        FileLock lock;   // held until the file is detached
    };
    std::vector<Orphan> orphans_;
    void DetachOrphans() noexcept;
};

// One write that is all or nothing: a savepoint inside an open transaction, else a transaction of its own.
// Unless kept, it is taken back when it goes out of scope, even after its own commit failed (as it does while
// another program reads the file).
class AtomicWrite {
public:
    explicit AtomicWrite(WorkspaceImpl& workspace);
    ~AtomicWrite();
    AtomicWrite(const AtomicWrite&) = delete;
    AtomicWrite& operator=(const AtomicWrite&) = delete;
    void Keep();

private:
    WorkspaceImpl& workspace_;
    bool ownTransaction_;
    bool ended_ = false;
};

struct IndexInfo {
    QString name;   // as the caller created it; the SQLite index name is made from the table's
    QStringList columns;
};

struct TableInfo {
    QString name;   // exact spelling
    QByteArray qualified;   // "dbN"."name"
    QList<std::shared_ptr<FieldData>> columns;
    QList<IndexInfo> indexes;
    int ColumnOf(const QString& column) const;   // -1 when missing
    int IndexOf(const QString& index) const;
};

struct DatabaseImpl : std::enable_shared_from_this<DatabaseImpl> {
    DatabaseImpl() = default;
    ~DatabaseImpl();   // closes a database still open when its last handle goes
    DatabaseImpl(const DatabaseImpl&) = delete;
    DatabaseImpl& operator=(const DatabaseImpl&) = delete;

    WorkspaceImpl* workspace = nullptr;
    QString path;
    QByteArray alias;
    bool readOnly = false;
    bool exclusive = false;
    bool open = false;
    FileLock lock;
    mutable TranslationCache translations;

    void CheckOpen() const;
    QByteArray Schema() const;   // the quoted name the file is attached under
    QByteArray Qualify(const QString& exactName) const;   // schema.name, quoted
    QStringList TableNames() const;          // user tables, in creation order
    QString FindTableName(const QString& name) const;   // exact spelling; empty when missing
    TableInfo Table(const QString& name) const;         // TableNotFound when missing
    // The file's schema cookie: every change of its tables, by any program, moves it on.
    qint64 SchemaVersion() const;
    bool InWriteTransaction() const;   // this workspace holds the file's write lock
    void Close();
};

// A URI for a file, so that the open mode ("ro", "rw") can be given: a path is never spliced into SQL, it is a bound
// value.
QString FileUri(const QString& path, const char* mode);

// An unknown double-quoted name is an error on the connection (a parameter, as in the old engine), never a text
// constant: every connection the layer opens is set so.
void RefuseQuotedTextFallback(sqlite3* db);

inline bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Names of this layer's own objects in each file.
inline constexpr const char* kQueryCatalogue = "sheldara_querydefs";
QByteArray SqliteIndexName(const QString& table, const QString& index);

}  // namespace dao
