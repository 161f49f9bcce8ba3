// The paging of a log view, apart from its window: the view's rows are counted once when they are taken, and a
// page is reached by moving to the first row and on by the page's offset, so that no page walks over the rows
// before it. Pages are counted in 32 bits: every page of any log is shown.
#pragma once

#include "platform/dao/dao.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace logscope {

// A page holds this many rows; the grid holds them below its header row.
constexpr int ROWS_PER_PAGE = 100;

// Which paging buttons a page leaves enabled.
struct Page_buttons {
    bool back = false;
    bool next = false;
    bool jump = false;
    bool operator==(const Page_buttons&) const = default;
};

// The texts of a row's data columns (column 1 on), read from the current record of the rows.
using Row_cells = std::function<QStringList(const dao::Recordset& row)>;

class Log_pages {
public:
    // Takes the rows a view shows, in the order they come, and counts them by moving to the last one: page 1
    // when there is a row, else no page (page 0 of 0).
    void Take(dao::Recordset rows);
    // Forgets the rows: no page.
    void Clear();

    bool Has_rows() const { return total_pages_ > 0; }
    long Row_count() const { return row_count_; }
    int Current_page() const { return current_page_; }
    int Total_pages() const { return total_pages_; }

    // "Page " and the numbers in leading-blank form: page 3 of 12 reads "Page  3 of  12".
    QString Label() const;
    Page_buttons Buttons() const;

    // One page back or on; false on the first (last) page, where nothing changes.
    bool Back();
    bool Next();
    // Goes to a page from 1 to the page count; false (nothing changes) for any other.
    bool Go_to(int page);

    // The rows of the current page, read afresh, each as `cells` reads it. Fewer than a page on the last page; a
    // row deleted by another program since the rows were counted is left out. None when every row of the page has
    // gone: the current page is then the one last read again.
    QList<QStringList> Read_page(const Row_cells& cells);

private:
    QList<QStringList> Rows_of_current_page(const Row_cells& cells);

    dao::Recordset rows_;
    long row_count_ = 0;
    int current_page_ = 0;
    int shown_page_ = 0;   // the page last read with rows
    int total_pages_ = 0;
};

// The page count of a number of rows: 100 rows are 1 page, 101 rows 2.
int Pages_for(long rows);

}  // namespace logscope
