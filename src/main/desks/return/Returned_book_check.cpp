/*
 * Decides whether a subscriber may hand in a book and words the first rule broken: not registered,
 * not on loan, or on loan to another. The shared recordsets move as it looks, and the desk relies
 * on where a passed check leaves rsBooks.
 */
#include "main/desks/return/Returned_book_check.h"

#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/Validation_routines.h"
#include "main/browsing/Record_listing_helpers.h"
#include "main/desks/common/Book_number_seek.h"
#include "main/desks/common/Book_registration_check.h"

#include "New_line.h"

namespace sheld {

namespace {

// The borrower named in the refusal of a book on loan to somebody else.
QString Borrower_name(const QString& subscriber_id)
{
    // NoMatch tells how the search made by Get_subscriber_name ended, so it must be read before
    // anything else seeks in rsSubscriber.
    const QString name = Get_subscriber_name(subscriber_id);
    return rsSubscriber.NoMatch() ? QStringLiteral("(Not found)") : name;
}

} // namespace

QString Returned_book_refusal(std::int32_t book_number, const QString& subscriber_id)
{
    // Besides testing the number, a passed registration check leaves rsBooks on the book, from
    // which the return desk takes title and author.
    const QString unregistered = Unregistered_book_refusal(book_number, QString::number(book_number));
    if (!unregistered.isEmpty())
        return unregistered;
    if (!Seek_book_number(rsBooks_borrowed, book_number))
        return QStringLiteral("This book has not been loaned out.");
    // The ID held by the loan, not the one typed, is used for the name and shown in the refusal.
    const QString borrower = rsBooks_borrowed[schema::books_borrowed::SUBSCRIBER_ID].Value().toString();
    if (!Texts_match(borrower, subscriber_id))
        return QStringLiteral("This book was actually loaned out to ") + strNew_line + Borrower_name(borrower) +
               QStringLiteral(" (") + borrower + QStringLiteral(").");
    return {};
}

QString Returned_book_refusal_title(const QString& book)
{
    return QStringLiteral("Book number : ") + book;
}

} // namespace sheld
