/*
 * Browses, registers, edits and deregisters books in one window that is in either browse mode or
 * entry mode. The shared rsBooks holds the current book; the browsing commands move it and
 * Display_book_record redraws boxes, links and commands from it. New and Edit store a bookmark,
 * switch the mode with Set_browse_mode and set save_tag_, which steers the checks, the write and
 * the help topic. Save validates, writes in one transaction and returns to browsing, while Cancel
 * goes back to the bookmark. Messages raised within a step of Run are collected and shown after
 * it.
 */
#include "main/books/frmBooks.h"

#include "Access_rights_constants.h"
#include "Display_formats.h"
#include "Help.h"
#include "Login_context.h"
#include "New_line.h"
#include "Schema_names.h"
#include "main/Digits_only_box.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/Validation_routines.h"
#include "main/books/Book_formats.h"
#include "main/books/Book_report.h"
#include "main/books/Book_window_parts.h"
#include "main/browsing/Link_label.h"
#include "main/books/Loan_request_details.h"
#include "main/books/frmLoan_Request_data.h"
#include "main/browsing/Record_browser_commands.h"
#include "main/browsing/Record_listing_helpers.h"
#include "main/deregistration/Deregistration.h"
#include "main/deregistration/frmDeregister_book_or_subscriber.h"
#include "main/desks/common/Book_number_seek.h"

#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/controls.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/message_box.h"
#include "platform/ui/trap_without_transaction.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/format.h"
#include "platform/vb/number_conversion.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace sheld {

namespace {

const QString ENABLE = QStringLiteral("enable");
const QString DISABLE = QStringLiteral("disable");
// The form in which a date is entered. In browse mode the same box shows strDate_format instead.
const QString DAY_MONTH_YEAR = QStringLiteral("dd/mm/yyyy");
// The same as QLineEdit's own default limit, so it restricts nothing beyond that.
constexpr int NO_MAXIMUM_LENGTH = 32767;
// dd/mm/yyyy has ten characters. The limit holds in entry mode alone, as the display format may be
// longer.
constexpr int REGISTERED_LENGTH = 10;

QLineEdit* Make_box(QWidget* parent, const QString& name, int maximum_length)
{
    auto* box = ui::New_control<QLineEdit>(parent, name);
    box->setMaxLength(maximum_length);
    Fit_book_box(box);
    return box;
}

QPushButton* Make_bold_button(QWidget* parent, const QString& name, const QString& caption)
{
    QPushButton* button = ui::New_button(parent, name, caption);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    return button;
}

// The number is used directly as an index, so pass one of the RIGHT_ constants.
bool Has_right(int right)
{
    return blnAccess_rights[std::size_t(right)];
}

// Val returns a double, so the range is tested before CLng narrows it to 32 bits. " 125" gives
// 125, while an empty box, a negative number and 3000000000 all give 0, which Check_entries does
// not accept as a book number.
std::int32_t Number_in(const QLineEdit* box)
{
    const double value = vb::Val(box->text());
    return value > 2147483647.0 || value < 0 ? 0 : vb::CLng(value);
}

}  // namespace

frmBooks::frmBooks(ui::CommonDialog& common_dialog, QWidget* parent)
    : ui::Form(QStringLiteral("frmBooks"), parent), common_dialog_(common_dialog)
{
    setWindowTitle(QStringLiteral("Books"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The order matters: Build_buttons lays out the menu bar and the boxes made by the two calls
    // before it, and Set_browse_mode touches widgets from all three.
    Build_menu();
    Build_boxes();
    Build_buttons();
    Set_browse_mode(ENABLE);
}

void frmBooks::Build_boxes()
{
    txtBook_number = Make_box(this, QStringLiteral("txtBook_number"), NO_MAXIMUM_LENGTH);
    cmdFind_free_number = ui::New_button(this, QStringLiteral("cmdFind_free_number"), QStringLiteral("#"));
    cmdFind_free_number->setFixedWidth(cmdFind_free_number->fontMetrics().horizontalAdvance(QStringLiteral("###")));
    // The lengths of the text boxes from here on repeat the limits given to Validate_text in
    // Check_entries, so change both together. QLineEdit also cuts a text set by the program to
    // this length, which means a longer stored text would be shown shortened.
    txtTitle = Make_box(this, QStringLiteral("txtTitle"), 25);
    txtAuthor = Make_box(this, QStringLiteral("txtAuthor"), 20);
    txtRegistered = Make_box(this, QStringLiteral("txtRegistered"), NO_MAXIMUM_LENGTH);
    SSCmdToday = ui::New_button(this, QStringLiteral("SSCmdToday"), QString());
    SSCmdToday->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    SSCmdToday->setToolTip(QStringLiteral("Today"));
    txtBorrowing_fee = Make_box(this, QStringLiteral("txtBorrowing_fee"), NO_MAXIMUM_LENGTH);
    txtLoan_Period = Make_box(this, QStringLiteral("txtLoan_Period"), 6);
    chkLoanable = ui::New_control<QCheckBox>(this, QStringLiteral("chkLoanable"));
    txtLibrary_class = Make_box(this, QStringLiteral("txtLibrary_class"), 10);
    txtDewey = Make_box(this, QStringLiteral("txtDewey"), 15);
    txtISBN = Make_box(this, QStringLiteral("txtISBN"), 20);
    txtPublisher = Make_box(this, QStringLiteral("txtPublisher"), 25);
    txtSupplier = Make_box(this, QStringLiteral("txtSupplier"), 20);
    txtRemark = Make_box(this, QStringLiteral("txtRemark"), 30);
    // Holds the line edits alone. Loops over boxes_ miss chkLoanable, so Clear_book_boxes and
    // Set_browse_mode handle it separately, and a new text box must be added here to be cleared
    // and locked with the others.
    boxes_ = {txtBook_number, txtTitle,  txtAuthor, txtRegistered, txtBorrowing_fee, txtLoan_Period,
              txtLibrary_class, txtDewey, txtISBN,  txtPublisher,  txtSupplier,      txtRemark};

    // Only digits and Backspace reach these two; nothing is dropped into them, and nothing but digits pasted.
    for (QLineEdit* box : {txtBook_number, txtBorrowing_fee}) {
        box->installEventFilter(this);
        Take_digits_only(box);
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setAcceptDrops(false);
    }

    lblLoan_data = new Link_label(QStringLiteral("Loan data ..."), this);
    lblLoan_data->setObjectName(QStringLiteral("lblLoan_data"));
    lblLoan_data->Click = [this] { lblLoan_data_Click(); };
    lblRequisition = new Link_label(QStringLiteral("Requisition data"), this);
    lblRequisition->setObjectName(QStringLiteral("lblRequisition"));
    lblRequisition->Click = [this] { lblRequisition_Click(); };
    // Both links stay hidden until Display_book_record finds a loan or a request for the book
    // shown.
    lblLoan_data->hide();
    lblRequisition->hide();

    connect(cmdFind_free_number, &QPushButton::clicked, this, &frmBooks::cmdFind_free_number_Click);
    connect(SSCmdToday, &QPushButton::clicked, this, &frmBooks::SSCmdToday_Click);
}

void frmBooks::Build_buttons()
{
    cmdPrevious = Make_bold_button(this, QStringLiteral("cmdPrevious"), QStringLiteral("<< &Previous"));
    cmdNext = Make_bold_button(this, QStringLiteral("cmdNext"), QStringLiteral("&Next >>"));
    cmdClose = Make_bold_button(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    cmdSave = Make_bold_button(this, QStringLiteral("cmdSave"), QStringLiteral("Save"));
    cmdHelp = Make_bold_button(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"));
    cmdCancel = Make_bold_button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));

    const auto label = [this](const QString& caption) { return new QLabel(caption, this); };
    auto* rows = new QGridLayout;
    // With a second widget, both go into one line in the box's cell, so the grid keeps two
    // columns.
    const auto add_row = [&](int row, const QString& caption, QWidget* box, QWidget* beside = nullptr) {
        rows->addWidget(label(caption), row, 0);
        if (beside == nullptr) {
            rows->addWidget(box, row, 1);
            return;
        }
        auto* line = new QHBoxLayout;
        line->addWidget(box);
        line->addWidget(beside);
        rows->addLayout(line, row, 1);
    };
    add_row(0, QStringLiteral("Book Number"), txtBook_number, cmdFind_free_number);
    add_row(1, QStringLiteral("Title"), txtTitle);
    add_row(2, QStringLiteral("Author"), txtAuthor);
    add_row(3, QStringLiteral("Registered"), txtRegistered, SSCmdToday);
    add_row(4, QStringLiteral("Borrowing fee"), txtBorrowing_fee);
    rows->addWidget(label(QStringLiteral("Loan period")), 5, 0);
    rows->addLayout(Loan_period_line(this, txtLoan_Period, chkLoanable), 5, 1);
    add_row(6, QStringLiteral("Library Class"), txtLibrary_class);
    add_row(7, QStringLiteral("Dewey Number"), txtDewey);
    add_row(8, QStringLiteral("ISBN"), txtISBN);
    add_row(9, QStringLiteral("Publisher"), txtPublisher);
    add_row(10, QStringLiteral("Supplier"), txtSupplier);
    add_row(11, QStringLiteral("Remark"), txtRemark);

    auto* links = new QHBoxLayout;
    links->addWidget(lblLoan_data);
    links->addStretch();
    links->addWidget(lblRequisition);

    // Save, Help and Cancel stand on the places of Previous, Next and Close; one of each pair is shown.
    auto* buttons = new QGridLayout;
    buttons->addWidget(cmdPrevious, 0, 0);
    buttons->addWidget(cmdSave, 0, 0);
    buttons->addWidget(cmdNext, 0, 1);
    buttons->addWidget(cmdHelp, 0, 1);
    buttons->addWidget(cmdClose, 0, 2);
    buttons->addWidget(cmdCancel, 0, 2);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(rows);
    layout->addLayout(links);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdPrevious, &QPushButton::clicked, this, &frmBooks::cmdPrevious_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmBooks::cmdNext_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmBooks::CmdClose_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmBooks::cmdSave_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmBooks::cmdHelp_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmBooks::cmdCancel_Click);
}

void frmBooks::Build_menu()
{
    menuBar = ui::New_control<QMenuBar>(this, QStringLiteral("menuBar"));
    mnuTask = ui::New_menu(menuBar, QStringLiteral("mnuTask"), QStringLiteral("&Task"));
    mnuNew = ui::New_menu_item(mnuTask, QStringLiteral("mnuNew"), QStringLiteral("&New"));
    mnuEdit = ui::New_menu_item(mnuTask, QStringLiteral("mnuEdit"), QStringLiteral("&Edit"));
    mnuDeregister = ui::New_menu_item(mnuTask, QStringLiteral("mnuDeregister"), QStringLiteral("&Deregister"));
    mnuTask->addSeparator();
    browse_items_ = Add_browse_items(mnuTask, QStringLiteral("mnuLocate"));
    // The shortcuts work anywhere in the window while the Task menu is enabled (Set_browse_mode).
    addAction(mnuGoto_first);
    addAction(mnuGoto_last);

    connect(mnuNew, &QAction::triggered, this, &frmBooks::mnuNew_Click);
    connect(mnuEdit, &QAction::triggered, this, &frmBooks::mnuEdit_Click);
    connect(mnuDeregister, &QAction::triggered, this, &frmBooks::mnuDeregister_Click);
    connect(mnuGoto_first, &QAction::triggered, this, &frmBooks::mnuGoto_first_Click);
    connect(mnuGoto_last, &QAction::triggered, this, &frmBooks::mnuGoto_last_Click);
    connect(mnuSort, &QAction::triggered, this, &frmBooks::mnuSort_Click);
    connect(mnuLocate, &QAction::triggered, this, &frmBooks::mnuLocate_Click);
    connect(mnuReport, &QAction::triggered, this, &frmBooks::mnuReport_Click);
    connect(mnuHelp, &QAction::triggered, this, &frmBooks::mnuHelp_Click);
    connect(mnuClose, &QAction::triggered, this, &frmBooks::CmdClose_Click);
}

// entry_mode_ is asked first because save_tag_ keeps its last value after Save or Cancel and would
// otherwise still name an entry topic while browsing.
long frmBooks::HelpContext() const
{
    if (!entry_mode_)
        return HELP_BOOK_RECORDS;
    return save_tag_ == ENTRY_NEW ? HELP_NEW_BOOK : HELP_EDIT_BOOK;
}

void frmBooks::Form_Load()
{
    Centre_on_screen(this);
}

bool frmBooks::FirstActivation()
{
    // The set-up runs once per opening, even when its error box was cancelled.
    Run([this] {
        // The index comes before MoveFirst because it decides which book is first. cmdCancel_Click
        // later restores the order from strCurrent_index.
        rsBooks.SetIndex(schema::books::BOOK_NUMBER_INDEX);
        strCurrent_index = rsBooks.Index();
        // Set before the test for rows, so that a user with the right can register the first book
        // in an empty catalogue.
        mnuNew->setEnabled(Has_right(RIGHT_EDIT_BOOK_RECORDS));
        if (!rsBooks.HasAtLeast(1)) {
            Show_empty_catalogue();
            return;
        }
        rsBooks.MoveFirst();
        Display_book_record();
    });
    return true;
}

// Runs a step under the error trap and then shows the boxes the step put into pending_boxes_, even
// if the step failed halfway. Returns whether the trap reported success.
bool frmBooks::Run(const std::function<void()>& step)
{
    pending_boxes_.clear();
    const bool done = ui::Trap(step);
    // The exchange empties the member before a box opens, so another step started meanwhile begins
    // with its own list and does not show these again.
    ui::ShowVerdicts(std::exchange(pending_boxes_, {}));
    return done;
}

// ---- Browsing ----

void frmBooks::Display_book_record()
{
    // An empty catalogue just queues its message in pending_boxes_, so call this method from
    // within Run; otherwise the message would wait and be cleared by the next step.
    if (!Holds_records(rsBooks)) {
        Show_empty_catalogue();
        Clear_book_boxes();
        return;
    }
    Enable_book_commands();
    Show_book_fields(rsBooks, {txtBook_number, txtTitle, txtAuthor, txtRegistered, txtBorrowing_fee, txtLoan_Period,
                               chkLoanable, txtLibrary_class, txtDewey, txtISBN, txtPublisher, txtSupplier, txtRemark});
    // Read back from the box, so Show_book_fields must have filled it first. The blank that
    // Book_number_text puts in front does no harm, since Val passes over it.
    const std::int32_t number = Number_in(txtBook_number);
    // The two seeks decide which links are shown and also move rsBooks_borrowed and
    // rsBooks_requested, so other code cannot count on their positions after a redraw.
    lblLoan_data->setVisible(Seek_book_number(rsBooks_borrowed, number));
    lblRequisition->setVisible(Seek_book_number(rsBooks_requested, number));
    Enable_browse_buttons(this, rsBooks);
}

// Queues the message and turns off whatever needs a current book. mnuNew is left alone, because
// registering a book is the way out of this state.
void frmBooks::Show_empty_catalogue()
{
    pending_boxes_.append({QStringLiteral("There are no books currently registered on this system."),
                           ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Book details")});
    lblLoan_data->hide();
    lblRequisition->hide();
    mnuDeregister->setEnabled(false);
    mnuEdit->setEnabled(false);
    Enable_record_commands(browse_items_, cmdPrevious, cmdNext, false);
}

// Undoes Show_empty_catalogue once there is a book again. Edit and Deregister come back only for
// users with the matching right.
void frmBooks::Enable_book_commands()
{
    mnuDeregister->setEnabled(Has_right(RIGHT_DEREGISTER_BOOKS));
    mnuEdit->setEnabled(Has_right(RIGHT_EDIT_BOOK_RECORDS));
    Enable_record_commands(browse_items_, cmdPrevious, cmdNext, true);
}

void frmBooks::Clear_book_boxes()
{
    for (QLineEdit* box : boxes_)
        box->clear();
    chkLoanable->setChecked(false);
}

// Switches the form between browsing and entry. "enable" in any letter case means browsing and any
// other word means entry. It changes the state of the widgets but fills no box, so callers clear
// or fill the boxes afterwards.
void frmBooks::Set_browse_mode(const QString& mode)
{
    const bool browse = mode.compare(ENABLE, Qt::CaseInsensitive) == 0;
    entry_mode_ = !browse;
    // Returning to browse mode does not bring the links back; Display_book_record does that after
    // seeking the loan and the request.
    if (!browse) {
        lblLoan_data->hide();
        lblRequisition->hide();
    }
    // A lower limit cuts the text already in the box. A long display date is thus shortened on
    // entering, which is why mnuEdit_Click writes the date again after the switch. On the way back
    // the limit is raised before the display date is set.
    txtRegistered->setMaxLength(browse ? NO_MAXIMUM_LENGTH : REGISTERED_LENGTH);
    for (QPushButton* button : {cmdPrevious, cmdNext, cmdClose})
        button->setVisible(browse);
    for (QPushButton* button : {cmdSave, cmdHelp, cmdCancel})
        button->setVisible(!browse);
    // The whole Task menu, its shortcuts included, waits while a book is entered.
    mnuTask->menuAction()->setEnabled(browse);
    // The go-to actions were also added to the window itself, so disabling the menu's title alone
    // would leave their keys working.
    Set_goto_shortcuts(browse_items_, browse);
    for (QLineEdit* box : boxes_)
        box->setReadOnly(browse);
    chkLoanable->setEnabled(!browse);
    cmdFind_free_number->setEnabled(!browse);
    SSCmdToday->setEnabled(!browse);
    // Esc presses Close while it is shown; F1 presses Help while it is shown.
    SetCancelButton(browse ? cmdClose : nullptr);
    SetHelpButton(browse ? nullptr : cmdHelp);
}

// Past the last book the recordset has no current row, so it beeps and steps back to the last one.
// With three books, Next on the third stays on the third; this form does not wrap around as the
// viewer of deregistered books does.
void frmBooks::cmdNext_Click()
{
    Run([this] {
        if (!Holds_records(rsBooks)) {
            Show_empty_catalogue();
            return;
        }
        rsBooks.MoveNext();
        if (rsBooks.Eof()) {
            ui::Beep();
            rsBooks.MoveLast();
        }
        Display_book_record();
    });
}

void frmBooks::cmdPrevious_Click()
{
    Run([this] {
        if (!Holds_records(rsBooks)) {
            Show_empty_catalogue();
            return;
        }
        // The mirror image of Next: before the first book it beeps and returns to the first.
        rsBooks.MovePrevious();
        if (rsBooks.Bof()) {
            ui::Beep();
            rsBooks.MoveFirst();
        }
        Display_book_record();
    });
}

void frmBooks::mnuGoto_first_Click()
{
    Run([this] {
        if (!Holds_records(rsBooks)) {
            Show_empty_catalogue();
            return;
        }
        rsBooks.MoveFirst();
        Display_book_record();
    });
}

void frmBooks::mnuGoto_last_Click()
{
    Run([this] {
        if (!Holds_records(rsBooks)) {
            Show_empty_catalogue();
            return;
        }
        rsBooks.MoveLast();
        Display_book_record();
    });
}

void frmBooks::CmdClose_Click()
{
    // Uses the trap directly, not Run, which would go on to use pending_boxes_ after Unload had
    // returned.
    ui::Trap([this] { Unload(); });
}

void frmBooks::cmdHelp_Click()
{
    Show_help(save_tag_ == ENTRY_NEW ? HELP_NEW_BOOK : HELP_EDIT_BOOK);
}

void frmBooks::mnuHelp_Click()
{
    // isVisibleTo tells whether the button belongs to the current mode, whether or not the window
    // itself is on the screen. In entry mode the topic is thus chosen by cmdHelp_Click.
    if (cmdHelp->isVisibleTo(this))
        cmdHelp->click();
    else
        Show_help(HELP_BOOK_RECORDS);
}

// ---- Loan and request details ----

void frmBooks::lblLoan_data_Click()
{
    // Declared outside the trap so that the result outlives it. The window or box opens after the
    // trap has ended, and not at all if the lookup raised an error.
    Details_lookup lookup;
    if (ui::Trap([&] { lookup = Loan_details(txtBook_number->text()); }))
        Show_loan_or_request(this, lookup, lblLoan_data);
}

void frmBooks::lblRequisition_Click()
{
    Details_lookup lookup;
    if (ui::Trap([&] { lookup = Requisition_details(txtBook_number->text()); }))
        Show_loan_or_request(this, lookup, lblRequisition);
}

// ---- Registration and editing ----

void frmBooks::mnuNew_Click()
{
    Run([this] {
        // An empty bookmark records that there was no book to return to; cmdCancel_Click tests for
        // it. The bookmark is taken before anything else changes.
        strEdit_bookmark = Holds_records(rsBooks) ? rsBooks.Bookmark() : QByteArray();
        Set_browse_mode(DISABLE);
        Clear_book_boxes();
        txtBook_number->setReadOnly(false);
        txtBook_number->setFocus();
        save_tag_ = ENTRY_NEW;
    });
}

void frmBooks::mnuEdit_Click()
{
    Run([this] {
        if (!Holds_records(rsBooks)) {
            pending_boxes_.append({QStringLiteral("There are currently no books registered on this system."),
                                   ui::vbCritical | ui::vbOKOnly, QStringLiteral("Edit Book Records")});
            return;
        }
        // Kept for Cancel, which returns to this book after the entry is abandoned.
        strEdit_bookmark = rsBooks.Bookmark();
        Set_browse_mode(DISABLE);
        // Replaces the display form of the date, which the switch to entry mode may have cut to
        // ten characters, by the form in which it is entered.
        txtRegistered->setText(vb::Format(rsBooks[schema::books::DATE_REGISTERED].Value(), DAY_MONTH_YEAR));
        // The number stays fixed while a book is edited, so it is locked again after
        // Set_browse_mode unlocked all boxes, and the button that would fill in a free number is
        // disabled too.
        txtBook_number->setReadOnly(true);
        txtTitle->setFocus();  // the first box that can be edited
        cmdFind_free_number->setEnabled(false);
        // Browsing shows the fee as an amount; editing needs the bare whole number, as the box
        // takes digits only.
        txtBorrowing_fee->setText(QString::number(rsBooks[schema::books::BORROWING_FEE].Value().toInt()));
        // Must follow the rewriting of the date and the fee. Taken earlier, the snapshot would
        // hold their display forms, and both would count as changed although the user had not
        // touched them.
        Take_book_snapshot();
        save_tag_ = ENTRY_EDIT;
    });
}

// The checks of Save in their order, each showing its own refusal, then the two confirmations and the question.
bool frmBooks::Check_entries()
{
    // The upper limit is the largest 32-bit number, so Number_in returns exactly what was entered
    // once this check has passed.
    if (!Validate_whole_number(txtBook_number, 1, 2147483647, QStringLiteral("Book number")))
        return false;
    if (save_tag_ == ENTRY_NEW) {
        // Refuses an unusable number before the user goes through the other checks. It does not
        // replace the check in the transaction of cmdSave_Click, because another station may take
        // the number while the questions below are open.
        if (const std::optional<ui::Verdict> refusal = New_book_number_refusal(Number_in(txtBook_number))) {
            ui::ShowVerdict(*refusal);
            txtBook_number->setFocus();
            return false;
        }
    }
    // The && chain stops at the first refusal, so the user sees one message at a time, in the
    // order of the chain. The two confirmations stand at the end and are asked once every entry is
    // valid.
    const bool valid =
        Validate_text(txtTitle, 25, QStringLiteral("the book's title"), 1) &&
        Validate_text(txtAuthor, 20, QStringLiteral("the book's author"), 1) &&
        Validate_date(txtRegistered, QStringLiteral("date registered")) &&
        Validate_whole_number(txtBorrowing_fee, 0, 32767, QStringLiteral("Borrowing fee")) &&
        Validate_duration(txtLoan_Period) && Validate_text(txtLibrary_class, 10, QStringLiteral("Library class"), 1) &&
        Validate_text(txtDewey, 15, QStringLiteral("Dewey number"), 1) &&
        Validate_text(txtISBN, 20, QStringLiteral("ISBN"), 1) &&
        Validate_text(txtPublisher, 25, QStringLiteral("Publisher's name"), 1) &&
        Validate_text(txtSupplier, 20, QStringLiteral("Supplier's name"), 0) &&
        Validate_text(txtRemark, 30, QStringLiteral("Remark"), 0) && Confirm_entered_duration(txtLoan_Period) &&
        Confirm_entered_date(txtRegistered, QStringLiteral("date registered"));
    if (!valid)
        return false;
    // The answer also goes into the shared intMsg_answer. Anything but Yes makes the method return
    // false, and the form stays in entry mode with the entries untouched.
    intMsg_answer = std::int16_t(ui::MsgBox(QStringLiteral("Save book details as the are."),
                                            ui::vbYesNo | ui::vbQuestion, QStringLiteral("Save")));
    return intMsg_answer == ui::vbYes;
}

// Call it after Check_entries has accepted the boxes: the conversions here report nothing to the
// user, and an unusable number would simply become 0.
Book_entry frmBooks::Entry_of_boxes() const
{
    Book_entry entry;
    entry.number = Number_in(txtBook_number);
    entry.title = txtTitle->text();
    entry.author = txtAuthor->text();
    entry.registered = Get_text_box_date(txtRegistered);
    // CInt makes a 16-bit number; the check's limit of 32767 is the largest that fits.
    entry.fee = vb::CInt(vb::Val(txtBorrowing_fee->text()));
    entry.loan_period = Stored_loan_period(txtLoan_Period->text());
    entry.loanable = chkLoanable->isChecked();
    entry.library_class = txtLibrary_class->text();
    entry.dewey = txtDewey->text();
    entry.isbn = txtISBN->text();
    entry.publisher = txtPublisher->text();
    entry.supplier = txtSupplier->text();
    entry.remark = txtRemark->text();
    return entry;
}

// The texts of the edit mask's fields, in its order; Loanable as "1" or "0".
QStringList frmBooks::Mask_texts() const
{
    // The book number is left out because it cannot change during an edit. The snapshot and the
    // later texts both come from this list, so their positions agree.
    return {txtTitle->text(),
            txtAuthor->text(),
            txtRegistered->text(),
            txtBorrowing_fee->text(),
            txtLoan_Period->text(),
            chkLoanable->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
            txtLibrary_class->text(),
            txtDewey->text(),
            txtISBN->text(),
            txtPublisher->text(),
            txtSupplier->text(),
            txtRemark->text()};
}

void frmBooks::Take_book_snapshot()
{
    snapshot_ = Mask_texts();
}

// Checks, gathers and writes in three separate stages. The boxes are read once the user has
// confirmed and before the write begins, so the transaction itself waits for no input.
void frmBooks::cmdSave_Click()
{
    bool ready = false;
    // ready stays false both when a check refuses and when an error ends the checks, and either
    // way the form remains in entry mode. The checks open message boxes, so no transaction is held
    // open while the user thinks.
    if (!ui::TrapWithoutTransaction([&] { ready = Check_entries(); }) || !ready)
        return;
    const Book_entry entry = Entry_of_boxes();
    const bool adding = save_tag_ == ENTRY_NEW;
    // A new book has no earlier texts to compare with, so its mask is empty.
    const QString mask = adding ? QString() : Build_book_edit_mask(snapshot_, Mask_texts());
    std::optional<ui::Verdict> refusal;
    // The number's check, the book and its log row are one transaction.
    if (!ui::TrapWriting([&] { refusal = adding ? Add_book_record(entry) : Update_book_record(entry, mask); }))
        return;
    // A refused new book keeps the form in entry mode with the number box in focus, so that
    // another number can be tried. A refused edit goes on to browse mode below, and the typed
    // changes give way to the stored book.
    if (refusal) {
        ui::ShowVerdict(*refusal);
        if (adding) {
            txtBook_number->setFocus();
            return;
        }
    }
    // Shows the row on which rsBooks stands after the write. The mode is switched first, so that
    // the longer display date fits its box.
    Run([this] {
        Set_browse_mode(ENABLE);
        Clear_book_boxes();
        Display_book_record();
    });
}

void frmBooks::cmdCancel_Click()
{
    Run([this] {
        Set_browse_mode(ENABLE);
        Clear_book_boxes();
        // Restores the browsing order before the bookmark is used, because changing the index can
        // move the recordset away from its row.
        rsBooks.SetIndex(strCurrent_index);
        // New was chosen with no books registered, so there is nothing to return to and the boxes
        // stay blank.
        if (strEdit_bookmark.isEmpty())
            return;
        Return_to_record_or_first(rsBooks, strEdit_bookmark);
        Display_book_record();
    });
}

// Works while a new book is entered: Set_browse_mode disables the button for browsing and
// mnuEdit_Click for editing. When no number is free, the number box is left as it was and a
// message is queued.
void frmBooks::cmdFind_free_number_Click()
{
    Run([this] {
        if (const std::optional<std::int32_t> free = Lowest_free_book_number()) {
            txtBook_number->setText(Book_number_text(*free));
            return;
        }
        pending_boxes_.append({QStringLiteral("The system has reached maximum capacity.") + strNew_line +
                                   QStringLiteral("You cannot add any more books even if you") + strNew_line +
                                   QStringLiteral("deregister some of you books. Please upgrade.") + strNew_line,
                               ui::vbCritical | ui::vbOKOnly, QStringLiteral("System Capacity Reached!")});
        Set_browse_mode(DISABLE);
    });
}

void frmBooks::SSCmdToday_Click()
{
    // Writes today's date in the entry form, whose ten characters just fit REGISTERED_LENGTH.
    ui::Trap([this] { txtRegistered->setText(vb::Format(vb::Date(), DAY_MONTH_YEAR)); });
}

// Sees each key press of the two number boxes before the box does; returning true keeps the key
// from it. Other events and other widgets go on to the base class.
bool frmBooks::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == txtBook_number)
            return Filter_key(txtBook_number, BOOK_NUMBER_LIMIT, key);
        if (watched == txtBorrowing_fee)
            return Filter_key(txtBorrowing_fee, BOOK_FEE_LIMIT, key);
    }
    return ui::Form::eventFilter(watched, event);
}

// True when the key is swallowed. Keys that type nothing (moves, Delete, Tab, Esc) pass; so does every key while
// the box is locked.
bool frmBooks::Filter_key(QLineEdit* box, const Number_box_limit& limit, QKeyEvent* event)
{
    // A locked box ignores typing by itself, so keys pass without a beep or a message while
    // browsing.
    if (box->isReadOnly())
        return false;
    switch (event->key()) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
        return false;  // a modifier held down types nothing yet
    default:
        break;
    }
    // Turns the key into the one character that Filter_number_key judges: 8 for Backspace, 13 for
    // Enter, 1 for a shortcut, otherwise the typed character. Backspace is tested before the
    // modifiers, so Ctrl+Backspace counts as Backspace. Tab and Esc are excluded by name because
    // they can carry a text of their own, while arrow keys carry none and pass.
    QChar key;
    if (event->key() == Qt::Key_Backspace)
        key = QChar(8);
    else if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        key = QChar(1);  // a shortcut such as paste: swallowed like any other key
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        key = QChar(13);
    else if (!event->text().isEmpty() && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab &&
             event->key() != Qt::Key_Escape)
        key = event->text().front();
    else
        return false;
    // selectionStart is -1 when nothing is selected, so the cursor's position stands in for it,
    // with a selected length of 0.
    const int selection_start = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    // The box has not yet handled the key, so the text passed is the one before it. With "12" in
    // the box, the cursor at the end and the key 5, the arguments are "12", 2, 0, 2 and 5.
    const Number_key_ruling ruling = Filter_number_key(box->text(), selection_start,
                                                       int(box->selectedText().size()), box->cursorPosition(), key,
                                                       limit);
    if (ruling.beep)
        ui::Beep();
    if (ruling.verdict)
        ui::ShowVerdict(*ruling.verdict);
    // Turned round, because an event filter returns true to stop a key and the ruling says whether
    // it is accepted.
    return !ruling.accepted;
}

// ---- Deregistration ----

void frmBooks::mnuDeregister_Click()
{
    // The outcome is gathered inside the trap and shown after it, so no message box is open while
    // the trap is active. The number is read only when there are books, as the boxes are blank
    // otherwise.
    bool empty = false;
    std::optional<ui::Verdict> refusal;
    if (!ui::Trap([&] {
            empty = !Holds_records(rsBooks);
            if (!empty)
                refusal = Book_deregistration_refusal(Number_in(txtBook_number));
        }))
        return;
    if (empty) {
        ui::MsgBox(QStringLiteral("There are currently no books registered on this system."),
                   ui::vbCritical | ui::vbOKOnly, QStringLiteral("Deregister Books"));
        return;
    }
    if (refusal) {
        ui::ShowVerdict(*refusal);
        return;
    }
    Open_deregistration_dialog(this, DEREGISTER_BOOK, txtBook_number->text());
    // Redraws whatever the dialog's outcome, since the book may be gone. If it was the last one,
    // Display_book_record clears the boxes and queues the message about the empty catalogue.
    Run([this] { Display_book_record(); });
}

// ---- Sort, locate and report ----

void frmBooks::mnuSort_Click()
{
    // True means the order or the current row may have changed, so the book is drawn again, and
    // its loan and request are sought afresh.
    if (Sort_record_browser(this, rsBooks, BOOKS_BROWSER))
        Run([this] { Display_book_record(); });
}

void frmBooks::mnuLocate_Click()
{
    if (Locate_in_record_browser(this, rsBooks, BOOKS_BROWSER))
        Run([this] { Display_book_record(); });
}

void frmBooks::mnuReport_Click()
{
    // Book_report_text moves rsBooks_borrowed and rsBooks_requested for its own use; the redraw
    // seeks both again for the book shown.
    if (Report_on_record(this, common_dialog_, rsBooks, Book_report_text))
        Run([this] { Display_book_record(); });
}

}  // namespace sheld
