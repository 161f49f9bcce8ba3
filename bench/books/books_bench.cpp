// Benchmark of the book record form's two long walks on an installation of 100 000 books (numbered from 1, with
// the deregistered books numbered after them): the "#" button's search for the lowest free number, and Next
// through every book in title order, each display reading the book and looking up its loan and its request
// (with the browse buttons' moves). Each runs as the form runs it, in one step transaction, against the same
// lookups as plain prepared SQLite statements on the same file, the two sides by turns. Prints the median time of
// each and their ratio; the target is a ratio of at most 2.
#include "Bench_timing.h"
#include "Plain_sqlite.h"
#include "Schema_names.h"
#include "Shared_databases.h"
#include "Temporary_installation.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/Start_up_sequence.h"
#include "main/books/Book_entry.h"
#include "main/browsing/Record_listing_helpers.h"
#include "main/desks/common/Book_number_seek.h"

#include <QApplication>
#include <QWidget>

#include <sqlite3.h>

#include <cstdio>
#include <iterator>
#include <limits>

using namespace sheld;

namespace {

constexpr int ROUNDS = 7;

// ---- "#" ----

qint64 Free_number_through_the_layer()
{
    wsDefault->BeginTrans();
    const std::optional<std::int32_t> free = Lowest_free_book_number();
    wsDefault->CommitTrans();
    return free.value_or(0);
}

// The same walk: both tables read in number order, side by side, until a number neither holds.
qint64 Free_number_in_plain_sql(sqlite3* db)
{
    const char* const books = R"(SELECT "Book Number" FROM "Books Table" ORDER BY "Book Number")";
    const char* const deregistered = R"(SELECT "Book Number" FROM "Deregistered Books" ORDER BY "Book Number")";
    sqlite3_stmt* walks[2] = {nullptr, nullptr};
    if (sqlite3_prepare_v2(db, books, -1, &walks[0], nullptr) != SQLITE_OK)
        bench::Fail(db, books);
    if (sqlite3_prepare_v2(db, deregistered, -1, &walks[1], nullptr) != SQLITE_OK)
        bench::Fail(db, deregistered);
    qint64 at[2];
    for (int i = 0; i < 2; ++i)
        at[i] = sqlite3_step(walks[i]) == SQLITE_ROW ? sqlite3_column_int64(walks[i], 0)
                                                      : std::numeric_limits<qint64>::max();
    qint64 n = 1;
    for (;; ++n) {
        for (int i = 0; i < 2; ++i)
            while (at[i] < n)
                at[i] = sqlite3_step(walks[i]) == SQLITE_ROW ? sqlite3_column_int64(walks[i], 0)
                                                              : std::numeric_limits<qint64>::max();
        if (at[0] != n && at[1] != n)
            break;
    }
    sqlite3_finalize(walks[0]);
    sqlite3_finalize(walks[1]);
    return n;
}

// ---- Next in title order ----

// What a display of the form reads: the thirteen fields, the loan's and the request's lookups, and the browse
// buttons' moves.
long Next_through_the_layer(QWidget& form)
{
    namespace books = schema::books;
    const QStringList fields = {books::BOOK_NUMBER, books::BOOK_TITLE,    books::BOOK_AUTHOR, books::DATE_REGISTERED,
                                books::BORROWING_FEE, books::LOAN_PERIOD, books::LOANABLE,    books::CLASS,
                                books::DEWEY,       books::ISBN,          books::PUBLISHER,   books::SUPPLIER,
                                books::REMARK};
    wsDefault->BeginTrans();
    rsBooks.SetIndex(books::TITLE_INDEX);
    rsBooks.MoveFirst();
    long shown = 0;
    long lent = 0;
    for (; !rsBooks.Eof(); rsBooks.MoveNext()) {
        if (!Holds_records(rsBooks))
            break;
        for (const QString& field : fields)
            (void)rsBooks[field].Value();
        const std::int32_t number = rsBooks[books::BOOK_NUMBER].Value().toInt();
        lent += Seek_book_number(rsBooks_borrowed, number) ? 1 : 0;
        lent += Seek_book_number(rsBooks_requested, number) ? 1 : 0;
        Enable_browse_buttons(&form, rsBooks);
        ++shown;
    }
    wsDefault->CommitTrans();
    return shown + lent;
}

// What a plain program's display reads of each of the book's columns, in the table's order: the number, the
// registration date's day number, the title and author, the fee, the loan period, the loanable flag, and the six
// texts after it.
enum class Column_read { Whole_number, Day_number, Text };
constexpr Column_read BOOK_COLUMNS[] = {
    Column_read::Whole_number, Column_read::Day_number, Column_read::Text, Column_read::Text,
    Column_read::Whole_number, Column_read::Text,       Column_read::Whole_number, Column_read::Text,
    Column_read::Text,         Column_read::Text,       Column_read::Text,         Column_read::Text,
    Column_read::Text};

long Next_in_plain_sql(sqlite3* db)
{
    // In the title index's order and collation, so that SQLite walks the index as the layer does instead of sorting.
    const char* const walk = R"(SELECT * FROM "Books Table" ORDER BY "Book Title", "Book author", "Book Number")";
    const char* const loan = R"(SELECT * FROM "Books borrowed table" WHERE "Book number" = ?1 LIMIT 1)";
    const char* const request = R"(SELECT * FROM "Books requested table" WHERE "Book number" = ?1 LIMIT 1)";
    sqlite3_stmt* rows = bench::Prepare(db, walk);
    sqlite3_stmt* lookups[2] = {bench::Prepare(db, loan), bench::Prepare(db, request)};
    long shown = 0;
    long lent = 0;
    if (sqlite3_column_count(rows) != static_cast<int>(std::size(BOOK_COLUMNS)))
        bench::Fail(db, "the books table's columns");
    while (sqlite3_step(rows) == SQLITE_ROW) {
        int column = 0;
        for (const Column_read read : BOOK_COLUMNS) {
            switch (read) {
            case Column_read::Whole_number: (void)sqlite3_column_int64(rows, column); break;
            case Column_read::Day_number: (void)sqlite3_column_double(rows, column); break;
            case Column_read::Text: (void)sqlite3_column_text(rows, column); break;
            }
            ++column;
        }
        const sqlite3_int64 number = sqlite3_column_int64(rows, 0);
        for (sqlite3_stmt* lookup : lookups) {
            sqlite3_bind_int64(lookup, 1, number);
            lent += bench::Finds_row(lookup) ? 1 : 0;
        }
        ++shown;
    }
    sqlite3_finalize(rows);
    sqlite3_finalize(lookups[0]);
    sqlite3_finalize(lookups[1]);
    return shown + lent;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::Temporary_installation installation;
    std::printf("installation of 100 000 books, 20 000 subscribers, 30 000 loans made in %.1f s\n\n",
                installation.Seconds_to_make());
    Initialise_recordsets();
    QWidget form;
    sqlite3* plain = bench::Open_plain_database(installation.Files().main_database, SQLITE_OPEN_READONLY);

    const qint64 layer_free = Free_number_through_the_layer();
    const qint64 plain_free = Free_number_in_plain_sql(plain);
    if (layer_free != plain_free) {
        std::fprintf(stderr, "free numbers differ: %lld through the layer, %lld in plain SQL\n",
                     static_cast<long long>(layer_free), static_cast<long long>(plain_free));
        return 1;
    }
    const auto [layer_hash, plain_hash] = bench::Medians_in_turn(
        ROUNDS, [] { Free_number_through_the_layer(); }, [plain] { Free_number_in_plain_sql(plain); });
    std::printf("\"#\" (lowest free number %lld) through the layer: %8.1f ms\n", static_cast<long long>(layer_free),
                layer_hash);
    std::printf("the same walk in plain SQL:                       %8.1f ms\n", plain_hash);
    bench::Print_ratio(layer_hash, plain_hash, "2");

    const long layer_rows = Next_through_the_layer(form);
    const long plain_rows = Next_in_plain_sql(plain);
    if (layer_rows != plain_rows) {
        std::fprintf(stderr, "walks differ: %ld through the layer, %ld in plain SQL\n", layer_rows, plain_rows);
        return 1;
    }
    const auto [layer_next, plain_next] = bench::Medians_in_turn(
        ROUNDS, [&form] { Next_through_the_layer(form); }, [plain] { Next_in_plain_sql(plain); });
    std::printf("\nNext through every book in title order, through the layer: %8.1f ms\n", layer_next);
    std::printf("the same rows and lookups in plain SQL:                     %8.1f ms\n", plain_next);
    bench::Print_ratio(layer_next, plain_next, "2");

    sqlite3_close(plain);
    Close_shared_files();
    return 0;
}
