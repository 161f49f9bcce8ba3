/*
 * Manages a workspace's one SQLite connection and the database files attached to it. AttachFile
 * gives each file an alias, by which SQL text names it, and Detach takes it off again. SQLite
 * cannot detach inside a transaction, so DetachWhenIdle and LetGo put files on waiting lists that
 * TransactionEnded works through. Prepared statements are cached by their text for the whole
 * connection and dropped before a detach. AtomicWrite makes a group of writes stand or fall
 * together, and the DatabaseImpl queries read tables, fields and indexes from SQLite's own schema.
 */
#include "platform/dao/connection.h"

#include "platform/dao/error.h"
#include "platform/dao/field_types.h"
#include "platform/dao/jet_functions.h"
#include "platform/dao/same_file.h"
#include "platform/dao/sql_identifier.h"
#include "platform/dao/sqlite_errors.h"
#include "platform/dao/text_collation.h"
#include "platform/dao/workspace_anchor.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace dao {

// Slashes are kept and characters with a meaning in a URI are escaped, so that a question mark in
// a file name does not start the parameters: "/data/a b?.db" with "rw" becomes
// "file:/data/a%20b%3F.db?mode=rw". Neither "ro" nor "rw" lets SQLite create a missing file.
QString FileUri(const QString& path, const char* mode) {
    return QStringLiteral("file:") + QString::fromLatin1(QUrl::toPercentEncoding(path, "/")) + QStringLiteral("?mode=") +
           QLatin1String(mode);
}

namespace {

// A file that failed at its first reads, named: a damaged database (pages SQLite finds malformed) is still a
// database file, anything else is not one.
[[noreturn]] void RaiseOfFile(const Error& error, const QString& path) {
    if (error.Number() == errDatabaseDamaged) Raise(catalogue::DatabaseDamagedOf, path);
    Raise(catalogue::UnrecognizedFormatOf, path);
}

}  // namespace

Statement::~Statement() {
    if (!statement_) return;
    if (owned_) {
        sqlite3_finalize(statement_);
    } else {
        // A cached statement goes back idle and with its parameters Null, so that Prepare can hand
        // it out again and no value of this use reaches the next.
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
}

void Statement::Bind(int position, const QVariant& storage) { BindValue(statement_, position, storage); }

void Statement::BindNumber(int position, qint64 number) {
    CheckSqlite(db_, sqlite3_bind_int64(statement_, position, number));
}

// Values go to consecutive positions: three values with `first` 2 fill ?2, ?3 and ?4.
void Statement::BindAll(const QVariantList& storage, int first) {
    for (int i = 0; i < storage.size(); ++i) Bind(first + i, storage[i]);
}

bool Statement::Step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    ThrowSqliteError(db_, rc);
}

void Statement::Run() {
    while (Step()) {
    }
}

// SQLite can otherwise take a double-quoted name that fits no column as a text literal, so a
// misspelled column would be compared as text instead of raising an error. One switch covers
// queries and row changes, the other schema statements.
void RefuseQuotedTextFallback(sqlite3* db) {
    CheckSqlite(db, sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr));
    CheckSqlite(db, sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr));
}

WorkspaceImpl::WorkspaceImpl() {
    // The main database of the connection is an empty file of our own: SQLite commits a transaction over
    // several attached files atomically only when the main database is a real file.
    // Programs that died left theirs behind.
    RemoveStaleAnchors();
    anchorPath = NewAnchorPath();
    // Single-threaded: no mutex of SQLite's own; this thread alone uses the connection (see AssertOwnerThread).
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    // A failed open still usually gives a handle, which holds the message and must be closed. The
    // message is copied out before that.
    if (sqlite3_open_v2(anchorPath.toUtf8().constData(), &db, flags, nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        db = nullptr;
        Raise(catalogue::EngineMessage, message);
    }
    // Waits up to five seconds for another connection's lock before reporting the file as busy.
    CheckSqlite(db, sqlite3_busy_timeout(db, 5000));
    CheckSqlite(db, sqlite3_extended_result_codes(db, 1));
    CheckSqlite(db, sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr));
    RefuseQuotedTextFallback(db);
    // Each open database takes up one attachment. SQLite quietly lowers the request to the limit
    // it was built with.
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 125);
    RegisterTextCollation(db);
    jet::RegisterFunctions(db);
}

WorkspaceImpl::~WorkspaceImpl() {
    DropStatements();
    // A database whose handles outlive the workspace is marked closed, so that its destructor does
    // not call LetGo on a workspace that is gone.
    for (const auto& weak : databases)
        if (auto database = weak.lock()) database->open = false;
    // The waiting list may hold the last share of a database, which is then destroyed with the
    // workspace's members after this body.
    for (const auto& database : detachAfterTransaction) database->open = false;
    // close_v2 answers SQLITE_OK for any open connection (statements still alive are closed with it later), so
    // there is nothing to check; a destructor could not report it anyway.
    sqlite3_close_v2(db);
    QFile::remove(anchorPath);
    QFile::remove(anchorPath + QStringLiteral("-journal"));
}

Statement WorkspaceImpl::Prepare(const QByteArray& sql) {
    AssertOwnerThread();
    // Looking up new text adds an empty entry. It is filled once the statement is prepared, or
    // removed if preparing fails.
    sqlite3_stmt*& cached = statements[sql];
    if (cached && !sqlite3_stmt_busy(cached)) return Statement(db, cached, false);
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (rc != SQLITE_OK) {
        if (!cached) statements.remove(sql);
        ThrowSqliteError(db, rc);
    }
    if (!cached) {
        cached = statement;
        return Statement(db, statement, false);
    }
    return Statement(db, statement, true);   // the cached one is in use further up the stack
}

Statement WorkspaceImpl::Prepare(CachedQuery& query) {
    AssertOwnerThread();
    // Spares the lookup by text. The generation is compared before the pointer is used, because
    // DropStatements finalizes the statements of earlier generations.
    if (query.statement && query.generation == statementGeneration && !sqlite3_stmt_busy(query.statement))
        return Statement(db, query.statement, false);
    Statement statement = Prepare(query.sql);
    // An owned statement is finalized together with its Statement object, so its pointer must not
    // be remembered in the query.
    if (!statement.Owned()) {
        query.statement = statement.get();
        query.generation = statementGeneration;
    }
    return statement;
}

// Runs all the statements in the text, separated by semicolons, where Prepare compiles just the
// first; the AtomicWrite destructor relies on this.
void WorkspaceImpl::Exec(const QByteArray& sql) {
    AssertOwnerThread();
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message);
    sqlite3_free(message);
    if (rc != SQLITE_OK) ThrowSqliteError(db, rc);
}

void WorkspaceImpl::DropStatements() {
    for (sqlite3_stmt* statement : std::as_const(statements)) sqlite3_finalize(statement);
    statements.clear();
    // Tells each CachedQuery that the pointer it remembers is no longer valid.
    ++statementGeneration;
}

std::shared_ptr<DatabaseImpl> WorkspaceImpl::AttachFile(const QString& path, FileLock lock, bool readOnly) {
    auto database = std::make_shared<DatabaseImpl>();
    database->workspace = this;
    database->path = path;
    // The number counts up, so SQL text that names the alias of a closed file does not reach a
    // file attached later.
    database->alias = "db" + QByteArray::number(nextAlias++);
    database->readOnly = readOnly;
    database->lock = std::move(lock);
    Statement attach = Prepare("ATTACH DATABASE ?1 AS ?2");
    attach.Bind(1, FileUri(path, readOnly ? "ro" : "rw"));
    attach.Bind(2, QString::fromUtf8(database->alias));
    try {
        attach.Run();
    } catch (const Error& error) {
        if (error.Number() == errEngine) Raise(catalogue::CannotOpenFile, path);
        if (error.Number() == errUnrecognizedFormat || error.Number() == errDatabaseDamaged) RaiseOfFile(error, path);
        throw;
    }
    // Set once the file is attached: if the attach throws, the destructor finds nothing to let go.
    database->open = true;
    try {
        // Reading the schema tells a database from any other file.
        Exec("SELECT count(*) FROM " + database->Schema() + ".sqlite_schema");
        // SQLite's atomic commit over several files depends on rollback journals and does not hold
        // in WAL mode, so a file left in that mode is switched back. A file opened read-only
        // cannot be changed this way.
        if (!readOnly) Exec("PRAGMA " + database->Schema() + ".journal_mode = DELETE");
    } catch (const Error& error) {
        database->Close();
        RaiseOfFile(error, path);
    }
    return database;
}

std::shared_ptr<DatabaseImpl> WorkspaceImpl::OpenDatabaseOf(const QString& path) const {
    for (const auto& weak : databases)
        if (auto database = weak.lock(); database && database->open && IsSameFile(database->path, path)) return database;
    return nullptr;
}

// Also finds a database that waits for the transaction's end, as its file is still attached to the
// connection.
std::shared_ptr<DatabaseImpl> WorkspaceImpl::AttachedDatabaseOf(const QString& path) const {
    if (auto database = OpenDatabaseOf(path)) return database;
    for (const auto& database : detachAfterTransaction)
        if (database->open && IsSameFile(database->path, path)) return database;
    return nullptr;
}

void WorkspaceImpl::DetachWhenIdle(std::shared_ptr<DatabaseImpl> database) {
    if (InTransaction()) {
        // The list's share keeps the database alive until TransactionEnded closes it.
        detachAfterTransaction.push_back(std::move(database));
        return;
    }
    database->Close();
}

void WorkspaceImpl::TransactionEnded() {
    // Must run when the connection has left the transaction, because Close raises inside one. The
    // list is taken over first, so that nothing a Close sets off can change the list being walked.
    auto pending = std::move(detachAfterTransaction);
    detachAfterTransaction.clear();
    for (const auto& database : pending) {
        try {
            database->Close();
        } catch (const Error&) {
        }   // the transaction is over all the same; the file stays attached until the connection closes
    }
    DetachOrphans();
}

void WorkspaceImpl::Detach(const QByteArray& alias) {
    // Comes before the DETACH is prepared, since it empties the cache that statement goes into; a
    // statement still reading the file would make SQLite refuse the detach.
    DropStatements();
    Statement detach = Prepare("DETACH DATABASE ?1");
    detach.Bind(1, QString::fromUtf8(alias));
    detach.Run();
}

// Called from the database's destructor, when weak pointers to it have already expired. The orphan
// therefore keeps just the alias, needed for the detach, and the lock.
void WorkspaceImpl::LetGo(const QByteArray& alias, FileLock lock) noexcept {
    std::erase_if(databases, [](const std::weak_ptr<DatabaseImpl>& weak) { return weak.expired(); });
    orphans_.push_back(Orphan{alias, std::move(lock)});
    if (!InTransaction()) DetachOrphans();
}

void WorkspaceImpl::DetachOrphans() noexcept {
    // One that cannot be detached keeps its lock, so that no other program replaces a file still attached here;
    // the next transaction's end tries again.
    std::erase_if(orphans_, [this](const Orphan& orphan) {
        try {
            Detach(orphan.alias);
            return true;
        } catch (const Error&) {
            return false;
        }
    });
}

// Whether a transaction is running must be asked before the SAVEPOINT, which starts one itself
// when there is none.
AtomicWrite::AtomicWrite(WorkspaceImpl& workspace) : workspace_(workspace), ownTransaction_(!workspace.InTransaction()) {
    workspace_.Exec("SAVEPOINT sheld_write");
}

void AtomicWrite::Keep() {
    // Inside an outer transaction this merges the writes into it, and they still depend on its
    // commit. Otherwise it commits, which can fail; `ended_` then stays false and the destructor
    // rolls back.
    workspace_.Exec("RELEASE sheld_write");
    ended_ = true;
}

AtomicWrite::~AtomicWrite() {
    if (ended_) return;
    // Inside an outer transaction, ROLLBACK TO undoes the writes but leaves the savepoint in
    // place, so RELEASE has to remove it.
    try {
        // A transaction of our own ends with ROLLBACK, which cannot fail for want of a lock as a commit can.
        workspace_.Exec(ownTransaction_ ? QByteArray("ROLLBACK") : QByteArray("ROLLBACK TO sheld_write; RELEASE sheld_write"));
    } catch (const Error&) {
    }   // the error that brought us here is the one to report
}

// SQLite wants index names unique in a whole file, so the table's name goes in front: index
// "Surname" of table "Members" is stored as "Members::Surname". DatabaseImpl::Table takes the
// prefix off again.
QByteArray SqliteIndexName(const QString& table, const QString& index) {
    return QuoteIdentifier(table + QStringLiteral("::") + index);
}

int TableInfo::ColumnOf(const QString& column) const {
    for (int i = 0; i < columns.size(); ++i)
        if (SameName(columns[i]->name, column)) return i;
    return -1;
}

int TableInfo::IndexOf(const QString& index) const {
    // An index named as the table has it (the usual case, at every seek) is found without ignoring case.
    for (int i = 0; i < indexes.size(); ++i)
        if (indexes[i].name == index) return i;
    for (int i = 0; i < indexes.size(); ++i)
        if (SameName(indexes[i].name, index)) return i;
    return -1;
}

void DatabaseImpl::CheckOpen() const {
    if (!open) Raise(catalogue::ObjectInvalid);
}

QByteArray DatabaseImpl::Schema() const { return QuoteIdentifier(QString::fromUtf8(alias)); }

QByteArray DatabaseImpl::Qualify(const QString& exactName) const { return Schema() + '.' + QuoteIdentifier(exactName); }

QStringList DatabaseImpl::TableNames() const {
    CheckOpen();
    // The escape makes the underscore literal, as LIKE would let it stand for any character:
    // "sqlite_sequence" is left out, but a table named "sqlite2" is listed. The table
    // kQueryCatalogue names is left out too.
    Statement query = workspace->Prepare("SELECT name FROM " + Schema() +
                                         ".sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                                         "AND name <> '" + kQueryCatalogue + "' ORDER BY rowid");
    QStringList names;
    while (query.Step()) names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0)));
    return names;
}

// Gives the spelling stored in the file, which exact comparisons such as the index query in Table
// need. The result is empty when no table fits.
QString DatabaseImpl::FindTableName(const QString& name) const {
    for (const QString& table : TableNames())
        if (SameName(table, name)) return table;
    return {};
}

TableInfo DatabaseImpl::Table(const QString& name) const {
    TableInfo info;
    info.name = FindTableName(name);
    if (info.name.isEmpty()) Raise(catalogue::TableNotFound, name);
    info.qualified = Qualify(info.name);
    {
        // Ordered by cid, so that the position ColumnOf returns follows the order of the table's
        // columns.
        Statement columns = workspace->Prepare("SELECT name, type, \"notnull\", pk FROM pragma_table_info(?1, ?2) ORDER BY cid");
        columns.Bind(1, info.name);
        columns.Bind(2, QString::fromUtf8(alias));
        while (columns.Step()) {
            auto text = [&](int c) { return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), c))); };
            const QString type = text(1);
            const bool rowidAlias = sqlite3_column_int(columns.get(), 3) == 1 && type.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
            auto field = std::make_shared<FieldData>(FieldFromDeclaredType(text(0), type, rowidAlias));
            field->required = sqlite3_column_int(columns.get(), 2) != 0;
            info.columns << field;
        }
    }
    Statement indexes = workspace->Prepare("SELECT name FROM " + Schema() +
                                           ".sqlite_schema WHERE type = 'index' AND tbl_name = ?1 ORDER BY rowid");
    indexes.Bind(1, info.name);
    const QString prefix = info.name + QStringLiteral("::");
    while (indexes.Step()) {
        const QString sqlName = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(indexes.get(), 0)));
        if (!sqlName.startsWith(prefix)) continue;   // not one of ours
        IndexInfo index{sqlName.mid(prefix.size()), {}};
        // Goes back to the cache at the end of each round, so one prepared statement can serve
        // index after index. The order by seqno keeps the columns in key order.
        Statement columns = workspace->Prepare("SELECT name FROM pragma_index_info(?1, ?2) ORDER BY seqno");
        columns.Bind(1, sqlName);
        columns.Bind(2, QString::fromUtf8(alias));
        while (columns.Step()) index.columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0)));
        info.indexes << index;
    }
    return info;
}

// SQLite changes this number whenever the file's schema changes, so comparing it with an earlier
// value shows whether a description read before may be out of date.
qint64 DatabaseImpl::SchemaVersion() const {
    CheckOpen();
    Statement query = workspace->Prepare("PRAGMA " + Schema() + ".schema_version");
    query.Step();
    return sqlite3_column_int64(query.get(), 0);
}

// Asks about this file alone: a transaction that has only read it, or has written to another
// attached file, gives false. The function takes the plain alias, not the quoted one.
bool DatabaseImpl::InWriteTransaction() const { return sqlite3_txn_state(workspace->db, alias.constData()) == SQLITE_TXN_WRITE; }

DatabaseImpl::~DatabaseImpl() {
    // Close can raise, which a destructor must not let out, so the workspace takes over the alias
    // and the lock and detaches the file now or after the transaction.
    if (open) workspace->LetGo(alias, std::move(lock));
}

void DatabaseImpl::Close() {
    if (!open) return;
    if (workspace->InTransaction()) Raise(catalogue::CloseInsideTransaction);
    // If the detach raises, the database stays open and keeps its lock. The lock is released only
    // afterwards, when SQLite no longer has the file attached.
    workspace->Detach(alias);
    open = false;
    lock.Release();
    // A closed database leaves the workspace's list, and so do those whose handles are all gone.
    std::erase_if(workspace->databases, [this](const std::weak_ptr<DatabaseImpl>& weak) {
        const auto database = weak.lock();
        return !database || database.get() == this;
    });
}

}  // namespace dao
