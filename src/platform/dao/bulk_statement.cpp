/*
 * Wraps one prepared SQLite statement so that it can be run many times on a workspace's
 * connection. Values are bound first; then a query is stepped with Next and read with Column, or
 * an action is carried through by Run. Both reset the statement at its end or on an error, but the
 * reset leaves the bindings, so a value holds for later runs until it is bound again.
 */
#include "platform/dao/bulk_statement.h"

#include "platform/dao/connection.h"
#include "platform/dao/error.h"
#include "platform/dao/field_types.h"
#include "platform/dao/sql_identifier.h"
#include "platform/dao/sqlite_errors.h"

namespace dao {

namespace {

DatabaseImpl& OpenDatabaseOf(const Database& database) {
    if (!database.Impl()) Raise(catalogue::ObjectInvalid);
    database.Impl()->CheckOpen();
    return *database.Impl();
}

// Made ready to run again however a run ended, an error included (SQLite keeps the error's message until then).
class ResetWhenDone {
public:
    explicit ResetWhenDone(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetWhenDone() { sqlite3_reset(statement_); }
    ResetWhenDone(const ResetWhenDone&) = delete;
    ResetWhenDone& operator=(const ResetWhenDone&) = delete;

private:
    sqlite3_stmt* statement_;
};

}  // namespace

QString SqlTableName(const Database& database, const QString& table) {
    const DatabaseImpl& impl = OpenDatabaseOf(database);
    const QString exact = impl.FindTableName(table);
    if (exact.isEmpty()) Raise(catalogue::TableNotFound, table);
    return QString::fromUtf8(impl.Qualify(exact));
}

QString SqlColumnName(const QString& column) { return QString::fromUtf8(QuoteIdentifier(column)); }

BulkStatement::BulkStatement(const Database& database, const QString& sql) {
    DatabaseImpl& impl = OpenDatabaseOf(database);
    impl.workspace->AssertOwnerThread();
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v3(impl.workspace->db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                                      &statement_, nullptr);
    if (rc != SQLITE_OK) ThrowSqliteError(impl.workspace->db, rc);
    // Blank text or a lone comment prepares without an error but yields no statement.
    if (!statement_) Raise(catalogue::EmptyStatement);
    // The share keeps the database from being let go while the statement exists. The destructor
    // finalizes the statement in its body, before this member is released.
    database_ = database.Impl();
}

BulkStatement::~BulkStatement() { sqlite3_finalize(statement_); }

void BulkStatement::Bind(int position, const QVariant& value) { BindValue(statement_, position, value); }

void BulkStatement::BindColumn(int position, const BulkStatement& row, int column) {
    CheckSqlite(database_->workspace->db, sqlite3_bind_value(statement_, position, sqlite3_column_value(row.statement_, column)));
}

bool BulkStatement::Next() {
    database_->workspace->AssertOwnerThread();
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    // Not reached while a row is current, since a reset would end the reading of its columns. A
    // query left part way is still running, and SQLite refuses new bindings until it is reset.
    ResetWhenDone reset(statement_);
    if (rc != SQLITE_DONE) ThrowSqliteError(database_->workspace->db, rc);
    return false;
}

QVariant BulkStatement::Column(int column) const { return ReadValue(statement_, column, 0); }

int BulkStatement::Run() {
    database_->workspace->AssertOwnerThread();
    ResetWhenDone reset(statement_);
    // Rows that an action hands back, as with a RETURNING clause, are passed over.
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) rc = sqlite3_step(statement_);
    if (rc != SQLITE_DONE) ThrowSqliteError(database_->workspace->db, rc);
    return sqlite3_changes(database_->workspace->db);
}

}  // namespace dao
