/*
 * Shows the shared result rsQuery_result page by page and lets a user with the edit right end a
 * row or move its end date. Activation counts the pages and shows the first; Show_page fills the
 * cells and keeps in row_keys_ the key that ties each visible row to its record. A drop on the bin
 * or a click on a due date seeks that key in the loans or requests table, writes there and adds a
 * Main log row. The result does not follow such writes by itself, so Reload_list then runs the
 * query again.
 */
#include "main/loans_list/frmBooks_borrowed_or_requested.h"

#include "main/Global_declarations_and_procedures.h"
#include "main/Date_box_width.h"
#include "main/circulation/Main_log_rows.h"
#include "main/loans_list/Book_drag_and_drop.h"
#include "main/loans_list/frmAdjust_due_or_expiry_date.h"

#include "Display_formats.h"
#include "Help.h"
#include "Log_types.h"
#include "Login_context.h"
#include "New_line.h"
#include "Schema_names.h"

#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/controls.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/help_picture.h"
#include "platform/ui/message_box.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/format.h"
#include "platform/vb/number_conversion.h"
#include "platform/vb/string_functions.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace sheld {

namespace {

const QString SYSTEM_ERROR = QStringLiteral("System Error");

QLabel* Make_heading(QWidget* parent, const QString& name, const QString& text)
{
    auto* heading = ui::New_control<QLabel>(parent, name, text);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    return heading;
}

// Nothing typed into a cell would ever be read back, so the cells take no typing.
QLineEdit* Make_cell(QWidget* parent, const QString& name)
{
    // Read-only rather than disabled, so the due date cells still get the mouse releases that
    // eventFilter waits for.
    auto* cell = ui::New_control<QLineEdit>(parent, name);
    cell->setReadOnly(true);
    return cell;
}

// The button class is a parameter so that the recycle bin, which has its own class for taking
// drops, is made like the plain buttons.
template <class Button>
Button* Make_picture_button(QWidget* parent, const QString& name, const QIcon& picture, const QString& tip)
{
    auto* button = ui::New_control<Button>(parent, name);
    button->setIcon(picture);
    button->setToolTip(tip);
    // In a dialog Qt makes push buttons auto-default, and Enter could then press one of them.
    button->setAutoDefault(false);
    return button;
}

// Looked up at each use, so the drop and the date click test the right themselves and do not
// depend on the bin being disabled.
bool May_edit() { return blnAccess_rights[RIGHT_EDIT_BOOK_RECORDS]; }

}  // namespace

frmBooks_borrowed_or_requested::frmBooks_borrowed_or_requested(QWidget* parent)
    : ui::Form(QStringLiteral("frmBooks_borrowed_or_requested"), parent)
{
    SetHelpContext(HELP_BOOKS_BORROWED_OR_REQUESTED);

    auto* rows = new QGridLayout();
    Label1 = Make_heading(this, QStringLiteral("Label1"), QStringLiteral("Book number"));
    Label3 = Make_heading(this, QStringLiteral("Label3"), QStringLiteral("Date borrowed"));
    Label2 = Make_heading(this, QStringLiteral("Label2"), QStringLiteral(" Due date"));
    rows->addWidget(Label1, 0, 0);
    rows->addWidget(Label3, 0, 1);
    rows->addWidget(Label2, 0, 2);
    // Rows count from 1 here and in the handlers, because grid row 0 holds the headings. The label
    // is given its row number.
    for (int row = 1; row <= LIST_ROWS_PER_PAGE; ++row) {
        lblBook[row] = ui::New_control<Book_number_label>(this, QStringLiteral("lblBook(%1)").arg(row), row);
        lblBook[row]->setToolTip(QStringLiteral("Drag to the recycle bin to delete"));
        txtDate_borrowed_or_requested[row] =
            Make_cell(this, QStringLiteral("txtDate_borrowed_or_requested(%1)").arg(row));
        txtDue_date[row] = Make_cell(this, QStringLiteral("txtDue_date(%1)").arg(row));
        Fit_dates(txtDate_borrowed_or_requested[row]);
        Fit_dates(txtDue_date[row]);
        // A line edit has no clicked signal, so the form watches the cell's mouse events itself.
        txtDue_date[row]->installEventFilter(this);
        rows->addWidget(lblBook[row], row, 0);
        rows->addWidget(txtDate_borrowed_or_requested[row], row, 1);
        rows->addWidget(txtDue_date[row], row, 2);
    }

    const QStyle* pictures = style();
    cmdBack = Make_picture_button<QPushButton>(this, QStringLiteral("cmdBack"),
                                               pictures->standardIcon(QStyle::SP_ArrowBack),
                                               QStringLiteral("Go to the previous page"));
    cmdNext = Make_picture_button<QPushButton>(this, QStringLiteral("cmdNext"),
                                               pictures->standardIcon(QStyle::SP_ArrowForward),
                                               QStringLiteral("Go to the next page"));
    cmdHelp = Make_picture_button<QPushButton>(this, QStringLiteral("cmdHelp"), ui::Help_picture(),
                                               QStringLiteral("Get Help"));
    cmdDelete = Make_picture_button<Recycle_bin_button>(this, QStringLiteral("cmdDelete"),
                                                        pictures->standardIcon(QStyle::SP_TrashIcon),
                                                        QStringLiteral("Delete Entry"));
    cmdClose = Make_picture_button<QPushButton>(this, QStringLiteral("cmdClose"),
                                                pictures->standardIcon(QStyle::SP_DialogCloseButton),
                                                QStringLiteral("Close"));
    SetHelpButton(cmdHelp);

    pnlPage = ui::New_control<QLabel>(this, QStringLiteral("pnlPage"), QStringLiteral("Page 0 of 0"));
    pnlPage->setFrameShape(QFrame::Panel);
    pnlPage->setFrameShadow(QFrame::Sunken);
    pnlPage->setAlignment(Qt::AlignCenter);
    QFont panel = pnlPage->font();
    panel.setPointSize(12);
    panel.setBold(true);
    // The font has to be set before the width is measured below, as the metrics are those of the
    // label's current font.
    pnlPage->setFont(panel);
    // Room for the page text of a long list; the numbers stand in sign places ("Page  12 of  12").
    pnlPage->setMinimumWidth(pnlPage->fontMetrics().horizontalAdvance(QStringLiteral("Page  99 of  99")) +
                             2 * pnlPage->frameWidth() + pnlPage->fontMetrics().horizontalAdvance(QLatin1Char('x')));

    auto* buttons = new QHBoxLayout();
    // The cast is needed because a braced list must have one element type, and cmdDelete is a
    // Recycle_bin_button.
    for (QPushButton* button : {cmdBack, cmdNext, cmdHelp, static_cast<QPushButton*>(cmdDelete), cmdClose})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(pnlPage);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(buttons);

    connect(cmdBack, &QPushButton::clicked, this, &frmBooks_borrowed_or_requested::cmdBack_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmBooks_borrowed_or_requested::cmdNext_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmBooks_borrowed_or_requested::cmdHelp_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmBooks_borrowed_or_requested::CmdClose_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmBooks_borrowed_or_requested::cmdDelete_Click);
    // The signal carries the row number of the dropped label. The plain click, connected above,
    // only explains how to drag.
    connect(cmdDelete, &Recycle_bin_button::Row_dropped, this,
            &frmBooks_borrowed_or_requested::cmdDelete_DragDrop);
}

// Also runs when the adjustment dialog closes over the list, whatever its result: the list starts again at
// page 1.
void frmBooks_borrowed_or_requested::Form_Activate()
{
    Label3->setText(Loans() ? QStringLiteral("Date borrowed") : QStringLiteral("Date requested"));
    // Before the page is read: a Cancel at its error box must not leave the bin open to a user without the right.
    if (!May_edit())
        cmdDelete->setEnabled(false);
    Start_at_page_one();
}

// The filter sees the release before the cell does, so the whole adjustment, dialog included, runs
// inside this call and the event is passed on afterwards. Any mouse button counts.
bool frmBooks_borrowed_or_requested::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int row = 1; row <= LIST_ROWS_PER_PAGE; ++row) {
            if (watched == txtDue_date[row]) {
                txtDue_date_Click(row);
                break;
            }
        }
    }
    return ui::Form::eventFilter(watched, event);
}

// Counting comes first because Show_page needs the page number and page count it sets. It works on
// the result already open and does not run the query again. False means the error trap gave up.
bool frmBooks_borrowed_or_requested::Start_at_page_one()
{
    return ui::Trap([&] {
        Count_pages();
        Show_page();
    });
}

void frmBooks_borrowed_or_requested::Count_pages()
{
    // Taken as the full number of rows. A freshly opened DAO result may count only the rows
    // visited so far, which is why Reload_list goes to the last row before it comes here.
    const long rows = rsQuery_result.RecordCount();
    // Rounds up so that a part-filled page counts. If a page held 10 rows, 21 rows would give (21
    // + 9) / 10 = 3 pages, 20 rows 2 and no rows 0.
    intPage_count = static_cast<std::int16_t>((rows + LIST_ROWS_PER_PAGE - 1) / LIST_ROWS_PER_PAGE);
    intCurrent_page = 1;
}

void frmBooks_borrowed_or_requested::Show_page()
{
    // Clearing first keeps a short last page from showing, or holding the keys of, rows from the
    // page before.
    Clear_rows();
    pnlPage->setText(QStringLiteral("Page ") + vb::Str(intCurrent_page) + QStringLiteral(" of ") +
                     vb::Str(intPage_count));
    // Moving to the first row of an empty DAO result is an error, so an empty list stops at the
    // cleared rows.
    if (rsQuery_result.RecordCount() > 0) {
        rsQuery_result.MoveFirst();
        // Skips the rows of the earlier pages: with 10 rows a page, page 3 starts after (3 - 1) *
        // 10 = 20 rows.
        rsQuery_result.Move((intCurrent_page - 1) * LIST_ROWS_PER_PAGE);
        const Loans_or_requests kind = Kind();
        // The end-of-result test stops the last page early; the rows left over stay blank and have
        // no key.
        for (int row = 1; row <= LIST_ROWS_PER_PAGE && !rsQuery_result.Eof(); ++row) {
            const QVariant book = rsQuery_result[schema::books_borrowed::BOOK_NUMBER].Value();
            lblBook[row]->setText(vb::Str(book));
            txtDue_date[row]->setText(vb::Format(rsQuery_result[End_date_field(kind)].Value(), strDate_format));
            txtDate_borrowed_or_requested[row]->setText(
                vb::Format(rsQuery_result[Start_date_field(kind)].Value(), strDate_format));
            // The key takes the book number from the field, not from the label, whose text vb::Str
            // starts with a blank. The kind goes into the key so that later seeks know which table
            // to use.
            row_keys_[row] = Loan_or_request_key{
                kind, book.toInt(), rsQuery_result[schema::books_borrowed::SUBSCRIBER_ID].Value().toString()};
            rsQuery_result.MoveNext();
        }
    }
    Enable_page_buttons();
}

void frmBooks_borrowed_or_requested::Clear_rows()
{
    for (int row = 1; row <= LIST_ROWS_PER_PAGE; ++row) {
        lblBook[row]->clear();
        txtDate_borrowed_or_requested[row]->clear();
        txtDue_date[row]->clear();
        // A row without a key is treated as not found by the delete and date handlers, so a blank
        // row cannot lead to a record.
        row_keys_[row].reset();
    }
}

void frmBooks_borrowed_or_requested::Enable_page_buttons()
{
    // With a single page both buttons go grey, since the current page and the page count are both
    // 1.
    cmdBack->setEnabled(intCurrent_page != 1);
    cmdNext->setEnabled(intCurrent_page != intPage_count);
}

void frmBooks_borrowed_or_requested::cmdBack_Click()
{
    // At page 1 it beeps and the number stays, as a lower one would ask Show_page for a negative
    // move. The page is read again in either case.
    if (intCurrent_page == 1)
        ui::Beep();
    else
        --intCurrent_page;
    ui::Trap([&] { Show_page(); });
}

void frmBooks_borrowed_or_requested::cmdNext_Click()
{
    // Stops at the last page in the same way, so that the number does not run past the rows there
    // are.
    if (intCurrent_page == intPage_count)
        ui::Beep();
    else
        ++intCurrent_page;
    ui::Trap([&] { Show_page(); });
}

void frmBooks_borrowed_or_requested::CmdClose_Click()
{
    Unload();
}

void frmBooks_borrowed_or_requested::cmdHelp_Click()
{
    Show_help(HELP_BOOKS_BORROWED_OR_REQUESTED);
}

// A click deletes nothing: it does not say which row is meant, while a drop brings its row number.
void frmBooks_borrowed_or_requested::cmdDelete_Click()
{
    ui::MsgBox(QStringLiteral("To delete a book, drag the book number into the recycle bin.") + strNew_line +
                   QStringLiteral("For detailed information on dragging, click the help (?) button."),
               ui::vbInformation, QStringLiteral("Help"));
}

// The row is sought again for the writes, as another workstation may have ended it while the question waited;
// the Main log row and the deletion are one step, so they stand or fall together.
void frmBooks_borrowed_or_requested::cmdDelete_DragDrop(int row)
{
    // The row number arrives with the drop, so its range is checked before it indexes row_keys_.
    if (row < 1 || row > LIST_ROWS_PER_PAGE || !May_edit())
        return;
    // A copy, because the list may be activated again when the question closes, and that rebuilds
    // row_keys_ for page 1. The deletion must still go to the row that was dropped.
    const std::optional<Loan_or_request_key> key = row_keys_[row];
    // An empty key gives false without a seek. A successful seek also makes the row current in its
    // table, so the second call below both checks the row and positions it for the deletion.
    const auto row_found = [&] { return key.has_value() && Seek_loan_or_request(*key); };
    const auto report_failure = [] {
        ui::MsgBox(QStringLiteral("Deletion operation failed. Go back to the main screen an retry."),
                   ui::vbExclamation, SYSTEM_ERROR);
    };

    // This first check spares the user a question about a row that has already gone.
    bool found = false;
    if (!ui::Trap([&] { found = row_found(); }))
        return;
    if (!found) {
        report_failure();
        return;
    }
    const QString book = lblBook[row]->text();
    const QString question = Loans()
                                 ? QStringLiteral("Record book number ") + book + QStringLiteral(" as returned.")
                                 : QStringLiteral("Cancel request for book number ") + book;
    if (ui::MsgBox(question, ui::vbQuestion | ui::vbYesNo, QStringLiteral("Confirm Deletion")) != ui::vbYes)
        return;

    if (!ui::Trap([&] {
            found = row_found();
            if (!found)
                return;
            dao::Recordset& table = Table_of(key->kind);
            // The log row comes before Delete because it reads the subscriber and book number from
            // the current record, which can no longer be read once deleted. The amount is zero and
            // there is no date.
            Add_main_log_row(Loans() ? LOG_DELETE_LOAN : LOG_DELETE_REQUEST,
                             table[schema::books_borrowed::SUBSCRIBER_ID].Value().toString(),
                             table[schema::books_borrowed::BOOK_NUMBER].Value().toInt(), vb::Currency{}, std::nullopt);
            table.Delete();
        }))
        return;
    // Reached when the trap passed but the row had gone by the second seek; nothing was logged or
    // deleted.
    if (!found) {
        report_failure();
        return;
    }
    Reload_list();
}

// Opens the query again after a change and shows page 1 of what is left, whichever page was
// showing. If the trap gives up, it returns without the "no more records" message and the window
// stays open.
void frmBooks_borrowed_or_requested::Reload_list()
{
    bool rows_left = false;
    if (!ui::Trap([&] {
            rsQuery_result = qdQuery_obj.OpenRecordset();
            rows_left = rsQuery_result.RecordCount() > 0;
            // Leaves before MoveLast, which is an error on an empty result.
            if (!rows_left)
                return;
            // Visits every row so that RecordCount is complete for Count_pages.
            rsQuery_result.MoveLast();
            Count_pages();
            Show_page();
        }))
        return;
    if (!rows_left) {
        ui::MsgBox(QStringLiteral("There are no more records left for display"), ui::vbInformation,
                   QStringLiteral("Subscriber Details"));
        // A drop on the bin comes here from inside the drag's own event loop: the window unloads once the drag
        // has finished and its loop has returned.
        QMetaObject::invokeMethod(this, [this] { Unload(); }, Qt::QueuedConnection);
    }
}

void frmBooks_borrowed_or_requested::txtDue_date_Click(int row)
{
    // A blank cell belongs to an unused row, so the click is ignored, as it is for a user without
    // the edit right.
    if (vb::Trim(txtDue_date[row]->text()).isEmpty() || !May_edit())
        return;
    frmAdjust_due_or_expiry_date& dialog = frmAdjust_due_or_expiry_date::Instance();
    const QString title = Loans() ? QStringLiteral("Adjust Due Date") : QStringLiteral("Adjust Requistion Expiry Date");
    // Set at each use, because the one dialog serves loans and requests alike and would otherwise
    // keep its last caption.
    dialog.setWindowTitle(title + QStringLiteral(" : ") + lblBook[row]->text());

    const std::optional<Loan_or_request_key> key = row_keys_[row];
    bool found = false;
    QDateTime end_date;
    int start_year = 0;
    // Reads the dates from the table, not from the cells, so the dialog starts from the stored
    // values even if they have changed since the page was shown.
    if (!ui::Trap([&] {
            found = key.has_value() && Seek_loan_or_request(*key);
            if (!found)
                return;
            const dao::Recordset& table = Table_of(key->kind);
            end_date = table[End_date_field(key->kind)].Value().toDateTime();
            start_year = vb::Year(table[Start_date_field(key->kind)].Value().toDateTime());
        }))
        return;
    if (!found) {
        ui::MsgBox(Loans() ? QStringLiteral("Unable to locate loan record. Please try again later.")
                           : QStringLiteral("Unable to locate requisition record. Please try again later."),
                   ui::vbCritical, SYSTEM_ERROR);
        return;
    }

    // The key has a value here, since found can be true only when it does.
    dialog.Prepare(*key, end_date, start_year);
    dialog.exec();
    // Whatever the result the list starts again at page 1: the list's activation as the dialog closes does it
    // on a desktop that reports it, and a change reloads the list.
    if (dialog.Tag() != frmAdjust_due_or_expiry_date::RESULT_OK) {
        // Any tag but Ok counts as a cancel, including the empty one set by Prepare. Nothing was
        // written, so the open result is shown again without a new query.
        Start_at_page_one();
        return;
    }
    if (Loans())
        Write_due_date(row, dtmAdjusted_date);
    else
        Write_expiry_date(row, dtmAdjusted_date);
}

void frmBooks_borrowed_or_requested::Write_due_date(int row, const QDateTime& new_date)
{
    // The log type is the only thing this adds; the table and field follow from the row's key.
    Write_end_date(row, new_date, LOG_CHANGE_DUE_DATE);
}

void frmBooks_borrowed_or_requested::Write_expiry_date(int row, const QDateTime& new_date)
{
    Write_end_date(row, new_date, LOG_CHANGE_REQUEST_EXPIRY);
}

// The row's due or expiry date (its own kind says which), and the Main log row of `log_type` with the days moved.
// The new date and its log row are one step, so they stand or fall together.
void frmBooks_borrowed_or_requested::Write_end_date(int row, const QDateTime& new_date, std::int16_t log_type)
{
    const std::optional<Loan_or_request_key> key = row_keys_[row];
    bool found = false;
    if (!ui::Trap([&] {
            found = key.has_value() && Seek_loan_or_request(*key);
            if (!found)
                return;
            dao::Recordset& table = Table_of(key->kind);
            const QString end_field = End_date_field(key->kind);
            // Read before the update, as the field holds the new date afterwards and the days
            // moved could not be worked out.
            const QDateTime old_date = table[end_field].Value().toDateTime();
            // Positive when the date moves later: from 10 June to 15 June is 5, and to 7 June is
            // -3. The log row carries this number in its currency amount.
            const qint64 days_moved = vb::DateDiff(QStringLiteral("d"), old_date, new_date);
            // DAO takes a field change only between Edit and Update, and Update is what writes it.
            table.Edit();
            table[end_field].SetValue(new_date);
            table.Update();
            // The record stays current after Update, so the date logged is read back from the
            // table as stored.
            Add_main_log_row(log_type, table[schema::books_borrowed::SUBSCRIBER_ID].Value().toString(),
                             table[schema::books_borrowed::BOOK_NUMBER].Value().toInt(),
                             vb::Currency::FromWhole(days_moved), table[end_field].Value().toDateTime());
        }))
        return;
    // The row was gone when sought, so nothing was written, and the list closes instead of
    // reloading.
    if (!found) {
        ui::MsgBox(QStringLiteral("Update error"), ui::vbOKOnly, SYSTEM_ERROR);
        Unload();
        return;
    }
    // The open result still holds the old date; running the query again brings in the new one.
    Reload_list();
}

}  // namespace sheld
