#include "platform/dao/file_change_counter.h"

#include <sqlite3.h>

namespace dao {

namespace {
// Where the header keeps the counter: four bytes, most significant first.
constexpr sqlite3_int64 kCounterOffset = 24;
}

std::optional<quint32> FileChangeCounter::Read() const {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db_, schema_.constData(), SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return std::nullopt;
    unsigned char bytes[4] = {};
    if (file->pMethods->xRead(file, bytes, sizeof bytes, kCounterOffset) != SQLITE_OK) return std::nullopt;
    return quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 | quint32(bytes[3]);
}

}  // namespace dao
