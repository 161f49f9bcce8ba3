#pragma once

#include "platform/dao/jet_result_dates.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The tables and subqueries of the FROM clauses being translated, one list for each SELECT that encloses the
// expression being read, and what a column name refers to there.
namespace dao::jet {

// The type (dbDate, dbText, ...) of a field of a table of the database the statement runs against; 0 when the
// table has no such field, or no such table.
using FieldTypeOf = std::function<int(const QString& table, const QString& field)>;
// The names of the fields of a table of the database, in their order; none when there is no such table.
using FieldNamesOf = std::function<QStringList(const QString& table)>;

struct Source {
    QString name;       // the alias, else the table name as written
    QString table;      // the table name as written; empty for a subquery
    QString reference;  // how the statement names it: its quoted alias, or the qualified table
    QList<ResultItem> columns;  // a subquery's items
    QList<Source> starred;      // the sources a subquery's * passes on
};

// Where a column reference leads: the source of the innermost SELECT that holds it (its position there), or
// of an enclosing SELECT (no position), and whether the column holds dates.
struct ResolvedColumn {
    std::optional<qsizetype> innermostSource;
    bool date = false;
};

class SourceScopes {
public:
    SourceScopes(FieldTypeOf fieldType, FieldNamesOf fieldNames)
        : fieldType_(std::move(fieldType)), fieldNames_(std::move(fieldNames))
    {
    }

    void Open() { scopes_.append(QList<Source>()); }
    void Close() { scopes_.removeLast(); }
    // The FROM clause of the innermost SELECT names a source; outside a SELECT (UPDATE, DELETE) nothing is kept.
    void Add(Source source);
    const QList<Source>& Innermost() const { return scopes_.last(); }

    // `parts` is a field name, or a table (or alias) and a field name. Nothing when no source holds it.
    std::optional<ResolvedColumn> Resolve(const QStringList& parts) const;
    // The names of a source's columns in their order; nothing when they are not known (a subquery's *, a table
    // that the database does not have).
    std::optional<QStringList> ColumnNames(const Source& source) const;

private:
    std::optional<bool> HoldsDate(const Source& source, const QString& field) const;  // nothing: no such field

    FieldTypeOf fieldType_;
    FieldNamesOf fieldNames_;
    QList<QList<Source>> scopes_;
};

// Opens a scope for one SELECT and closes it at the end.
class SourceScope {
public:
    explicit SourceScope(SourceScopes& scopes) : scopes_(scopes) { scopes_.Open(); }
    ~SourceScope() { scopes_.Close(); }
    SourceScope(const SourceScope&) = delete;
    SourceScope& operator=(const SourceScope&) = delete;

private:
    SourceScopes& scopes_;
};

}  // namespace dao::jet
