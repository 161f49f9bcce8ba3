#include "platform/dao/file_change_counter.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dao {

namespace {
// The header's first bytes hold the counter at 24, four bytes, most significant first; a database that has a table
// is never shorter than its first page, and the header is the start of that page.
constexpr off_t kCounterOffset = 24;
constexpr size_t kHeaderBytes = 100;
}

FileChangeCounter::FileChangeCounter(sqlite3* db, const char* schema) {
    const char* path = sqlite3_db_filename(db, schema);
    if (!path || !*path) return;
    const int file = ::open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0) return;
    struct stat status {};
    if (::fstat(file, &status) == 0 && status.st_size >= off_t(kHeaderBytes)) {
        void* mapped = ::mmap(nullptr, kHeaderBytes, PROT_READ, MAP_SHARED, file, 0);
        if (mapped != MAP_FAILED) header_ = static_cast<const unsigned char*>(mapped);
    }
    ::close(file);   // the mapping keeps the file
}

FileChangeCounter::~FileChangeCounter() {
    if (header_) ::munmap(const_cast<unsigned char*>(header_), kHeaderBytes);
}

std::optional<quint32> FileChangeCounter::Read() const {
    if (!header_) return std::nullopt;
    const volatile unsigned char* counter = header_ + kCounterOffset;
    return quint32(counter[0]) << 24 | quint32(counter[1]) << 16 | quint32(counter[2]) << 8 | quint32(counter[3]);
}

}  // namespace dao
