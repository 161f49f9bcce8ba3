/*
 * Builds a small demonstration library by adding rows to an open database, with dates counted from
 * today so that the overdue loan is overdue on whatever day it runs. The settings are written
 * first, through the shared rsSetup recordset, and then come the books, the subscribers, and the
 * loan and request that refer to them. Book numbers and subscriber IDs are repeated as literals
 * between these steps, so a change in one step must be followed in the others.
 */
#include "Sample_library.h"

#include "Sample_rows.h"
#include "Schema_names.h"
#include "Settings_store.h"
#include "Test_installation.h"

#include <QStringList>
#include <array>

namespace sheld::testing {

namespace {

// In the form "MMDD": no months and 14 days.
const QString TWO_WEEKS = QStringLiteral("0014");
const QString NO_PERIOD = QStringLiteral("0000");

void Set_library_rules()
{
    Set_setting(QStringLiteral("borrowing limit as to"), QStringLiteral("2"));     // each subscriber's own limit
    Set_setting(QStringLiteral("request limit as to"), QStringLiteral("1"));
    Set_setting(QStringLiteral("fixed requisition limit"), QStringLiteral("3"));
    Set_setting(QStringLiteral("loan duration as to"), QStringLiteral("3"));       // each book's loan period
    Set_setting(QStringLiteral("request valid for"), QStringLiteral("0007"));
    Set_setting(QStringLiteral("books charged as to"), QStringLiteral("3"));       // each book's fee
    Set_setting(QStringLiteral("fine per day"), QStringLiteral("20"));
}

void Add_books(dao::Database& database)
{
    struct Book {
        std::int32_t number;
        const char* title;
        const char* author;
        std::int16_t fee;
    };
    // Fees are whole hundredths, so 75 is 0.75. Add_circulation lends out 1003, and 1007 and 1008
    // are left free for the deregistered books.
    const std::array<Book, 6> books = {{
        {1001, "Tides of the Eastern Sea", "Amara Phiri", 50},
        {1002, "A Garden in the Rain", "Lucia Banda", 75},
        {1003, "The Salt Road", "Tomas Okello", 60},
        {1004, "Letters from the Valley", "Grace Mwale", 50},
        {1005, "Mapping the Night Sky", "Daniel Chirwa", 120},
        {1006, "Bread and Stone", "Ruth Kamanga", 40},
    }};
    for (const Book& book : books)
        Add_book(database, book.number, QString::fromUtf8(book.title), QString::fromUtf8(book.author), book.fee, true,
                 TWO_WEEKS);
}

void Add_subscribers(dao::Database& database)
{
    const QDateTime in_a_year = Days_from_today(365);
    // Fee 0 and NO_PERIOD suit the rules above, which take both from each book; the borrowing
    // limit, 5 here, is the subscriber's own.
    Add_subscriber(database, QStringLiteral("10001ABC"), QStringLiteral("Ms"), QStringLiteral("A.N."),
                   QStringLiteral("Mwale"), in_a_year, 5, 0, NO_PERIOD);
    Add_subscriber(database, QStringLiteral("10002DEF"), QStringLiteral("Mr"), QStringLiteral("J."),
                   QStringLiteral("Tembo"), in_a_year, 3, 0, NO_PERIOD);
    Add_subscriber(database, QStringLiteral("10003GHI"), QStringLiteral("Dr"), QStringLiteral("R.K."),
                   QStringLiteral("Chirwa"), Days_from_today(200), 4, 0, NO_PERIOD);
}

// Mr Tembo's loan of "The Salt Road" is ten days overdue, and Dr Chirwa is waiting for it.
void Add_circulation(dao::Database& database)
{
    // From 24 days ago to 10 days ago is 14 days, the TWO_WEEKS that book 1003 carries.
    Add_loan(database, 1003, QStringLiteral("10002DEF"), Days_from_today(-24), Days_from_today(-10));
    // From 3 days ago to 4 days ahead is 7 days, in step with the "0007" set for requests.
    Add_request(database, 1003, QStringLiteral("10003GHI"), Days_from_today(-3), Days_from_today(4));
}

// Two books taken out of the catalogue, for the viewer of deregistered books.
void Add_deregistered_books(dao::Database& database)
{
    Add_deregistered_book(database, 1007, QStringLiteral("The Weaver's Daughter"), QStringLiteral("Esther Nkhoma"));
    Add_deregistered_book(database, 1008, QStringLiteral("Songs of the Lake"), QStringLiteral("Peter Banda"));
}

// Books numbered from 2001, titles and authors made of a few words so that searches find some of them.
void Add_generated_books(dao::Database& database, int count)
{
    const QStringList adjectives = {"Quiet", "Northern", "Silver", "Broken", "Distant", "Hidden", "Golden", "Last"};
    const QStringList nouns = {"Harbour", "River", "Garden", "Lantern", "Mountain", "Letter", "Season", "Island",
                               "Market", "Bridge", "Orchard"};
    const QStringList surnames = {"Banda", "Phiri", "Okello", "Mwale", "Chirwa", "Tembo", "Kamanga", "Nkhoma"};
    constexpr int ROWS_PER_TRANSACTION = 5000;
    dao::Recordset books = database.OpenRecordset(schema::books::TABLE);
    // One transaction per 5000 rows spares a commit for each row: 12000 books take three, the last
    // of 2000. A count of 0 adds nothing.
    for (int first = 0; first < count; first += ROWS_PER_TRANSACTION) {
        dao::DefaultWorkspace().BeginTrans();
        for (int i = first; i < std::min(count, first + ROWS_PER_TRANSACTION); ++i) {
            // The number goes up once all 8 * 11 pairs of words are used, so no title repeats. For
            // i = 100 the title is "Distant River 2" and the author "W Chirwa".
            const QString title = QStringLiteral("%1 %2 %3")
                                      .arg(adjectives[i % adjectives.size()], nouns[(i / 8) % nouns.size()])
                                      .arg(i / 88 + 1);
            const QString author = QStringLiteral("%1 %2").arg(QChar(u'A' + i % 26)).arg(surnames[i % surnames.size()]);
            Add_row(books, Book_fields(2001 + i, title, author, 50, true, TWO_WEEKS));
        }
        dao::DefaultWorkspace().CommitTrans();
    }
    books.Close();
}

}  // namespace

void Fill_sample_library(dao::Database& database, int generated_books)
{
    // Set_setting works on rsSetup and not on a parameter, so it must be open on this database
    // before the rules are written.
    rsSetup = database.OpenRecordset(schema::setup::TABLE);
    Set_library_rules();
    rsSetup.Close();
    Add_books(database);
    Add_subscribers(database);
    Add_circulation(database);
    Add_deregistered_books(database);
    Add_generated_books(database, generated_books);
}

}  // namespace sheld::testing
