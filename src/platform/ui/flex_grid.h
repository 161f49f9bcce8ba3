#pragma once

#include <QString>
#include <QTableWidget>
#include <QVector>

namespace ui {

// Cell alignment settings of the grid.
inline constexpr int flexAlignLeftTop = 0;
inline constexpr int flexAlignLeftCenter = 1;
inline constexpr int flexAlignLeftBottom = 2;
inline constexpr int flexAlignCenterTop = 3;
inline constexpr int flexAlignCenterCenter = 4;
inline constexpr int flexAlignCenterBottom = 5;
inline constexpr int flexAlignRightTop = 6;
inline constexpr int flexAlignRightCenter = 7;
inline constexpr int flexAlignRightBottom = 8;
inline constexpr int flexAlignGeneral = 9;  // text to the left, a cell that reads as a number to the right

// A read-only grid addressed the way the programs address theirs: rows and columns count from 0 and include the
// fixed (heading) ones; the grid has a current cell (Row, Col), which may be a fixed cell, and Text reads and
// writes it. A fixed row or column looks like a header, stays in view and cannot be selected. Column widths are in
// twips, turned into pixels by the rule of font_scaled_twips.h in the grid's font. Rows or columns out of range raise the runtime's "Invalid Row value" (30009) or "Invalid Col value"
// (30010). At most one fixed row and one fixed column are supported: the programs use no more.
class FlexGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit FlexGrid(QWidget* parent = nullptr);

    int Rows() const { return rowCount() + fixedRows_; }
    void SetRows(int rows);
    int Cols() const { return columnCount() + fixedCols_; }
    void SetCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int fixedRows);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int fixedCols);

    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    // Whether the user may widen or narrow the data columns by dragging the edges of their headings.
    bool AllowUserResizing() const { return allowUserResizing_; }
    void SetAllowUserResizing(bool allow);
    // Widens a data column, where it is narrower, to show its heading and every value it holds now in full.
    void WidenColToContents(int col);
    int ColAlignment(int col) const;
    void SetColAlignment(int col, int alignment);  // of the column's data cells
    int FixedAlignment(int col) const;
    void SetFixedAlignment(int col, int alignment);  // of the column's fixed cells

    int Row() const { return row_; }
    void SetRow(int row);
    int Col() const { return col_; }
    void SetCol(int col);
    QString Text() const { return TextMatrix(row_, col_); }
    void SetText(const QString& text) { SetTextMatrix(row_, col_, text); }
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);

    // Empties every cell, fixed ones included; rows, columns and settings stay.
    void Clear();
    // Removes one non-fixed row.
    void RemoveItem(int row);
    // The first non-fixed row in view, and scrolling so that a row is the first in view.
    int TopRow() const;
    void SetTopRow(int row);
    // Redraw off lets a caller fill many cells without repainting after each.
    bool Redraw() const { return updatesEnabled(); }
    void SetRedraw(bool redraw) { setUpdatesEnabled(redraw); }

    // Qt alignment flags for a setting and the text of the cell.
    static Qt::Alignment AlignmentFor(int setting, const QString& text);

signals:
    // The current cell changed, by code or by the user.
    void RowColChange(int row, int col);
    // The user clicked a (non-fixed) cell; it is the current cell by now.
    void Click(int row, int col);

protected:
    // Widths set in twips are measured again in a new font.
    void changeEvent(QEvent* event) override;

private:
    void ApplyColWidths();
    void CheckRow(int row) const;
    void CheckCol(int col) const;
    void Restructure(int fixedRows, int fixedCols);
    void FillHeaderItems();
    QTableWidgetItem* FixedItem(int row, int col);
    void ApplyFixedAlignment(int col);
    void ShowCurrentCell();
    void TakeCurrentCellFromTable(int tableRow, int tableCol);
    void SetCurrentCell(int row, int col);
    void ResizeColumnSettings();
    int PixelsOf(int twips) const;

    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    QString cornerText_;  // the cell where the fixed row and the fixed column meet
    QVector<int> colAlignment_;
    QVector<int> fixedAlignment_;
    QVector<int> colWidthTwips_;  // -1 for the default width, or one the user or the contents chose
    bool settingColWidth_ = false;
    bool allowUserResizing_ = false;
    bool movingCurrentCell_ = false;
};

}  // namespace ui
