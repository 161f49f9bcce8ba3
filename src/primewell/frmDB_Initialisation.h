// The database initialisation wizard: eight pages that gather the owner's name, user 1's name and password, the
// paths of the three databases and the subscriber ID mask, then Finish makes the new installation. It asks for
// the maintenance access code when it first appears, and only one copy runs at a time.
#pragma once

#include "Wizard_entries.h"

#include "platform/os/single_instance.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sheld {

inline const QString WIZARD_CAPTION = QStringLiteral("Database Initialisation");
inline const QString NEXT_CAPTION = QStringLiteral("Next >>");
inline const QString FINISH_CAPTION = QStringLiteral("Finish");
inline const QString EXIT_CAPTION = QStringLiteral("Exit");
inline constexpr long WIZARD_HELP_CONTEXT = 11100;

class frmDB_Initialisation : public ui::Form {
    Q_OBJECT

public:
    explicit frmDB_Initialisation(QWidget* parent = nullptr);
    ~frmDB_Initialisation() override;

    QLabel* imgSide;       // down the left side
    QLabel* imgComplete;   // shown on the completion page only
    QLabel* lblStep;
    QLabel* lblDescription;
    QLabel* lblName;
    QLabel* lblPassword;
    QLabel* lblPassword2;
    QLineEdit* txtLicensed_to;
    QLineEdit* txtName;
    QLineEdit* txtPassword;
    QLineEdit* txtPassword2;
    QLineEdit* txtMain_DB;
    QLineEdit* txtTransaction_DB;
    QLineEdit* txtWorking_DB;
    QLineEdit* txtSubscriberID;
    QLineEdit* txtCurrentSpecifications;
    QPushButton* cmdHelp;
    QPushButton* cmdPrevious;
    QPushButton* cmdNext;
    QPushButton* cmdQuit;
    ui::CommonDialog CmnDlgPath;   // the path dialogs

    short Step_number() const { return intStep_number; }
    bool Completed() const { return blnCompleted; }

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void cmdNext_Click();
    void cmdPrevious_Click();
    void cmdQuit_Click();
    void cmdHelp_Click();
    void txtMain_DB_Click();
    void txtTransaction_DB_Click();
    void txtWorking_DB_Click();
    void txtCurrentSpecifications_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QLineEdit*> Text_boxes() const;
    Wizard_entries Entries() const;
    void Put_entries(const Wizard_entries& entries);
    void Show_page();
    void Focus_refused_entry(const Wizard_entries& entries);
    void Show_completion_page();
    void Finish();
    void Choose_path(QLineEdit* box, const QString& database_word);
    void Centre_on_screen();

    // The wizard's state: the page shown (FIRST_STEP to LAST_STEP), then, once Finish has run, the completion page.
    short intStep_number = 0;
    bool blnCompleted = false;
    bool blnFirst_activation = false;
    std::unique_ptr<os::SingleInstance> single_instance_;
};

} // namespace sheld
