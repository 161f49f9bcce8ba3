/*
 * Finds who holds or has requested a book and prepares the texts for the details window. Both
 * lookups take the number from the box's text, seek it in a shared recordset and return either the
 * details or a verdict, with entry_gone telling whether the loan or request itself was missing.
 * The caller shows the result, so no box is opened here.
 */
#include "main/books/Loan_request_details.h"

#include "Display_formats.h"
#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/browsing/Record_listing_helpers.h"
#include "main/desks/common/Book_number_seek.h"

#include "platform/vb/format.h"
#include "platform/vb/number_conversion.h"

namespace sheld {

namespace {

QString Date_text(const dao::Recordset& row, const QString& field)
{
    return vb::Format(row[field].Value(), strDate_format);
}

}  // namespace

Details_lookup Loan_details(const QString& book_number_text)
{
    // Val reads the number at the start of the text and passes over blanks, so " 125" is sought as
    // 125.
    if (!Seek_book_number(rsBooks_borrowed, vb::CLng(vb::Val(book_number_text))))
        return {std::nullopt,
                ui::Verdict{QStringLiteral("Loan entry not found."), ui::vbExclamation, QStringLiteral("Books' Details")},
                true};
    const QString id = rsBooks_borrowed[schema::books_borrowed::SUBSCRIBER_ID].Value().toString();
    rsSubscriber.SetIndex(schema::subscribers::SUBSCRIBER_ID_INDEX);
    rsSubscriber.Seek(QStringLiteral("="), id);
    // The loan exists but its borrower does not. entry_gone is therefore false, which keeps the
    // loan's label visible, while a missing loan above returns true.
    if (rsSubscriber.NoMatch())
        return {std::nullopt,
                ui::Verdict{QStringLiteral("Unable to locate subscribers record : ") + id, ui::vbCritical,
                            QStringLiteral("Loan Data")},
                false};
    // The borrower was sought in rsSubscriber, a different recordset, so the dates still come from
    // the loan row found at the top.
    return {Loan_request_details{QStringLiteral("Loan Data : Book No. ") + book_number_text, QStringLiteral("Out to"),
                                 QStringLiteral("Borrowed On"), QStringLiteral("Due On"),
                                 id + QStringLiteral(" : ") + Get_subscriber_name(id),
                                 Date_text(rsBooks_borrowed, schema::books_borrowed::DATE_BORROWED),
                                 Date_text(rsBooks_borrowed, schema::books_borrowed::DATE_DUE)},
            std::nullopt, false};
}

Details_lookup Requisition_details(const QString& book_number_text)
{
    if (!Seek_book_number(rsBooks_requested, vb::CLng(vb::Val(book_number_text))))
        return {std::nullopt,
                ui::Verdict{QStringLiteral("Requisition entry not found."), ui::vbExclamation,
                            QStringLiteral("Books' Details")},
                true};
    // Unlike Loan_details, this makes no check of its own that the subscriber exists; the name is
    // whatever Get_subscriber_name returns for the ID.
    const QString id = rsBooks_requested[schema::books_requested::SUBSCRIBER_ID].Value().toString();
    return {Loan_request_details{QStringLiteral("Requisition Data : Book No. ") + book_number_text,
                                 QStringLiteral("Requested by"), QStringLiteral("Requested On"),
                                 QStringLiteral("Expires On"), id + QStringLiteral(" : ") + Get_subscriber_name(id),
                                 Date_text(rsBooks_requested, schema::books_requested::DATE_REQUESTED),
                                 Date_text(rsBooks_requested, schema::books_requested::EXPIRY_DATE)},
            std::nullopt, false};
}

}  // namespace sheld
