/*
 * Tries the rules for a requested book in a fixed order and returns the text for the first one
 * broken. It moves the program's shared loan and request recordsets as it goes, so a caller cannot
 * count on their earlier position.
 */
#include "main/desks/request/Requested_book_check.h"

#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/Validation_routines.h"
#include "main/desks/common/Book_number_seek.h"
#include "main/desks/common/Book_registration_check.h"

namespace sheld {

QString Requested_book_refusal(std::int32_t book_number, const QString& subscriber_id)
{
    const QString unregistered = Unregistered_book_refusal(book_number, QString::number(book_number));
    if (!unregistered.isEmpty())
        return unregistered;
    // This seek also makes the loan row current, which the comparison with the borrower below
    // reads.
    if (!Seek_book_number(rsBooks_borrowed, book_number))
        return QStringLiteral("This book has not been loaned out.");
    if (Texts_match(rsBooks_borrowed[schema::books_borrowed::SUBSCRIBER_ID].Value().toString(), subscriber_id))
        return QStringLiteral("The subscriber already has this book on loan.");
    // Finding one request is enough to refuse; whose it is merely decides which text is returned.
    if (Seek_book_number(rsBooks_requested, book_number)) {
        if (Texts_match(rsBooks_requested[schema::books_requested::SUBSCRIBER_ID].Value().toString(), subscriber_id))
            return QStringLiteral("The subscriber has already requested this book.");
        return QStringLiteral("This book has already been requested by someone else.");
    }
    return {};
}

} // namespace sheld
