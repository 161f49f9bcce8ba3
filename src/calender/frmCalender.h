// The calendar window: one month at a time under a header of weekdays, Sunday first, with buttons to step
// between months and a Task menu for today, Jump to, help and exit. Closing it ends the program.
#pragma once

#include "month_arithmetic.h"

#include "platform/ui/form.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace ui {
class FlexGrid;
}

class frmCalender : public ui::Form {
    Q_OBJECT

public:
    explicit frmCalender(QWidget* parent = nullptr);

    // The month shown.
    short Calender_month = 1;
    short Calender_year = 2000;
    // True from the load until the first activation has done the set-up.
    bool Loading = false;

    // 1 = Sunday to 7 = Saturday: the weekday of the 1st of the month shown.
    short Get_first_weekday() const;
    // Draws the month Calender_month / Calender_year.
    void Display_calender();

    QMenuBar* menuBar;
    QMenu* mnuTask;
    QAction* mnuToday;
    QAction* mnuJump_to;
    QAction* mnuHelp;
    QAction* mnuExit;
    QLabel* lblMonth;
    ui::FlexGrid* Grid1;
    QPushButton* cmdPrevious;
    QPushButton* cmdNext;
    QPushButton* cmdClose;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void showEvent(QShowEvent* event) override;

private:
    calender::Month Shown() const { return {Calender_month, Calender_year}; }
    void Set_up_once();
    void Write_weekday_names();
    short Get_days_in_month() const;
    QString Get_month_tip(calender::Direction direction) const;
    QString Get_month_name() const;
    void Clear_days();
    void Show_today();
    void Step_month(calender::Direction direction);

    void cmdPrevious_Click();
    void cmdNext_Click();
    void cmdClose_Click();
    void mnuToday_Click();
    void mnuJump_to_Click();
    void mnuHelp_Click();
    void mnuExit_Click();
};
