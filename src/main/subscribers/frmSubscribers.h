// The subscriber record form: the register's current subscriptions one at a time, in the order of an index of
// Subscriber table, with every command on a subscription. In browse mode locked boxes show the record; New and
// Edit switch to entry mode (entry boxes unlocked or shown, Save, Help and Cancel in place of Previous, Next and
// Close, the Task menu disabled), which Save or Cancel ends.
#pragma once

#include "main/browsing/Record_browser_menu.h"
#include "main/subscribers/Subscriber_record_writes.h"
#include "main/subscribers/Subscription_boxes.h"

#include "platform/ui/form.h"

#include <QStringList>

class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class CommonDialog;
}

namespace sheld {

class Link_label;

inline constexpr long HELP_SUBSCRIBER_BROWSING = 21100;
inline constexpr long HELP_SUBSCRIBER_REGISTRATION = 21150;
inline constexpr long HELP_SUBSCRIBER_EDITING = 21350;

class frmSubscribers : public ui::Form {
    Q_OBJECT

public:
    // The report window saves and prints through the program's common dialog.
    explicit frmSubscribers(ui::CommonDialog& commonDialog, QWidget* parent = nullptr);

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

    QLineEdit* txtSubscriberID;
    QLineEdit* TxtEnterSubscriberID;
    QLineEdit* txtNational_ID;
    QLineEdit* txtName;
    QLineEdit* txtEnterTitle;
    QLineEdit* txtEnterInitials;
    QLineEdit* txtEnterSurname;
    QLineEdit* txtRegistered_On;
    QPushButton* SSCmdToday;
    QLineEdit* txtExpires;
    QLineEdit* txtRemark;
    QLineEdit* txtBorrowing_fee;
    QLineEdit* txtBorrowing_limit;
    QLineEdit* txtLoan_duration;
    QPlainTextEdit* txtHome_address;
    QPlainTextEdit* txtContact_address;
    QLineEdit* txtHome_phone;
    QLineEdit* txtContact_phone;
    Link_label* lblBooks_borrowed;
    Link_label* lblBooks_requested;
    QPushButton* cmdPrevious;
    QPushButton* cmdNext;
    QPushButton* cmdClose;
    QPushButton* cmdSave;
    QPushButton* cmdHelp;
    QPushButton* cmdCancel;

    // The entry in progress, or the last one: "NEW" for a registration, "EDIT" for an edit.
    const QString& Save_tag() const { return save_tag_; }

    void cmdNext_Click();
    void cmdPrevious_Click();
    void mnuGoto_first_Click();
    void mnuGoto_last_Click();
    void CmdClose_Click();
    void mnuClose_Click();
    void cmdHelp_Click();
    void mnuHelp_Click();

    void mnuNew_Click();
    void mnuEdit_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void SSCmdToday_Click();

    void mnuSort_Click();
    void mnuLocate_Click();
    void mnuReport_Click();
    void mnuDeregister_Click();
    void lblBooks_borrowed_Click();
    void lblBooks_requested_Click();

protected:
    bool FirstActivation() override;
    long HelpContext() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the initials box takes when typed; a stored value may be longer (the field holds 4).
    static constexpr int TYPED_INITIALS_LENGTH = 3;

    void Build_controls();
    void Build_menu();
    void Connect_handlers();

    void Display_subscriber_record();
    // The record rsSubscriber stands on, in the boxes; false when the register holds none, the boxes emptied and
    // the commands set for an empty register (its notice is the caller's to show).
    bool Show_current_record();
    void Set_subscriber_browse_mode(const QString& mode);
    void Clear_subscriber_boxes();
    void Show_empty_register();
    void Set_empty_register_commands();
    void Show_empty_register_notice();
    void Enable_subscriber_commands();
    // Runs the move on rsSubscriber and shows the record, unless the move says there is nothing to show: one step,
    // so that the move's and the display's reads are one transaction, with the notice of an empty register shown
    // once it is over.
    void Move_and_display(bool (*step)(dao::Recordset&));

    bool Entry_passes_checks();
    bool Subscriber_id_is_free();
    bool Dates_in_order();
    Subscriber_entry Entry_values() const;
    QStringList Edit_mask_texts() const;
    void Take_subscriber_snapshot();
    void Show_stored_record(const QByteArray& stored);
    void Abort_edit_of_vanished_record();
    bool Filter_number_key(QLineEdit* box, QKeyEvent* key);

    void Find_subscriber_after_list(const QString& subscriber_id);

    ui::CommonDialog& commonDialog_;
    const Subscription_boxes boxes_;
    Browse_items browse_items_{};
    QString save_tag_;
    QStringList snapshot_;
};

}  // namespace sheld
