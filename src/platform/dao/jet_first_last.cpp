// The aggregates First and Last: the value of a group's first or last row as SQLite reads them, Null included.
#include "platform/dao/jet_first_last.h"

#include "platform/dao/error.h"

#include <sqlite3.h>

namespace dao::jet {

namespace {

// One group's state, in memory that SQLite allocates and zero-fills, so no constructor runs: zero
// bytes must mean a null value and seen false.
struct Kept {
    sqlite3_value* value = nullptr;
    bool seen = false;
};

template <bool keepLast>
void Step(sqlite3_context* context, int, sqlite3_value** values)
{
    auto* kept = static_cast<Kept*>(sqlite3_aggregate_context(context, sizeof(Kept)));
    if (kept == nullptr) {
        sqlite3_result_error_nomem(context);
        return;
    }
    if (kept->seen && !keepLast)
        return;
    // SQLite's argument is good only during this call, so a copy is kept; it is made before the
    // old one is freed, and a failure leaves the kept value as it was.
    sqlite3_value* copy = sqlite3_value_dup(values[0]);
    if (copy == nullptr) {
        sqlite3_result_error_nomem(context);
        return;
    }
    sqlite3_value_free(kept->value);
    kept->value = copy;
    kept->seen = true;
}

void Final(sqlite3_context* context)
{
    // A size of 0 allocates nothing, so a group for which Step never ran gives a null pointer here
    // and the result is Null.
    auto* kept = static_cast<Kept*>(sqlite3_aggregate_context(context, 0));
    if (kept == nullptr || kept->value == nullptr) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_value(context, kept->value);
    // SQLite frees the state but not the copy it points to.
    sqlite3_value_free(kept->value);
    kept->value = nullptr;
}

const JetFunction kAggregates[] = {
    {"First", "jet_first", 1, 1},
    {"Last", "jet_last", 1, 1},
};

}  // namespace

std::span<const JetFunction> FirstAndLast() { return kAggregates; }

void RegisterFirstAndLast(sqlite3* db)
{
    for (const auto& [function, step] : {std::pair{kAggregates[0], &Step<false>}, std::pair{kAggregates[1], &Step<true>}}) {
        const int rc = sqlite3_create_function_v2(db, function.sqliteName, 1, SQLITE_UTF8 | SQLITE_INNOCUOUS, nullptr,
                                                  nullptr, step, Final, nullptr);
        if (rc != SQLITE_OK)
            Raise(catalogue::EngineMessage, QString::fromUtf8(sqlite3_errmsg(db)));
    }
}

}  // namespace dao::jet
