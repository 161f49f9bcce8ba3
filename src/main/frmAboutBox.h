// The About box: the product's name, release and description, and a button that starts the system's own
// system information tool when the machine has one.
#pragma once

#include "platform/ui/form.h"

#include <QString>

class QLabel;
class QPushButton;

namespace sheld {

class frmAboutBox : public ui::Form {
    Q_OBJECT

public:
    explicit frmAboutBox(QWidget* parent = nullptr);

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* lblDisclaimer;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;

    // Starts the system information tool, or says that there is none.
    void StartSysInfo();

    // The system information tool found on the search path (the first of the known desktop tools), or the empty
    // text.
    static QString Find_system_information_tool();

protected:
    void Form_Load() override;

private:
    void cmdOK_Click();
    void cmdSysInfo_Click();
};

} // namespace sheld
