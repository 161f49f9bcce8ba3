// The Options dialog: the installation's date format, charges, limits, users and start-up choices, loaded from
// the settings store at its first activation and written back by Apply (or OK) after every entry has been
// checked. Only user 1 reaches the users' names and passwords.
#pragma once

#include "main/options/User_password.h"

#include "platform/ui/form.h"

#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace sheld {

struct Users_entries;

class frmSetup : public ui::Form {
    Q_OBJECT

public:
    explicit frmSetup(QWidget* parent = nullptr);

    QTabWidget* SSTabOptions;
    // Formats
    QLineEdit* txtSubscriberId;
    QComboBox* cboDay;
    QComboBox* cboDate;
    QComboBox* cboMonth;
    QComboBox* cboYear;
    QComboBox* cboSeparator;
    // Charges
    QComboBox* cboBooks_charged_as_to;
    QLineEdit* txtFixed_book_charge;
    QLineEdit* txtFine_per_day;
    // Limits
    QComboBox* cboBorrowing_limit_as_to;
    QLineEdit* txtFixed_borrowing_limit;
    QComboBox* cboRequest_limit_as_to;
    QLineEdit* txtFixed_requisition_limit;
    QComboBox* cboLoan_duration_as_to;
    QLineEdit* txtFixed_loan_duration;
    QLineEdit* txtRequest_valid_for;
    // Users: index 0, 1, 2 for users 1, 2, 3
    QLineEdit* txtUser1_name;
    QLineEdit* txtUser1_password;
    QLineEdit* txtUser2_name;
    QLineEdit* txtUser2_password;
    QLineEdit* txtUser3_name;
    QLineEdit* txtUser3_password;
    std::array<QPushButton*, 3> cmdUser_password;
    // Startup
    QCheckBox* chkSummary_stats;
    QCheckBox* chkConfirm_date;

    QPushButton* cmdOK;
    QPushButton* cmdHelp;
    QPushButton* cmdCancel;
    QPushButton* cmdApply;

    // Checks the entries and rewrites the settings; true when they were written. The dialog stays open.
    bool cmdApply_Click();
    // Closes the dialog once Apply has written the settings; a rejected entry keeps it open.
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    // Takes a new password for user index + 1 through the password change dialog.
    void cmdUser_password_Click(int index);

protected:
    bool FirstActivation() override;
    void showEvent(QShowEvent* event) override;

private:
    void Build_formats_tab();
    void Build_charges_tab();
    void Build_limits_tab();
    void Build_users_tab();
    void Build_startup_tab();

    void Load_settings();
    void Load_users();
    void Show_password(int index);
    Users_entries Users() const;
    bool Entries_are_valid();

    std::array<QLineEdit*, 3> name_boxes_;
    std::array<QLineEdit*, 3> password_boxes_;
    std::array<User_password, 3> passwords_;
    QString myDateFormat;
};

// Shows the Options dialog modally over the parent; returns when it closes.
void Show_options_dialog(QWidget* parent);

} // namespace sheld
