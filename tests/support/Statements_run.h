// The statements a connection (the program's, or a workspace's own) runs while one of these lives, by their text,
// so that a test can tell what a step of a window or a read of a result runs without timing it.
#pragma once

#include "platform/dao/connection.h"
#include "platform/dao/workspace.h"

#include <QRegularExpression>
#include <QStringList>

namespace sheld::testing {

class Statements_run {
public:
    // The program's connection, or a workspace's own.
    explicit Statements_run(const dao::Workspace& workspace = dao::DefaultWorkspace()) : db_(workspace.Impl().db)
    {
        sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &Record, this);
    }
    ~Statements_run() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
    Statements_run(const Statements_run&) = delete;
    Statements_run& operator=(const Statements_run&) = delete;

    // Those that count a table's rows, a cost that grows with the table.
    QStringList Counting() const
    {
        static const QRegularExpression count(QStringLiteral("\\bcount\\s*\\("),
                                              QRegularExpression::CaseInsensitiveOption);
        return texts_.filter(count);
    }
    const QStringList& Texts() const { return texts_; }

private:
    static int Record(unsigned, void* self, void* statement, void*)
    {
        static_cast<Statements_run*>(self)->texts_.append(
            QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement))));
        return 0;
    }

    sqlite3* db_;
    QStringList texts_;
};

}  // namespace sheld::testing
