// The viewer of terminated subscriptions: the rows of terminated subscriptions table one at a time, read only,
// in the order of one of its six indexes, with Sort, Locate and a one-record report. Next and Previous wrap
// around the ends, with a beep.
#pragma once

#include "main/browsing/Record_browser_menu.h"
#include "main/subscribers/Subscription_boxes.h"

#include "platform/ui/form.h"

class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace ui {
class CommonDialog;
}

namespace sheld {

inline constexpr long HELP_TERMINATED_SUBSCRIPTIONS = 23100;

class frmTerminated_subscriptions : public ui::Form {
    Q_OBJECT

public:
    explicit frmTerminated_subscriptions(ui::CommonDialog& commonDialog, QWidget* parent = nullptr);

    QMenuBar* menuBar;
    QMenu* mnuTask;
    // The Task menu's browse items (browse_items_), by the names the handlers and tests know them by.
    QAction*& mnuGoto_first = browse_items_.goto_first;
    QAction*& mnuGoto_last = browse_items_.goto_last;
    QAction*& mnuSort = browse_items_.sort;
    QAction*& mnuLocate = browse_items_.locate;
    QAction*& mnuReport = browse_items_.report;
    QAction*& mnuHelp = browse_items_.help;
    QAction*& mnuClose = browse_items_.close;

    QLineEdit* txtSubscriberID;
    QLineEdit* txtNational_ID;
    QLineEdit* txtRegistered_On;
    QLineEdit* txtTerminated_On;
    QLineEdit* txtReason;
    QLineEdit* txtTermination_remark;
    QLineEdit* txtName;
    QLineEdit* txtExpires;
    QLineEdit* txtBorrowing_fee;
    QLineEdit* txtBorrowing_limit;
    QLineEdit* txtLoan_duration;
    QLineEdit* txtRemark;
    QPlainTextEdit* txtHome_address;
    QPlainTextEdit* txtContact_address;
    QLineEdit* txtHome_phone;
    QLineEdit* txtContact_phone;
    QPushButton* cmdPrevious;
    QPushButton* cmdNext;
    QPushButton* cmdClose;

    // Empties every text box of the window.
    void Erase_text_box_data();

    void cmdNext_Click();
    void cmdPrevious_Click();
    void mnuGoto_first_Click();
    void mnuGoto_last_Click();
    void mnuSort_Click();
    void mnuLocate_Click();
    void mnuReport_Click();
    void mnuHelp_Click();
    void CmdClose_Click();
    void mnuClose_Click();

protected:
    bool FirstActivation() override;

private:
    void Build_menu();
    void Build_controls();
    void Display_terminated_subscription();
    void Show_no_terminated_subscriptions();
    // Runs the move on the recordset and shows the row; an empty table is reported instead.
    void Move_and_display(void (*step)(dao::Recordset&));

    ui::CommonDialog& commonDialog_;
    const Subscription_boxes boxes_;
    Browse_items browse_items_{};
};

}  // namespace sheld
