// Benchmark of the desks' confirming steps on an installation of 100 000 books, 20 000 subscribers and 30 000
// loans: a loan (limit and book checked again, loan row and Main log row written) and a return (book checked
// again, fine, Main log row, loan row deleted), each one transaction over both database files, through the
// program's layers against the same reads and writes as plain prepared SQLite statements. Prints the median time
// of each and their ratios; the target is a ratio of at most 2.0 for the commits. The same work rolled back is
// timed too, since the disk writes of a commit take most of its time and hide the layers' own cost.
#include "Bench_size.h"
#include "Bench_timing.h"
#include "Layer_desk_commits.h"
#include "Plain_desk_commits.h"
#include "Temporary_installation.h"

#include "Display_formats.h"
#include "New_line.h"
#include "Schema_names.h"
#include "Settings_store.h"
#include "Shared_databases.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/Start_up_sequence.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace sheld;

namespace {

const int ROUNDS = bench::Sized(101, 3);
// Books 1 to 30 000 are on loan in the generated installation; the rounds lend books after them.
const int FIRST_FREE_BOOK = bench::Sized(40001, 201);
constexpr int BOOK_FEE_CENTS = 50;
// The fine held since a return's first Enter: the books come back the day they are lent.
constexpr int NO_FINE = 0;

double Milliseconds(const std::function<bool()>& commit)
{
    bool done = false;
    const double elapsed = bench::Elapsed_milliseconds([&] { done = commit(); });
    if (!done) {
        std::fprintf(stderr, "a commit was refused\n");
        std::exit(1);
    }
    return elapsed;
}

double Median_milliseconds(const std::function<bool()>& commit)
{
    std::vector<double> times;
    for (int round = 0; round < ROUNDS; ++round)
        times.push_back(Milliseconds(commit));
    return bench::Median(times);
}

void Print_ratio(const char* what, double layer, double plain, const char* note)
{
    std::printf("%-20s through the layers %8.3f ms, in plain SQL %8.3f ms, ratio %.2f %s\n", what, layer, plain,
                layer / plain, note);
}

// Lends and returns one book a round, so the installation keeps its size; medians of each kind of commit.
std::pair<double, double> Borrow_and_return_medians(
    int first_book, const std::function<bool(int)>& borrow, const std::function<bool(int)>& give_back)
{
    std::vector<double> borrows, returns;
    for (int round = 0; round < ROUNDS; ++round) {
        const int book = first_book + round;
        borrows.push_back(Milliseconds([&] { return borrow(book); }));
        returns.push_back(Milliseconds([&] { return give_back(book); }));
    }
    return {bench::Median(borrows), bench::Median(returns)};
}

}  // namespace

int main(int argc, char* argv[])
{
    // A refused check would show its box; no display is needed to run.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::Temporary_installation installation;
    // Limits by the subscriber's own (5), fees and loan periods by the book (50 hundredths, 14 days).
    testing::Set_setting(QStringLiteral("borrowing limit as to"), QStringLiteral("2"));
    testing::Set_setting(QStringLiteral("books charged as to"), QStringLiteral("3"));
    testing::Set_setting(QStringLiteral("loan duration as to"), QStringLiteral("3"));
    testing::Close_installation();
    std::printf("installation of 100 000 books, 20 000 subscribers, 30 000 loans made in %.1f s\n",
                installation.Seconds_to_make());

    // The shared state as the program's start-up opens it.
    strNew_line = CR_LF;
    Open_main_database();
    Open_transaction_logs();
    Initialise_recordsets();
    Load_display_formats();

    // A current subscriber who holds two loans and one request: the borrower of book 2.
    rsBooks_borrowed.SetIndex(schema::books_borrowed::BOOK_NUMBER_INDEX);
    rsBooks_borrowed.Seek(QStringLiteral("="), 2);
    const QString borrower = rsBooks_borrowed[schema::books_borrowed::SUBSCRIBER_ID].Value().toString();

    // Each side warms up on a round of its own first.
    bench::Borrow_through_the_layer(FIRST_FREE_BOOK - 1, borrower, BOOK_FEE_CENTS);
    bench::Return_through_the_layer(FIRST_FREE_BOOK - 1, borrower, NO_FINE);
    const auto [layer_borrow, layer_return] = Borrow_and_return_medians(
        FIRST_FREE_BOOK,
        [&](int book) { return bench::Borrow_through_the_layer(book, borrower, BOOK_FEE_CENTS); },
        [&](int book) { return bench::Return_through_the_layer(book, borrower, NO_FINE); });
    // The same work rolled back: what the layers add, without the disk writes that dominate a commit. The
    // borrower's own loan of book 2 is the one returned.
    const double layer_borrow_work = Median_milliseconds([&] {
        return bench::Borrow_through_the_layer(FIRST_FREE_BOOK, borrower, BOOK_FEE_CENTS, bench::Ending::Roll_back);
    });
    const double layer_return_work = Median_milliseconds(
        [&] { return bench::Return_through_the_layer(2, borrower, NO_FINE, bench::Ending::Roll_back); });

    bench::Plain_desk_commits plain(installation.Files());
    plain.Borrow(FIRST_FREE_BOOK - 2, borrower, BOOK_FEE_CENTS);
    plain.Return(FIRST_FREE_BOOK - 2, borrower, NO_FINE);
    const auto [plain_borrow, plain_return] = Borrow_and_return_medians(
        FIRST_FREE_BOOK + ROUNDS,
        [&](int book) { return plain.Borrow(book, borrower, BOOK_FEE_CENTS); },
        [&](int book) { return plain.Return(book, borrower, NO_FINE); });
    const double plain_borrow_work = Median_milliseconds(
        [&] { return plain.Borrow(FIRST_FREE_BOOK, borrower, BOOK_FEE_CENTS, bench::Ending::Roll_back); });
    const double plain_return_work =
        Median_milliseconds([&] { return plain.Return(2, borrower, NO_FINE, bench::Ending::Roll_back); });

    const char* const target = "(target at most 2.0)";
    Print_ratio("borrow commit", layer_borrow, plain_borrow, target);
    Print_ratio("return commit", layer_return, plain_return, target);
    const char* const apart = "(the layers' own cost, apart from the disk)";
    Print_ratio("borrow, rolled back", layer_borrow_work, plain_borrow_work, apart);
    Print_ratio("return, rolled back", layer_return_work, plain_return_work, apart);

    Close_shared_files();
    return 0;
}
