#include "main/desks/borrow/Loan_commit.h"

#include "Log_types.h"
#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/circulation/Borrow_Return_Requests_procedures.h"
#include "main/circulation/Main_log_rows.h"
#include "main/desks/borrow/Borrowed_book_check.h"
#include "main/desks/borrow/Loan_due_date.h"
#include "main/desks/common/Book_number_seek.h"

#include "platform/ui/verdict.h"
#include "platform/vb/date_functions.h"

namespace sheld {

namespace {

// Adds a Main log row for the loan or request row where `recordset` stands, copying its subscriber and book (the
// loans and the requests name them alike).
void Log_row_of(dao::Recordset& recordset, std::int16_t type, vb::Currency amount, const QString& date_field)
{
    // The date field is passed by name because a request gives its expiry date and a loan its due
    // date.
    Add_main_log_row(type, recordset[schema::books_borrowed::SUBSCRIBER_ID].Value().toString(),
                     recordset[schema::books_borrowed::BOOK_NUMBER].Value().toInt(), amount,
                     recordset[date_field].Value().toDateTime());
}

}  // namespace

Loan_commit Commit_loan(const QString& subscriber_id, std::int32_t book_number, const QString& book_text,
                        std::int32_t fee)
{
    Loan_commit commit;
    if (ui::Verdicts refusal = Borrowing_limit_refusal(subscriber_id); !refusal.isEmpty()) {
        // True keeps the book pending, so the user can try again.
        commit.refusal = Desk_refusal{refusal, true};
        return commit;
    }
    if (const QString refusal = Borrowed_book_refusal(book_number, book_text, subscriber_id); !refusal.isEmpty()) {
        commit.refusal = Desk_refusal{{ui::Verdict{refusal, ui::vbOKOnly, QStringLiteral("Borrow")}}, false};
        return commit;
    }
    commit.request_fulfilled = Record_loan(subscriber_id, book_number, fee);
    return commit;
}

bool Record_loan(const QString& subscriber_id, std::int32_t book_number, std::int32_t fee)
{
    // The seek goes by book number alone, so a request by someone else must have been ruled out
    // before this call.
    const bool requested = Seek_book_number(rsBooks_requested, book_number);
    if (requested) {
        // Logged before the delete, while the row's fields can still be read.
        Log_row_of(rsBooks_requested, LOG_FULFIL_REQUEST, vb::Currency{}, schema::books_requested::EXPIRY_DATE);
        rsBooks_requested.Delete();
    }
    // The notices are dropped here, as no box may wait inside the transaction.
    const QDateTime due = Calculate_due_date(subscriber_id, book_number).date;
    rsBooks_borrowed.AddNew();
    rsBooks_borrowed[schema::books_borrowed::DATE_BORROWED].SetValue(vb::Date());
    rsBooks_borrowed[schema::books_borrowed::DATE_DUE].SetValue(due);
    rsBooks_borrowed[schema::books_borrowed::BOOK_NUMBER].SetValue(book_number);
    rsBooks_borrowed[schema::books_borrowed::SUBSCRIBER_ID].SetValue(subscriber_id);
    rsBooks_borrowed.Update();
    // Update does not leave a DAO recordset on the added row; without this move the log would copy
    // another loan.
    rsBooks_borrowed.SetBookmark(rsBooks_borrowed.LastModified());
    Log_row_of(rsBooks_borrowed, LOG_BORROW, Cents_to_currency(fee), schema::books_borrowed::DATE_DUE);
    return requested;
}

}  // namespace sheld
