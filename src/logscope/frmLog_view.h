// The window of a log view: a grid of one page of the view's rows, the paging buttons, the page label, help, the
// view's filter and Close. What the rows are, how they are written and filtered comes from the Log_view.
#pragma once

#include "Log_pages.h"
#include "Log_view.h"

#include "platform/ui/form.h"
#include "platform/ui/verdict.h"

#include <functional>

class QLabel;
class QPushButton;
class QWidget;

namespace ui {
class FlexGrid;
}

namespace logscope {

class frmLog_filter;

class frmLog_view : public ui::Form {
    Q_OBJECT

public:
    frmLog_view(const Log_view& view, QWidget* parent = nullptr);

    const Log_view& View() const { return view_; }
    const Log_pages& Pages() const { return pages_; }
    QString strFilter_SQL;

    ui::FlexGrid* Grid1;
    QWidget* SSPanel1;
    QPushButton* cmdBack;
    QPushButton* cmdJump_to_page;
    QPushButton* cmdNext;
    QPushButton* cmdHelp;
    QPushButton* cmdFilter;
    QPushButton* cmdClose;
    QLabel* pnlPage;

    // The view's filter dialog, made on first use; it outlives the view window.
    frmLog_filter& Filter_dialog();

    // The first page of the view's rows, or the empty state with its message (the one for a filter that matched
    // nothing when `filtered`), shown once the handler's step has ended. Errors reach the caller.
    void Verify_table_data_and_load_first_page(bool filtered = false);

    void cmdBack_Click();
    void cmdNext_Click();
    void cmdJump_to_page_Click();
    void cmdHelp_Click();
    void cmdFilter_Click();
    void cmdClose_Click();

protected:
    bool FirstActivation() override;

private:
    void Set_up_grid();
    void Load_page();
    void Update_page_buttons();
    void Show_first_cell();
    void Apply_filter();
    void Show_empty_state(bool filtered);
    bool Run_step(const std::function<void()>& step);

    const Log_view& view_;
    Log_pages pages_;
    ui::Verdicts boxes_;   // to show once the step that found them has ended
};

// Unloads a view's filter dialog: its next showing starts with every box unticked and empty.
void Drop_filter_dialog(const Log_view& view);

}  // namespace logscope
