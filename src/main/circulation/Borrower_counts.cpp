/*
 * Counts a subscriber's loans and requests, in total or only those past their date. Each public
 * function supplies a statement and the name of its result column, and Count_for_subscriber runs
 * it on the shared query. The count is returned by value, so it outlasts the next query, which
 * replaces the shared result.
 */
#include "main/circulation/Borrow_Return_Requests_procedures.h"

#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"

#include "platform/vb/date_functions.h"
#include "platform/vb/number_conversion.h"

namespace sheld {

namespace {

// Runs one count through the scratch query for the subscriber and reads the named field of its one row. The
// statements that compare dates get today at midnight as "myDate", so a loan due today is not overdue.
std::int16_t Count_for_subscriber(const QString& statement, const QString& field, const QString& subscriber_id,
                                  bool with_today)
{
    strLast_SQL = statement;
    qdQuery_obj.SetSQL(strLast_SQL);
    // The parameters belong to the statement just set, so they can be filled only after SetSQL.
    qdQuery_obj.Parameters(schema::parameters::SUBSCRIBER_IDNUM).SetValue(subscriber_id);
    // The flag must agree with the statement: true only where the text declares [myDate], since a
    // parameter that is not declared cannot be set.
    if (with_today)
        qdQuery_obj.Parameters(schema::parameters::MY_DATE).SetValue(vb::Date());
    rsQuery_result = qdQuery_obj.OpenRecordset();
    // A count(*) without grouping returns one row even when nothing matches, so no Eof test is
    // needed and an unknown subscriber gives 0. The count must fit 16 bits, at most 32767.
    return vb::CInt(rsQuery_result.Fields(field).Value());
}

}  // namespace

std::int16_t Count_books_borrowed(const QString& subscriber_id)
{
    // The alias must match the field name passed below. [subscriber id] is the column and
    // [Subscriber IDnum] the parameter; with equal names the condition would compare the column
    // with itself.
    return Count_for_subscriber(QStringLiteral("Parameters [subscriber IDnum] Text;"
                                               "Select count(*) as [number Borrowed]  "
                                               "From [books borrowed table] "
                                               "Where [subscriber id] = [Subscriber IDnum];"),
                                QStringLiteral("number Borrowed"), subscriber_id, false);
}

std::int16_t Count_overdue_loans(const QString& subscriber_id)
{
    // A loan without a due date is not counted, because a comparison with null is not true.
    return Count_for_subscriber(QStringLiteral("Parameters [Subscriber IDnum] Text,"
                                               "         [myDate] Datetime ;"
                                               " Select count(*) as [Books overdue]"
                                               " From [books borrowed table] "
                                               " Where ([date due] < [myDate] ) and "
                                               "([subscriber id] = [Subscriber IDnum]) "),
                                QStringLiteral("Books overdue"), subscriber_id, true);
}

std::int16_t Count_books_requested(const QString& subscriber_id)
{
    // The closing bracket ends the table name, so Where may follow without a blank. The alias and
    // the field name passed differ only in letter case, which DAO ignores.
    return Count_for_subscriber(QStringLiteral("PARAMETERS [Subscriber IDnum] Text; "
                                               "SELECT Count(*) as [Number Requested] "
                                               "From [books requested table]"
                                               "Where [subscriber id] = [Subscriber IDnum];"),
                                QStringLiteral("number requested"), subscriber_id, false);
}

std::int16_t Count_expired_requests(const QString& subscriber_id)
{
    // Here myDate stands without brackets and is still the declared parameter; brackets are
    // required only for names with blanks or special characters.
    return Count_for_subscriber(QStringLiteral("Parameters [subscriber IDnum] Text,"
                                               "         [myDate] DateTime;"
                                               "Select count(*) as [Requested and expired] "
                                               "From [books requested table]"
                                               "Where ([subscriber id] = [subscriber IDnum]) "
                                               " and ([expiry date] < myDate ) "),
                                QStringLiteral("Requested and expired"), subscriber_id, true);
}

}  // namespace sheld
