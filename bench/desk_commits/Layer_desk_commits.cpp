#include "Layer_desk_commits.h"

#include "Log_types.h"
#include "Settings_store.h"
#include "Shared_databases.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/Validation_routines.h"
#include "main/circulation/Borrow_Return_Requests_procedures.h"
#include "main/circulation/Main_log_rows.h"
#include "main/circulation/Subscriber_lookup.h"
#include "main/desks/return/Return_commit.h"

#include "platform/vb/date_functions.h"
#include "platform/vb/number_conversion.h"
#include "platform/vb/string_functions.h"

#include <functional>

namespace sheld::bench {

namespace {

// One transaction over both databases around the step, its write locks taken at the start, as a desk's trapped
// commit step runs.
bool In_one_transaction(Ending ending, const std::function<bool()>& step)
{
    wsDefault->BeginWriteTrans();
    try {
        const bool done = step();
        if (ending == Ending::Commit)
            wsDefault->CommitTrans();
        else
            wsDefault->Rollback();
        return done;
    } catch (...) {
        wsDefault->Rollback();
        throw;
    }
}

bool Seek_by_book_number(dao::Recordset& table, std::int32_t book_number)
{
    table.SetIndex(QStringLiteral("book number index"));
    table.Seek(QStringLiteral("="), book_number);
    return !table.NoMatch();
}

bool Borrowing_limit_allows(const QString& subscriber_id)
{
    if (!Seek_subscriber(subscriber_id))
        return false;
    const std::int16_t loans = Count_books_borrowed(subscriber_id);
    const std::int16_t requests = Count_books_requested(subscriber_id);
    return loans < Get_borrowing_limit(subscriber_id, requests);
}

// Registered, loanable, not on loan, requested by nobody but the borrower.
bool Book_may_be_lent(std::int32_t book_number, const QString& subscriber_id)
{
    const bool registered = Seek_by_book_number(rsBooks, book_number);
    Seek_by_book_number(rsDeregistered_books, book_number);
    const bool on_loan = Seek_by_book_number(rsBooks_borrowed, book_number);
    const bool requested = Seek_by_book_number(rsBooks_requested, book_number);
    if (!registered || !rsBooks[QStringLiteral("Loanable")].Value().toBool() || on_loan)
        return false;
    return !requested || Texts_match(rsBooks_requested[QStringLiteral("Subscriber ID")].Value().toString(),
                                     subscriber_id);
}

// Today plus the loan period under "loan duration as to" (the subscriber's, the book's or the fixed one).
QDateTime Due_date(std::int32_t book_number, const QString& subscriber_id)
{
    const QString subscriber_period =
        Seek_subscriber(subscriber_id) ? rsSubscriber[QStringLiteral("Loan Period")].Value().toString() : QString();
    const QString book_period = Seek_by_book_number(rsBooks, book_number)
                                    ? rsBooks[QStringLiteral("Loan period")].Value().toString()
                                    : QString();
    const double rule = vb::Val(Read_setup_value(QStringLiteral("loan duration as to"), true));
    const QString period = rule == 1   ? Read_setup_value(QStringLiteral("fixed loan duration"), true)
                           : rule == 2 ? subscriber_period
                           : rule == 3 ? book_period
                                       : QString();
    const int months = int(vb::Val(vb::Left(period, 2)));
    const int days = int(vb::Val(vb::Right(period, 2)));
    const QDateTime today = vb::Date();
    return vb::DateSerial(vb::Year(today), vb::Month(today) + months, vb::Day(today) + days);
}

void Record_loan(std::int32_t book_number, const QString& subscriber_id, std::int32_t fee)
{
    if (Seek_by_book_number(rsBooks_requested, book_number)) {
        Add_main_log_row(LOG_FULFIL_REQUEST, rsBooks_requested[QStringLiteral("Subscriber ID")].Value().toString(),
                         rsBooks_requested[QStringLiteral("Book number")].Value().toInt(), vb::Currency{},
                         rsBooks_requested[QStringLiteral("expiry date")].Value().toDateTime());
        rsBooks_requested.Delete();
    }
    rsBooks_borrowed.AddNew();
    rsBooks_borrowed[QStringLiteral("Date borrowed")].SetValue(vb::Date());
    rsBooks_borrowed[QStringLiteral("Date due")].SetValue(Due_date(book_number, subscriber_id));
    rsBooks_borrowed[QStringLiteral("Book number")].SetValue(book_number);
    rsBooks_borrowed[QStringLiteral("Subscriber ID")].SetValue(subscriber_id);
    rsBooks_borrowed.Update();
    rsBooks_borrowed.SetBookmark(rsBooks_borrowed.LastModified());
    Add_main_log_row(LOG_BORROW, rsBooks_borrowed[QStringLiteral("Subscriber ID")].Value().toString(),
                     rsBooks_borrowed[QStringLiteral("Book number")].Value().toInt(), Cents_to_currency(fee),
                     rsBooks_borrowed[QStringLiteral("Date due")].Value().toDateTime());
}

}  // namespace

bool Borrow_through_the_layer(std::int32_t book_number, const QString& subscriber_id, std::int32_t fee,
                              Ending ending)
{
    return In_one_transaction(ending, [&] {
        if (!Borrowing_limit_allows(subscriber_id) || !Book_may_be_lent(book_number, subscriber_id))
            return false;
        // The due-today question is not asked of a book lent for a period.
        Due_date(book_number, subscriber_id);
        Record_loan(book_number, subscriber_id, fee);
        return true;
    });
}

bool Return_through_the_layer(std::int32_t book_number, const QString& subscriber_id, std::int32_t fine,
                              Ending ending)
{
    return In_one_transaction(ending, [&] { return !Commit_return(book_number, subscriber_id, fine); });
}

}  // namespace sheld::bench
