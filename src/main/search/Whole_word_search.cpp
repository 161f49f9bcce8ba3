#include "main/search/Whole_word_search.h"

#include "Book_number_range.h"
#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"

#include "platform/vb/number_conversion.h"

#include <array>

namespace sheld {

namespace {

// A book row carries its loan and its request, if any, beside the catalogue fields.
const QString BOOK_WITH_LOAN_AND_REQUEST = QStringLiteral(
    "Select [Books table].*, [Books borrowed table].[subscriber id] as [Out to], [Books borrowed table].[Date "
    "borrowed], [Books borrowed table].[Date due], [Books requested table].[subscriber id] as [Requested by], "
    "[Books requested table].[Date requested], [Books requested table].[Expiry Date] FROM [Books requested "
    "table] right join ([Books table] LEFT JOIN [Books borrowed table] ON [Books table].[Book number] = [Books "
    "borrowed table].[Book number])");

// Makes `statement` the SQL text of qdQuery_obj (copied into strLast_SQL) and sets its one parameter.
void Set_query(const QString& statement, const QString& parameter, const QVariant& value)
{
    strLast_SQL = statement;
    // The text stored in the file is rewritten only when it changes, so a repeated search leaves the file
    // unwritten and its step commits nothing.
    if (qdQuery_obj.SQL() != strLast_SQL)
        qdQuery_obj.SetSQL(strLast_SQL);
    qdQuery_obj.Parameters(parameter).SetValue(value);
}

// The engine rounds a fraction of the book number half to even, as it does for every whole-number value. A
// number outside a book number's range (a long run of digits) is no book's number: it searches as 0, which is
// no book's number either, so that it is not found like any other.
double Book_number_parameter(const QString& search_text)
{
    const double number = vb::ValOrInfinity(search_text);
    const double rounded = vb::RoundHalfEven(number);
    return rounded >= BOOK_NUMBER_MIN && rounded <= BOOK_NUMBER_MAX ? number : 0.0;
}

}  // namespace

void Set_subscriber_id_query(const QString& search_text)
{
    Set_query(QStringLiteral("Parameters [My Subscriber ID] Text; Select *FROM [Subscriber table] WHERE [Subscriber "
                             "table].[Subscriber ID] = [My Subscriber ID]"),
              schema::parameters::MY_SUBSCRIBER_ID, search_text);
}

void Set_surname_query(const QString& search_text)
{
    Set_query(QStringLiteral("Parameters [My Surname] Text; Select *FROM [Subscriber table] WHERE [Subscriber "
                             "table].[Surname] = [My Surname]"),
              schema::parameters::MY_SURNAME, search_text);
}

void Set_initials_query(const QString& search_text)
{
    Set_query(QStringLiteral("Parameters [My Initials] Text; Select *FROM [Subscriber table] WHERE [Subscriber "
                             "table].[Initials] = [My Initials]"),
              schema::parameters::MY_INITIALS, search_text);
}

void Set_subscriber_title_query(const QString& search_text)
{
    Set_query(QStringLiteral("Parameters [My Title] Text; Select * FROM [Subscriber table] WHERE [Subscriber "
                             "table].[subscriber title] = [My Title]"),
              schema::parameters::MY_TITLE, search_text);
}

// The parameter is the text's leading number (Book_number_parameter).
void Set_book_number_query(const QString& search_text)
{
    Set_query(QStringLiteral("Parameters [My Book number] Long; ") + BOOK_WITH_LOAN_AND_REQUEST
                  + QStringLiteral(" ON [books requested table].[book number] = [Books table].[book number] WHERE "
                                   "[Books table].[Book number] = [My Book Number]"),
              schema::parameters::MY_BOOK_NUMBER, Book_number_parameter(search_text));
}

void Set_book_author_query(const QString& search_text)
{
    Set_query(QStringLiteral("Parameters [My Book Author] Text; ") + BOOK_WITH_LOAN_AND_REQUEST
                  + QStringLiteral("  ON [books requested table].[book number] = [Books table].[book number] WHERE "
                                   "[Books table].[Book author] = [My Book Author]"),
              schema::parameters::MY_BOOK_AUTHOR, search_text);
}

void Set_book_title_query(const QString& search_text)
{
    Set_query(QStringLiteral("Parameters [My Book title] Text; ") + BOOK_WITH_LOAN_AND_REQUEST
                  + QStringLiteral("  ON [books requested table].[book number] = [Books table].[book number] WHERE "
                                   "[Books table].[Book title] = [My Book Title]"),
              schema::parameters::MY_BOOK_TITLE, search_text);
}

const QStringList& Search_field_entries()
{
    static const QStringList entries = {
        QStringLiteral("Subscriber's ID"), QStringLiteral("Subscriber's surname "), QStringLiteral("Subscriber's initials"),
        QStringLiteral("Subscriber's title"), QStringLiteral("Book number"), QStringLiteral("Book's author"),
        QStringLiteral("Book's title"),
    };
    return entries;
}

bool Is_book_field(int position)
{
    return position >= SEARCH_BOOK_NUMBER;
}

void Set_whole_word_query(int position, const QString& search_text)
{
    using Query_procedure = void (*)(const QString&);
    static constexpr std::array<Query_procedure, 7> procedures = {
        Set_subscriber_id_query, Set_surname_query,     Set_initials_query,  Set_subscriber_title_query,
        Set_book_number_query,   Set_book_author_query, Set_book_title_query,
    };
    procedures.at(static_cast<std::size_t>(position))(search_text);
}

bool Run_whole_word_search(int position, const QString& search_text)
{
    Set_whole_word_query(position, search_text);
    rsSearch_results = qdQuery_obj.OpenRecordset();
    return !(rsSearch_results.Bof() && rsSearch_results.Eof());
}

}  // namespace sheld
