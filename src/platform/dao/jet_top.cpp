#include "platform/dao/jet_top.h"

#include "platform/dao/sql_identifier.h"
#include "platform/dao/text_collation.h"

#include <QStringList>

#include <functional>

namespace dao::jet {

namespace {

QString Quoted(const QString& name) { return QString::fromUtf8(QuoteIdentifier(name)); }

QString KeyName(qsizetype index) { return Quoted(QStringLiteral("jet key %1").arg(index + 1)); }

QString OrderBy(const QList<OrderKey>& keys, const std::function<QString(qsizetype)>& keyText)
{
    QStringList items;
    for (qsizetype i = 0; i < keys.size(); ++i)
        items.append(keyText(i) + (keys[i].descending ? QStringLiteral(" DESC") : QString()));
    return items.join(QStringLiteral(", "));
}

// The keys by their names in the ranked rows. The key's own collation is lost in the subquery's column: text sorts
// as the engine's.
QString OrderByKeyNames(const QList<OrderKey>& keys)
{
    return OrderBy(keys, [](qsizetype i) { return KeyName(i) + QStringLiteral(" COLLATE ") + kTextCollation; });
}

// The SELECT's rows with the keys put first among its items, each ranked by the keys (rows that sort alike share a
// rank), or numbered in turn without keys, and counted; and the condition that keeps the rows of the TOP clause.
struct RankedRows {
    QString sql;
    QString kept;
};

// `columns` come before the rank: "*, " to keep the rows' values.
RankedRows Ranked(const SelectParts& select, const QList<OrderKey>& keys, const TopClause& top, const QString& columns)
{
    QStringList keyItems;
    for (qsizetype i = 0; i < keys.size(); ++i)
        keyItems.append(keys[i].sql + QStringLiteral(" AS ") + KeyName(i));
    keyItems.append(select.items);
    const QString ranked = select.head + keyItems.join(QStringLiteral(", ")) + select.rest;
    const QString rank = keys.isEmpty() ? QStringLiteral("row_number() OVER ()")
                                        : QStringLiteral("rank() OVER (ORDER BY %1)").arg(OrderByKeyNames(keys));
    // A rank r is within the first p percent of n rows when r - 1 < n * p / 100, that is r <= ceiling(n * p / 100).
    const QString rankName = Quoted(QStringLiteral("jet rank"));
    const QString rowsName = Quoted(QStringLiteral("jet rows"));
    const QString kept = top.percent ? QStringLiteral("(%1 - 1) * 100 < %2 * %3").arg(rankName, rowsName, top.count)
                                     : QStringLiteral("%1 <= %2").arg(rankName, top.count);
    return {QStringLiteral("SELECT %1%2 AS %3, count(*) OVER () AS %4 FROM (%5)").arg(columns, rank, rankName, rowsName, ranked),
            kept};
}

// How many rows the TOP clause keeps.
QString RowsKept(const SelectParts& select, const QList<OrderKey>& keys, const TopClause& top)
{
    const RankedRows ranked = Ranked(select, keys, top, QString());
    return QStringLiteral("(SELECT count(*) FROM (%1) WHERE %2)").arg(ranked.sql, ranked.kept);
}

}  // namespace

QString SelectWithTop(const SelectParts& select, const QList<OrderKey>& keys, const TopClause& top,
                      const QStringList& itemNames)
{
    // SQLite reads LIMIT without the names of the queries around, which a subquery's FROM clause sees.
    if (!itemNames.isEmpty() && (!keys.isEmpty() || top.percent)) {
        const RankedRows ranked = Ranked(select, keys, top, QStringLiteral("*, "));
        QStringList items;
        for (const QString& name : itemNames)
            items.append(Quoted(name));
        QString sql = QStringLiteral("SELECT %1 FROM (%2) WHERE %3").arg(items.join(QStringLiteral(", ")), ranked.sql, ranked.kept);
        if (!keys.isEmpty())
            sql += QStringLiteral(" ORDER BY ") + OrderByKeyNames(keys);
        return sql;
    }
    QString sql = select.Text();
    if (!keys.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + OrderBy(keys, [&](qsizetype i) { return keys[i].sql; });
    if (!top.Present())
        return sql;
    // Without keys and shares, the first n rows are all there is to keep.
    const bool plain = keys.isEmpty() && !top.percent;
    return sql + QStringLiteral(" LIMIT ") + (plain ? top.count : RowsKept(select, keys, top));
}

}  // namespace dao::jet
