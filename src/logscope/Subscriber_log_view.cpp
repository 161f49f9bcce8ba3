// The Subscriber log: membership changes, with the fields an edit changed marked.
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
namespace log = sheld::schema::subscriber_log;

// The subscriber edit mask's positions 1 to 14 mark columns 4 to 17 (cells 3 to 16).
constexpr int EDIT_MASK_OFFSET = 3;

// The words shown in the Type column for the type codes. The map is built at the first call and
// lives until the program ends, so the reference stays valid for the callers.
const QMap<int, QString>& Type_labels()
{
    static const QMap<int, QString> labels = {{LOG_NEW_SUBSCRIBER, QStringLiteral("New")},
                                              {LOG_EDIT_SUBSCRIBER, QStringLiteral("Edit")},
                                              {LOG_TERMINATE_SUBSCRIPTION, QStringLiteral("Deregister")}};
    return labels;
}

// Turns the current row into 18 cells, one for each entry of view.columns and in the same order.
// Nothing ties the two lists together but their positions, so a column added to one must be added
// to the other at the same place.
QStringList Subscriber_log_cells(const dao::Recordset& row)
{
    const QVariant type = row[log::TYPE].Value();
    // The order also carries the edit marks: mask position 1 falls on cell 3, the national ID, and
    // position 14 on cell 16, the contact phone number. A cell put in before or between these
    // would shift the marks onto the wrong fields unless the offset or the mask follows.
    QStringList cells = {
        Date_time_cell(row[log::DATE].Value()),
        Label_cell(type, Type_labels()),
        Text_cell(row[log::SUBSCRIBER_ID].Value()),
        Text_cell(row[log::NATIONAL_ID].Value()),
        Text_cell(row[log::SURNAME].Value()),
        Text_cell(row[log::INITIALS].Value()),
        Text_cell(row[log::SUBSCRIBER_TITLE].Value()),
        Date_cell(row[log::REGISTERED_ON].Value()),
        Date_cell(row[log::EXPIRY_DATE].Value()),
        Text_cell(row[log::REMARK].Value()),
        Fee_cell(row[log::BORROWING_FEE].Value()),
        Text_cell(row[log::BORROWING_LIMIT].Value()),
        Loan_period_cell(row[log::LOAN_PERIOD].Value()),
        Text_cell(row[log::HOME_ADDRESS].Value()),
        Text_cell(row[log::HOME_PHONE_NUMBER].Value()),
        Text_cell(row[log::CONTACT_ADDRESS].Value()),
        Text_cell(row[log::CONTACT_PHONE_NUMBER].Value()),
        Text_cell(row[log::REASON].Value()),
    };
    // Only an edit has changed fields to mark. The null test comes first because a null converts
    // to 0 and would then be compared as if it were a real code.
    if (!type.isNull() && type.toInt() == LOG_EDIT_SUBSCRIBER)
        Mark_edited_cells(cells, row[log::EDITED].Value(), EDIT_MASK_OFFSET);
    return cells;
}

// Fills in the whole description of this log: its window, grid, query, filter dialog and messages.
// The order of the assignments matters only where one field is copied from another, as the titles
// are from the caption.
Log_view Make_subscriber_log_view()
{
    Log_view view;
    view.window_name = QStringLiteral("frmSubscriber_Transaction_Log");
    view.caption = QStringLiteral("Subscriber Transaction Log");
    view.width = 6720;
    view.height = 5775;
    // Each entry is a heading, a width and, where given, an alignment; the others keep the default
    // alignment. The entries stand in the order of the cells from Subscriber_log_cells.
    view.columns = {
        {QStringLiteral("Date"), 1950, ui::flexAlignLeftBottom},
        {QStringLiteral("Type"), 1010},
        {QStringLiteral("Subscriber ID"), 1485},
        {QStringLiteral("National ID"), 1950},
        {QStringLiteral("Surname"), 1460},
        {QStringLiteral("Initials"), 720},
        {QStringLiteral("Title"), 660},
        {QStringLiteral("Registered On"), 1340, ui::flexAlignLeftBottom},
        {QStringLiteral("Expires"), 1340, ui::flexAlignLeftBottom},
        {QStringLiteral("Remark"), 2000},
        {QStringLiteral("Borrowing fee"), 1260, ui::flexAlignLeftCenter},
        {QStringLiteral("Borrowing limit"), 1305, ui::flexAlignLeftCenter},
        {QStringLiteral("Loan duration"), 1290, ui::flexAlignLeftBottom},
        {QStringLiteral("Home Address"), 2200},
        {QStringLiteral("Home Phone No."), 2000},
        {QStringLiteral("Contact Address"), 2200},
        {QStringLiteral("Contact Phone No."), 2000},
        {QStringLiteral("Reason"), 2000},
    };
    view.fixed_alignment = ui::flexAlignLeftCenter;
    view.help_context = HELP_SUBSCRIBER_LOG;
    // The address of the query is kept, not its present value, so the view can be built before the
    // query is set and sees what it holds later.
    view.query = &qdSubscriber_query;
    view.cells = Subscriber_log_cells;
    // The table, the column that holds the type code, the key that can be filtered on and the
    // codes that exist. The key's position counts: the filter dialog gives its key texts by
    // position, so this list and the key boxes below must run in the same order.
    view.shape = {log::TABLE,
                  log::TYPE,
                  {{log::SUBSCRIBER_ID, schema::parameters::FILTER_SUBSCRIBER_ID, Key_value::As_typed}},
                  {LOG_NEW_SUBSCRIBER, LOG_EDIT_SUBSCRIBER, LOG_TERMINATE_SUBSCRIPTION}};
    // The filter dialog, sized in twips. The 8 is the most characters the ID box accepts. The
    // three type boxes all stand in column 0, one below the other in this order, and each carries
    // the code that is chosen when it is ticked.
    view.filter = {QStringLiteral("frmSubscriber_Transactions_Filter"),
                   QStringLiteral("Subscriber Transactions Filter"),
                   4935,
                   3480,
                   QStringLiteral("Type of Subscriptions Transactions to display"),
                   {{QStringLiteral("chkSubscriberID"), QStringLiteral("Subscriber ID"), QStringLiteral("txtSubscriber_ID"), 8}},
                   {{QStringLiteral("chkNew"), QStringLiteral("New"), LOG_NEW_SUBSCRIBER, 0},
                    {QStringLiteral("chkEdit"), QStringLiteral("Edit"), LOG_EDIT_SUBSCRIBER, 0},
                    {QStringLiteral("chkDeregister"), QStringLiteral("Deregistrations"), LOG_TERMINATE_SUBSCRIPTION, 0}},
                   HELP_SUBSCRIBER_LOG_FILTER,
                   {QStringLiteral("Select as least one transaction type to display."), ui::vbExclamation,
                    QStringLiteral("Error")}};
    // Copied from the caption, so the caption must be set before this line.
    view.messages.title = view.caption;
    view.messages.no_rows = QStringLiteral("The Subscriber log is empty.");
    view.messages.no_match = QStringLiteral("There are no records which meet the specified filter ") +
                             QStringLiteral("condition.");
    view.messages.lost_rows_title = view.caption;
    view.messages.lost_rows = QStringLiteral("The subscriber transaction log is empty.");
    view.messages.opening = QStringLiteral("Initialising subscriber transaction log");
    view.messages.resetting = QStringLiteral("Reseting view options");
    // As with the query, the address is kept, so the rows are looked up when they are used.
    view.rows = &rsSubscriber_log;
    return view;
}

}  // namespace

// The one description of this log, built at the first call and shared afterwards. Building it on
// demand also keeps it independent of the order in which the globals of other source files are
// initialised.
const Log_view& Subscriber_log_view()
{
    static const Log_view view = Make_subscriber_log_view();
    return view;
}

}  // namespace logscope
