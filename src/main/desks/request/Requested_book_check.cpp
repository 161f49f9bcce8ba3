#include "main/desks/request/Requested_book_check.h"

#include "main/Global_declarations_and_procedures.h"
#include "main/Validation_routines.h"

namespace sheld {

QString Requested_book_refusal(std::int32_t book_number, const QString& subscriber_id)
{
    for (dao::Recordset* table : {&rsBooks, &rsBooks_borrowed, &rsBooks_requested}) {
        table->SetIndex(QStringLiteral("book number index"));
        table->Seek(QStringLiteral("="), book_number);
    }
    if (rsBooks.NoMatch()) {
        rsDeregistered_books.SetIndex(QStringLiteral("book number index"));
        rsDeregistered_books.Seek(QStringLiteral("="), book_number);
        if (!rsDeregistered_books.NoMatch())
            return QStringLiteral("This book was deregistered.");
        return QStringLiteral("There is no book with book number ") + QString::number(book_number) +
               QLatin1Char('.');
    }
    if (rsBooks_borrowed.NoMatch())
        return QStringLiteral("This book has not been loaned out.");
    if (Texts_match(rsBooks_borrowed[QStringLiteral("subscriber id")].Value().toString(), subscriber_id))
        return QStringLiteral("The subscriber already has this book on loan.");
    if (!rsBooks_requested.NoMatch()) {
        if (Texts_match(rsBooks_requested[QStringLiteral("Subscriber ID")].Value().toString(), subscriber_id))
            return QStringLiteral("The subscriber has already requested this book.");
        return QStringLiteral("This book has already been requested by someone else.");
    }
    return {};
}

} // namespace sheld
