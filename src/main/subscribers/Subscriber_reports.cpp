/*
 * Builds the text of two reports, one on the current record of rsSubscriber and one on that of
 * rsTerminated_subscriptions, so the caller must place the recordset first. The addresses, loan
 * conditions and lists of books come from helpers that both reports share. Looking up a name moves
 * the very recordset being reported on: the first report reads its fields beforehand, while the
 * second looks the name up midway and relies on the lookup to restore the place.
 */
#include "main/subscribers/Subscriber_reports.h"

#include "New_line.h"
#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/browsing/Bookmark_return.h"
#include "main/browsing/Record_display_formats.h"
#include "main/browsing/Record_listing_helpers.h"

namespace sheld {

namespace {

using namespace schema::subscribers;

// An address under its label, then the empty line after it.
QString Address_lines(const QString& label, const QVariant& address)
{
    return label + Indent_text_lines(Text_of(address)) + strNew_line;
}

// The addresses and telephone numbers that end both reports; the viewer's numbers follow a "# ".
QString Addresses_and_phones(const dao::Recordset& record, const QString& number_sign)
{
    // The sign is put in front whatever the field holds: with "# " a number 555 reads "# 555", and
    // a blank one still shows the sign.
    return Address_lines(QStringLiteral("Home Address"), record[HOME_ADDRESS].Value()) +
           Report_line(QStringLiteral("Home phone No."), 1, number_sign + Text_of(record[HOME_PHONE_NUMBER].Value())) +
           strNew_line + Address_lines(QStringLiteral("Contact Address"), record[CONTACT_ADDRESS].Value()) +
           Report_line(QStringLiteral("Contact phone No."), 1,
                       number_sign + Text_of(record[CONTACT_PHONE_NUMBER].Value()));
}

// The loan conditions that both reports give, from the fee to the loan period.
QString Loan_conditions(const dao::Recordset& record)
{
    // The loan period is stored as MMDD, so 0114 stands for one month and fourteen days; the two
    // unit words are for those two parts.
    return Report_line(QStringLiteral("Borrowing fee"), 1, Money_of(record[BORROWING_FEE].Value())) +
           Report_line(QStringLiteral("Borrowing limit"), 1, Text_of(record[BORROWING_LIMIT].Value())) +
           Report_line(QStringLiteral("Loan period "), 1,
                       Period_of(record[LOAN_PERIOD].Value(), QStringLiteral(" Months "), QStringLiteral(" Days ")));
}

QString Loans_and_requests(const QString& subscriber_id)
{
    // Both lists are asked for by ID, not by a recordset's position. C++ does not fix which of the
    // two calls runs first, so neither may count on the other having run.
    return strNew_line + List_books_borrowed(subscriber_id) + strNew_line + List_books_requested(subscriber_id);
}

}  // namespace

QString Subscriber_report_text()
{
    // Kept as a copy, because the name and the lists still need the ID once rsSubscriber may have
    // moved.
    const QString subscriber_id = Text_of(rsSubscriber[SUBSCRIBER_ID].Value());
    // Everything of the record is read before the name is looked up, which moves rsSubscriber.
    QString after_name = Report_line(QStringLiteral("National ID"), 1, Text_of(rsSubscriber[NATIONAL_ID].Value()));
    after_name += Report_line(QStringLiteral("Registered on"), 1, Date_of(rsSubscriber[REGISTERED_ON].Value()));
    after_name += Report_line(QStringLiteral("Expires on"), 1, Date_of(rsSubscriber[EXPIRY_DATE].Value()));
    after_name += Loan_conditions(rsSubscriber);
    after_name += Report_line(QStringLiteral("Remark"), 2, Text_of(rsSubscriber[REMARK].Value()));
    after_name += strNew_line + Addresses_and_phones(rsSubscriber, {});

    QString report = Report_line(QStringLiteral("Subscriber ID "), 1, subscriber_id);
    report += Report_line(QStringLiteral("Name "), 2, Get_subscriber_name(subscriber_id));
    return report + after_name + Loans_and_requests(subscriber_id);
}

QString Terminated_subscription_report_text()
{
    namespace terminated = schema::terminated_subscriptions;
    // This is a reference to the shared recordset, so each read below gives the field of whichever
    // record is current at that moment.
    const dao::Recordset& row = rsTerminated_subscriptions;
    const QString subscriber_id = Text_of(row[SUBSCRIBER_ID].Value());
    QString report = Report_line(QStringLiteral("Subscriber ID "), 1, subscriber_id);
    report += Report_line(QStringLiteral("National ID"), 1, Text_of(row[NATIONAL_ID].Value()));
    // The lookup seeks in the same recordset as row; the lines after it are right only because it
    // returns to the bookmark before it ends.
    report += Report_line(QStringLiteral("Name "), 2, Get_terminated_subscriber_name(subscriber_id));
    report += Report_line(QStringLiteral("Registered on"), 1, Date_of(row[REGISTERED_ON].Value()));
    report += Report_line(QStringLiteral("Expired on"), 1, Date_of(row[EXPIRY_DATE].Value()));
    report += Report_line(QStringLiteral("Deregistered on"), 1, Date_of(row[terminated::DEREGISTERED].Value()));
    report += Report_line(QStringLiteral("Reason"), 2, Text_of(row[terminated::REASON].Value()));
    report += Report_line(QStringLiteral("Canc. remark"), 1, Text_of(row[terminated::CANCELLATION_REMARK].Value()));
    report += strNew_line + Loan_conditions(row);
    report += Report_line(QStringLiteral("Remark"), 2, Text_of(row[REMARK].Value()));
    report += strNew_line + Addresses_and_phones(row, QStringLiteral("# "));
    return report + Loans_and_requests(subscriber_id);
}

QString Get_terminated_subscriber_name(const QString& subscriber_id)
{
    // The place is saved in shared variables, so a call overwrites any bookmark and index name
    // that other code has left in them.
    strSaved_bookmark = rsTerminated_subscriptions.Bookmark();
    strCurrent_index = rsTerminated_subscriptions.Index();
    rsTerminated_subscriptions.SetIndex(SUBSCRIBER_ID_INDEX);
    rsTerminated_subscriptions.Seek(QStringLiteral("="), subscriber_id);
    // Stands when the seek misses. A hit gives title, initials and surname with a blank between
    // them, such as "Dr A.B. Smith"; a blank part still leaves its separating blank.
    QString name = QStringLiteral("(Not Found)");
    if (!rsTerminated_subscriptions.NoMatch())
        name = Text_of(rsTerminated_subscriptions[SUBSCRIBER_TITLE].Value()) + QLatin1Char(' ') +
               Text_of(rsTerminated_subscriptions[INITIALS].Value()) + QLatin1Char(' ') +
               Text_of(rsTerminated_subscriptions[SURNAME].Value());
    // The index goes back before the bookmark, so that the return to the saved record is the last
    // move and the change of order cannot upset it.
    rsTerminated_subscriptions.SetIndex(strCurrent_index);
    Return_to_bookmark_or_first(rsTerminated_subscriptions, strSaved_bookmark);
    return name;
}

}  // namespace sheld
