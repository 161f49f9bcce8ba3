// A search result as the results window keeps it: its own copy of the rows found, so that paging never depends
// on a shared recordset that a later search replaces or closes. The window lets it go when it closes.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <optional>

namespace dao {
class Recordset;
}

namespace sheld {

class Kept_search_result {
public:
    Kept_search_result() = default;

    // Asked after each row copied: whether to go on (a long copy keeps its window painted here).
    using Go_on = std::function<bool()>;

    // Every row of the result, from its first; the recordset is left on its first row. None when `go_on` stopped
    // the copy.
    static std::optional<Kept_search_result> Copy_of(dao::Recordset& result, const Go_on& go_on = {});

    long Count() const { return static_cast<long>(rows_.size()); }
    // The value of a field (named in any case) of the row at `index` (from 0); ItemNotFound for a field the rows lack.
    QVariant Value(long index, const QString& field) const;

private:
    QHash<QString, int> columns_;  // upper-cased name to column
    QList<QVariantList> rows_;
};

}  // namespace sheld
