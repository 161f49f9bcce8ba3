/*
 * Builds the GROUP BY text for a join from the positions of the shown tables, or an empty text
 * when no grouping is needed, and recognises aggregate names whatever their case.
 */
#include "platform/dao/jet_distinct_row.h"

#include "platform/dao/error.h"

#include <QStringList>

#include <algorithm>

namespace dao::jet {

bool IsAggregate(const QString& function)
{
    static const QStringList kAggregates = {
        QStringLiteral("Count"), QStringLiteral("Sum"),   QStringLiteral("Avg"),   QStringLiteral("Min"),
        QStringLiteral("Max"),   QStringLiteral("First"), QStringLiteral("Last"),  QStringLiteral("StDev"),
        QStringLiteral("StDevP"), QStringLiteral("Var"),  QStringLiteral("VarP"),
    };
    return kAggregates.contains(function, Qt::CaseInsensitive);
}

QString DistinctRowKeys(const QList<Source>& sources, const QSet<qsizetype>& shown)
{
    if (shown.isEmpty() || shown.size() == sources.size())
        return {};
    // A QSet has no fixed order, so the positions are sorted to give one statement the same key
    // text each time: shown {2, 0} gives source 0's row id first, then source 2's.
    QList<qsizetype> positions(shown.begin(), shown.end());
    std::sort(positions.begin(), positions.end());
    QStringList keys;
    for (const qsizetype position : std::as_const(positions)) {
        const Source& source = sources[position];
        if (source.table.isEmpty())
            Raise(catalogue::DistinctRowOverSubquery);
        keys.append(source.reference + QStringLiteral(".rowid"));
    }
    return keys.join(QStringLiteral(", "));
}

}  // namespace dao::jet
