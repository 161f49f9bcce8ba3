#pragma once

#include "platform/dao/jet_sources.h"

#include <QSet>
#include <QString>

// DISTINCTROW as the old engine reads it: over a join, one row for each distinct set of rows of the tables whose
// fields the items show, however alike their values; every row over one table, in a totals query, or where every
// table's fields are shown (each joined row is then a set of its own).
namespace dao::jet {

// The aggregates, whose rows are groups rather than rows of the tables.
bool IsAggregate(const QString& function);

// The GROUP BY keys that keep one row per set of shown rows: the row ids of the shown tables (their fields are
// alike within a set). Empty when every row stays. A shown subquery has no row ids to tell its rows apart:
// DistinctRowOverSubquery.
QString DistinctRowKeys(const QList<Source>& sources, const QSet<qsizetype>& shown);

}  // namespace dao::jet
