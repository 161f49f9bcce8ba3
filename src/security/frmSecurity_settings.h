// The security program's one window: user 1 logs in at its first activation and then ticks the access rights of
// user 2 or user 3 on four tabs of check boxes, and saves them into that user's rights row. The Category menu
// switches between the two users; the check mark says whose rights the boxes show.
#pragma once

#include "Access_rights_constants.h"

#include "platform/ui/form.h"

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QTimer;

namespace os {
class SingleInstance;
}

namespace sheld {

class frmSecurity_settings : public ui::Form {
    Q_OBJECT

public:
    explicit frmSecurity_settings(QWidget* parent = nullptr);
    ~frmSecurity_settings() override;

    QLabel* Image1;
    QTabWidget* SSTab1;
    QFrame* Frame1;
    QPushButton* cmdSave;
    QPushButton* cmdHelp;
    QPushButton* cmdClose;
    QTimer* Timer1;
    QMenuBar* menuBar;
    QMenu* mnuCategory;
    QAction* mnuUser2;
    QAction* mnuUser3;
    QAction* mnuHelp;
    QAction* mnuClose;

    // The box of a right's position (1 to 22).
    QCheckBox* Rights_box(int position) const { return rights_boxes_[static_cast<std::size_t>(position)]; }

    // True from load until the first activation begins its set-up.
    bool blnFirst_activation = false;
    // True from load until the set-up has finished; meanwhile nothing can be edited or saved, and closing asks
    // nothing.
    bool blnSetting_up = false;
    // Set when the set-up closed the window because user 2 is incomplete.
    bool blnUser2_missing = false;

    // The single-instance test; the timer starts.
    void Form_Load() override;
    // The first activation's set-up: databases, user 1's log-in and session, users 2 and 3, user 2's rights.
    // Later activations do nothing.
    void Form_Activate() override;
    // Asks "Save changes." once the set-up has finished, then ends the session; the closing cannot be cancelled.
    void Form_Unload(int& cancel) override;

    // Checks users 2 and 3 and names them in the Category menu; an incomplete user 2 closes the window (false:
    // the set-up cannot go on), an incomplete user 3 is left out.
    bool Verify_user_existence();

    void cmdClose_Click();
    void mnuClose_Click();
    void cmdHelp_Click();
    void mnuHelp_Click();
    void cmdSave_Click();
    void mnuUser2_Click();
    void mnuUser3_Click();
    void chkView_book_records_Click();
    void chkView_subscriber_records_Click();
    void Timer1_Timer();

private:
    void Build_tabs();
    QWidget* Build_buttons();
    void Build_menu();

    // The user (2 or 3) whose rights the boxes show; the check mark of the Category menu follows it.
    int User_shown() const { return user_shown_; }
    void Mark_user_shown(int user);
    void Switch_to_user(int user);

    bool Display_access_rights();
    void Save_access_rights();
    void Clear_check_boxes();
    void Allow_editing(bool allowed);

    std::array<QCheckBox*, RIGHTS_COUNT + 1> rights_boxes_{};   // by position; [0] unused
    std::unique_ptr<os::SingleInstance> single_instance_;
    int user_shown_ = 2;
};

} // namespace sheld
