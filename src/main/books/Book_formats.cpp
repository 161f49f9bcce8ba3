/*
 * Turns stored book values into display text; numbers are converted with CLng first, and loan
 * periods are cut from both ends of the stored text.
 */
#include "main/books/Book_formats.h"

#include "main/circulation/Borrow_Return_Requests_procedures.h"

#include "platform/vb/format.h"
#include "platform/vb/number_conversion.h"

namespace sheld {

QString Book_number_text(const QVariant& number)
{
    return vb::Str(qint64(vb::CLng(number)));
}

QString Fee_text(const QVariant& hundredths)
{
    return vb::Format(QVariant::fromValue(Cents_to_currency(vb::CLng(hundredths))), QStringLiteral("$ ##0.00"));
}

QString Loan_period_text(const QString& stored)
{
    // Counts on four characters: a shorter text would have its two ends overlap.
    return stored.left(2) + QLatin1Char('M') + stored.right(2) + QLatin1Char('D');
}

QString Loan_period_words(const QString& stored)
{
    return stored.left(2) + QStringLiteral(" Month(s) ") + stored.right(2) + QStringLiteral(" Day(s) ");
}

}  // namespace sheld
