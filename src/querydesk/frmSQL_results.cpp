/*
 * Shows the rows of the global rsSQL_result in a grid, one page at a time. Loading sets up the
 * columns and the page total once, then shows page 1; the Back and Next buttons go through the
 * same Show_page. A page is read completely from the recordset before the grid changes. The window
 * needs an open result with at least one row, and closes it when it unloads.
 */
#include "frmSQL_results.h"

#include "Help_contexts.h"
#include "Result_pages.h"
#include "Statement_run.h"

#include "Help.h"
#include "Rows_still_there.h"
#include "User_statement_progress.h"

#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/classic_font.h"
#include "platform/ui/controls.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/help_picture.h"
#include "platform/ui/trap_without_transaction.h"
#include "platform/ui/twips_placement.h"

#include <QLabel>
#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>

namespace querydesk {

namespace {

constexpr int PANEL_HEIGHT = 780;   // twips

// Makes one button of the panel; left is in twips. The picture has no caption, so the tip tells
// the user what the button does.
QToolButton* New_picture_button(QWidget* panel, const QString& name, const QIcon& picture, const QString& tip,
                                int left)
{
    auto* button = ui::New_control<QToolButton>(panel, name);
    button->setIcon(picture);
    button->setToolTip(tip);
    ui::Place(button, left, 135, 510, 510);
    return button;
}

} // namespace

frmSQL_results::frmSQL_results(QWidget* parent) : ui::Form(QStringLiteral("frmSQL_results"), parent)
{
    setWindowTitle(QStringLiteral("SQL Result"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    Grid1 = ui::New_control<ui::FlexGrid>(this, QStringLiteral("Grid1"));
    SSPanel1 = ui::New_control<QWidget>(this, QStringLiteral("SSPanel1"));
    const QStyle* pictures = style();
    cmdBack = New_picture_button(SSPanel1, QStringLiteral("cmdBack"), pictures->standardIcon(QStyle::SP_ArrowBack),
                                 QStringLiteral("Go to the previous page"), 405);
    cmdNext = New_picture_button(SSPanel1, QStringLiteral("cmdNext"), pictures->standardIcon(QStyle::SP_ArrowForward),
                                 QStringLiteral("Go to the next page"), 1350);
    cmdHelp = New_picture_button(SSPanel1, QStringLiteral("cmdHelp"), ui::Help_picture(), QStringLiteral("Help"), 2250);
    cmdClose = New_picture_button(SSPanel1, QStringLiteral("cmdClose"),
                                  pictures->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Exit"), 3150);
    // This caption stands until Show_page writes the real numbers.
    pnlPage = ui::New_control<QLabel>(SSPanel1, QStringLiteral("pnlPage"), QStringLiteral("Page 1 of 1"));
    pnlPage->setFrameShape(QFrame::Box);
    pnlPage->setFont(ui::Bold_sans_serif());
    ui::Place(pnlPage, 4320, 240, 2400, 300);

    SetHelpContext(HELP_DIRECT_SQL);
    SetHelpButton(cmdHelp);
    resize(ui::Pixels_across(this, 7890), ui::Pixels_down(this, 5580));

    connect(cmdBack, &QToolButton::clicked, this, &frmSQL_results::cmdBack_Click);
    connect(cmdNext, &QToolButton::clicked, this, &frmSQL_results::cmdNext_Click);
    connect(cmdHelp, &QToolButton::clicked, this, &frmSQL_results::cmdHelp_Click);
    connect(cmdClose, &QToolButton::clicked, this, &frmSQL_results::cmdClose_Click);
}

void frmSQL_results::Form_Load()
{
    // The order matters: Show_page needs the columns and the page total that Set_up_grid provides.
    Set_up_grid();
    Show_page(1);
}

// The result's files go with the window that shows it.
void frmSQL_results::Form_Unload(int& cancel)
{
    (void)cancel;
    if (rsSQL_result.IsOpen())
        rsSQL_result.Close();
}

// Prepares what stays the same on every page: headings, widths, alignments and row numbers. Row 0
// holds the field names and column 0 the row numbers, so field i - 1 of the recordset belongs to
// grid column i.
void frmSQL_results::Set_up_grid()
{
    const int fields = rsSQL_result.FieldCount();
    Grid1->SetRedraw(false);
    // A column sized from a short name cannot show its values: the user may widen any column.
    Grid1->SetAllowUserResizing(true);
    Grid1->SetCols(fields + 1);
    Grid1->SetRows(PAGE_ROWS + 1);
    Grid1->SetRow(0);
    for (int i = 1; i <= fields; ++i) {
        const QString name = rsSQL_result.Fields(i - 1).Name();
        Grid1->SetTextMatrix(0, i, name);
        Grid1->SetColWidth(i, Column_width(name));
        Grid1->SetColAlignment(i, Column_alignment(rsSQL_result.Fields(i - 1).Type()));
    }
    Grid1->SetFixedAlignment(0, ui::flexAlignLeftCenter);
    // The numbers count rows within the page, 1 to 1000, and do not go on from page to page.
    for (int r = 1; r <= PAGE_ROWS; ++r)
        Grid1->SetTextMatrix(r, 0, Row_number_text(r));
    Grid1->SetRedraw(true);
    // The last record completes the record count.
    rsSQL_result.MoveLast();
    // Must follow MoveLast, as an incomplete count would give too few pages. A result of 1200
    // records has 2 pages.
    intTotal_pages = Page_count(rsSQL_result.RecordCount());
    intCurrent_page = 1;
}

// Reads the page, then fills the grid, the caption and the buttons from it. Errors other than a
// cancel go on to the caller.
void frmSQL_results::Show_page(std::int16_t page)
{
    const ui::Hourglass hourglass;
    QList<QStringList> rows;
    try {
        const sheld::User_statement_progress progress(this);
        rows = Read_page(page);
    } catch (const dao::ReadCancelled&) {
        // Nothing has been changed yet, so after a cancel the old page, its caption and its number
        // still agree.
        return;
    }
    intCurrent_page = page;
    pnlPage->setText(Page_caption(intCurrent_page, intTotal_pages));
    Grid1->SetRedraw(false);
    const int columns = Grid1->Cols();
    for (int r = 1; r <= PAGE_ROWS; ++r) {
        // Grid rows past the end of the data are blanked, or they would keep the texts of the page
        // shown before. Page 3 of 2500 records fills rows 1 to 500 and clears 501 to 1000.
        const QStringList* texts = r <= rows.size() ? &rows[r - 1] : nullptr;
        for (int column = 1; column < columns; ++column)
            Grid1->SetTextMatrix(r, column, texts ? texts->at(column - 1) : QString());
    }
    // Done after filling, since the widths depend on the texts now in the cells.
    for (int column = 1; column < columns; ++column)
        Grid1->WidenColToContents(column);
    // The page opens at its first row.
    Grid1->SetRow(1);
    Grid1->SetTopRow(1);
    Grid1->SetRedraw(true);
    Update_page_buttons();
}

// Returns the texts of up to 1000 rows. Although const, it moves the position of the shared
// recordset, so each call starts again from the first record.
QList<QStringList> frmSQL_results::Read_page(std::int16_t page) const
{
    rsSQL_result.MoveFirst();
    // The move is relative to the first record: page 3 moves on by 2000 and starts at record 2001.
    // Page 1 needs no move.
    const std::int32_t offset = Page_offset(page);
    if (offset > 0)
        rsSQL_result.Move(offset);
    // The page's rows that another station deleted meanwhile are left out; the rows after them move up.
    QList<QStringList> rows;
    // The loop counts records visited, not rows kept. If 3 of them are deleted, the page shows 997
    // rows and does not borrow from the next page. The last page ends at Eof.
    for (int read = 0; read < PAGE_ROWS && !rsSQL_result.Eof(); ++read) {
        QStringList cells;
        if (sheld::Read_row_unless_deleted([&] { cells = Row_cells(); }))
            rows << cells;
        rsSQL_result.MoveNext();
    }
    return rows;
}

// Reads the record the recordset stands on. It gives one text per field, which is why Show_page
// can take column - 1 as the index.
QStringList frmSQL_results::Row_cells() const
{
    QStringList cells;
    const int fields = rsSQL_result.FieldCount();
    for (int f = 0; f < fields; ++f) {
        const dao::Field field = rsSQL_result.Fields(f);
        cells.append(Cell_text(field.Type(), field.Value()));
    }
    return cells;
}

// On a result of a single page both buttons are disabled.
void frmSQL_results::Update_page_buttons()
{
    cmdBack->setEnabled(intCurrent_page != 1);
    cmdNext->setEnabled(intCurrent_page != intTotal_pages);
}

void frmSQL_results::cmdNext_Click()
{
    // Repeats the test behind the disabled button, so a call that comes another way cannot go past
    // the last page. It also keeps the sum below within 16 bits.
    if (intCurrent_page == intTotal_pages) {
        ui::Beep();
        return;
    }
    ui::TrapWithoutTransaction([this] { Show_page(static_cast<std::int16_t>(intCurrent_page + 1)); });
}

void frmSQL_results::cmdBack_Click()
{
    // The same guard at the other end: page 0 would give a negative offset.
    if (intCurrent_page == 1) {
        ui::Beep();
        return;
    }
    ui::TrapWithoutTransaction([this] { Show_page(static_cast<std::int16_t>(intCurrent_page - 1)); });
}

void frmSQL_results::cmdHelp_Click()
{
    sheld::Show_help(HELP_DIRECT_SQL);
}

void frmSQL_results::cmdClose_Click()
{
    Unload();
}

void frmSQL_results::resizeEvent(QResizeEvent* event)
{
    ui::Form::resizeEvent(event);
    Form_Resize();
}

void frmSQL_results::Form_Resize()
{
    const int panel_height = ui::Pixels_down(this, PANEL_HEIGHT);
    SSPanel1->setGeometry(0, height() - panel_height, width(), panel_height);
    // A window of 372 pixels with a 52-pixel panel leaves 320 for the grid. If nothing is left,
    // the grid keeps its last height.
    const int grid_height = height() - panel_height > 0 ? height() - panel_height : Grid1->height();
    Grid1->setGeometry(0, 0, width(), grid_height);
}

} // namespace querydesk
