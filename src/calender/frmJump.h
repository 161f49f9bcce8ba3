// The Jump To dialog: picks a month and a year for the calendar to show. Its Tag reads "OK" after a valid
// OK and stays empty when it is closed without one.
#pragma once

#include "platform/ui/form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmJump : public ui::Form {
    Q_OBJECT

public:
    explicit frmJump(QWidget* parent = nullptr);

    QLabel* Label1;
    QComboBox* cboMonth;
    QLabel* Label2;
    QLineEdit* txtYear;
    QPushButton* cmdOK;
    QPushButton* cmdHelp;
    QPushButton* cmdClose;

protected:
    void Form_Load() override;

private:
    void cmdOK_Click();
    void cmdClose_Click();
    void cmdHelp_Click();
};
