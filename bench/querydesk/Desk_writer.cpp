/*
 * Repeats one small write transaction over two database files on a background thread and records
 * how it fares. The constructor prepares the connection, which the thread alone uses between Start
 * and Stop. The atomic figures carry its results to the caller.
 */
#include "Desk_writer.h"

#include "Plain_sqlite.h"

#include <sqlite3.h>

#include <chrono>

namespace sheld::bench {

namespace {

constexpr auto PERIOD = std::chrono::milliseconds(200);
constexpr int ENGINE_WAIT_MS = 5000;

// The book's row touched and a row of the Main log for book 1 written: a loan's shape, without changing what the
// benchmark's statements count (book 1 has its group already).
const char* const LOAN =
    "BEGIN;"
    "UPDATE \"Books Table\" SET \"Remark\" = \"Remark\" WHERE \"Book Number\" = 1;"
    "INSERT INTO log.\"Main log\" (\"Date\", \"Subscriber id\", \"Type\", \"Book number\", \"Amount\", \"Extra date\") "
    "SELECT \"Date\", \"Subscriber id\", \"Type\", \"Book number\", \"Amount\", \"Extra date\" FROM log.\"Main log\" "
    "WHERE \"Book number\" = 1 LIMIT 1;"
    "COMMIT;";

} // namespace

Desk_writer::Desk_writer(const QString& main_database, const QString& transactions_database)
{
    db_ = Open_plain_database(main_database, SQLITE_OPEN_READWRITE);
    if (sqlite3_busy_timeout(db_, ENGINE_WAIT_MS) != SQLITE_OK)
        Fail(db_, "set the desk's wait");
    sqlite3_stmt* attach = Prepare(db_, "ATTACH ?1 AS log");
    Bind_text(attach, 1, transactions_database);
    if (sqlite3_step(attach) != SQLITE_DONE || sqlite3_finalize(attach) != SQLITE_OK)
        Fail(db_, "attach the transactions database");
}

Desk_writer::~Desk_writer()
{
    // The thread uses db_, so it must have ended before the close.
    Stop();
    sqlite3_close(db_);
}

void Desk_writer::Start()
{
    // Assigning over a thread that is still joinable would end the process.
    Stop();
    commits_ = 0;
    refused_ = 0;
    worst_wait_us_ = 0;
    stop_ = false;
    thread_ = std::thread([this] {
        auto next = std::chrono::steady_clock::now();
        while (!stop_) {
            Commit_a_loan();
            // Counted from the last deadline, not from now: after a 500 ms commit the next ones
            // follow without a pause until the schedule is caught up.
            next += PERIOD;
            std::this_thread::sleep_until(next);
        }
    });
}

void Desk_writer::Stop()
{
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
}

void Desk_writer::Commit_a_loan()
{
    const auto started = std::chrono::steady_clock::now();
    if (sqlite3_exec(db_, LOAN, nullptr, nullptr, nullptr) != SQLITE_OK) {
        ++refused_;
        // A failing statement ends the script before COMMIT, and a transaction left open would
        // make the next BEGIN fail.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return;
    }
    ++commits_;
    const long long waited =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
    // Refused transactions returned above, so their waits are not in this figure.
    if (waited > worst_wait_us_)
        worst_wait_us_ = waited;
}

} // namespace sheld::bench
