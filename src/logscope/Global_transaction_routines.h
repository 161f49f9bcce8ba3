// What the log views share besides their paging: the grid's cell and row-number writers, grid clearing, the
// message window with its progress bar (Message_window.h) and the page-jump prompt.
#pragma once

#include "Message_window.h"

#include <QString>

class QWidget;

namespace ui {
class FlexGrid;
}

namespace logscope {

// Writes a text into a column of the grid's current row.
void Set_grid_cell(ui::FlexGrid& grid, const QString& text, int column);
// Writes the row's place on the page, with a blank before and after it, into column 0 of the current row.
void Set_row_number(ui::FlexGrid& grid, int row_number);

// Leaves the header row and one row with empty data cells, and hides the message window.
void Clear_grid(ui::FlexGrid& grid);

// With 2 pages or more, asks for a page in the page-jump dialog: 0 when it is cancelled. With fewer, 0 at once.
int Ask_page_number(int total_pages, QWidget* owner);

}  // namespace logscope
