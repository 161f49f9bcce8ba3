/*
 * Shows the rows of rsDeregistered_books one at a time in read-only boxes. The browsing commands
 * move the shared recordset through Move_and_show, which then redraws the boxes from the row it
 * stands on; after a sort, a search or a report an empty move just redraws. An empty table is
 * noted in empty_ inside the error trap and reported once the trap has ended. The form keeps no
 * copy of the row, so the recordset's position decides what is shown.
 */
#include "main/books/FrmBooks_deregistered.h"

#include "Display_formats.h"
#include "Help.h"
#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/books/Book_formats.h"
#include "main/books/Book_report.h"
#include "main/books/Book_window_parts.h"
#include "main/browsing/Record_browser_commands.h"
#include "main/browsing/Record_form_controls.h"
#include "main/browsing/Record_listing_helpers.h"

#include "platform/ui/controls.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/message_box.h"
#include "platform/vb/format.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace sheld {

// The common dialog is held by reference and must outlive the form. No row is read here; that
// waits for FirstActivation.
FrmBooks_deregistered::FrmBooks_deregistered(ui::CommonDialog& common_dialog, QWidget* parent)
    : ui::Form(QStringLiteral("FrmBooks_deregistered"), parent), common_dialog_(common_dialog)
{
    setWindowTitle(QStringLiteral("Deregistered Books"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetHelpContext(HELP_DEREGISTERED_BOOKS);
    Build_window();
}

void FrmBooks_deregistered::Build_window()
{
    menuBar = ui::New_control<QMenuBar>(this, QStringLiteral("menuBar"));
    mnuTask = ui::New_menu(menuBar, QStringLiteral("mnuTask"), QStringLiteral("&Task"));
    // Must come before the connections below: mnuGoto_first and the other item names are
    // references into browse_items_ and hold null until it is filled.
    browse_items_ = Add_browse_items(mnuTask, QStringLiteral("mnulocate"));

    auto* rows = new QGridLayout;
    int row = 0;
    // Puts a caption and a locked box on the current grid row, then steps row on, so that after
    // each call row is the next free one. The order of the calls is therefore the order on the
    // screen.
    const auto add_box = [&](const QString& name, const QString& caption) {
        auto* box = ui::New_control<QLineEdit>(this, name);
        box->setReadOnly(true);
        Fit_book_box(box);
        rows->addWidget(new QLabel(caption, this), row, 0);
        rows->addWidget(box, row++, 1);
        return box;
    };
    txtRegistered = add_box(QStringLiteral("txtRegistered"), QStringLiteral("Registered"));
    txtDeregistered = add_box(QStringLiteral("txtDeregistered"), QStringLiteral("Deregistered"));
    txtReason = add_box(QStringLiteral("txtReason"), QStringLiteral("Reason"));
    txtBook_number = add_box(QStringLiteral("txtBook_number"), QStringLiteral("Book Number"));
    txtTitle = add_box(QStringLiteral("txtTitle"), QStringLiteral("Title"));
    txtAuthor = add_box(QStringLiteral("txtAuthor"), QStringLiteral("Author"));
    txtBorrowing_fee = add_box(QStringLiteral("txtBorrowing_fee"), QStringLiteral("Borrowing fee"));
    txtLoan_Period = add_box(QStringLiteral("txtLoan_Period"), QStringLiteral("Loan period"));
    // The period's row also holds Loanable, whose box the user may tick: it changes only the screen.
    rows->removeWidget(txtLoan_Period);
    chkLoanable = ui::New_control<QCheckBox>(this, QStringLiteral("chkLoanable"));
    // The period was the eighth box, so it took grid row 7 and left row at 8; row - 1 puts the
    // combined line back on row 7. The box was taken out of the grid first because a widget
    // belongs to one layout at a time.
    rows->addLayout(Loan_period_line(this, txtLoan_Period, chkLoanable), row - 1, 1);
    txtDewey = add_box(QStringLiteral("txtDewey"), QStringLiteral("Dewey Number"));
    txtISBN = add_box(QStringLiteral("txtISBN"), QStringLiteral("ISBN"));
    txtLibrary_class = add_box(QStringLiteral("txtLibrary_class"), QStringLiteral("Library Class"));
    txtPublisher = add_box(QStringLiteral("txtPublisher"), QStringLiteral("Publisher"));
    txtSupplier = add_box(QStringLiteral("txtSupplier"), QStringLiteral("Supplier"));
    txtRemark = add_box(QStringLiteral("txtRemark"), QStringLiteral("Remark"));
    txtCancellation_remark = add_box(QStringLiteral("txtCancellation_remark"), QStringLiteral("Cancellation Remark"));

    cmdPrevious = ui::New_button(this, QStringLiteral("cmdPrevious"), QStringLiteral("<< &Previous"));
    cmdNext = ui::New_button(this, QStringLiteral("cmdNext"), QStringLiteral("&Next >>"));
    cmdClose = ui::New_button(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    SetCancelButton(cmdClose);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdPrevious);
    buttons->addWidget(cmdNext);
    buttons->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(rows);
    layout->addLayout(buttons);
    // The window keeps the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdPrevious, &QPushButton::clicked, this, &FrmBooks_deregistered::cmdPrevious_Click);
    connect(cmdNext, &QPushButton::clicked, this, &FrmBooks_deregistered::cmdNext_Click);
    connect(cmdClose, &QPushButton::clicked, this, &FrmBooks_deregistered::CmdClose_Click);
    connect(mnuGoto_first, &QAction::triggered, this, &FrmBooks_deregistered::mnuGoto_first_Click);
    connect(mnuGoto_last, &QAction::triggered, this, &FrmBooks_deregistered::mnuGoto_last_Click);
    connect(mnuSort, &QAction::triggered, this, &FrmBooks_deregistered::mnuSort_Click);
    connect(mnulocate, &QAction::triggered, this, &FrmBooks_deregistered::mnuLocate_Click);
    connect(mnuReport, &QAction::triggered, this, &FrmBooks_deregistered::mnuReport_Click);
    connect(mnuHelp, &QAction::triggered, this, [] { Show_help(HELP_DEREGISTERED_BOOKS); });
    // Goes through the button, so the menu item and the button share one path to CmdClose_Click.
    connect(mnuClose, &QAction::triggered, cmdClose, &QPushButton::click);
}

void FrmBooks_deregistered::Form_Load()
{
    Centre_on_screen(this);
}

// Sets the index before the first move, since the index decides which row is first, and stores its
// name in the shared strCurrent_index. Returns true even when the table is empty or the trap
// caught an error.
bool FrmBooks_deregistered::FirstActivation()
{
    empty_ = false;
    ui::Trap([this] {
        rsDeregistered_books.SetIndex(schema::deregistered_books::BOOK_NUMBER_INDEX);
        strCurrent_index = rsDeregistered_books.Index();
        if (!rsDeregistered_books.HasAtLeast(1)) {
            empty_ = true;
            return;
        }
        rsDeregistered_books.MoveFirst();
        Display_deregistered_book_record();
    });
    // The message waits until the trap has ended. The boxes need no clearing here, as nothing has
    // been shown in them yet.
    if (empty_)
        Show_no_deregistered_books();
    return true;
}

// The common path of the browsing commands: test for rows, move, redraw. An empty move redraws the
// row on which the recordset already stands. When the move fails, the redraw is skipped and empty_
// stays false, so no message about an empty table appears.
void FrmBooks_deregistered::Move_and_show(const std::function<void()>& move)
{
    empty_ = false;
    ui::Trap([&] {
        // Tested before the move, because without rows there is nothing to move to.
        if (!Holds_records(rsDeregistered_books)) {
            empty_ = true;
            return;
        }
        move();
        Display_deregistered_book_record();
    });
    if (empty_) {
        Show_no_deregistered_books();
        // Removes the book shown before, which is no longer in the table.
        Clear_text_boxes(this);
    }
}

// Must run inside a trap, with empty_ reset beforehand: when no rows are found it just sets the
// flag and leaves the message to the caller. The test is repeated here because FirstActivation
// calls this method directly, without going through Move_and_show.
void FrmBooks_deregistered::Display_deregistered_book_record()
{
    namespace ended = schema::deregistered_books;
    if (!Holds_records(rsDeregistered_books)) {
        empty_ = true;
        return;
    }
    // Turns the commands on again in case an earlier empty table had turned them off.
    Enable_record_commands(browse_items_, cmdPrevious, cmdNext, true);
    const dao::Recordset& row = rsDeregistered_books;
    // The list follows the order of the members of Book_boxes. Twelve of the thirteen are line
    // edits, so two swapped names would still compile and show a field in the wrong box.
    Show_book_fields(row, {txtBook_number, txtTitle, txtAuthor, txtRegistered, txtBorrowing_fee, txtLoan_Period,
                           chkLoanable, txtLibrary_class, txtDewey, txtISBN, txtPublisher, txtSupplier, txtRemark});
    txtCancellation_remark->setText(row[ended::CANCELLATION_REMARK].Value().toString());
    txtReason->setText(row[ended::REASON].Value().toString());
    txtDeregistered->setText(vb::Format(row[ended::DEREGISTERED].Value(), strDate_format));
    Enable_browse_buttons(this, rsDeregistered_books);
}

// Called outside the trap. The commands are disabled after the user has answered the message, and
// Display_deregistered_book_record enables them when a row is found again.
void FrmBooks_deregistered::Show_no_deregistered_books()
{
    ui::MsgBox(QStringLiteral("There are no records of deregistered books on this system."),
               ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Books Data Manager"));
    Enable_record_commands(browse_items_, cmdPrevious, cmdNext, false);
}

// The viewer wraps around at the ends of the order, with a beep.
void FrmBooks_deregistered::cmdNext_Click()
{
    Move_and_show([] { Move_next_wrapping(rsDeregistered_books); });
}

void FrmBooks_deregistered::cmdPrevious_Click()
{
    Move_and_show([] { Move_previous_wrapping(rsDeregistered_books); });
}

void FrmBooks_deregistered::mnuGoto_first_Click()
{
    Move_and_show([] { rsDeregistered_books.MoveFirst(); });
}

void FrmBooks_deregistered::mnuGoto_last_Click()
{
    Move_and_show([] { rsDeregistered_books.MoveLast(); });
}

void FrmBooks_deregistered::mnuSort_Click()
{
    // The order may have changed, so the row is drawn again; on a false result the window stays as
    // it is. Locate and Report follow the same pattern.
    if (Sort_record_browser(this, rsDeregistered_books, DEREGISTERED_BOOKS_BROWSER))
        Move_and_show([] {});
}

void FrmBooks_deregistered::mnuLocate_Click()
{
    if (Locate_in_record_browser(this, rsDeregistered_books, DEREGISTERED_BOOKS_BROWSER))
        Move_and_show([] {});
}

void FrmBooks_deregistered::mnuReport_Click()
{
    if (Report_on_record(this, common_dialog_, rsDeregistered_books, Deregistered_book_report_text))
        Move_and_show([] {});
}

void FrmBooks_deregistered::CmdClose_Click()
{
    ui::Trap([this] { Unload(); });
}

}  // namespace sheld
