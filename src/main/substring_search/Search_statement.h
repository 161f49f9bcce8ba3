// What a substring search copies into the working database's Search table, and which field it tests, by the
// position of the field in the search dialog's list (0 to 3 subscriber fields, 4 to 6 book fields).
#pragma once

#include <QString>

namespace sheld {

inline const QString RESULT_KIND_SUBSCRIBER = QStringLiteral("Subscriber");
inline const QString RESULT_KIND_BOOK = QStringLiteral("Book");

struct Search_statement {
    QString sql;            // copies the rows that pass the row test (Row_test_function.h) into [Search]
    QString source_table;   // the table searched: "Subscriber table" or "Books table"
    QString result_kind;    // the layout the results window uses: RESULT_KIND_SUBSCRIBER or RESULT_KIND_BOOK
};

// A subscriber row of Search holds every field of the subscriber table; a book row every field of the books
// table, then "Out to", "Date borrowed" and "Date due" of its loan and "Requested by", "Date requested" and
// "Expiry Date" of its request, empty when there is none. The working database's path goes into the statement as
// a quoted literal (quotes doubled), which the engine layer attaches by bound path. Any position outside 0 to 3
// takes the catalogue.
Search_statement Build_search_statement(int field_position, const QString& working_path);

// The name of the field tested at that position: "Subscriber ID", "Surname", "Initials", "Subscriber title",
// "Book number", "Book author" or "Book title" (the last for any position beyond).
QString Get_search_field_name(int field_position);

}  // namespace sheld
