// The same two desk commits as a program using SQLite directly would make them: one connection with the
// transactions database attached, every statement prepared once and reused, the reads and writes of a commit in
// one transaction.
#pragma once

#include "Layer_desk_commits.h"
#include "Test_installation.h"

#include <QString>
#include <cstdint>
#include <map>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace sheld::bench {

class Plain_desk_commits {
public:
    explicit Plain_desk_commits(const testing::Installation& installation);
    ~Plain_desk_commits();
    Plain_desk_commits(const Plain_desk_commits&) = delete;
    Plain_desk_commits& operator=(const Plain_desk_commits&) = delete;

    bool Borrow(std::int32_t book_number, const QString& subscriber_id, std::int32_t fee,
                Ending ending = Ending::Commit);
    bool Return(std::int32_t book_number, const QString& subscriber_id, std::int32_t fine,
                Ending ending = Ending::Commit);

private:
    sqlite3_stmt* Statement(const char* sql);
    void End(Ending ending) { Run(ending == Ending::Commit ? "COMMIT" : "ROLLBACK"); }
    void Run(const char* sql);
    QString Setting(const QString& key);
    QString Due_date_period(std::int32_t book_number, const QString& subscriber_id);
    double Due_date(std::int32_t book_number, const QString& subscriber_id);
    void Add_main_log_row(int type, const QString& subscriber_id, std::int32_t book_number, double amount,
                          const double* extra_date);

    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace sheld::bench
