/*
 * Builds a match from keyed lookups in the main database and then answers for its fields by name.
 * Of_book and Of_subscriber find their row through Row_of and copy it with Take_fields; Of_book
 * goes on to add the loan and request fields through Set. Each recordset is closed once its values
 * are copied, so a match holds no row open.
 */
#include "main/search/Search_match.h"

#include "Schema_names.h"
#include "Shared_databases.h"

#include "platform/dao/dao.h"

namespace sheld {

namespace {

// The row of `table` whose key under `index` is `key`, open on it; none when no row has it.
std::optional<dao::Recordset> Row_of(const QString& table, const QString& index, const QVariant& key)
{
    dao::Recordset rows = dbMain.OpenRecordset(table);
    rows.SetIndex(index);
    // Seek looks the key up in the current index, so SetIndex has to come first.
    rows.Seek(QStringLiteral("="), key);
    if (rows.NoMatch()) {
        rows.Close();
        return std::nullopt;
    }
    return rows;
}

// A field of a row that may not be there: no value then.
QVariant Value_of(const std::optional<dao::Recordset>& row, const QString& field)
{
    return row ? row->Fields(field).Value() : QVariant();
}

}  // namespace

std::optional<Search_match> Search_match::Of_book(std::int32_t book_number)
{
    using namespace schema;
    std::optional<dao::Recordset> book = Row_of(books::TABLE, books::BOOK_NUMBER_INDEX, book_number);
    if (!book)
        return std::nullopt;
    Search_match match;
    match.Take_fields(*book);
    book->Close();

    std::optional<dao::Recordset> loan = Row_of(books_borrowed::TABLE, books_borrowed::BOOK_NUMBER_INDEX, book_number);
    // Set even without a loan, with a null value, so that Value does not raise ItemNotFound for a
    // book that is not out.
    match.Set(OUT_TO, Value_of(loan, books_borrowed::SUBSCRIBER_ID));
    match.Set(books_borrowed::DATE_BORROWED, Value_of(loan, books_borrowed::DATE_BORROWED));
    match.Set(books_borrowed::DATE_DUE, Value_of(loan, books_borrowed::DATE_DUE));
    if (loan)
        loan->Close();

    std::optional<dao::Recordset> request =
        Row_of(books_requested::TABLE, books_requested::BOOK_NUMBER_INDEX, book_number);
    // The loan and the request each have a subscriber ID; separate names keep one from overwriting
    // the other.
    match.Set(REQUESTED_BY, Value_of(request, books_requested::SUBSCRIBER_ID));
    match.Set(books_requested::DATE_REQUESTED, Value_of(request, books_requested::DATE_REQUESTED));
    match.Set(books_requested::EXPIRY_DATE, Value_of(request, books_requested::EXPIRY_DATE));
    if (request)
        request->Close();
    return match;
}

std::optional<Search_match> Search_match::Of_subscriber(const QString& subscriber_id)
{
    using namespace schema::subscribers;
    std::optional<dao::Recordset> subscriber = Row_of(TABLE, SUBSCRIBER_ID_INDEX, subscriber_id);
    if (!subscriber)
        return std::nullopt;
    Search_match match;
    match.Take_fields(*subscriber);
    subscriber->Close();
    return match;
}

QVariant Search_match::Value(const QString& field) const
{
    const auto value = fields_.constFind(field.toUpper());
    if (value == fields_.constEnd())
        dao::Raise(dao::catalogue::ItemNotFound);
    return *value;
}

void Search_match::Take_fields(const dao::Recordset& row)
{
    for (int column = 0; column < row.FieldCount(); ++column)
        Set(row.Fields(column).Name(), row.Fields(column).Value());
}

void Search_match::Set(const QString& field, const QVariant& value)
{
    // Names differing only in case share one entry: "Date due" is stored as "DATE DUE", and a
    // later Set replaces the value.
    fields_.insert(field.toUpper(), value);
}

}  // namespace sheld
