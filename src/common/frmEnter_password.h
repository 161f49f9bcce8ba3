// The password prompt window: one box that shows "*" for each character typed, no buttons; Enter hides the
// window, which ends its modal run.
#pragma once

#include <QDialog>

class QLineEdit;

namespace sheld {

class frmEnter_password : public QDialog {
    Q_OBJECT
public:
    explicit frmEnter_password(QWidget* parent = nullptr);

    QLineEdit* txtPassword;

    // Enter (key code 13) hides the window; other keys are typed as usual. Should that fail, the error box
    // offers Retry, and Cancel ends the program.
    void txtPassword_KeyPress(int key_ascii);

public slots:
    // The window has no control box: Esc and closing do not end the entry.
    void reject() override {}

protected:
    // Hides the window, which lets the prompt go on with the entry.
    virtual void End_entry();
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace sheld
