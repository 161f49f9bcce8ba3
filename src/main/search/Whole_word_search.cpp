#include "main/search/Whole_word_search.h"

#include "main/Global_declarations_and_procedures.h"

#include "platform/vb/number_conversion.h"

#include <array>

namespace sheld {

namespace {

struct Whole_word_query {
    QString statement;
    QString parameter;
};

const std::array<Whole_word_query, 7>& Queries()
{
    // A book row carries its loan and its request, if any, beside the catalogue fields.
    const QString book_with_loan_and_request = QStringLiteral(
        "Select [Books table].*, [Books borrowed table].[subscriber id] as [Out to], [Books borrowed table].[Date "
        "borrowed], [Books borrowed table].[Date due], [Books requested table].[subscriber id] as [Requested by], "
        "[Books requested table].[Date requested], [Books requested table].[Expiry Date] FROM [Books requested "
        "table] right join ([Books table] LEFT JOIN [Books borrowed table] ON [Books table].[Book number] = [Books "
        "borrowed table].[Book number])");
    static const std::array<Whole_word_query, 7> queries = {{
        {QStringLiteral("Parameters [My Subscriber ID] Text; Select *FROM [Subscriber table] WHERE [Subscriber "
                        "table].[Subscriber ID] = [My Subscriber ID]"),
         QStringLiteral("My Subscriber ID")},
        {QStringLiteral("Parameters [My Surname] Text; Select *FROM [Subscriber table] WHERE [Subscriber "
                        "table].[Surname] = [My Surname]"),
         QStringLiteral("My Surname")},
        {QStringLiteral("Parameters [My Initials] Text; Select *FROM [Subscriber table] WHERE [Subscriber "
                        "table].[Initials] = [My Initials]"),
         QStringLiteral("My Initials")},
        {QStringLiteral("Parameters [My Title] Text; Select * FROM [Subscriber table] WHERE [Subscriber "
                        "table].[subscriber title] = [My Title]"),
         QStringLiteral("My Title")},
        {QStringLiteral("Parameters [My Book number] Long; ") + book_with_loan_and_request
             + QStringLiteral(" ON [books requested table].[book number] = [Books table].[book number] WHERE [Books "
                              "table].[Book number] = [My Book Number]"),
         QStringLiteral("My Book Number")},
        {QStringLiteral("Parameters [My Book Author] Text; ") + book_with_loan_and_request
             + QStringLiteral("  ON [books requested table].[book number] = [Books table].[book number] WHERE [Books "
                              "table].[Book author] = [My Book Author]"),
         QStringLiteral("My Book Author")},
        {QStringLiteral("Parameters [My Book title] Text; ") + book_with_loan_and_request
             + QStringLiteral("  ON [books requested table].[book number] = [Books table].[book number] WHERE [Books "
                              "table].[Book title] = [My Book Title]"),
         QStringLiteral("My Book Title")},
    }};
    return queries;
}

}  // namespace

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
    const Whole_word_query& query = Queries().at(static_cast<std::size_t>(position));
    strLast_SQL = query.statement;
    // The text stored in the file is rewritten only when it changes, so a repeated search leaves the file
    // unwritten and its step commits nothing.
    if (qdQuery_obj.SQL() != strLast_SQL)
        qdQuery_obj.SetSQL(strLast_SQL);
    // The engine rounds a fraction of the book number half to even, as it does for every whole-number value.
    const QVariant value = position == SEARCH_BOOK_NUMBER ? QVariant(vb::Val(search_text)) : QVariant(search_text);
    qdQuery_obj.Parameters(query.parameter).SetValue(value);
}

bool Run_whole_word_search(int position, const QString& search_text)
{
    Set_whole_word_query(position, search_text);
    rsSearch_results = qdQuery_obj.OpenRecordset();
    return !(rsSearch_results.Bof() && rsSearch_results.Eof());
}

}  // namespace sheld
