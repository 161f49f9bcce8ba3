// "Trim Report Fields": every field of the session query with whether it is chosen, its longest value and the
// width it was trimmed to; the trim box sets the width of the current row, and the Tools menu tells the totals
// and the printer's line width.
#pragma once

#include "platform/ui/form.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace ui {
class CommonDialog;
class FlexGrid;
}

namespace report {

class Report_fields;

class frmTrim_fields : public ui::Form {
    Q_OBJECT

public:
    frmTrim_fields(Report_fields& fields, ui::CommonDialog& dialog, QWidget* parent = nullptr);

    ui::FlexGrid* Grid1;
    QLabel* Label1;
    QLineEdit* txtTrim;
    QPushButton* cmdOK;
    QPushButton* cmdHelp;
    QMenu* mnuTools;
    QAction* mnuTrimmed_total;
    QAction* mnuUntrimmed_total;
    QAction* mnuPaper_width;
    QAction* mnuHelp;
    QAction* mnuClose;

    // Brings the Show column in line with the chosen list.
    void Mark_chosen_fields();

protected:
    void Form_Activate() override;

private:
    void Fill_grid();
    void Grid1_RowColChange(int row);
    void txtTrim_Enter();
    void mnuTrimmed_total_Click();
    void mnuUntrimmed_total_Click();
    void mnuPaper_width_Click();

    Report_fields& fields_;
    ui::CommonDialog& dialog_;
    bool blnGrid_busy = false;
};

} // namespace report
