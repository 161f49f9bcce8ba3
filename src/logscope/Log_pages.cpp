/*
 * Splits a recordset into numbered pages and reads one page at a time. Take sets the counts, Back,
 * Next and Go_to change only the wanted page number, and Read_page then fetches it, falling back
 * to shown_page_ when nothing could be read.
 */
#include "Log_pages.h"
#include "Rows_still_there.h"

#include "platform/vb/number_conversion.h"

namespace logscope {

int Pages_for(long rows)
{
    // Rounds up: 101 rows give 200 / 100 = 2 pages, and 0 rows give 99 / 100 = 0.
    return static_cast<int>((rows + ROWS_PER_PAGE - 1) / ROWS_PER_PAGE);
}

void Log_pages::Take(dao::Recordset rows)
{
    rows_ = std::move(rows);
    row_count_ = 0;
    if (!(rows_.Bof() && rows_.Eof())) {
        // A dynaset's RecordCount covers only the rows visited so far, so the last row must be
        // reached first.
        rows_.MoveLast();
        row_count_ = rows_.RecordCount();
    }
    total_pages_ = Pages_for(row_count_);
    current_page_ = total_pages_ > 0 ? 1 : 0;
    shown_page_ = current_page_;
}

void Log_pages::Clear()
{
    rows_ = dao::Recordset();
    row_count_ = 0;
    current_page_ = 0;
    shown_page_ = 0;
    total_pages_ = 0;
}

QString Log_pages::Label() const
{
    return QStringLiteral("Page ") + vb::Str(current_page_) + QStringLiteral(" of ") + vb::Str(total_pages_);
}

Page_buttons Log_pages::Buttons() const
{
    return {current_page_ != 1 && total_pages_ > 0, current_page_ != total_pages_, total_pages_ >= 2};
}

bool Log_pages::Back()
{
    return Go_to(current_page_ - 1);
}

bool Log_pages::Next()
{
    return Go_to(current_page_ + 1);
}

bool Log_pages::Go_to(int page)
{
    if (page < 1 || page > total_pages_)
        return false;
    current_page_ = page;
    return true;
}

QList<QStringList> Log_pages::Read_page(const Row_cells& cells)
{
    QList<QStringList> page = Rows_of_current_page(cells);
    if (page.isEmpty())
        current_page_ = shown_page_;
    else
        shown_page_ = current_page_;
    return page;
}

QList<QStringList> Log_pages::Rows_of_current_page(const Row_cells& cells)
{
    QList<QStringList> page;
    if (!rows_.IsOpen() || !Has_rows() || rows_.RecordCount() == 0)
        return page;
    rows_.MoveFirst();
    const qint64 offset = qint64(current_page_ - 1) * ROWS_PER_PAGE;
    if (offset > 0)
        rows_.Move(static_cast<int>(offset));
    for (int row = 0; row < ROWS_PER_PAGE && !rows_.Eof(); ++row) {
        // A deleted row still uses up its turn in the loop, so the page comes out shorter and does
        // not borrow rows from the next.
        sheld::Read_row_unless_deleted([&] { page.append(cells(rows_)); });
        rows_.MoveNext();
    }
    return page;
}

}  // namespace logscope
