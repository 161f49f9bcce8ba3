#include "platform/dao/text_collation.h"

#include "platform/dao/error.h"
#include "platform/dao/sqlite_errors.h"

#include <sqlite3.h>
#include <unicode/ucol.h>

#include <algorithm>
#include <cstring>

namespace dao {
namespace {

int Compare(void* collator, int lengthA, const void* a, int lengthB, const void* b) {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result = ucol_strcollUTF8(static_cast<UCollator*>(collator), static_cast<const char*>(a),
                                                     lengthA, static_cast<const char*>(b), lengthB, &status);
    // A comparison cannot raise inside SQLite; should ICU fail, the bytes decide, so the order stays total.
    if (U_FAILURE(status)) {
        const int common = std::memcmp(a, b, std::size_t(std::min(lengthA, lengthB)));
        return common != 0 ? common : lengthA - lengthB;
    }
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

void Destroy(void* collator) { ucol_close(static_cast<UCollator*>(collator)); }

}  // namespace

void RegisterTextCollation(sqlite3* db) {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open("", &status);
    if (U_FAILURE(status)) Raise(catalogue::CollationNotLoaded);
    ucol_setStrength(collator, UCOL_SECONDARY);
    const int rc = sqlite3_create_collation_v2(db, kTextCollation, SQLITE_UTF8, collator, Compare, Destroy);
    if (rc != SQLITE_OK) {
        ucol_close(collator);   // SQLite calls Destroy only for a collation it registered
        ThrowSqliteError(db, rc);
    }
}

}  // namespace dao
