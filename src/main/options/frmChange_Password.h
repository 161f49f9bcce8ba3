// The password change dialog: a new password typed twice. The second entry, as typed, is the result once both
// entries match in any letter case; Cancel gives the cancel mark instead. The dialog stores nothing.
#pragma once

#include "platform/ui/form.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sheld {

// The result of a cancelled change; the key filter keeps it out of passwords.
inline const QString PASSWORD_CHANGE_CANCELLED = QStringLiteral("\u00B6");

// The caller sets the caption ("Change Password : " and the user's name) and the tag (the user's button index),
// exec()s the dialog and then reads Result().
class frmChange_Password : public ui::Form {
    Q_OBJECT

public:
    explicit frmChange_Password(QWidget* parent = nullptr);

    // The confirmed password, possibly empty, or PASSWORD_CHANGE_CANCELLED.
    const QString& Result() const { return result_; }

    QLabel* Label1;
    QLineEdit* txtPassword;
    QPushButton* cmdOK;
    QPushButton* cmdHelp;
    QPushButton* cmdCancel;

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    void Form_Activate() override;
    void changeEvent(QEvent* event) override;

private:
    void Fit_caption();

    QString first_entry_;
    bool confirming_ = false;
    QString result_ = PASSWORD_CHANGE_CANCELLED;
};

} // namespace sheld
