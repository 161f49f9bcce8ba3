// The Books Log: catalogue changes, with the fields an edit changed marked.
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
namespace log = sheld::schema::books_log;

// The book edit mask's positions 1 to 12 mark columns 4 to 15 (cells 3 to 14).
constexpr int EDIT_MASK_OFFSET = 3;

// Turns the stored type codes into the texts of the Type column. The map is built at the first
// call and lives until the program ends, so the returned reference stays valid.
const QMap<int, QString>& Type_labels()
{
    static const QMap<int, QString> labels = {{LOG_NEW_BOOK, QStringLiteral("New")},
                                              {LOG_EDIT_BOOK, QStringLiteral("Edit")},
                                              {LOG_DEREGISTER_BOOK, QStringLiteral("Deregister")}};
    return labels;
}

// Gives the 16 cell texts of one log row. Their order must match the columns in
// Make_books_log_view, because cells and headings are paired by position alone.
QStringList Books_log_cells(const dao::Recordset& row)
{
    // Kept as a QVariant because toInt() gives 0 for a null, which would hide that the type is
    // missing; both tests of the type check for null first.
    const QVariant type = row[log::TYPE].Value();
    // A deregistration leaves the Loanable cell blank instead of showing yes or no.
    const bool deregistration = !type.isNull() && type.toInt() == LOG_DEREGISTER_BOOK;
    QStringList cells = {
        Date_time_cell(row[log::DATE].Value()),
        Label_cell(type, Type_labels()),
        Book_number_cell(row[log::BOOK_NUMBER].Value()),
        Text_cell(row[log::BOOK_TITLE].Value()),
        Text_cell(row[log::BOOK_AUTHOR].Value()),
        Date_cell(row[log::DATE_REGISTERED].Value()),
        Fee_cell(row[log::BORROWING_FEE].Value()),
        Loan_period_cell(row[log::LOAN_PERIOD].Value()),
        deregistration ? QString() : Yes_no_cell(row[log::LOANABLE].Value()),
        Text_cell(row[log::CLASS].Value()),
        Text_cell(row[log::DEWEY].Value()),
        Text_cell(row[log::ISBN].Value()),
        Text_cell(row[log::PUBLISHER].Value()),
        Text_cell(row[log::SUPPLIER].Value()),
        Text_cell(row[log::REMARK].Value()),
        Text_cell(row[log::REASON].Value()),
    };
    // Runs after the list is complete, since it marks cells by index. Counting from 0, mask
    // position 1 falls on cell 3, Title, position 6 on cell 8, Loanable, and position 12 on cell
    // 14, Remark. Reason, cell 15, lies beyond the mask. A cell inserted before Title would
    // require a larger EDIT_MASK_OFFSET.
    if (!type.isNull() && type.toInt() == LOG_EDIT_BOOK)
        Mark_edited_cells(cells, row[log::EDITED].Value(), EDIT_MASK_OFFSET);
    return cells;
}

// Describes the Books Log as data: its window, columns, query, filter and messages, plus the
// function that turns a row into cells.
Log_view Make_books_log_view()
{
    Log_view view;
    view.window_name = QStringLiteral("frmBook_Transaction_Log");
    view.caption = QStringLiteral("Book Transaction Log");
    view.width = 6720;
    view.height = 5805;
    // Each entry is a heading and its width, with an alignment only where the default is not
    // wanted. A column added here needs a cell at the same place in Books_log_cells.
    view.columns = {
        {QStringLiteral("Date"), 1485},
        {QStringLiteral("Type"), 1020},
        {QStringLiteral("Book no."), 800},
        {QStringLiteral("Title"), 2300},
        {QStringLiteral("Author"), 2300},
        {QStringLiteral("Registered"), 1100, ui::flexAlignLeftCenter},
        {QStringLiteral("Borrowing fee"), 1200, ui::flexAlignLeftBottom},
        {QStringLiteral("Loan period"), 1005},
        {QStringLiteral("Loanable"), 800},
        {QStringLiteral("Class"), 2000},
        {QStringLiteral("Dewey"), 2000},
        {QStringLiteral("ISBN"), 2000},
        {QStringLiteral("Publisher"), 2000},
        {QStringLiteral("Supplier"), 2000},
        {QStringLiteral("Remark"), 2000},
        {QStringLiteral("Reason"), 2000},
    };
    view.help_context = HELP_BOOKS_LOG;
    // The address of the shared variable is stored, not its value, so the view follows whatever
    // query the variable holds later.
    view.query = &qdBook_query;
    view.cells = Books_log_cells;
    // Names the table, its type field, the one key a filter can ask for and the type codes. A new
    // type has to be added here, in Type_labels and among the filter's check boxes below.
    view.shape = {log::TABLE,
                  log::TYPE,
                  {{log::BOOK_NUMBER, schema::parameters::FILTER_BOOK_NUMBER, Key_value::Book_number}},
                  {LOG_NEW_BOOK, LOG_EDIT_BOOK, LOG_DEREGISTER_BOOK}};
    // Each type check box carries the code it stands for, so its caption is free to differ from
    // the grid's label: "Deregistered" here, "Deregister" there.
    view.filter = {QStringLiteral("frmBook_log_filter"),
                   QStringLiteral("Book Log Filter"),
                   4935,
                   3480,
                   QStringLiteral("Type"),
                   {{QStringLiteral("chkBook_no"), QStringLiteral("Book Number"), QStringLiteral("txtBook_no"), 10}},
                   {{QStringLiteral("chkNew"), QStringLiteral("New"), LOG_NEW_BOOK, 0},
                    {QStringLiteral("chkEdit"), QStringLiteral("Edit"), LOG_EDIT_BOOK, 0},
                    {QStringLiteral("chkDeregister"), QStringLiteral("Deregistered"), LOG_DEREGISTER_BOOK, 0}},
                   HELP_BOOKS_LOG_FILTER,
                   {QStringLiteral("Select at least one transaction type to display."), ui::vbExclamation,
                    QStringLiteral("Error")}};
    view.messages.title = QStringLiteral("Books Transaction Log");
    // Separate texts keep an empty log apart from a filter that matches no entry.
    view.messages.no_rows = QStringLiteral("There are no records in the books' log");
    view.messages.no_match = QStringLiteral("There are no records which meet the ") +
                             QStringLiteral("specified filter conditions.");
    view.messages.lost_rows_title = QStringLiteral("Book Transaction Log");
    view.messages.lost_rows = QStringLiteral("The book transaction log is empty.");
    view.messages.opening = QStringLiteral("Initialising books' transaction log");
    view.messages.resetting = QStringLiteral("Reseting view options");
    view.messages.executing = QStringLiteral("Executing query. Please wait");
    // Again an address, so a recordset opened after the view was built is still found through it.
    view.rows = &rsBooks_log;
    return view;
}

}  // namespace

const Log_view& Books_log_view()
{
    // Built once, at the first call, and shared as a constant by every caller; changing state
    // therefore has to live in the shared variables it points to.
    static const Log_view view = Make_books_log_view();
    return view;
}

}  // namespace logscope
