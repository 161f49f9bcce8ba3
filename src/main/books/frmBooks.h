// The book record form: one book of the catalogue at a time, stepped through in the order of the index in use,
// with its loan and request shown as links. Its Task menu registers (New) and changes (Edit) books in an entry
// mode, deregisters them, and sorts, locates and reports. The user's rights gate New, Edit and Deregister.
#pragma once

#include "main/books/Book_entry.h"
#include "main/browsing/Record_browser_menu.h"

#include "platform/ui/form.h"
#include "platform/ui/verdict.h"

#include <QStringList>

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

class Link_label;

inline constexpr long HELP_BOOK_RECORDS = 24100;
inline constexpr long HELP_NEW_BOOK = 24150;
inline constexpr long HELP_EDIT_BOOK = 24300;

// The Save button's tag: which kind of entry is under way.
inline const QString ENTRY_NEW = QStringLiteral("NEW");
inline const QString ENTRY_EDIT = QStringLiteral("EDIT");

class frmBooks : public ui::Form {
    Q_OBJECT

public:
    // The report window saves and prints through the program's common dialog.
    explicit frmBooks(ui::CommonDialog& common_dialog, QWidget* parent = nullptr);

    QLineEdit* txtBook_number;
    QPushButton* cmdFind_free_number;
    QLineEdit* txtTitle;
    QLineEdit* txtAuthor;
    QLineEdit* txtRegistered;
    QPushButton* SSCmdToday;
    QLineEdit* txtBorrowing_fee;
    QLineEdit* txtLoan_Period;
    QCheckBox* chkLoanable;
    QLineEdit* txtLibrary_class;
    QLineEdit* txtDewey;
    QLineEdit* txtISBN;
    QLineEdit* txtPublisher;
    QLineEdit* txtSupplier;
    QLineEdit* txtRemark;
    Link_label* lblLoan_data;
    Link_label* lblRequisition;

    QPushButton* cmdPrevious;
    QPushButton* cmdNext;
    QPushButton* cmdClose;
    QPushButton* cmdSave;
    QPushButton* cmdHelp;
    QPushButton* cmdCancel;

    QMenuBar* menuBar;
    QMenu* mnuTask;
    QAction* mnuNew;
    QAction* mnuEdit;
    QAction* mnuDeregister;
    // The Task menu's browse items (browse_items_), by the names the handlers and tests know them by.
    QAction*& mnuGoto_first = browse_items_.goto_first;
    QAction*& mnuGoto_last = browse_items_.goto_last;
    QAction*& mnuSort = browse_items_.sort;
    QAction*& mnuLocate = browse_items_.locate;
    QAction*& mnuReport = browse_items_.report;
    QAction*& mnuHelp = browse_items_.help;
    QAction*& mnuClose = browse_items_.close;

    // The Save button's tag: ENTRY_NEW, ENTRY_EDIT, or empty before the first entry.
    const QString& Save_tag() const { return save_tag_; }
    bool In_entry_mode() const { return entry_mode_; }

    long HelpContext() const override;

protected:
    void Form_Load() override;
    bool FirstActivation() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build_boxes();
    void Build_buttons();
    void Build_menu();

    void cmdNext_Click();
    void cmdPrevious_Click();
    void mnuGoto_first_Click();
    void mnuGoto_last_Click();
    void CmdClose_Click();
    void cmdHelp_Click();
    void mnuHelp_Click();
    void mnuNew_Click();
    void mnuEdit_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdFind_free_number_Click();
    void SSCmdToday_Click();
    void lblLoan_data_Click();
    void lblRequisition_Click();
    void mnuDeregister_Click();
    void mnuSort_Click();
    void mnuLocate_Click();
    void mnuReport_Click();

    // Runs a handler's step under the error trap, then shows the boxes the step asked for, so that no box waits
    // while the step's transaction is open.
    bool Run(const std::function<void()>& step);
    void Display_book_record();
    void Set_browse_mode(const QString& mode);
    void Clear_book_boxes();
    void Show_empty_catalogue();
    void Enable_book_commands();

    bool Check_entries();
    Book_entry Entry_of_boxes() const;
    QStringList Mask_texts() const;
    void Take_book_snapshot();
    bool Filter_key(QLineEdit* box, const Number_box_limit& limit, QKeyEvent* event);

    ui::CommonDialog& common_dialog_;
    Browse_items browse_items_{};
    QList<QLineEdit*> boxes_;  // the twelve entry boxes, top to bottom
    QString save_tag_;
    bool entry_mode_ = false;
    QStringList snapshot_;     // the mask's texts when Edit began
    ui::Verdicts pending_boxes_;
};

}  // namespace sheld
