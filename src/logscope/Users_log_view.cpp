// The User's log: the sessions of the programs, who logged in to which area and when.
#include "Log_cells.h"
#include "Log_view.h"
#include "Log_viewer_state.h"
#include "Logscope_help_contexts.h"

#include "Area_codes.h"
#include "Schema_names.h"
#include "Sessions.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/message_box_buttons.h"

namespace logscope {

namespace {

using namespace sheld;
namespace log = sheld::schema::users_log;

// The words shown in the Area column for the area codes. It covers the same eight codes as
// view.shape, so an area added there needs a label here as well.
const QMap<int, QString>& Area_labels()
{
    static const QMap<int, QString> labels = {
        {AREA_MAIN, QStringLiteral("Main")},         {AREA_SECURITY, QStringLiteral("Security")},
        {AREA_BACKUP, QStringLiteral("Backup")},     {AREA_OPTIMISE, QStringLiteral("Optimise")},
        {AREA_RESTORE, QStringLiteral("Restore")},   {AREA_TRANSACTIONS, QStringLiteral("Transactions")},
        {AREA_REPORT, QStringLiteral("Report")},     {AREA_QUERY, QStringLiteral("Query")},
    };
    return labels;
}

// Turns a session row into seven cells, in the order of view.columns. The two times are each read
// once and split over a date cell and a time cell, so one field fills two columns.
QStringList Users_log_cells(const dao::Recordset& row)
{
    const QVariant time_in = row[log::TIME_IN].Value();
    // A null here is passed on as it is, so Date_cell and Time_cell decide what a session without
    // a closing time shows.
    const QVariant time_out = row[log::TIME_OUT].Value();
    const QVariant user = row[log::USER_NAME].Value();
    // A null user name is replaced by a visible word, so that the row does not look as if its user
    // had been left out of the grid; other names are shown unchanged.
    return {
        Number_with_blanks_cell(row[log::SESSION].Value()),
        Date_cell(time_in),
        Time_cell(time_in),
        Label_cell(row[log::AREA].Value(), Area_labels()),
        user.isNull() ? QStringLiteral("(Unknown)") : user.toString(),
        Date_cell(time_out),
        Time_cell(time_out),
    };
}

// Fills in the description of the users log. Messages that reuse another message's text are set
// after it.
Log_view Make_users_log_view()
{
    Log_view view;
    view.window_name = QStringLiteral("frmUser_log");
    view.caption = QStringLiteral("User Log");
    view.width = 6795;
    view.height = 5775;
    // Seven headings with their widths, matched to the cells of Users_log_cells by position alone.
    view.columns = {
        {QStringLiteral("Session"), 900, ui::flexAlignLeftCenter},
        {QStringLiteral("Date in"), 1010},
        {QStringLiteral("Time in"), 900},
        {QStringLiteral("Area"), 1005},
        {QStringLiteral("User"), 1305},
        {QStringLiteral("Date out"), 1010},
        {QStringLiteral("Time out"), 900},
    };
    view.fixed_alignment = ui::flexAlignLeftCenter;
    view.help_context = HELP_USERS_LOG;
    view.query = &qdSecurity_query;
    view.cells = Users_log_cells;
    // The area takes the place that the transaction type has in the subscriber log: it is the code
    // column the tick boxes select on. The user name is compared as Trimmed, where the subscriber
    // ID is taken As_typed.
    view.shape = {log::TABLE,
                  log::AREA,
                  {{log::USER_NAME, schema::parameters::FILTER_USER_NAME, Key_value::Trimmed}},
                  {AREA_MAIN, AREA_SECURITY, AREA_BACKUP, AREA_OPTIMISE, AREA_RESTORE, AREA_TRANSACTIONS, AREA_REPORT,
                   AREA_QUERY}};
    // The 0 of the user box means that no length limit is set on it. The last number of an area
    // box is its column: Main, Backup, Security and Query fill rows 0 to 3 on the left,
    // Transactions, Reports and Restore rows 0 to 2 on the right. Optimise is hidden and takes up
    // no row, yet it keeps its place in the list and its code counts whenever the box is checked.
    view.filter = {QStringLiteral("frmUser_log_filter"),
                   QStringLiteral("Filter User's Log"),
                   5610,
                   3480,
                   QStringLiteral("Select the Areas you would like to view"),
                   {{QStringLiteral("chkSpecific_user"), QStringLiteral("Specific User"), QStringLiteral("TxtSpecific_User"), 0}},
                   {{QStringLiteral("chkMain"), QStringLiteral("Main"), AREA_MAIN, 0},
                    {QStringLiteral("chkBackup"), QStringLiteral("Backup"), AREA_BACKUP, 0},
                    {QStringLiteral("chkSecurity"), QStringLiteral("Security"), AREA_SECURITY, 0},
                    {QStringLiteral("chkQuery"), QStringLiteral("Query"), AREA_QUERY, 0},
                    {QStringLiteral("chkTransactions"), QStringLiteral("Transactions"), AREA_TRANSACTIONS, 1},
                    {QStringLiteral("chkReport"), QStringLiteral("Reports"), AREA_REPORT, 1},
                    {QStringLiteral("chkRestore"), QStringLiteral("Restore"), AREA_RESTORE, 1},
                    {QStringLiteral("chkOptimise"), QStringLiteral("Optimise"), AREA_OPTIMISE, 1, false}},
                   HELP_USERS_LOG_FILTER,
                   {QStringLiteral("Select at least one Area to display."), ui::vbExclamation, QStringLiteral("Error")}};
    // This title differs from the window's caption, so it is written out here and not copied from
    // it.
    view.messages.title = QStringLiteral("User Transaction Log");
    view.messages.no_rows = QStringLiteral("There are no records in the users log. ") +
                            QStringLiteral("This may indicate an error in the database.");
    view.messages.no_match = QStringLiteral("There are no records which meet the specified ") +
                             QStringLiteral("filter conditions.");
    // Copied from the title above, which must already be set.
    view.messages.lost_rows_title = view.messages.title;
    view.messages.lost_rows = QStringLiteral("The User transaction log is empty.");
    view.messages.opening = QStringLiteral("Initialising users' log");
    view.messages.resetting = QStringLiteral("Reseting view options.");
    view.messages.progress_while_executing = true;
    // Only the address is taken, so the rows need not be open when the view is built.
    view.rows = &rsUsers_log;
    return view;
}

}  // namespace

// Built at the first call and kept until the program ends, so callers may hold on to the
// reference.
const Log_view& Users_log_view()
{
    static const Log_view view = Make_users_log_view();
    return view;
}

}  // namespace logscope
