/*
 * Builds the report texts about a subscriber and sets the browse buttons. Both listings run
 * through List_books, with a Listing supplying the table, headings and date fields that differ.
 * They use the program-wide query and result, and the name lookup moves the shared subscriber
 * recordset, so callers must not count on either staying as it was.
 */
#include "main/browsing/Record_listing_helpers.h"

#include "Display_formats.h"
#include "New_line.h"
#include "Schema_names.h"
#include "Tab_string.h"
#include "main/Global_declarations_and_procedures.h"

#include "platform/vb/format.h"

#include <QAbstractButton>
#include <QWidget>

namespace sheld {

namespace {

// The first date column is padded to this width so that the second date lines up under its heading.
constexpr int DATE_COLUMN_WIDTH = 27;
// The zeros keep leading places, so book number 1234567 shows as "0 001 234 567".
const QString BOOK_NUMBER_FORMAT = QStringLiteral("0 000 000 000");

// What differs between the loans block and the requests block.
struct Listing {
    // A From clause that must end in a blank, because List_books joins the Where clause straight
    // to it.
    QString table;
    QString title;
    QString firstDateHeading;
    QString secondDateHeading;
    QString firstDateField;
    QString secondDateField;
};

const Listing LOANS{QStringLiteral("From [books borrowed table] "), QStringLiteral("BOOKS BORROWED DETAILS"),
                    QStringLiteral("Date borrowed"), QStringLiteral("Date due"),
                    schema::books_borrowed::DATE_BORROWED, schema::books_borrowed::DATE_DUE};
const Listing REQUESTS{QStringLiteral("From [books requested table] "), QStringLiteral("BOOKS REQUESTED DETAILS"),
                       QStringLiteral("Date requested"), QStringLiteral("Expiry date"),
                       schema::books_requested::DATE_REQUESTED, schema::books_requested::EXPIRY_DATE};

// The heading "Date borrowed" has 13 characters and gets 14 blanks. A text longer than the width
// is not cut, but pushes the next column to the right.
QString Date_column(const QString& text)
{
    return text.leftJustified(DATE_COLUMN_WIDTH, QLatin1Char(' '));
}

QString List_books(const Listing& listing, const QString& subscriberId)
{
    strLast_SQL = QStringLiteral("Parameters [Subscriber] Text; ") + QStringLiteral("Select * ") + listing.table +
                  QStringLiteral("Where [subscriber id] = [Subscriber];");
    qdQuery_obj.SetSQL(strLast_SQL);
    // The parameter is declared by the SQL text, so the text must be set first. Passed as a value,
    // the ID needs no quoting.
    qdQuery_obj.Parameters(schema::parameters::SUBSCRIBER).SetValue(subscriberId);
    rsQuery_result = qdQuery_obj.OpenRecordset();
    // Both ends at once mean that no row was found. This is tested before MoveFirst, which needs a
    // row, and before any heading is written.
    if (rsQuery_result.Bof() && rsQuery_result.Eof())
        return {};

    const QString tab = Tab_string(1);
    QString block = strNew_line + listing.title + strNew_line + strNew_line;
    block += QStringLiteral("Book Number ") + tab + Date_column(listing.firstDateHeading) + tab +
             listing.secondDateHeading + strNew_line + strNew_line;
    // The statement has no Order By, so the lines follow whatever order the engine returns.
    for (rsQuery_result.MoveFirst(); !rsQuery_result.Eof(); rsQuery_result.MoveNext()) {
        // The book number field is named from the loans schema for both listings, so the requests
        // table must use the same field name.
        block += vb::Format(rsQuery_result[schema::books_borrowed::BOOK_NUMBER].Value(), BOOK_NUMBER_FORMAT) + tab +
                 Date_column(vb::Format(rsQuery_result[listing.firstDateField].Value(), strDate_format)) + tab +
                 vb::Format(rsQuery_result[listing.secondDateField].Value(), strDate_format) + strNew_line;
    }
    return block;
}

bool Is_line_break(QChar character)
{
    return character == QLatin1Char('\r') || character == QLatin1Char('\n');
}

void Enable_button(QWidget* window, const QString& name, bool enabled)
{
    // A window without a button of this name is passed over silently.
    if (auto* button = window->findChild<QAbstractButton*>(name))
        button->setEnabled(enabled);
}

}  // namespace

QString List_books_borrowed(const QString& subscriberId)
{
    return List_books(LOANS, subscriberId);
}

QString List_books_requested(const QString& subscriberId)
{
    return List_books(REQUESTS, subscriberId);
}

QString Get_subscriber_name(const QString& subscriberId)
{
    rsSubscriber.SetIndex(schema::subscribers::SUBSCRIBER_ID_INDEX);
    rsSubscriber.Seek(QStringLiteral("="), subscriberId);
    // After a failed seek there is no valid current record, so this test must come before the
    // fields are read.
    if (rsSubscriber.NoMatch())
        return QStringLiteral("(Not Found)");
    return rsSubscriber[schema::subscribers::SUBSCRIBER_TITLE].Value().toString() + QLatin1Char(' ') +
           rsSubscriber[schema::subscribers::INITIALS].Value().toString() + QLatin1Char(' ') +
           rsSubscriber[schema::subscribers::SURNAME].Value().toString();
}

// Only a carriage return and line feed pair splits the text; a lone line feed inside a line stays
// in it. "A", two pairs and "B" give A after one tab and B after two: the second pair is skipped
// as an empty line. A pair at the end moves start to the text's size, which ends the loop without
// a further line.
QString Indent_text_lines(const QString& text)
{
    const QString pair = QStringLiteral("\r\n");
    QString laidOut;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = text.indexOf(pair, start);
        const QString line = end < 0 ? text.mid(start) : text.mid(start, end - start);
        laidOut += Tab_string(laidOut.isEmpty() ? 1 : 2) + line + strNew_line;
        if (end < 0)
            break;
        // Line breaks that follow a pair at once are empty lines, which the report leaves out.
        start = end + pair.size();
        while (start < text.size() && Is_line_break(text.at(start)))
            ++start;
    }
    return laidOut;
}

bool Holds_records(const dao::Recordset& recordset)
{
    return recordset.HasAtLeast(1);
}

// The neighbours are found by stepping onto them, so the recordset must stand on a record at
// entry. On the first of two records, the step back reaches Bof and disables Previous, two steps
// forward reach the second record and enable Next, and the last step returns to the first.
void Enable_browse_buttons(QWidget* window, dao::Recordset& recordset)
{
    // Moving in an empty recordset is an error in DAO, so nothing is tried.
    if (!Holds_records(recordset))
        return;
    recordset.MovePrevious();
    Enable_button(window, QStringLiteral("cmdPrevious"), !recordset.Bof());
    recordset.MoveNext();
    // The first MoveNext only undoes the step back; this one looks beyond the record.
    recordset.MoveNext();
    Enable_button(window, QStringLiteral("cmdNext"), !recordset.Eof());
    recordset.MovePrevious();
}

}  // namespace sheld
