#include "main/desks/borrow/Loan_due_date.h"

#include "Settings_store.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/circulation/Subscriber_lookup.h"
#include "main/desks/common/Book_number_seek.h"

#include "platform/vb/date_functions.h"
#include "platform/vb/number_conversion.h"
#include "platform/vb/string_functions.h"

namespace sheld {

QDateTime Due_date_after_period(const QDateTime& start, const QString& period)
{
    const int months = int(vb::Val(vb::Left(period, 2)));
    const int days = int(vb::Val(vb::Right(period, 2)));
    return vb::DateSerial(vb::Year(start), vb::Month(start) + months, vb::Day(start) + days);
}

Loan_due_date Calculate_due_date(const QString& subscriber_id, std::int32_t book_number)
{
    Loan_due_date due;
    QString subscriber_period;
    if (Seek_subscriber(subscriber_id))
        subscriber_period = rsSubscriber[QStringLiteral("Loan Period")].Value().toString();
    else
        due.notices << QStringLiteral("Subscriber not registered.");
    QString book_period;
    if (Seek_book_number(rsBooks, book_number))
        book_period = rsBooks[QStringLiteral("Loan period")].Value().toString();
    else
        due.notices << QStringLiteral("Book not registered.");

    const double rule = vb::Val(Read_setup_value(QStringLiteral("loan duration as to"), true));
    QString period;
    if (rule == 1)
        period = Read_setup_value(QStringLiteral("fixed loan duration"), true);
    else if (rule == 2)
        period = subscriber_period;
    else if (rule == 3)
        period = book_period;
    due.date = Due_date_after_period(vb::Date(), period);
    return due;
}

}  // namespace sheld
