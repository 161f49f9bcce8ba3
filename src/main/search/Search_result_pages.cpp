/*
 * Writes one match as the text of a page: a numbered heading, then labelled lines whose values are
 * formatted as text, date, money or period. Field values come from the Search_match, while
 * subscribers' names and the lists of their loans and requests are fetched by subscriber ID as the
 * page is written. A deleted match has no fields to show, so its page needs just the number and
 * the count.
 */
#include "main/search/Search_result_pages.h"

#include "Display_formats.h"
#include "New_line.h"
#include "Schema_names.h"
#include "Tab_string.h"
#include "main/browsing/Record_display_formats.h"
#include "main/browsing/Record_listing_helpers.h"
#include "main/circulation/Borrow_Return_Requests_procedures.h"
#include "main/search/Search_match.h"

#include "platform/dao/error.h"

#include "platform/vb/format.h"
#include "platform/vb/number_conversion.h"
#include "platform/vb/string_functions.h"

namespace sheld {

namespace {

QString Match_heading(long number, long count)
{
    // The second line break leaves an empty line between the heading and what follows.
    return QStringLiteral("Match ") + vb::Str(qint64(number)) + QStringLiteral(" of ") + vb::Str(qint64(count))
           + strNew_line + strNew_line;
}

// A subscriber ID followed by the name the register holds for it now.
QString Subscriber_and_name(const QString& subscriber_id)
{
    return subscriber_id + QStringLiteral(" - ") + Get_subscriber_name(subscriber_id);
}

}  // namespace

QString Book_match_page(const Search_match& match, long number, long count)
{
    // Value raises ItemNotFound for a name the match lacks, so the match must come from Of_book,
    // which alone sets OUT_TO and REQUESTED_BY.
    auto field = [&](const QString& name) { return match.Value(name); };
    const QVariant book_number = field(schema::books::BOOK_NUMBER);
    QString page = Match_heading(number, count);
    // The number after a label is the count of tab stops before its value: a short label such as
    // "Title" takes 2, a longer one such as "Book number" takes 1. A null book number is shown as
    // an empty value and does not reach vb::Str.
    page += Report_line(QStringLiteral("Book number"), 1, vb::IsNull(book_number) ? QString() : vb::Str(book_number));
    page += Report_line(QStringLiteral("Date registered "), 1, Date_of(field(schema::books::DATE_REGISTERED)));
    page += Report_line(QStringLiteral("Title"), 2, Text_of(field(schema::books::BOOK_TITLE)));
    page += Report_line(QStringLiteral("Author"), 2, Text_of(field(schema::books::BOOK_AUTHOR)));
    page += Report_line(QStringLiteral("Borrowing fee"), 1, Money_of(field(schema::books::BORROWING_FEE)));
    page += Report_line(QStringLiteral("Loan period"), 1,
                 Period_of(field(schema::books::LOAN_PERIOD), QStringLiteral(" Month(s) "),
                           QStringLiteral(" Day(s) ")));
    page += Report_line(QStringLiteral("Publisher"), 2, Text_of(field(schema::books::PUBLISHER)));
    page += Report_line(QStringLiteral("Supplier"), 2, Text_of(field(schema::books::SUPPLIER)));
    page += Report_line(QStringLiteral("Dewey number"), 1, Text_of(field(schema::books::DEWEY)));
    page += Report_line(QStringLiteral("Class"), 2, Text_of(field(schema::books::CLASS)));
    page += Report_line(QStringLiteral("ISBN"), 2, Text_of(field(schema::books::ISBN)));
    page += Report_line(QStringLiteral("Remark"), 2, Text_of(field(schema::books::REMARK)));

    // The subscriber ID decides whether there is a loan section, not the dates: a book that is not
    // out has a null here, and the whole section is left out.
    const QString out_to = Text_of(field(OUT_TO));
    if (!out_to.isEmpty()) {
        page += strNew_line + QStringLiteral("LOAN DATA") + strNew_line;
        page += Report_line(QStringLiteral("Out to"), 2, Subscriber_and_name(out_to));
        page += Report_line(QStringLiteral("Borrowed on"), 1, Date_of(field(schema::books_borrowed::DATE_BORROWED)));
        page += Report_line(QStringLiteral("Due on"), 2, Date_of(field(schema::books_borrowed::DATE_DUE)));
    }
    // Tested apart from the loan, since a book may be out to one subscriber and requested by
    // another; such a page carries both sections.
    const QString requested_by = Text_of(field(REQUESTED_BY));
    if (!requested_by.isEmpty()) {
        page += strNew_line + QStringLiteral("REQUISITION DATA") + strNew_line;
        page += Report_line(QStringLiteral("Requested by"), 1, Subscriber_and_name(requested_by));
        page += Report_line(QStringLiteral("Requested on"), 1, Date_of(field(schema::books_requested::DATE_REQUESTED)));
        page += Report_line(QStringLiteral("Expires on"), 1, Date_of(field(schema::books_requested::EXPIRY_DATE)));
    }
    return page;
}

QString Subscriber_match_page(const Search_match& match, long number, long count)
{
    using namespace schema::subscribers;
    auto field = [&](const QString& name) { return match.Value(name); };
    // Kept as text because the name and both lists below are looked up by it.
    const QString subscriber_id = Text_of(field(SUBSCRIBER_ID));
    QString page = Match_heading(number, count);
    page += Report_line(QStringLiteral("Subscriber ID "), 1, subscriber_id);
    page += Report_line(QStringLiteral("Name "), 2, Get_subscriber_name(subscriber_id));
    page += Report_line(QStringLiteral("Registered on"), 1, Date_of(field(REGISTERED_ON)));
    page += Report_line(QStringLiteral("Expires on"), 1, Date_of(field(EXPIRY_DATE)));
    page += Report_line(QStringLiteral("Borrowing fee"), 1, Money_of(field(BORROWING_FEE)));
    page += Report_line(QStringLiteral("Borrowing limit"), 1, Text_of(field(BORROWING_LIMIT)));
    page += Report_line(QStringLiteral("Loan period "), 1,
                 Period_of(field(LOAN_PERIOD), QStringLiteral(" Months "), QStringLiteral(" Days ")));
    page += Report_line(QStringLiteral("Remark"), 2, Text_of(field(REMARK)));
    page += strNew_line;
    // An address can run over several lines, so it goes through Indent_text_lines instead of
    // Report_line, and the line end that Report_line would supply is added here.
    page += QStringLiteral("Home Address") + Indent_text_lines(Text_of(field(HOME_ADDRESS))) + strNew_line;
    // The "# " is part of the value and appears even when no phone number is recorded.
    page += Report_line(QStringLiteral("Home phone No."), 1, QStringLiteral("# ") + Text_of(field(HOME_PHONE_NUMBER)));
    page += strNew_line;
    page += QStringLiteral("Contact Address") + Indent_text_lines(Text_of(field(CONTACT_ADDRESS))) + strNew_line;
    page += Report_line(QStringLiteral("Contact phone No."), 1, QStringLiteral("# ") + Text_of(field(CONTACT_PHONE_NUMBER)));
    page += strNew_line;
    page += List_books_borrowed(subscriber_id) + strNew_line + List_books_requested(subscriber_id);
    return page;
}

QString Deleted_match_page(long number, long count)
{
    // The heading has the same form as on the other pages, so a deleted match keeps its place in
    // the numbering, as match 3 of 12 for example.
    return Match_heading(number, count) + QString::fromUtf8(dao::catalogue::RecordDeleted.description) + strNew_line;
}

}  // namespace sheld
