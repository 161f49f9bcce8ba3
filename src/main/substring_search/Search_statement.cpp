/*
 * Builds the SQL that copies matching rows into the working database's Search table, without
 * running it. The field's position decides both the source table and, through
 * Get_search_field_name, the column given to the row test, so the two choices must agree. The text
 * calls Contains_text, so a Row_test_function must be alive on the connection when the statement
 * is executed.
 */
#include "Search_statement.h"

#include "Row_test_function.h"
#include "Schema_names.h"

#include "platform/dao/jet_sql.h"

#include <QStringList>

namespace sheld {

namespace {

// These bounds match the first four names in Get_search_field_name. If that list changes, change
// them with it, or the statement would test a column of the table it does not read.
bool Is_subscriber_field(int field_position)
{
    return field_position >= 0 && field_position <= 3;
}

// The brackets are needed because the names hold spaces: position 1 gives " WHERE
// Contains_text([Subscriber table].[Surname])". The search text itself stays in the matcher and
// needs no quoting here.
QString Row_test(const QString& table, int field_position)
{
    return QStringLiteral(" WHERE %1([%2].[%3])")
        .arg(QLatin1String(ROW_TEST_FUNCTION), table, Get_search_field_name(field_position));
}

}  // namespace

Search_statement Build_search_statement(int field_position, const QString& working_path)
{
    const QString into =
        QStringLiteral(" INTO [%1] IN %2").arg(schema::working::SEARCH, dao::jet::JetTextLiteral(working_path));
    if (Is_subscriber_field(field_position)) {
        const QString& table = schema::subscribers::TABLE;
        return {QStringLiteral("Select *") + into + QStringLiteral(" FROM [Subscriber table]")
                    + Row_test(table, field_position),
                table, RESULT_KIND_SUBSCRIBER};
    }
    // Each book has at most one loan and one request, so the catalogue's rows joined to them give one row per
    // book. Both joins lead from the books table, which lets the row test run on the book before either is made.
    const QString& table = schema::books::TABLE;
    return {QStringLiteral("Select [Books table].*, [Books borrowed table].[Subscriber ID] as [Out to], "
                           "[Books borrowed table].[Date borrowed], [Books borrowed table].[Date due], "
                           "[Books requested table].[Subscriber ID] as [Requested by], "
                           "[Books requested table].[Date requested], [Books requested table].[Expiry Date]")
                + into
                + QStringLiteral(" FROM ([Books table] LEFT JOIN [Books borrowed table] ON [Books table].[Book number] "
                                 "= [Books borrowed table].[Book number]) LEFT JOIN [Books requested table] ON "
                                 "[Books table].[Book number] = [Books requested table].[Book number]")
                + Row_test(table, field_position),
            table, RESULT_KIND_BOOK};
}

QString Get_search_field_name(int field_position)
{
    static const QStringList names = {
        schema::subscribers::SUBSCRIBER_ID, schema::subscribers::SURNAME, schema::subscribers::INITIALS,
        schema::subscribers::SUBSCRIBER_TITLE, schema::books::BOOK_NUMBER, schema::books::BOOK_AUTHOR,
        schema::books::BOOK_TITLE,
    };
    // Positions such as -1 or 7 give the book title, which fits the catalogue that
    // Build_search_statement takes for them.
    if (field_position < 0 || field_position >= names.size())
        return names.last();
    return names[field_position];
}

}  // namespace sheld
