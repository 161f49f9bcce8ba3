#include "main/search/Kept_search_result.h"

#include "platform/dao/dao.h"

namespace sheld {

std::optional<Kept_search_result> Kept_search_result::Copy_of(dao::Recordset& result, const Go_on& go_on)
{
    Kept_search_result kept;
    const int field_count = result.FieldCount();
    for (int column = 0; column < field_count; ++column)
        kept.columns_.insert(result.Fields(column).Name().toUpper(), column);
    if (result.Bof() && result.Eof())  // no row at all
        return kept;
    for (result.MoveFirst(); !result.Eof(); result.MoveNext()) {
        QVariantList row;
        row.reserve(field_count);
        for (int column = 0; column < field_count; ++column)
            row << result.Fields(column).Value();
        kept.rows_ << std::move(row);
        if (go_on && !go_on())
            return std::nullopt;
    }
    result.MoveFirst();
    return kept;
}

QVariant Kept_search_result::Value(long index, const QString& field) const
{
    const auto column = columns_.constFind(field.toUpper());
    if (column == columns_.constEnd())
        dao::Raise(dao::catalogue::ItemNotFound);
    return rows_.at(index).at(*column);
}

}  // namespace sheld
