/*
 * Makes a Substring_matcher callable from SQL for as long as a Row_test_function object lives. The
 * constructor registers the function on the workspace's SQLite connection, SQLite then calls
 * Test_row for each value to be tested, and the destructor takes the registration away. Statements
 * that use the function must run within that lifetime, since the context only points to the
 * object's matcher_ and row_tested_.
 */
#include "Row_test_function.h"

#include "platform/dao/connection.h"
#include "platform/dao/workspace.h"
#include "platform/dao/error.h"

#include <sqlite3.h>

namespace sheld {

namespace {

struct Test_context {
    const Substring_matcher* matcher;
    const std::function<void()>* row_tested;
};

QStringView Value_as_text(sqlite3_value* value)
{
    // The text is fetched before its byte count, because fetching may convert the value to UTF-16
    // and change the count. Three plain letters give 6 bytes, hence a view of 3 characters. The
    // view borrows SQLite's memory and is good only during the call.
    const void* text = sqlite3_value_text16(value);   // a Null gives no text: the empty text
    if (text == nullptr)
        return {};
    return QStringView(static_cast<const char16_t*>(text), sqlite3_value_bytes16(value) / 2);
}

void Test_row(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const auto* test = static_cast<const Test_context*>(sqlite3_user_data(context));
    // An exception must not travel through SQLite's C code, so it becomes an error of the running
    // statement. That covers row_tested as well as the match.
    try {
        const bool matches = test->matcher->Matches(Value_as_text(arguments[0]));
        (*test->row_tested)();
        sqlite3_result_int(context, matches ? 1 : 0);
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

void Forget_context(void* context)
{
    delete static_cast<Test_context*>(context);
}

void Register(sqlite3* db, Test_context* context)
{
    // A null context passes null callbacks, which is how SQLite removes a function. SQLite owns
    // the context from here on: it calls Forget_context on removal or replacement, and also when
    // this registration fails, so the caller must not delete it.
    const int rc = sqlite3_create_function_v2(db, ROW_TEST_FUNCTION, 1, SQLITE_UTF16 | SQLITE_DIRECTONLY, context,
                                              context ? Test_row : nullptr, nullptr, nullptr,
                                              context ? Forget_context : nullptr);
    if (rc != SQLITE_OK)
        dao::Raise(dao::catalogue::EngineMessage, QString::fromUtf8(sqlite3_errstr(rc)));
}

}  // namespace

Row_test_function::Row_test_function(dao::Workspace& workspace, const Substring_matcher& matcher,
                                     std::function<void()> row_tested)
    : workspace_(workspace), matcher_(matcher), row_tested_(std::move(row_tested))
{
    Register(workspace_.Impl().db, new Test_context{&matcher_, &row_tested_});
}

Row_test_function::~Row_test_function()
{
    // An exception leaving a destructor would end the program, so a failed removal is swallowed.
    try {
        Register(workspace_.Impl().db, nullptr);
    } catch (const dao::Error&) {
        // The connection keeps the function until it closes; it is replaced at the next registration.
    }
}

}  // namespace sheld
