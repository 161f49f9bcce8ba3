// The compaction program's one window: the maintenance access code at its first activation, then the choice of
// the database to compact (main or transactions) or the working database to delete, run by OK.
#pragma once

#include "platform/ui/form.h"

#include <memory>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace os {
class SingleInstance;
}

namespace dbmend {

class frmDbmend : public ui::Form {
    Q_OBJECT

public:
    explicit frmDbmend(QWidget* parent = nullptr);
    ~frmDbmend() override;

    QGroupBox* Frame1;
    QRadioButton* optMain;
    QRadioButton* optTransactions;
    QRadioButton* optWork;
    QPushButton* cmdOK;
    QPushButton* cmdHelp;
    QPushButton* cmdClose;

    // True from load until the first activation has accepted the access code.
    bool blnFirst_activation = false;

    void Form_Load() override;
    void Form_Activate() override;

    void cmdOK_Click();
    void cmdHelp_Click();
    void cmdClose_Click();

private:
    void Compact(const QString& key, const QString& name);

    std::unique_ptr<os::SingleInstance> single_instance_;
    bool start_up_begun_ = false;   // the prompt's own activations must not ask again
};

} // namespace dbmend
