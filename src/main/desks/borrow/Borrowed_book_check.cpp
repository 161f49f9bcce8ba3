/*
 * Decides whether a loan may go ahead, from the side of the book and from the side of the
 * subscriber. The book checks run from the most basic to the most specific and stop at the first
 * refusal, whose text is returned. The subscriber check gathers the counts and the limit and
 * leaves the comparison to Limit_refusal.
 */
#include "main/desks/borrow/Borrowed_book_check.h"

#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/Validation_routines.h"
#include "main/circulation/Borrow_Return_Requests_procedures.h"
#include "main/circulation/Subscriber_lookup.h"
#include "main/desks/common/Book_number_seek.h"
#include "main/desks/common/Book_registration_check.h"

namespace sheld {

QString Borrowed_book_refusal(std::int32_t book_number, const QString& book_text, const QString& subscriber_id)
{
    // Comes first because it also puts rsBooks on the book, whose LOANABLE field is read next.
    if (QString refusal = Unregistered_book_refusal(book_number, book_text); !refusal.isEmpty())
        return refusal;
    if (!rsBooks[schema::books::LOANABLE].Value().toBool())
        return QStringLiteral("This book is classified as not loanable.");
    if (Seek_book_number(rsBooks_borrowed, book_number))
        return QStringLiteral("This book has already been loaned out.");
    // A request by the same subscriber passes, so a reserved book can be lent to the person who
    // asked for it.
    if (Seek_book_number(rsBooks_requested, book_number) &&
        !Texts_match(rsBooks_requested[schema::books_requested::SUBSCRIBER_ID].Value().toString(), subscriber_id))
        return QStringLiteral("This book has been requested by someone else.");
    return {};
}

ui::Verdicts Borrowing_limit_refusal(const QString& subscriber_id)
{
    const auto refusal = [](const QString& prompt) {
        return ui::Verdict{prompt, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Borrowing Limit")};
    };
    // Without this check an unknown subscriber would get the limit function's own report followed
    // by the message that the limit has been reached.
    if (!Seek_subscriber(subscriber_id))
        return {refusal(QStringLiteral("Unable to determine whether the borrowing limit has been reached or not."))};
    const std::int16_t loans = Count_books_borrowed(subscriber_id);
    const std::int16_t requests = Count_books_requested(subscriber_id);
    // The requests are counted first because rules 3 and 4 subtract them: a limit of 5 with 2
    // requests allows a third loan but not a fourth.
    const Limit limit = Get_borrowing_limit(subscriber_id, requests);
    return Limit_refusal(loans, limit, refusal(QStringLiteral("The subscriber has reached his/her borrowing limit.")));
}

}  // namespace sheld
