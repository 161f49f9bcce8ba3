// The substring search's row test as a function of the database connection, so that the copy statement tests
// every row as it reads it and copies only the rows that match: one scan of the register or the catalogue, with
// no round trip per row.
#pragma once

#include "Contains_text.h"

#include <functional>

namespace dao {
class Workspace;
}

namespace sheld {

// The name by which statements call the test: Contains_text(field) is true when the field's value (a Null as the
// empty text, a number as its decimal digits) contains the search text.
inline constexpr const char* ROW_TEST_FUNCTION = "Contains_text";

// While it lives, the workspace's statements can call the test for `matcher`; `row_tested` runs after every row
// tested. Neither may use the database. Errors thrown by `row_tested` fail the statement.
class Row_test_function {
public:
    Row_test_function(dao::Workspace& workspace, const Substring_matcher& matcher, std::function<void()> row_tested);
    ~Row_test_function();
    Row_test_function(const Row_test_function&) = delete;
    Row_test_function& operator=(const Row_test_function&) = delete;

private:
    dao::Workspace& workspace_;
    const Substring_matcher& matcher_;
    std::function<void()> row_tested_;
};

}  // namespace sheld
