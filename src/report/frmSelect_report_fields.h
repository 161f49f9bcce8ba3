// "Choose Report Fields": the session query's fields moved between the available list and the chosen list,
// whose order is the report's column order. OK goes on to the widths.
#pragma once

#include "platform/ui/form.h"

#include <functional>

class QListWidget;
class QPushButton;

namespace report {

class Report_fields;

class frmSelect_report_fields : public ui::Form {
    Q_OBJECT

public:
    // `show_widths` shows the widths dialog (modally) when OK is pressed.
    frmSelect_report_fields(Report_fields& fields, std::function<void()> show_widths, QWidget* parent = nullptr);

    QListWidget* lstFields_available;
    QListWidget* lstFields_chosen;
    QPushButton* cmdChoose;
    QPushButton* cmdUndo_Choice;
    QPushButton* cmdChoose_all;
    QPushButton* cmdUndo_all_Choices;
    QPushButton* cmdOK;
    QPushButton* cmdHelp;

private:
    void Show_lists();
    void Move_selected(QListWidget* list, void (Report_fields::*move_row)(qsizetype));

    Report_fields& fields_;
};

} // namespace report
