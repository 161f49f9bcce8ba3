// The Main log: circulation transactions with their amounts and extra dates.
#include "Log_cells.h"
#include "Log_view.h"
#include "Log_viewer_state.h"
#include "Logscope_help_contexts.h"

#include "Log_types.h"
#include "Schema_names.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/message_box_buttons.h"

namespace logscope {

namespace {

using namespace sheld;
namespace log = sheld::schema::main_log;

// Built once, on the first call, and shared by reference afterwards. Label_cell looks the stored
// code up here, so a code without an entry shows as an empty Type cell.
const QMap<int, QString>& Type_labels()
{
    static const QMap<int, QString> labels = {
        {LOG_BORROW, QStringLiteral("Borrow")},          {LOG_CHANGE_DUE_DATE, QStringLiteral("Ext Loan")},
        {LOG_RETURN, QStringLiteral("Return")},          {LOG_DELETE_LOAN, QStringLiteral("Del Loan")},
        {LOG_REQUEST, QStringLiteral("Request")},        {LOG_FULFIL_REQUEST, QStringLiteral("Req process")},
        {LOG_CHANGE_REQUEST_EXPIRY, QStringLiteral("Ext Request")},
        {LOG_DELETE_REQUEST, QStringLiteral("Del Request")},
    };
    return labels;
}

// Reads one record into the six texts of a grid row. Their order has to match view.columns in
// Make_main_log_view, because a text belongs to its column by position alone. The book number is
// tested for Null here as well, so that an empty field does not receive the two trailing blanks:
// 1234567 becomes "1 234 567" and two blanks, Null stays empty.
QStringList Main_log_cells(const dao::Recordset& row)
{
    return {
        Date_time_cell(row[log::DATE].Value()),
        Label_cell(row[log::TYPE].Value(), Type_labels()),
        Text_cell(row[log::SUBSCRIBER_ID].Value()),
        row[log::BOOK_NUMBER].IsNull() ? QString() : Book_number_cell(row[log::BOOK_NUMBER].Value()) + QStringLiteral("  "),
        Date_cell(row[log::EXTRA_DATE].Value()),
        Amount_cell(row[log::AMOUNT].Value()),
    };
}

// Fills in the description of this one view. Several of its lists depend on each other by position
// or by code, so a new column, key or type means a change in more than one of them.
Log_view Make_main_log_view()
{
    Log_view view;
    view.window_name = QStringLiteral("frmMain_Transaction_Log");
    view.caption = QStringLiteral("Main Transaction Log");
    view.width = 6720;
    view.height = 5760;
    view.columns = {
        {QStringLiteral("Date"), 1500},
        {QStringLiteral("Type"), 1020},
        {QStringLiteral("Subscriber ID"), 800},
        {QStringLiteral("Book no"), 1160, ui::flexAlignLeftCenter},
        {QStringLiteral("Extra Date"), 1020},
        {QStringLiteral("Amount"), 1100, ui::flexAlignLeftCenter},
    };
    view.fixed_alignment = ui::flexAlignLeftCenter;
    view.help_context = HELP_MAIN_LOG;
    // The address is stored, so the view uses whatever query Open_databases has put there,
    // whenever the view itself was built.
    view.query = &qdMain_query;
    view.cells = Main_log_cells;
    // Each code here needs a type box in view.filter and the reverse: a code without a box could
    // never be ticked and its rows would always be filtered out, while a box without a code here
    // would exclude nothing when unticked.
    view.shape = {log::TABLE,
                  log::TYPE,
                  {{log::SUBSCRIBER_ID, schema::parameters::FILTER_SUBSCRIBER_ID, Key_value::As_typed},
                   {log::BOOK_NUMBER, schema::parameters::FILTER_BOOK_NUMBER, Key_value::Book_number}},
                  {LOG_BORROW, LOG_DELETE_LOAN, LOG_RETURN, LOG_REQUEST, LOG_DELETE_REQUEST, LOG_FULFIL_REQUEST,
                   LOG_CHANGE_REQUEST_EXPIRY, LOG_CHANGE_DUE_DATE}};
    // The key boxes follow the order of shape.keys, as the typed texts are paired with them by
    // index. Ten characters hold the largest book number, 2147483647, but also 9999999999, which
    // Key_refusal turns down.
    view.filter = {QStringLiteral("frmMain_log_filter"),
                   QStringLiteral("Main Log Filter"),
                   4935,
                   3480,
                   QStringLiteral("Type"),
                   {{QStringLiteral("ChkSubscriber"), QStringLiteral("Subscriber ID"), QStringLiteral("txtSubscriberID"), 8},
                    {QStringLiteral("chkBook_no"), QStringLiteral("Book number"), QStringLiteral("TxtBookNumber"), 10}},
                   {{QStringLiteral("chkBorrow"), QStringLiteral("Borrow"), LOG_BORROW, 0},
                    {QStringLiteral("chkReturn"), QStringLiteral("Return"), LOG_RETURN, 0},
                    {QStringLiteral("chkExt_Loan"), QStringLiteral("Ext Loan"), LOG_CHANGE_DUE_DATE, 0},
                    {QStringLiteral("chkDel_Loan"), QStringLiteral("Del Loan"), LOG_DELETE_LOAN, 0},
                    {QStringLiteral("chkRequest"), QStringLiteral("Request"), LOG_REQUEST, 1},
                    {QStringLiteral("chkReq_process"), QStringLiteral("Req process"), LOG_FULFIL_REQUEST, 1},
                    {QStringLiteral("chkExt_request"), QStringLiteral("Ext request"), LOG_CHANGE_REQUEST_EXPIRY, 1},
                    {QStringLiteral("chkDel_request"), QStringLiteral("Del Request"), LOG_DELETE_REQUEST, 1}},
                   HELP_MAIN_LOG_FILTER,
                   {QStringLiteral("Select as least one transaction type to display."), ui::vbExclamation,
                    QStringLiteral("Error : Missing Information")}};
    // Copied from the caption, which must therefore be set above.
    view.messages.title = view.caption;
    view.messages.no_rows = QStringLiteral("There are no records present in this log");
    view.messages.no_match = QStringLiteral("There are no records which meet the specified ") +
                             QStringLiteral("filtering condition.");
    view.messages.lost_rows_title = view.caption;
    view.messages.lost_rows = QStringLiteral("Main transaction log is empty.");
    view.messages.resetting = QStringLiteral("Reseting view options");
    view.messages.executing = QStringLiteral("Executing query. Please wait");
    view.messages.progress_while_building = true;
    view.messages.progress_while_executing = true;
    view.rows = &rsMain_log;
    view.keeps_rows_across_openings = true;
    return view;
}

}  // namespace

// The static is built on the first call and lives until the program ends, so callers may keep the
// reference.
const Log_view& Main_log_view()
{
    static const Log_view view = Make_main_log_view();
    return view;
}

}  // namespace logscope
