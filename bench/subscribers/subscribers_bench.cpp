// Benchmark of the subscriber record form's Next on an installation of 200 000 subscribers: Next through every
// subscriber in ID order, walked as the form walks it, each Next one step of its own and so one transaction: the
// move asks what the form asks (whether the register holds a record, and a second one), the display reads the
// subscriber and looks up a loan and a request of the ID (with the browse buttons' moves). Against the same rows
// and lookups as plain prepared SQLite statements on the same file, each move one read transaction too, the two
// sides by turns. Prints the median time of each and their ratio; the target is a ratio of at most 2 (the aim
// 1.5), which a move that counted the register could not meet.
#include "Bench_size.h"
#include "Bench_timing.h"
#include "Plain_sqlite.h"
#include "Schema_names.h"
#include "Shared_databases.h"
#include "Temporary_installation.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/Start_up_sequence.h"
#include "main/browsing/Record_listing_helpers.h"

#include <QApplication>
#include <QWidget>

#include <sqlite3.h>

#include <cstdio>

using namespace sheld;

namespace {

constexpr int ROUNDS = 7;
const int SUBSCRIBERS = bench::Sized(200000, 100);

// Whether the loans or the requests table holds a row of the subscriber, as the form's display looks.
bool Holds_row_of(dao::Recordset& loans_or_requests, const QString& subscriber_id)
{
    loans_or_requests.SetIndex(schema::books_borrowed::SUBSCRIBER_ID_INDEX);
    loans_or_requests.Seek(QStringLiteral("="), subscriber_id);
    return !loans_or_requests.NoMatch();
}

const QStringList SUBSCRIBER_FIELDS = {
    schema::subscribers::SUBSCRIBER_ID,   schema::subscribers::NATIONAL_ID,
    schema::subscribers::REGISTERED_ON,   schema::subscribers::SURNAME,
    schema::subscribers::INITIALS,        schema::subscribers::HOME_ADDRESS,
    schema::subscribers::HOME_PHONE_NUMBER, schema::subscribers::CONTACT_ADDRESS,
    schema::subscribers::CONTACT_PHONE_NUMBER, schema::subscribers::EXPIRY_DATE,
    schema::subscribers::BORROWING_LIMIT, schema::subscribers::SUBSCRIBER_TITLE,
    schema::subscribers::BORROWING_FEE,   schema::subscribers::LOAN_PERIOD,
    schema::subscribers::REMARK};

// The display of the record the form stands on; how many of its lookups found a row.
long Display_through_the_layer(QWidget& form)
{
    if (!Holds_records(rsSubscriber))
        return 0;
    for (const QString& field : SUBSCRIBER_FIELDS)
        (void)rsSubscriber[field].Value();
    const QString id = rsSubscriber[schema::subscribers::SUBSCRIBER_ID].Value().toString();
    long held = Holds_row_of(rsBooks_borrowed, id) ? 1 : 0;
    held += Holds_row_of(rsBooks_requested, id) ? 1 : 0;
    Enable_browse_buttons(&form, rsSubscriber);
    return held;
}

// One click of the form: one step, one transaction.
template <typename Work>
auto In_one_step(Work work)
{
    wsDefault->BeginTrans();
    const auto result = work();
    wsDefault->CommitTrans();
    return result;
}

long Next_through_the_layer(QWidget& form)
{
    rsSubscriber.SetIndex(schema::subscribers::SUBSCRIBER_ID_INDEX);
    long held = In_one_step([&form] {
        rsSubscriber.MoveFirst();
        return Display_through_the_layer(form);
    });
    long shown = 1;
    for (;;) {
        // Next: a record to leave, and another to go to.
        const bool moved = In_one_step([&form, &held] {
            if (!Holds_records(rsSubscriber) || !rsSubscriber.HasAtLeast(2))
                return false;
            rsSubscriber.MoveNext();
            if (rsSubscriber.Eof())
                return false;
            held += Display_through_the_layer(form);
            return true;
        });
        if (!moved)
            break;
        ++shown;
    }
    return shown + held;
}

long Next_in_plain_sql(sqlite3* db)
{
    // In the ID index's order and collation, so that SQLite seeks in the index as the layer does.
    const char* const first = R"(SELECT * FROM "Subscriber table" ORDER BY "Subscriber ID" LIMIT 1)";
    const char* const next =
        R"(SELECT * FROM "Subscriber table" WHERE "Subscriber ID" > ?1 ORDER BY "Subscriber ID" LIMIT 1)";
    const char* const loan = R"(SELECT 1 FROM "Books borrowed table" WHERE "Subscriber ID" = ?1 LIMIT 1)";
    const char* const request = R"(SELECT 1 FROM "Books requested table" WHERE "Subscriber ID" = ?1 LIMIT 1)";
    sqlite3_stmt* moves[2] = {bench::Prepare(db, first), bench::Prepare(db, next)};
    sqlite3_stmt* lookups[2] = {bench::Prepare(db, loan), bench::Prepare(db, request)};
    sqlite3_stmt* begin = bench::Prepare(db, "BEGIN");
    sqlite3_stmt* commit = bench::Prepare(db, "COMMIT");
    long shown = 0;
    long held = 0;
    QByteArray id;
    for (sqlite3_stmt* move = moves[0];; move = moves[1]) {
        bench::Finds_row(begin);
        if (move == moves[1])
            sqlite3_bind_text(move, 1, id.constData(), int(id.size()), SQLITE_STATIC);
        const bool found = sqlite3_step(move) == SQLITE_ROW;
        if (found) {
            // Each value in the type it is stored in, as a display reads it.
            const int columns = sqlite3_column_count(move);
            for (int column = 0; column < columns; ++column) {
                switch (sqlite3_column_type(move, column)) {
                case SQLITE_INTEGER: (void)sqlite3_column_int64(move, column); break;
                case SQLITE_FLOAT: (void)sqlite3_column_double(move, column); break;
                case SQLITE_TEXT: (void)sqlite3_column_text(move, column); break;
                default: break;
                }
            }
            id = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(move, 0)));
            for (sqlite3_stmt* lookup : lookups) {
                sqlite3_bind_text(lookup, 1, id.constData(), int(id.size()), SQLITE_STATIC);
                held += bench::Finds_row(lookup) ? 1 : 0;
            }
            ++shown;
        }
        sqlite3_reset(move);
        bench::Finds_row(commit);
        if (!found)
            break;
    }
    for (sqlite3_stmt* statement : {moves[0], moves[1], lookups[0], lookups[1], begin, commit})
        sqlite3_finalize(statement);
    return shown + held;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Installation_size size;
    size.books = bench::Sized(50000, 400);
    size.subscribers = SUBSCRIBERS;
    const bench::Temporary_installation installation(size);
    std::printf("installation of 200 000 subscribers, 50 000 books, 30 000 loans made in %.1f s\n\n",
                installation.Seconds_to_make());
    Initialise_recordsets();
    QWidget form;
    sqlite3* plain = bench::Open_plain_database(installation.Files().main_database, SQLITE_OPEN_READONLY);

    const long layer_rows = Next_through_the_layer(form);
    const long plain_rows = Next_in_plain_sql(plain);
    if (layer_rows != plain_rows) {
        std::fprintf(stderr, "walks differ: %ld through the layer, %ld in plain SQL\n", layer_rows, plain_rows);
        return 1;
    }
    const auto [layer_next, plain_next] = bench::Medians_in_turn(
        ROUNDS, [&form] { Next_through_the_layer(form); }, [plain] { Next_in_plain_sql(plain); });
    std::printf("Next through every subscriber in ID order, a step each, through the layer: %8.1f ms\n", layer_next);
    std::printf("the same rows and lookups in plain SQL, a transaction each:               %8.1f ms\n", plain_next);
    bench::Print_ratio(layer_next, plain_next, "2 (aim 1.5)");

    sqlite3_close(plain);
    Close_shared_files();
    return 0;
}
