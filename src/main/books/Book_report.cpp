/*
 * Builds the plain-text reports on the current registered book and the current deregistered book.
 * Small helpers turn one field into one labelled line, and the report functions join these lines
 * in a fixed order. The registered book's report also seeks its number in the loan and request
 * tables, which moves the position in those shared recordsets. The caller must have the wanted
 * book current beforehand.
 */
#include "main/books/Book_report.h"

#include "Display_formats.h"
#include "New_line.h"
#include "Schema_names.h"
#include "Tab_string.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/books/Book_formats.h"
#include "main/browsing/Record_listing_helpers.h"
#include "main/desks/common/Book_number_seek.h"

#include "platform/vb/format.h"

namespace sheld {

namespace {

QString Line(const QString& label, std::int16_t tabs, const QString& value)
{
    // The tab count makes up for the label's length so that the values line up: the short "Title"
    // takes 2, the longer "Borrowing fee" 1.
    return label + Tab_string(tabs) + value + strNew_line;
}

QString Date_text(const QVariant& date)
{
    return vb::Format(date, strDate_format);
}

QString Text_of(const dao::Recordset& row, const QString& field)
{
    // A null field converts to an empty text, so its line shows the label alone.
    return row[field].Value().toString();
}

QString First_lines(const dao::Recordset& row)
{
    return strNew_line + Line(QStringLiteral("Book number"), 1, Book_number_text(row[schema::books::BOOK_NUMBER].Value())) +
           Line(QStringLiteral("Date registered "), 1, Date_text(row[schema::books::DATE_REGISTERED].Value()));
}

// The catalogue's fields, from the title to the remark.
QString Catalogue_lines(const dao::Recordset& row)
{
    namespace books = schema::books;
    return Line(QStringLiteral("Title"), 2, Text_of(row, books::BOOK_TITLE)) +
           Line(QStringLiteral("Author"), 2, Text_of(row, books::BOOK_AUTHOR)) +
           Line(QStringLiteral("Borrowing fee"), 1, Fee_text(row[books::BORROWING_FEE].Value())) +
           Line(QStringLiteral("Loan period"), 1, Loan_period_words(Text_of(row, books::LOAN_PERIOD))) +
           Line(QStringLiteral("Loanable"), 2,
                row[books::LOANABLE].Value().toBool() ? QStringLiteral("Yes") : QStringLiteral("No")) +
           Line(QStringLiteral("Publisher"), 2, Text_of(row, books::PUBLISHER)) +
           Line(QStringLiteral("Supplier"), 2, Text_of(row, books::SUPPLIER)) +
           Line(QStringLiteral("Dewey number"), 1, Text_of(row, books::DEWEY)) +
           Line(QStringLiteral("Class"), 2, Text_of(row, books::CLASS)) +
           Line(QStringLiteral("ISBN"), 2, Text_of(row, books::ISBN)) +
           Line(QStringLiteral("Remark"), 2, Text_of(row, books::REMARK));
}

// A loan or request section: the heading, who holds it and its two dates.
struct Section {
    // A reference to the shared recordset, not a copy: the seek in Section_lines moves the table
    // itself.
    dao::Recordset& table;
    QString heading;
    QString holder_label;
    std::int16_t holder_tabs;
    QString first_label;
    std::int16_t first_tabs;
    QString first_field;
    QString second_label;
    std::int16_t second_tabs;
    QString second_field;
};

QString Section_lines(const Section& section, std::int32_t book_number)
{
    // The seek does two jobs: it tells whether the book has such a record, and makes that record
    // current for the reads below. Without a record the section is left out, heading included.
    if (!Seek_book_number(section.table, book_number))
        return {};
    // The field name comes from the loan table but is used for requests as well, so both tables
    // must name this field alike.
    const QString id = Text_of(section.table, schema::books_borrowed::SUBSCRIBER_ID);
    return strNew_line + section.heading + strNew_line +
           Line(section.holder_label, section.holder_tabs, id + QStringLiteral(" - ") + Get_subscriber_name(id)) +
           Line(section.first_label, section.first_tabs, Date_text(section.table[section.first_field].Value())) +
           Line(section.second_label, section.second_tabs, Date_text(section.table[section.second_field].Value()));
}

}  // namespace

QString Book_report_text()
{
    // The number is read once from the current book and links it to both sections; rsBooks itself
    // is not moved.
    const std::int32_t number = rsBooks[schema::books::BOOK_NUMBER].Value().toInt();
    QString text = First_lines(rsBooks) + Catalogue_lines(rsBooks);
    // The values fill Section in the order of its members, so reordering the struct would mix up
    // labels, tab counts and fields.
    text += Section_lines({rsBooks_borrowed, QStringLiteral("LOAN DATA"), QStringLiteral("Out to"), 2,
                           QStringLiteral("Borrowed on"), 1, schema::books_borrowed::DATE_BORROWED,
                           QStringLiteral("Due on"), 2, schema::books_borrowed::DATE_DUE},
                          number);
    text += Section_lines({rsBooks_requested, QStringLiteral("REQUISITION DATA"), QStringLiteral("Requested by"), 1,
                           QStringLiteral("Requested on"), 1, schema::books_requested::DATE_REQUESTED,
                           QStringLiteral("Expires on"), 1, schema::books_requested::EXPIRY_DATE},
                          number);
    return text;
}

QString Deregistered_book_report_text()
{
    namespace ended = schema::deregistered_books;
    // Held by reference, so the lines are read from the record that is current in the shared
    // recordset.
    const dao::Recordset& row = rsDeregistered_books;
    // The cancellation lines stand between the opening lines and the catalogue fields; the
    // catalogue part reads the same field names here as for a registered book.
    return First_lines(row) + Line(QStringLiteral("Date deregistered"), 1, Date_text(row[ended::DEREGISTERED].Value())) +
           Line(QStringLiteral("Reason"), 2, Text_of(row, ended::REASON)) +
           Line(QStringLiteral("Canc. Remark"), 1, Text_of(row, ended::CANCELLATION_REMARK)) + strNew_line +
           Catalogue_lines(row);
}

}  // namespace sheld
