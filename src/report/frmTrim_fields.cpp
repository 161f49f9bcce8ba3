/*
 * Shows the report's fields in a grid, one row for each field, and takes a trim for the current
 * row. Moving to a row puts the field's longest width in the trim box; Enter there passes the
 * number to the shared Report_fields object and shows the stored result in the grid. The Tools
 * menu sets the widths of the report against the line width of a printer the user picks. The grid
 * is only a view: the figures live in Report_fields, which must outlive the form, as must the
 * common dialog.
 */
#include "frmTrim_fields.h"

#include "Help_contexts.h"
#include "Report_fields.h"
#include "Report_printer_dialog.h"

#include "Help.h"
#include "New_line.h"

#include "platform/ui/common_dialog.h"
#include "platform/ui/controls.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/message_box.h"
#include "platform/ui/printer_canvas.h"
#include "platform/ui/trap_without_transaction.h"
#include "platform/vb/number_conversion.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace report {

namespace {

// The values are the grid's column numbers and also index the width and heading arrays in
// Fill_grid, so a new column must be added in all three places and in the column count.
enum Grid_column { ROW_NUMBER = 0, NAME = 1, SHOW = 2, LONGEST = 3, TRIM = 4, STATUS = 5 };
const QString TITLE = QStringLiteral("Trim Report Fields");

// A trim of 0 gives an empty cell, so fields without a trim stand out from those with one.
QString Trim_text(double trim)
{
    return trim != 0 ? vb::Str(trim) + QStringLiteral("  ") : QString();
}

// Sets the flag for as long as it lives, so that moving the current cell in code runs no row-change handler.
class Busy {
public:
    explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
    ~Busy() { flag_ = false; }
    // Not copyable, because the destructor of a copy would clear the flag while the first object
    // still lives.
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    bool& flag_;
};

} // namespace

frmTrim_fields::frmTrim_fields(Report_fields& fields, ui::CommonDialog& dialog, QWidget* parent)
    : ui::Form(QStringLiteral("frmTrim_fields"), parent), fields_(fields), dialog_(dialog)
{
    setWindowTitle(TITLE);
    auto* menuBar = new QMenuBar(this);
    mnuTools = ui::New_menu(menuBar, QStringLiteral("mnuTools"), QStringLiteral("&Tools"));
    mnuTrimmed_total = ui::New_menu_item(mnuTools, QStringLiteral("mnuTrimmed_total"), QStringLiteral("Trimmed total"));
    mnuUntrimmed_total =
        ui::New_menu_item(mnuTools, QStringLiteral("mnuUntrimmed_total"), QStringLiteral("Untrimed Total"));
    mnuTools->addSeparator();
    mnuPaper_width = ui::New_menu_item(mnuTools, QStringLiteral("mnuPaper_width"), QStringLiteral("Paper Width"));
    mnuTools->addSeparator();
    mnuHelp = ui::New_menu_item(mnuTools, QStringLiteral("mnuHelp"), QStringLiteral("Help"));
    mnuTools->addSeparator();
    mnuClose = ui::New_menu_item(mnuTools, QStringLiteral("mnuClose"), QStringLiteral("Close"));

    Grid1 = ui::New_control<ui::FlexGrid>(this, QStringLiteral("Grid1"));
    Label1 = ui::New_control<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("Trim to"));
    txtTrim = ui::New_control<QLineEdit>(this, QStringLiteral("txtTrim"));
    cmdOK = ui::New_button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdHelp = ui::New_button(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"));
    SetHelpButton(cmdHelp);

    auto* trim = new QHBoxLayout;
    trim->addWidget(Label1);
    trim->addWidget(txtTrim);
    trim->addStretch();
    trim->addWidget(cmdOK);
    trim->addWidget(cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(Grid1, 1);
    layout->addLayout(trim);
    resize(600, 360);

    // The grid is filled before its signal is connected, so filling it here cannot reach
    // Grid1_RowColChange.
    Fill_grid();

    connect(Grid1, &ui::FlexGrid::RowColChange, this, [this](int row, int) { Grid1_RowColChange(row); });
    // The commands that change a trim or show a total run under the error trap, so that an error
    // in them is handled there and does not escape into Qt's signal code.
    connect(txtTrim, &QLineEdit::returnPressed, this, [this] { ui::TrapWithoutTransaction([this] { txtTrim_Enter(); }); });
    connect(mnuTrimmed_total, &QAction::triggered, this,
            [this] { ui::TrapWithoutTransaction([this] { mnuTrimmed_total_Click(); }); });
    connect(mnuUntrimmed_total, &QAction::triggered, this,
            [this] { ui::TrapWithoutTransaction([this] { mnuUntrimmed_total_Click(); }); });
    connect(mnuPaper_width, &QAction::triggered, this,
            [this] { ui::TrapWithoutTransaction([this] { mnuPaper_width_Click(); }); });
    // The Help and Close items click the matching buttons, so menu and button share one handler.
    connect(mnuHelp, &QAction::triggered, cmdHelp, &QPushButton::click);
    connect(mnuClose, &QAction::triggered, cmdOK, &QPushButton::click);
    // The form is hidden, not destroyed, so its grid is still there at the next showing;
    // Form_Activate brings the Show column up to date.
    connect(cmdOK, &QPushButton::clicked, this, [this] { hide(); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { sheld::Show_help(HELP_TRIM_REPORT_FIELDS); });
}

// Row 0 holds the headings, so field i stands in row i + 1: three fields make four rows, and the
// last field, index 2, is in row 3. txtTrim_Enter relies on this when it turns a row back into an
// index.
void frmTrim_fields::Fill_grid()
{
    Busy busy(blnGrid_busy);
    const QList<Report_field>& fields = fields_.Fields();
    Grid1->SetCols(6);
    Grid1->SetRows(static_cast<int>(fields.size()) + 1);
    Grid1->SetFixedRows(1);
    Grid1->SetFixedCols(1);
    // The first entry is a filler that the loop, starting at NAME, does not read; it keeps the
    // other widths at their column numbers.
    const int widths[] = {-1, 1875, 1000, 1200, 1200, 1005};
    for (int col = NAME; col <= STATUS; ++col)
        Grid1->SetColWidth(col, widths[col]);
    Grid1->SetColAlignment(ROW_NUMBER, ui::flexAlignLeftCenter);
    Grid1->SetColAlignment(LONGEST, ui::flexAlignLeftCenter);
    Grid1->SetColAlignment(TRIM, ui::flexAlignLeftCenter);
    for (int col = NAME; col <= TRIM; ++col)
        Grid1->SetFixedAlignment(col, ui::flexAlignLeftTop);
    const QStringList headings{QString(), QStringLiteral("Column name"), QStringLiteral("Show"),
                               QStringLiteral("Longest Field"), QStringLiteral("Trim"), QStringLiteral("Trim Status")};
    for (int col = NAME; col <= STATUS; ++col)
        Grid1->SetTextMatrix(0, col, headings[col]);
    for (int i = 0; i < fields.size(); ++i) {
        const Report_field& field = fields[i];
        Grid1->SetTextMatrix(i + 1, ROW_NUMBER, vb::Str(i + 1) + QLatin1Char(' '));
        Grid1->SetTextMatrix(i + 1, NAME, field.name);
        Grid1->SetTextMatrix(i + 1, LONGEST, vb::Str(field.longest) + QLatin1Char(' '));
        Grid1->SetTextMatrix(i + 1, TRIM, Trim_text(field.trim));
        Grid1->SetTextMatrix(i + 1, STATUS, field.widen_only ? QStringLiteral("Incr") : QString());
    }
    Mark_chosen_fields();
    // Done last, because the widths depend on the texts, those of the Show column included.
    for (int col = NAME; col <= STATUS; ++col)
        Grid1->WidenColToContents(col);
}

// Looks each field up by the name in its grid row, so the NAME column must be filled first. Only
// the Show column is rewritten; trims and longest widths stay as they are.
void frmTrim_fields::Mark_chosen_fields()
{
    Busy busy(blnGrid_busy);
    for (int row = 1; row < Grid1->Rows(); ++row) {
        const bool chosen = fields_.Is_chosen(Grid1->TextMatrix(row, NAME));
        Grid1->SetTextMatrix(row, SHOW, chosen ? QStringLiteral("Yes") : QStringLiteral("No"));
    }
}

// The choice of fields may have changed while the form was hidden or inactive, so the Yes and No
// marks are read again at each activation.
void frmTrim_fields::Form_Activate()
{
    Mark_chosen_fields();
}

// Offers the longest width as the starting value for a trim. The text replaces whatever was in the
// box, so a number typed but not entered with Enter is lost when this runs.
void frmTrim_fields::Grid1_RowColChange(int row)
{
    if (blnGrid_busy || row < 1)
        return;
    Busy busy(blnGrid_busy);
    txtTrim->setText(Grid1->TextMatrix(row, LONGEST));
}

void frmTrim_fields::txtTrim_Enter()
{
    const int row = Grid1->Row();
    // Row 0 is the heading row and has no field; going on would pass -1 as the index.
    if (row < 1)
        return;
    Busy busy(blnGrid_busy);
    // The cell is written only when Apply_trim accepts the value, and from the stored trim, not
    // from the typed text, so the grid shows what the report will use.
    if (fields_.Apply_trim(row - 1, vb::Val(txtTrim->text())))
        Grid1->SetTextMatrix(row, TRIM, Trim_text(fields_.Fields()[row - 1].trim));
}

void frmTrim_fields::mnuTrimmed_total_Click()
{
    // One character is added for each chosen field: a report width of 70 with 4 fields chosen
    // gives 74.
    const qint64 total = fields_.Report_width() + fields_.Chosen_count();
    ui::MsgBox(QStringLiteral("The trimmed total is ") + vb::Str(total) + QStringLiteral(".") + sheld::strNew_line,
               ui::vbInformation, TITLE);
}

void frmTrim_fields::mnuUntrimmed_total_Click()
{
    ui::MsgBox(QStringLiteral("The untrimmed total is ") + vb::Str(fields_.Untrimmed_width()) + QStringLiteral("."),
               ui::vbInformation, TITLE);
}

void frmTrim_fields::mnuPaper_width_Click()
{
    // A cancelled printer choice ends the command without a message.
    if (!Choose_report_printer(dialog_))
        return;
    ui::PrinterCanvas& printer = ui::Printer();
    // The scale mode must be set before ScaleWidth is read, since it decides the unit of the
    // result.
    printer.SetScaleMode(ui::vbCharacters);
    ui::MsgBox(QStringLiteral("The printer you just selected can print up to ") +
                   vb::Str(std::trunc(printer.ScaleWidth())) + QStringLiteral(" characters a line."),
               ui::vbInformation, QStringLiteral("Paper Width"));
}

} // namespace report
