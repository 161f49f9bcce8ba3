// The viewer of deregistered books: read-only, one book at a time in the order of an index of Deregistered
// Books; Previous and Next wrap around at the ends of the order. Sort, Locate and Report as in the book record
// form.
#pragma once

#include "main/browsing/Record_browser_menu.h"

#include "platform/ui/form.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace ui {
class CommonDialog;
}

namespace sheld {

inline constexpr long HELP_DEREGISTERED_BOOKS = 25100;

class FrmBooks_deregistered : public ui::Form {
    Q_OBJECT

public:
    explicit FrmBooks_deregistered(ui::CommonDialog& common_dialog, QWidget* parent = nullptr);

    QLineEdit* txtRegistered;
    QLineEdit* txtDeregistered;
    QLineEdit* txtReason;
    QLineEdit* txtBook_number;
    QLineEdit* txtTitle;
    QLineEdit* txtAuthor;
    QLineEdit* txtBorrowing_fee;
    QLineEdit* txtLoan_Period;
    QCheckBox* chkLoanable;
    QLineEdit* txtDewey;
    QLineEdit* txtISBN;
    QLineEdit* txtLibrary_class;
    QLineEdit* txtPublisher;
    QLineEdit* txtSupplier;
    QLineEdit* txtRemark;
    QLineEdit* txtCancellation_remark;

    QPushButton* cmdPrevious;
    QPushButton* cmdNext;
    QPushButton* cmdClose;

    QMenuBar* menuBar;
    QMenu* mnuTask;
    // The Task menu's browse items (browse_items_), by the names the handlers and tests know them by.
    QAction*& mnuGoto_first = browse_items_.goto_first;
    QAction*& mnuGoto_last = browse_items_.goto_last;
    QAction*& mnuSort = browse_items_.sort;
    QAction*& mnulocate = browse_items_.locate;
    QAction*& mnuReport = browse_items_.report;
    QAction*& mnuHelp = browse_items_.help;
    QAction*& mnuClose = browse_items_.close;

protected:
    void Form_Load() override;
    bool FirstActivation() override;

private:
    void Build_window();

    void cmdNext_Click();
    void cmdPrevious_Click();
    void mnuGoto_first_Click();
    void mnuGoto_last_Click();
    void mnuSort_Click();
    void mnuLocate_Click();
    void mnuReport_Click();
    void CmdClose_Click();

    // A move under the error trap, then the display; an empty table says so instead.
    void Move_and_show(const std::function<void()>& move);
    void Display_deregistered_book_record();
    void Show_no_deregistered_books();

    ui::CommonDialog& common_dialog_;
    Browse_items browse_items_{};
    bool empty_ = false;  // the last display found no rows: its message is shown once the step has ended
};

}  // namespace sheld
