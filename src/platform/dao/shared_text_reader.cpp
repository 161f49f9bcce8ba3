/*
 * Reads result values and returns one shared string for a run of equal texts in a column,
 * remembering just the last text of each.
 */
#include "platform/dao/shared_text_reader.h"

#include "platform/dao/field.h"
#include "platform/dao/field_types.h"

#include <sqlite3.h>

#include <cstring>

namespace dao {

QVariant SharedTextReader::Read(sqlite3_stmt* statement, int column) {
    const int type = types_[column];
    const bool text = type == dbText || (type == 0 && sqlite3_column_type(statement, column) == SQLITE_TEXT);
    const auto* utf8 = text ? reinterpret_cast<const char*>(sqlite3_column_text(statement, column)) : nullptr;
    if (!utf8) return ReadValue(statement, column, type);   // not text, or Null
    // Asked for after sqlite3_column_text, which may convert the value and so change its length.
    const QByteArrayView bytes(utf8, sqlite3_column_bytes(statement, column));
    LastText& last = last_[std::size_t(column)];
    // The validity test matters for a first text that is empty: it equals the fresh entry's empty
    // bytes, and an invalid value would be returned. Nulls leave the entry alone, so x, Null, x
    // makes one string.
    if (!last.value.isValid() || last.utf8 != bytes) {
        last.utf8.resize(bytes.size());   // within the storage it has
        std::memcpy(last.utf8.data(), bytes.data(), std::size_t(bytes.size()));
        last.value = QString::fromUtf8(bytes);
    }
    return last.value;
}

}  // namespace dao
