// Benchmarks of the shared services: reading settings, and ending a session on a large user's log.
// Prints the time per call; Log_session_end must stay an index seek, so its time on 1 000 000 rows should be at
// most 3 times its time on 1 000 rows.
#include "Bench_size.h"
#include "Database_building_routines.h"
#include "Initial_settings.h"
#include "Login_context.h"
#include "Password_hash_testing.h"
#include "Schema_names.h"
#include "Sessions.h"
#include "Settings_store.h"
#include "Shared_databases.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using namespace sheld;

namespace {

// Median time of one call, in microseconds, over `rounds` rounds of `calls` calls.
double Microseconds_per_call(int rounds, int calls, const std::function<void()>& call)
{
    std::vector<double> per_call;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i)
            call();
        const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
        per_call.push_back(spent.count() / calls);
    }
    std::sort(per_call.begin(), per_call.end());
    return per_call[per_call.size() / 2];
}

void Fill_users_log(int rows)
{
    wsDefault->BeginTrans();
    const QDateTime time_in = QDateTime::currentDateTime();
    for (int row = 0; row < rows; ++row) {
        rsUsers_log.AddNew();
        rsUsers_log[schema::users_log::TIME_IN].SetValue(time_in);
        rsUsers_log[schema::users_log::USER_NAME].SetValue("Bench");
        rsUsers_log[schema::users_log::AREA].SetValue(1);
        rsUsers_log.Update();
    }
    wsDefault->CommitTrans();
}

// Time of Log_session_end on a user's log of `rows` rows, ending a session in the middle of the log.
double Session_end_time(const QTemporaryDir& folder, int rows)
{
    Create_transactions_database(folder.filePath(QStringLiteral("logs-%1.db").arg(rows)));
    rsUsers_log = dbTransactions.OpenRecordset(schema::users_log::TABLE);
    Fill_users_log(rows);
    lngSession = rows / 2;
    const double time = Microseconds_per_call(bench::Sized(3, 1), bench::Sized(50, 2), [] { Log_session_end(); });
    rsUsers_log.Close();
    dbTransactions.Close();
    return time;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    testing::Use_cheap_password_hashing(true);   // only the set-up of the store hashes a password
    QTemporaryDir folder;

    Create_main_database(folder.filePath("main.db"));
    rsSetup = dbMain.OpenRecordset(schema::setup::TABLE);
    Write_initial_settings("DDDDDLLL", "Town Library", "Ada", "Secret");
    Add_setup_value("User 2 access rights", QString(22, '1'));
    Add_setup_value("User 3 access rights", QString(22, '0'));
    const double read_time = Microseconds_per_call(1, bench::Sized(10000, 10), [] { Read_setup_value("fine per day", true); });
    std::printf("Read_setup_value, store of %ld rows: %.2f us per call (10 000 calls)\n", rsSetup.RecordCount(),
                read_time);

    const double small = Session_end_time(folder, 1000);
    const double large = Session_end_time(folder, bench::Sized(1000000, 2000));
    std::printf("Log_session_end, user's log of 1 000 rows: %.2f us per call\n", small);
    std::printf("Log_session_end, user's log of 1 000 000 rows: %.2f us per call\n", large);
    std::printf("ratio 1 000 000 : 1 000 = %.2f (target at most 3)\n", large / small);
    return 0;
}
