/*
 * Works out when a loan made today falls due. Both the subscriber and the book are looked up
 * first, then the setting picks whose period counts, and that period is added to today's date. A
 * failed lookup adds a notice and does not stop the calculation.
 */
#include "main/desks/borrow/Loan_due_date.h"

#include "Schema_names.h"
#include "Settings_store.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/circulation/Subscriber_lookup.h"
#include "main/desks/common/Book_number_seek.h"
#include "main/desks/common/Period_dates.h"

#include "platform/vb/date_functions.h"
#include "platform/vb/number_conversion.h"

namespace sheld {

Loan_due_date Calculate_due_date(const QString& subscriber_id, std::int32_t book_number)
{
    Loan_due_date due;
    QString subscriber_period;
    // Sought under each rule, so a notice can come up even when the fixed period is the one used.
    if (Seek_subscriber(subscriber_id))
        subscriber_period = rsSubscriber[schema::subscribers::LOAN_PERIOD].Value().toString();
    else
        due.notices << QStringLiteral("Subscriber not registered.");
    QString book_period;
    if (Seek_book_number(rsBooks, book_number))
        book_period = rsBooks[schema::books::LOAN_PERIOD].Value().toString();
    else
        due.notices << QStringLiteral("Book not registered.");

    const double rule = vb::Val(Read_setup_value(QStringLiteral("loan duration as to"), true));
    // Stays empty when the rule is not 1, 2 or 3; with rule 2, a book's own period is ignored.
    QString period;
    if (rule == 1)
        period = Read_setup_value(QStringLiteral("fixed loan duration"), true);
    else if (rule == 2)
        period = subscriber_period;
    else if (rule == 3)
        period = book_period;
    due.date = Date_after_period(vb::Date(), period);
    return due;
}

}  // namespace sheld
