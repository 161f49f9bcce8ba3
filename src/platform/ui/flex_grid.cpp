/*
 * Lays a grid that counts its heading row and column among its cells over a table widget that
 * keeps headings apart. Grid row r is table row r - fixedRows_, and likewise for columns, so with
 * one fixed row and column grid cell (1, 1) is table cell (0, 0). Cell calls check the range, then
 * go to a header item, a table item or the corner text. Per-column settings are indexed by grid
 * column and must grow before header items are made. The current cell is kept here and copied to
 * the table when it is a data cell; moves by the user come back through the table's signals.
 */
#include "platform/ui/flex_grid.h"

#include "platform/ui/font_scaled_twips.h"
#include "platform/vb/runtime_error.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <cmath>
#include <stdexcept>

namespace ui {
namespace {

constexpr int kInvalidRowValue = 30009;
constexpr int kInvalidColValue = 30010;

// Aligns each data cell by its column's setting (the general setting looks at the text).
class ColumnAlignmentDelegate : public QStyledItemDelegate {
public:
    // The grid is also the delegate's parent and so deletes it; setItemDelegate takes no
    // ownership.
    explicit ColumnAlignmentDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base call comes first because it puts the cell's text in the option, and the general
        // setting depends on that text. The alignment is worked out at each painting, so data
        // items store none.
        QStyledItemDelegate::initStyleOption(option, index);
        const int col = index.column() + grid_->FixedCols();
        option->displayAlignment = FlexGrid::AlignmentFor(grid_->ColAlignment(col), option->text);
    }

private:
    FlexGrid* grid_;
};

bool ReadsAsNumber(const QString& text)
{
    bool ok = false;
    // Blanks around the number are allowed. The C locale applies: \" 12.5 \" and \"1e3\" read as
    // numbers, while \"1,234\" and an empty text do not.
    text.trimmed().toDouble(&ok);
    return ok;
}

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(1, 1, parent)
{
    setItemDelegate(new ColumnAlignmentDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Scrolling by item makes the scroll bar's value a row number, which SetTopRow relies on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
    }
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The grid's rows are a sixth of an inch high, or as high as the font needs.
    verticalHeader()->setDefaultSectionSize(std::max(PixelsOf(240), fontMetrics().height() + 4));
    // The settings must have their entries before FillHeaderItems, which reads the fixed
    // alignments. The table starts with one data cell, so the grid starts as 2 by 2 with that cell
    // current.
    ResizeColumnSettings();
    FillHeaderItems();

    // A width the user drags is the column's width from then on.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int tableCol, int, int) {
        // Widths set by the grid's own code raise the same signal and are told apart by the flag.
        // The bound is needed because SetCols changes the column count before the settings have
        // grown to match.
        if (!settingColWidth_ && tableCol + fixedCols_ < colWidthTwips_.size())
            colWidthTwips_[tableCol + fixedCols_] = -1;
    });
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int tableRow, int tableCol, int, int) { TakeCurrentCellFromTable(tableRow, tableCol); });
    // A click has to set the current cell itself: while a fixed cell is current, the table still
    // shows the last data cell as its own, and clicking that one raises no currentCellChanged.
    // With Row at 0 and table cell (0, 0) still marked, a click there moves the grid to (1, 1).
    connect(this, &QTableWidget::cellClicked, this, [this](int tableRow, int tableCol) {
        TakeCurrentCellFromTable(tableRow, tableCol);
        emit Click(tableRow + fixedRows_, tableCol + fixedCols_);
    });
}

Qt::Alignment FlexGrid::AlignmentFor(int setting, const QString& text)
{
    switch (setting) {
    case flexAlignLeftTop: return Qt::AlignLeft | Qt::AlignTop;
    case flexAlignLeftCenter: return Qt::AlignLeft | Qt::AlignVCenter;
    case flexAlignLeftBottom: return Qt::AlignLeft | Qt::AlignBottom;
    case flexAlignCenterTop: return Qt::AlignHCenter | Qt::AlignTop;
    case flexAlignCenterCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case flexAlignCenterBottom: return Qt::AlignHCenter | Qt::AlignBottom;
    case flexAlignRightTop: return Qt::AlignRight | Qt::AlignTop;
    case flexAlignRightCenter: return Qt::AlignRight | Qt::AlignVCenter;
    case flexAlignRightBottom: return Qt::AlignRight | Qt::AlignBottom;
    // Any value outside 0 to 8 lands here, not just flexAlignGeneral.
    default: return (ReadsAsNumber(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
}

void FlexGrid::CheckRow(int row) const
{
    if (row < 0 || row >= Rows())
        throw vb::RuntimeError(kInvalidRowValue, QStringLiteral("Invalid Row value"));
}

void FlexGrid::CheckCol(int col) const
{
    if (col < 0 || col >= Cols())
        throw vb::RuntimeError(kInvalidColValue, QStringLiteral("Invalid Col value"));
}

int FlexGrid::PixelsOf(int twips) const
{
    // The result follows the grid's present font: 800 twips are the width of ten average
    // characters, whatever that is in pixels.
    return Pixels_across(this, twips);
}

// ---- Shape

void FlexGrid::SetRows(int rows)
{
    // The count includes the fixed row, so SetRows(1) with one fixed row is allowed and leaves no
    // data rows.
    if (rows < fixedRows_)
        throw vb::RuntimeError(kInvalidRowValue, QStringLiteral("Invalid Row value"));
    setRowCount(rows - fixedRows_);
    FillHeaderItems();
    // A current row that was cut off moves to the last one left, which may be the fixed row:
    // SetRows(1) takes it to row 0.
    if (row_ >= rows)
        SetCurrentCell(rows - 1, col_);
}

void FlexGrid::SetCols(int cols)
{
    if (cols < fixedCols_)
        throw vb::RuntimeError(kInvalidColValue, QStringLiteral("Invalid Col value"));
    setColumnCount(cols - fixedCols_);
    // The new columns need their settings before FillHeaderItems aligns their headings by them.
    ResizeColumnSettings();
    FillHeaderItems();
    if (col_ >= cols)
        SetCurrentCell(row_, cols - 1);
}

void FlexGrid::SetFixedRows(int fixedRows)
{
    // The limit is the total row count, so turning the fixed row on or off never changes Rows(),
    // just how many of them the table holds.
    if (fixedRows < 0 || fixedRows > 1 || fixedRows > Rows())
        throw vb::RuntimeError(kInvalidRowValue, QStringLiteral("Invalid Row value"));
    if (fixedRows != fixedRows_)
        Restructure(fixedRows, fixedCols_);
}

void FlexGrid::SetFixedCols(int fixedCols)
{
    if (fixedCols < 0 || fixedCols > 1 || fixedCols > Cols())
        throw vb::RuntimeError(kInvalidColValue, QStringLiteral("Invalid Col value"));
    if (fixedCols != fixedCols_)
        Restructure(fixedRows_, fixedCols);
}

// Fixed cells live in the table's headers, so a change of the fixed rows or columns moves every cell; the cells
// keep their texts and the columns their widths.
void FlexGrid::Restructure(int fixedRows, int fixedCols)
{
    // The counts and texts are read while the old fixed counts still hold, since TextMatrix finds
    // cells by them. Afterwards the same grid coordinates lead to other items. A grid of 5 rows
    // with one fixed has 4 table rows, and 5 once none is fixed.
    const int rows = Rows();
    const int cols = Cols();
    QVector<QString> texts;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            texts.append(TextMatrix(r, c));
    fixedRows_ = fixedRows;
    fixedCols_ = fixedCols;
    // This empties the data cells and leaves the header items, whose texts are overwritten below.
    clearContents();
    setRowCount(rows - fixedRows_);
    setColumnCount(cols - fixedCols_);
    horizontalHeader()->setVisible(fixedRows_ > 0);
    verticalHeader()->setVisible(fixedCols_ > 0);
    // Header items must exist before the texts go back. The widths are applied again because a
    // column may have moved between the table and its vertical header.
    FillHeaderItems();
    ApplyColWidths();
    // The texts lie row after row: with 3 columns, cell (1, 2) is entry 1 * 3 + 2 = 5.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            SetTextMatrix(r, c, texts[r * cols + c]);
    ShowCurrentCell();
}

void FlexGrid::ResizeColumnSettings()
{
    const int cols = Cols();
    // Columns that stay keep their settings; new ones get the general alignment and the default
    // width.
    colAlignment_.resize(cols, flexAlignGeneral);
    fixedAlignment_.resize(cols, flexAlignGeneral);
    colWidthTwips_.resize(cols, -1);
}

// Header sections without an item would show their numbers; a grid's fixed cells start empty.
void FlexGrid::FillHeaderItems()
{
    // Items already there keep their text and alignment, so this can be called after any change of
    // shape.
    for (int c = 0; c < columnCount(); ++c)
        if (horizontalHeaderItem(c) == nullptr) {
            setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
            ApplyFixedAlignment(c + fixedCols_);
        }
    for (int r = 0; r < rowCount(); ++r)
        if (verticalHeaderItem(r) == nullptr) {
            auto* item = new QTableWidgetItem(QString());
            // A row heading belongs to grid column 0 and takes that column's fixed alignment.
            // Without a fixed column, setting 0 would belong to a data column.
            if (fixedCols_ > 0)
                item->setTextAlignment(AlignmentFor(fixedAlignment_[0], QString()));
            setVerticalHeaderItem(r, item);
        }
}

int FlexGrid::ColWidth(int col) const
{
    CheckCol(col);
    // A width set in twips is returned as it was given, free of pixel rounding. The others are
    // measured from the screen, the fixed column's from the vertical header.
    if (colWidthTwips_[col] >= 0)
        return colWidthTwips_[col];
    const int pixels = col < fixedCols_ ? verticalHeader()->width() : columnWidth(col - fixedCols_);
    return static_cast<int>(std::lround(Twips_across(this, pixels)));
}

void FlexGrid::SetColWidth(int col, int twips)
{
    CheckCol(col);
    colWidthTwips_[col] = twips;
    // setColumnWidth raises sectionResized before it returns, and without the flag that handler
    // would replace the width just stored by -1.
    settingColWidth_ = true;
    if (col < fixedCols_)
        verticalHeader()->setFixedWidth(PixelsOf(twips));
    else
        setColumnWidth(col - fixedCols_, PixelsOf(twips));
    settingColWidth_ = false;
}

void FlexGrid::SetAllowUserResizing(bool allow)
{
    allowUserResizing_ = allow;
    horizontalHeader()->setSectionResizeMode(allow ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void FlexGrid::WidenColToContents(int col)
{
    CheckCol(col);
    // The fixed column is the vertical header, not a table column, so it is left as it is.
    if (col < fixedCols_)
        return;
    const int tableCol = col - fixedCols_;
    const int needed = std::max(sizeHintForColumn(tableCol), horizontalHeader()->sectionSizeHint(tableCol));
    if (needed <= columnWidth(tableCol))
        return;
    // The width now comes from the contents, so the one in twips is dropped; otherwise the next
    // font change would bring it back.
    colWidthTwips_[col] = -1;
    settingColWidth_ = true;
    setColumnWidth(tableCol, needed);
    settingColWidth_ = false;
}

void FlexGrid::ApplyColWidths()
{
    // Columns at -1 are passed over, so a width the user dragged keeps its pixels.
    for (int c = 0; c < Cols(); ++c)
        if (colWidthTwips_[c] >= 0)
            SetColWidth(c, colWidthTwips_[c]);
}

void FlexGrid::changeEvent(QEvent* event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        ApplyColWidths();
}

// ---- Alignment

int FlexGrid::ColAlignment(int col) const
{
    CheckCol(col);
    return colAlignment_[col];
}

void FlexGrid::SetColAlignment(int col, int alignment)
{
    CheckCol(col);
    colAlignment_[col] = alignment;
    // The delegate asks for the setting while painting, so a repaint is enough to show it.
    viewport()->update();
}

int FlexGrid::FixedAlignment(int col) const
{
    CheckCol(col);
    return fixedAlignment_[col];
}

void FlexGrid::SetFixedAlignment(int col, int alignment)
{
    CheckCol(col);
    fixedAlignment_[col] = alignment;
    ApplyFixedAlignment(col);
}

void FlexGrid::ApplyFixedAlignment(int col)
{
    // Header items store their alignment, unlike data cells, so it has to be written into each
    // one. The general setting is judged by each heading's own text.
    const int setting = fixedAlignment_[col];
    if (col < fixedCols_) {
        for (int r = 0; r < rowCount(); ++r)
            if (QTableWidgetItem* item = verticalHeaderItem(r))
                item->setTextAlignment(AlignmentFor(setting, item->text()));
    } else if (QTableWidgetItem* item = horizontalHeaderItem(col - fixedCols_)) {
        item->setTextAlignment(AlignmentFor(setting, item->text()));
    }
}

// ---- Cells

QString FlexGrid::TextMatrix(int row, int col) const
{
    CheckRow(row);
    CheckCol(col);
    const QTableWidgetItem* item = nullptr;
    // The corner is tested first, because it meets both conditions below and has no header item.
    // Its text is just kept in cornerText_.
    if (row < fixedRows_ && col < fixedCols_)
        return cornerText_;
    if (row < fixedRows_)
        item = horizontalHeaderItem(col - fixedCols_);
    else if (col < fixedCols_)
        item = verticalHeaderItem(row - fixedRows_);
    else
        item = this->item(row - fixedRows_, col - fixedCols_);
    // A data cell that was never written has no item and reads as empty.
    return item != nullptr ? item->text() : QString();
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text)
{
    CheckRow(row);
    CheckCol(col);
    if (row < fixedRows_ && col < fixedCols_) {
        cornerText_ = text;
    } else if (row < fixedRows_ || col < fixedCols_) {
        QTableWidgetItem* item = FixedItem(row, col);
        item->setText(text);
        // The alignment is set after each new text because the general setting may change sides:
        // \"Total\" goes left, \"12\" right.
        item->setTextAlignment(AlignmentFor(fixedAlignment_[col], text));
    } else if (QTableWidgetItem* cell = item(row - fixedRows_, col - fixedCols_)) {
        cell->setText(text);
    } else {
        // Data items are made at the first write. The table owns the item from setItem on, and the
        // flags leave out editing.
        cell = new QTableWidgetItem(text);
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row - fixedRows_, col - fixedCols_, cell);
    }
}

// The header item of a fixed cell that is not the corner.
QTableWidgetItem* FlexGrid::FixedItem(int row, int col)
{
    QTableWidgetItem* item = row < fixedRows_ ? horizontalHeaderItem(col - fixedCols_)
                                              : verticalHeaderItem(row - fixedRows_);
    if (item != nullptr)
        return item;
    FillHeaderItems();  // rows or columns added through the table's own calls
    // The second call finds the item just made, provided the row and column are in range, which
    // SetTextMatrix has checked.
    return FixedItem(row, col);
}

void FlexGrid::Clear()
{
    // Makes sure each heading has an item, since the loops below use them without a null test.
    // clearContents does not touch the headings.
    FillHeaderItems();
    clearContents();
    cornerText_.clear();
    for (int c = 0; c < columnCount(); ++c)
        horizontalHeaderItem(c)->setText(QString());
    for (int r = 0; r < rowCount(); ++r)
        verticalHeaderItem(r)->setText(QString());
}

void FlexGrid::RemoveItem(int row)
{
    CheckRow(row);
    if (row < fixedRows_)
        throw vb::RuntimeError(kInvalidRowValue, QStringLiteral("Invalid Row value"));
    removeRow(row - fixedRows_);
    // If the last row went while it was current, the row above becomes current: with 4 rows,
    // removing row 3 leaves row 2.
    if (row_ >= Rows())
        SetCurrentCell(Rows() - 1, col_);
}

int FlexGrid::TopRow() const
{
    const int tableRow = rowAt(0);
    // rowAt gives -1 when no row lies at the top edge, as in a grid without data rows; the answer
    // is then the first non-fixed row number.
    return (tableRow < 0 ? 0 : tableRow) + fixedRows_;
}

void FlexGrid::SetTopRow(int row)
{
    CheckRow(row);
    // A fixed row is in view anyway, so asking for it does nothing. The scroll bar stops at its
    // maximum, so one of the last rows may end up below the top.
    if (row >= fixedRows_)
        verticalScrollBar()->setValue(row - fixedRows_);
}

// ---- Current cell

void FlexGrid::SetRow(int row)
{
    CheckRow(row);
    SetCurrentCell(row, col_);
}

void FlexGrid::SetCol(int col)
{
    CheckCol(col);
    SetCurrentCell(row_, col);
}

void FlexGrid::SetCurrentCell(int row, int col)
{
    // No signal is sent when nothing changes. The range is not checked here; the callers see to
    // it.
    if (row == row_ && col == col_)
        return;
    row_ = row;
    col_ = col;
    ShowCurrentCell();
    // Sent last, so that a handler reading Row, Col or Text gets the new cell.
    emit RowColChange(row_, col_);
}

// A fixed current cell has no place in the table: the table keeps showing the last data cell.
void FlexGrid::ShowCurrentCell()
{
    if (row_ < fixedRows_ || col_ < fixedCols_ || row_ >= Rows() || col_ >= Cols())
        return;
    // The table answers setCurrentCell with currentCellChanged; the flag keeps that from being
    // taken for a move by the user.
    movingCurrentCell_ = true;
    setCurrentCell(row_ - fixedRows_, col_ - fixedCols_);
    movingCurrentCell_ = false;
}

void FlexGrid::TakeCurrentCellFromTable(int tableRow, int tableCol)
{
    // The table reports -1 when it has no current cell; the grid then keeps its own.
    if (movingCurrentCell_ || tableRow < 0 || tableCol < 0)
        return;
    SetCurrentCell(tableRow + fixedRows_, tableCol + fixedCols_);
}

}  // namespace ui
