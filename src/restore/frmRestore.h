// The restore program's one window: the maintenance access code at its first activation; then the backup file
// and the two destinations, the backup's catalogue (Catalog Info), and the restore with its status line and
// progress bar. Its session row is written when it unloads.
#pragma once

#include "Building_files.h"
#include "Restore_paths.h"

#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"

#include <QDateTime>
#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace os {
class SingleInstance;
}

namespace restore {

class frmRestore : public ui::Form {
    Q_OBJECT

public:
    explicit frmRestore(QWidget* parent = nullptr);
    ~frmRestore() override;

    QLabel* Label1;
    QLineEdit* txtSource_file;
    QGroupBox* Frame1;
    QLabel* Label3;
    QLabel* Label4;
    std::array<QLineEdit*, 3> txtDestination_Path{};   // 1: transactions, 2: main; [0] unused
    QPushButton* cmdRestore;
    QPushButton* cmdInfo;
    QPushButton* cmdHelp;
    QPushButton* cmdClose;
    QLabel* pnlProgress_description;
    QProgressBar* pnlProgress_percentage;
    ui::CommonDialog MyDialogue;

    bool blnFirst_activation = false;
    QDateTime dtmTime_in;   // when the access code was accepted: the session row's time in

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

    void txtSource_file_Click();
    void txtDestination_Path_Click(int index);
    void cmdRestore_Click();
    void cmdInfo_Click();
    void cmdHelp_Click();
    void cmdClose_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Restore_paths Paths() const;
    // Builds the new databases at their building paths; false after the box of a backup that cannot be restored.
    bool Build(const Restore_paths& paths, const Building_files& building);
    // Moves the new databases over the destinations and writes the settings file that names them, as one
    // replacement recorded first; false when the user cancelled its error. handed_over: the new files belong to a
    // replacement left for the next opening of the databases to finish (one of them has been moved).
    bool Replace_old_pair(const Restore_paths& paths, const Building_files& building, bool& handed_over);
    void Set_status(const QString& text);

    std::unique_ptr<os::SingleInstance> single_instance_;
    bool start_up_begun_ = false;   // the prompt's own activations must not ask again
};

} // namespace restore
