/*
 * Writes into the grid's current row, empties the grid and asks for a page number. The cell
 * writers select only the column, so the row must be set before they are called.
 */
#include "Global_transaction_routines.h"

#include "Log_pages.h"
#include "frmLocate_pages.h"

#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/flex_grid.h"
#include "platform/vb/number_conversion.h"

#include <QLineEdit>

namespace logscope {

void Set_grid_cell(ui::FlexGrid& grid, const QString& text, int column)
{
    grid.SetCol(column);
    grid.SetText(text);
}

void Set_row_number(ui::FlexGrid& grid, int row_number)
{
    Set_grid_cell(grid, QStringLiteral(" ") + QString::number(row_number) + QStringLiteral(" "), 0);
}

void Clear_grid(ui::FlexGrid& grid)
{
    grid.SetRows(ROWS_PER_PAGE + 1);
    ui::Hourglass busy;
    grid.SetRows(2);
    grid.SetRow(1);
    for (int column = 1; column < grid.Cols(); ++column)
        Set_grid_cell(grid, QString(), column);
    grid.repaint();
    Hide_message();
}

int Ask_page_number(int total_pages, QWidget* owner)
{
    if (total_pages < 2)
        return 0;
    frmLocate_pages& dialog = frmLocate_pages::Instance(owner);
    dialog.txtTotal_pages->setText(vb::Str(total_pages));
    dialog.exec();
    if (dialog.Tag() == QStringLiteral("Cancel"))
        return 0;
    // Not checked against total_pages here: text without a leading number gives 0, and
    // Log_pages::Go_to refuses whatever lies outside 1 to the page count.
    return static_cast<int>(vb::Val(dialog.txtJump_to_page->text()));
}

}  // namespace logscope
