#include "platform/dao/user_statement_guard.h"

#include "platform/dao/error.h"
#include "platform/dao/jet_tokenizer.h"
#include "platform/dao/sqlite_errors.h"

#include <QByteArray>
#include <QStringList>

#include <sqlite3.h>

namespace dao::jet {

namespace {

// Reading is all a user's statement may do: every other action, ATTACH and PRAGMA among them, is denied.
int AllowReadingOnly(void* deniedFlag, int action, const char*, const char* functionName, const char*, const char*)
{
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_FUNCTION:
        if (qstricmp(functionName, "load_extension") != 0)
            return SQLITE_OK;
        break;
    default:
        break;
    }
    *static_cast<bool*>(deniedFlag) = true;
    return SQLITE_DENY;
}

// The authorizer is in force while the statement is prepared, and only then. SQLite reports some denials
// as plain errors, so the authorizer notes each one.
class ReadOnlyAuthorizer {
public:
    explicit ReadOnlyAuthorizer(sqlite3* db) : db_(db) { CheckSqlite(db_, sqlite3_set_authorizer(db_, AllowReadingOnly, &denied_)); }
    ~ReadOnlyAuthorizer() { sqlite3_set_authorizer(db_, nullptr, nullptr); }
    ReadOnlyAuthorizer(const ReadOnlyAuthorizer&) = delete;
    ReadOnlyAuthorizer& operator=(const ReadOnlyAuthorizer&) = delete;

    bool Denied() const { return denied_; }

private:
    sqlite3* db_;
    bool denied_ = false;
};

struct Prepared {
    sqlite3_stmt* statement = nullptr;
    ~Prepared() { sqlite3_finalize(statement); }
};

[[noreturn]] void RaisePrepareError(sqlite3* db, int rc, const ReadOnlyAuthorizer& authorizer)
{
    if (authorizer.Denied())
        Raise(catalogue::OnlyReading);
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    // A missing table or function is reported by name, and a name that is no column is a parameter without a value.
    if (message.startsWith(QLatin1String("no such table")) || message.startsWith(QLatin1String("no such column"))
        || message.startsWith(QLatin1String("no such function")))
        ThrowSqliteError(db, rc);
    RaiseIfTooComplex(message);
    Raise(catalogue::SyntaxInQuery, message);
}

}  // namespace

void RefuseActionStatement(const QString& jetSql)
{
    static const QStringList actions{"INSERT", "UPDATE", "DELETE", "CREATE", "DROP", "ALTER"};
    const QList<Token> tokens = Tokenize(jetSql);
    qsizetype first = 0;
    if (tokens.first().IsWord("PARAMETERS")) {
        while (first < tokens.size() - 1 && !tokens[first].IsSymbol(";"))
            ++first;
        ++first;
    }
    const Token& verb = tokens[std::min(first, tokens.size() - 1)];
    if (verb.kind == Token::Kind::Word && actions.contains(verb.text.toUpper()))
        Raise(catalogue::OnlyReading);
}

void CheckUserStatement(sqlite3* db, const QString& sqliteSql)
{
    CheckSqlite(db, sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr));
    const ReadOnlyAuthorizer authorizer(db);
    const QByteArray text = sqliteSql.toUtf8();
    const char* tail = nullptr;
    Prepared first;
    int rc = sqlite3_prepare_v3(db, text.constData(), static_cast<int>(text.size()), 0, &first.statement, &tail);
    if (rc != SQLITE_OK)
        RaisePrepareError(db, rc, authorizer);
    if (first.statement == nullptr)
        Raise(catalogue::NothingToRun);
    // Whatever follows may be blanks, semicolons or comments only.
    const char* end = text.constData() + text.size();
    while (tail != nullptr && tail < end) {
        const char* before = tail;
        Prepared next;
        rc = sqlite3_prepare_v3(db, tail, static_cast<int>(end - tail), 0, &next.statement, &tail);
        if (rc != SQLITE_OK || next.statement != nullptr)
            Raise(catalogue::OneStatementOnly);
        if (tail == before)
            break;
    }
    if (!sqlite3_stmt_readonly(first.statement))
        Raise(catalogue::OnlyReading);
}

}  // namespace dao::jet
