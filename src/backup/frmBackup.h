// The backup program's one window: the user logs in at its first activation (both databases held exclusively
// from then on), picks the backup file's path and runs the backup, stage by stage, with its status line.
#pragma once

#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace os {
class SingleInstance;
}

namespace backup {

class frmBackup : public ui::Form {
    Q_OBJECT

public:
    explicit frmBackup(QWidget* parent = nullptr);
    ~frmBackup() override;

    QLabel* Label1;
    QLineEdit* txtBackup_path;
    QPushButton* cmdBackup;
    QPushButton* cmdHelp;
    QPushButton* cmdClose;
    QLabel* pnlProgress;
    ui::CommonDialog MyDialogue;

    // True from load until the first activation's start-up has written the session row.
    bool blnFirst_activation = false;

    void Form_Load() override;
    // The first activation's start-up: databases, log-in, right, session row. Later activations do nothing.
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

    void txtBackup_path_Click();
    void cmdBackup_Click();
    void cmdHelp_Click();
    void cmdClose_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Validate_destination(const QString& path);
    bool Copy_tables(const QString& path);
    void Set_status(const QString& text);

    std::unique_ptr<os::SingleInstance> single_instance_;
    bool start_up_begun_ = false;   // the prompt's own activations must not start it again
};

} // namespace backup
