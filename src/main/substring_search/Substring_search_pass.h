// One pass of the substring search, without its window: the register or the catalogue copied into the working
// database's Search table, every row tested as it is read and only the rows that match kept, then Search opened
// as the search result.
#pragma once

#include "Contains_text.h"

#include <QString>
#include <functional>

namespace sheld {

class Substring_search_pass {
public:
    // The search text and the field's position in the search dialog's list, taken once for the whole pass.
    Substring_search_pass(const QString& search_text, int field_position);

    // Counts the rows of the register or catalogue, then copies the rows that match into a new Search table of
    // dbWorking (open, and without one) through the scratch query "query obj", in one transaction. `row_tested`
    // runs after each row is tested and may not use the database. The number of matches.
    long Copy_matching_rows(const std::function<void()>& row_tested = {});

    // The rows of the register or catalogue, as counted by the copy.
    long Row_total() const { return row_total_; }

    // Opens Search into rsSearch_results, on its first row. False (rsSearch_results left as it was) when it is empty.
    bool Open_result() const;

    // "Subscriber" or "Book": the layout of the results window.
    const QString& Result_kind() const { return result_kind_; }

private:
    Substring_matcher matcher_;
    int field_position_;
    QString result_kind_;
    long row_total_ = 0;
};

}  // namespace sheld
