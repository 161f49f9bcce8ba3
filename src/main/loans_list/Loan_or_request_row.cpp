/*
 * Maps each kind of row to its table and date fields, and finds a single row by its book and
 * subscriber.
 */
#include "main/loans_list/Loan_or_request_row.h"

#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"

namespace sheld {

Loans_or_requests Kind_of_mode(const QString& mode)
{
    return mode == MODE_BORROWED ? Loans_or_requests::Loans : Loans_or_requests::Requests;
}

dao::Recordset& Table_of(Loans_or_requests kind)
{
    return kind == Loans_or_requests::Loans ? rsBooks_borrowed : rsBooks_requested;
}

QString Start_date_field(Loans_or_requests kind)
{
    return kind == Loans_or_requests::Loans ? schema::books_borrowed::DATE_BORROWED
                                            : schema::books_requested::DATE_REQUESTED;
}

QString End_date_field(Loans_or_requests kind)
{
    return kind == Loans_or_requests::Loans ? schema::books_borrowed::DATE_DUE : schema::books_requested::EXPIRY_DATE;
}

bool Seek_loan_or_request(const Loan_or_request_key& key)
{
    dao::Recordset& table = Table_of(key.kind);
    // The names from books_borrowed serve both kinds, so the two tables have to share the names of
    // this index and of both key fields.
    table.SetIndex(schema::books_borrowed::BOOK_NUMBER_INDEX);
    table.Seek(QStringLiteral("="), key.book_number);
    if (table.NoMatch())
        return false;
    // The rows of one book stand together in the index; walk them for the subscriber's.
    for (; !table.Eof() && table[schema::books_borrowed::BOOK_NUMBER].Value().toInt() == key.book_number;
         table.MoveNext()) {
        // With rows 7/A1, 7/B2 and 8/A1, a search for 7 and "b2" passes A1 and stops on B2. A
        // search for 7 and "C3" runs on to book 8 and returns false, leaving the table on a
        // different row.
        if (table[schema::books_borrowed::SUBSCRIBER_ID].Value().toString().compare(key.subscriber_id,
                                                                              Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

}  // namespace sheld
