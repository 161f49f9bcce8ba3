// Benchmark of the subscriber record form's Next on an installation of 200 000 subscribers: Next through every
// subscriber in ID order, each move asking what the form asks (whether the register holds a record, and a second
// one), each display reading the subscriber and looking up a loan and a request of the ID (with the browse
// buttons' moves). It runs in one transaction, as the book form's walk does, against the same rows and lookups as
// plain prepared SQLite statements on the same file, the two sides by turns. Prints the median time of each and
// their ratio; the target is a ratio of at most 2, which a move that counted the register could not meet.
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

long Next_through_the_layer(QWidget& form)
{
    namespace subscribers = schema::subscribers;
    const QStringList fields = {subscribers::SUBSCRIBER_ID,   subscribers::NATIONAL_ID,
                                subscribers::REGISTERED_ON,   subscribers::SURNAME,
                                subscribers::INITIALS,        subscribers::HOME_ADDRESS,
                                subscribers::HOME_PHONE_NUMBER, subscribers::CONTACT_ADDRESS,
                                subscribers::CONTACT_PHONE_NUMBER, subscribers::EXPIRY_DATE,
                                subscribers::BORROWING_LIMIT, subscribers::SUBSCRIBER_TITLE,
                                subscribers::BORROWING_FEE,   subscribers::LOAN_PERIOD,
                                subscribers::REMARK};
    wsDefault->BeginTrans();
    rsSubscriber.SetIndex(subscribers::SUBSCRIBER_ID_INDEX);
    rsSubscriber.MoveFirst();
    long shown = 0;
    long held = 0;
    for (;;) {
        // The display.
        if (!Holds_records(rsSubscriber))
            break;
        for (const QString& field : fields)
            (void)rsSubscriber[field].Value();
        const QString id = rsSubscriber[subscribers::SUBSCRIBER_ID].Value().toString();
        held += Holds_row_of(rsBooks_borrowed, id) ? 1 : 0;
        held += Holds_row_of(rsBooks_requested, id) ? 1 : 0;
        Enable_browse_buttons(&form, rsSubscriber);
        ++shown;
        // Next: a record to leave, and another to go to.
        if (!Holds_records(rsSubscriber) || !rsSubscriber.HasAtLeast(2))
            break;
        rsSubscriber.MoveNext();
        if (rsSubscriber.Eof())
            break;
    }
    wsDefault->CommitTrans();
    return shown + held;
}

long Next_in_plain_sql(sqlite3* db)
{
    // In the ID index's order and collation, so that SQLite walks the index as the layer does instead of sorting.
    const char* const walk = R"(SELECT * FROM "Subscriber table" ORDER BY "Subscriber ID")";
    const char* const loan = R"(SELECT 1 FROM "Books borrowed table" WHERE "Subscriber ID" = ?1 LIMIT 1)";
    const char* const request = R"(SELECT 1 FROM "Books requested table" WHERE "Subscriber ID" = ?1 LIMIT 1)";
    sqlite3_stmt* rows = bench::Prepare(db, walk);
    sqlite3_stmt* lookups[2] = {bench::Prepare(db, loan), bench::Prepare(db, request)};
    long shown = 0;
    long held = 0;
    const int columns = sqlite3_column_count(rows);
    while (sqlite3_step(rows) == SQLITE_ROW) {
        // Each value in the type it is stored in, as a display reads it.
        for (int column = 0; column < columns; ++column) {
            switch (sqlite3_column_type(rows, column)) {
            case SQLITE_INTEGER: (void)sqlite3_column_int64(rows, column); break;
            case SQLITE_FLOAT: (void)sqlite3_column_double(rows, column); break;
            case SQLITE_TEXT: (void)sqlite3_column_text(rows, column); break;
            default: break;
            }
        }
        for (sqlite3_stmt* lookup : lookups) {
            sqlite3_bind_text(lookup, 1, reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)), -1,
                              SQLITE_TRANSIENT);
            held += bench::Finds_row(lookup) ? 1 : 0;
        }
        ++shown;
    }
    sqlite3_finalize(rows);
    sqlite3_finalize(lookups[0]);
    sqlite3_finalize(lookups[1]);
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
    std::printf("Next through every subscriber in ID order, through the layer: %8.1f ms\n", layer_next);
    std::printf("the same rows and lookups in plain SQL:                       %8.1f ms\n", plain_next);
    bench::Print_ratio(layer_next, plain_next, "2");

    sqlite3_close(plain);
    Close_shared_files();
    return 0;
}
