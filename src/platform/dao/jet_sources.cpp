/*
 * Works out which source in the enclosing FROM clauses a column name refers to, and whether that
 * column holds dates. Add fills the innermost list while a FROM clause is read, so a name resolves
 * only against sources added before it. Resolve walks the lists from the innermost outwards and
 * asks HoldsDate about the candidates. Tables are answered through the lookup functions,
 * subqueries from their own items.
 */
#include "platform/dao/jet_sources.h"

#include "platform/dao/field.h"

namespace dao::jet {

void SourceScopes::Add(Source source)
{
    if (!scopes_.isEmpty())
        scopes_.last().append(std::move(source));
}

std::optional<bool> SourceScopes::HoldsDate(const Source& source, const QString& field) const
{
    if (!source.table.isEmpty()) {
        const int type = fieldType_ ? fieldType_(source.table, field) : 0;
        return type == 0 ? std::nullopt : std::optional<bool>(type == dbDate);
    }
    for (const ResultItem& column : source.columns) {
        if (!column.star && column.name.compare(field, Qt::CaseInsensitive) == 0)
            return column.date;
    }
    // Searched after the named items: in SELECT *, 1 AS Qty the item decides for Qty, even if a
    // starred source has a date field Qty.
    for (const Source& passedOn : source.starred) {
        if (const std::optional<bool> date = HoldsDate(passedOn, field))
            return date;
    }
    return std::nullopt;
}

std::optional<QStringList> SourceScopes::ColumnNames(const Source& source) const
{
    if (!source.table.isEmpty()) {
        const QStringList names = fieldNames_ ? fieldNames_(source.table) : QStringList();
        return names.isEmpty() ? std::nullopt : std::optional<QStringList>(names);
    }
    QStringList names;
    for (const ResultItem& column : source.columns) {
        // One such item makes the whole list unknown, as a partial list could hide a name that two
        // sources share.
        if (column.star || column.name.isEmpty())
            return std::nullopt;
        names.append(column.name);
    }
    return names;
}

std::optional<ResolvedColumn> SourceScopes::Resolve(const QStringList& parts) const
{
    const QString& field = parts.last();
    // Only the last two parts count: A.B.C looks for field C in B.
    const QString table = parts.size() > 1 ? parts[parts.size() - 2] : QString();
    for (qsizetype depth = scopes_.size() - 1; depth >= 0; --depth) {
        const QList<Source>& sources = scopes_[depth];
        for (qsizetype i = 0; i < sources.size(); ++i) {
            const bool named = sources[i].name.compare(table, Qt::CaseInsensitive) == 0;
            if (!table.isEmpty() && !named)
                continue;
            const std::optional<bool> date = HoldsDate(sources[i], field);
            // A table named outright is where the field is looked for, whether it has it or not.
            if (!date && table.isEmpty())
                continue;
            ResolvedColumn resolved;
            // The position indexes Innermost(), so a match in an enclosing SELECT leaves it unset;
            // there it would point at an unrelated source.
            if (depth == scopes_.size() - 1)
                resolved.innermostSource = i;
            resolved.date = date.value_or(false);
            return resolved;
        }
    }
    return std::nullopt;
}

}  // namespace dao::jet
