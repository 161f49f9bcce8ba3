// The whole-word search: the rows whose whole field value equals the search text (without regard to case), by
// one parameterised statement per search field, run through the shared stored query.
#pragma once

#include <QString>
#include <QStringList>

namespace sheld {

// The search fields, in the order of the search dialog's list.
enum Search_field : int {
    SEARCH_SUBSCRIBER_ID,
    SEARCH_SURNAME,
    SEARCH_INITIALS,
    SEARCH_SUBSCRIBER_TITLE,
    SEARCH_BOOK_NUMBER,
    SEARCH_BOOK_AUTHOR,
    SEARCH_BOOK_TITLE,
};

// The list entries of the search fields, by position.
const QStringList& Search_field_entries();

// Whether the field's rows are books (their page is the book page) rather than subscribers.
bool Is_book_field(int position);

// Each makes its field's statement the SQL text of qdQuery_obj (copied into strLast_SQL) and sets its one
// parameter: the search text as typed, or for the book number the text's leading number.
void Set_subscriber_id_query(const QString& search_text);
void Set_surname_query(const QString& search_text);
void Set_initials_query(const QString& search_text);
void Set_subscriber_title_query(const QString& search_text);
void Set_book_number_query(const QString& search_text);
void Set_book_author_query(const QString& search_text);
void Set_book_title_query(const QString& search_text);

// The query of the field at `position` of the list, set as above.
void Set_whole_word_query(int position, const QString& search_text);

// Sets the field's query and opens it into rsSearch_results, replacing any earlier result. True when it found a
// row. Errors reach the caller.
bool Run_whole_word_search(int position, const QString& search_text);

}  // namespace sheld
