// A desk at another station while the console or the report writer reads: every 200 ms it commits a loan-shaped
// transaction across both files (the book's row in the main database, a row of the Main log), through a connection
// of its own that waits for locks as the engine layer's writers do (5 s, then refused). It counts its commits and
// refusals and keeps its longest wait, the time from the start of a transaction to the end of its commit.
#pragma once

#include <QString>
#include <atomic>
#include <thread>

struct sqlite3;

namespace sheld::bench {

class Desk_writer {
public:
    Desk_writer(const QString& main_database, const QString& transactions_database);
    ~Desk_writer();
    Desk_writer(const Desk_writer&) = delete;
    Desk_writer& operator=(const Desk_writer&) = delete;

    // Commits from now on, until Stop; the figures start again from nothing.
    void Start();
    void Stop();

    int Commits() const { return commits_; }
    int Refused() const { return refused_; }
    double Worst_wait_ms() const { return worst_wait_us_ / 1000.0; }

private:
    void Commit_a_loan();

    sqlite3* db_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stop_ = false;
    std::atomic<int> commits_ = 0;
    std::atomic<int> refused_ = 0;
    std::atomic<long long> worst_wait_us_ = 0;
};

} // namespace sheld::bench
