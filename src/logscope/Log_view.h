// What makes each of the four log views what it is: its window's caption and size, its grid columns, how a row
// becomes cells, its filter dialog and statement, its messages and what it keeps between openings. One paged
// grid window (frmLog_view) and one filter dialog (frmLog_filter) show any of them.
#pragma once

#include "Log_filter.h"
#include "Log_pages.h"

#include "platform/dao/dao.h"
#include "platform/ui/verdict.h"

#include <QList>
#include <QString>

namespace logscope {

// A data column of the grid (column 1 on): header, width in twips, alignment of its data cells.
struct Grid_column {
    QString header;
    int width = 0;
    int alignment = 9;   // the grid's general alignment
};

// A check box and the text box beside it, that restrict the rows to one key value.
struct Key_box {
    QString check_name;
    QString check_caption;
    QString text_name;
    int max_length = 0;   // 0: no limit
};

// A check box of the filter's frame that keeps the rows of one code.
struct Type_box {
    QString name;
    QString caption;
    int code = 0;
    int column = 0;        // 0 left, 1 right
    bool visible = true;
};

struct Filter_dialog_layout {
    QString window_name;
    QString caption;
    int width = 0;         // twips
    int height = 0;
    QString frame_caption;
    QList<Key_box> keys;   // in the order of the shape's keys
    QList<Type_box> boxes;
    long help_context = 0;
    ui::Verdict none_ticked;   // OK with no type box ticked
};

// The texts a view shows besides its grid.
struct View_messages {
    QString title;              // of the no-rows boxes
    QString no_rows;            // the whole log holds no row
    QString no_match;           // a filter matched no row
    QString lost_rows_title;    // Load_page finds the rows gone
    QString lost_rows;
    QString opening;            // shown while the view opens its log (empty: none)
    QString resetting;
    QString executing = QStringLiteral("Executing query. Please wait.");
    // Which of the filter's two messages show the progress bar: while its statement is built, while it runs.
    bool progress_while_building = false;
    bool progress_while_executing = false;
};

struct Log_view {
    QString window_name;
    QString caption;
    int width = 0;              // twips
    int height = 0;
    QList<Grid_column> columns;
    int fixed_alignment = -1;   // of column 0; -1: the grid's own
    long help_context = 0;
    dao::QueryDef* query = nullptr;   // the stored query its filter rewrites
    Row_cells cells;
    Filter_shape shape;
    Filter_dialog_layout filter;
    View_messages messages;
    // The rows it shows live in a module-level recordset that outlives the window.
    dao::Recordset* rows = nullptr;
    // The main log view keeps its rows (filtered or not) and its filter dialog across its openings until Reset;
    // the others open their whole log at each opening and drop their filter dialog when Close closes them.
    bool keeps_rows_across_openings = false;
};

const Log_view& Main_log_view();
const Log_view& Books_log_view();
const Log_view& Subscriber_log_view();
const Log_view& Users_log_view();

// The whole log of a view, in the order its rows were written.
dao::Recordset Open_whole_log(const Log_view& view);

}  // namespace logscope
