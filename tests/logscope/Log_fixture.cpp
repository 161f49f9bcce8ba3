/*
 * Builds a working installation in a temporary folder, hands its stored queries to globals that
 * the views use, and undoes all of this when the fixture ends. Because the databases, queries and
 * program-end hook are shared state outside the object, a test keeps one fixture alive at a time.
 * Rows added through it go straight into the transactions database.
 */
#include "Log_fixture.h"

#include "Log_view.h"
#include "Log_viewer_state.h"
#include "frmLog_view.h"

#include "Log_types.h"
#include "Sample_rows.h"
#include "Schema_names.h"
#include "Sessions.h"
#include "Shared_databases.h"

#include "platform/os/program_end.h"
#include "platform/vb/currency.h"

namespace logscope::testing {

using namespace sheld;

// folder_ is declared before installation_, so the directory exists when its path is read here,
// and it goes away only after the destructor body has closed the installation.
Log_fixture::Log_fixture() : installation_(sheld::testing::Create_installation(folder_.path()))
{
    qdMain_query = dbTransactions.QueryDefs(schema::queries::MAIN_QUERY);
    qdBook_query = dbTransactions.QueryDefs(schema::queries::BOOK_QUERY);
    qdSubscriber_query = dbTransactions.QueryDefs(schema::queries::SUBSCRIBER_QUERY);
    qdSecurity_query = dbTransactions.QueryDefs(schema::queries::SECURITY_QUERY);
    os::SetEndProgramHook(os::ThrowProgramEnded);
    boxes_.emplace();
    feedback_.emplace();
}

Log_fixture::~Log_fixture()
{
    feedback_.reset();
    boxes_.reset();
    for (const Log_view* view : {&Main_log_view(), &Books_log_view(), &Subscriber_log_view(), &Users_log_view()})
        Drop_filter_dialog(*view);
    Close_viewer_state();
    rsUsers_log.Close();
    sheld::testing::Close_installation();
    os::SetEndProgramHook({});
}

void Log_fixture::Add(const QString& table, const QVariantMap& fields)
{
    sheld::testing::Add_row(dbTransactions, table, fields);
}

void Log_fixture::Add_loans(int count, const QString& subscriber)
{
    using namespace schema::main_log;
    dao::DefaultWorkspace().BeginTrans();   // many rows, one commit
    dao::Recordset log = dbTransactions.OpenRecordset(TABLE);
    for (int book = 1; book <= count; ++book)
        sheld::testing::Add_row(log, {{DATE, At(1)}, {SUBSCRIBER_ID, subscriber}, {TYPE, LOG_BORROW},
                                      {BOOK_NUMBER, book}, {AMOUNT, QVariant::fromValue(vb::Currency::FromWhole(1))}});
    log.Close();
    dao::DefaultWorkspace().CommitTrans();
}

// Gives null for an unknown name; the tests dereference the result unchecked, so the names in
// their data must match exactly, case included.
const Log_view* View_named(const QString& window_name)
{
    for (const Log_view* view : {&Main_log_view(), &Books_log_view(), &Subscriber_log_view(), &Users_log_view()}) {
        if (view->window_name == window_name)
            return view;
    }
    return nullptr;
}

// The month is fixed, so only days 1 to 31 give a valid moment.
QDateTime At(int day, int hour, int minute)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute));
}

}  // namespace logscope::testing
