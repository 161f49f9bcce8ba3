#pragma once

#include <QList>
#include <QString>

// TOP n and TOP n PERCENT as the old engine reads them: with an ORDER BY, the rows tied with the last one kept are
// kept too; PERCENT keeps that share of the rows, rounded up.
namespace dao::jet {

struct TopClause {
    QString count;  // the number as written; empty when the SELECT has no TOP
    bool percent = false;

    bool Present() const { return !count.isEmpty(); }
};

// One SELECT without its ORDER BY, in three pieces: "SELECT [DISTINCT] ", the items, and " FROM ... HAVING ...".
struct SelectParts {
    QString head;
    QString items;
    QString rest;

    QString Text() const { return head + items + rest; }
};

struct OrderKey {
    QString sql;  // the key's expression, collated as it sorts
    bool descending = false;
};

// The SELECT with its ORDER BY keys and TOP clause as SQLite text. Tied rows and shares are counted by a subquery
// of the same SELECT in SQLite's LIMIT, so the statement stays one SELECT whose columns are the items. Given the
// items' names (distinct, for a SELECT without a *), they are kept by a condition on the ranked rows instead, so that
// a subquery may name the queries around it (SQLite reads LIMIT without them); its columns are then the names.
QString SelectWithTop(const SelectParts& select, const QList<OrderKey>& keys, const TopClause& top,
                      const QStringList& itemNames = {});

}  // namespace dao::jet
