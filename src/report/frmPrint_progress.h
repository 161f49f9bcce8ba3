// The window that shows how far a long printed document (a columnar report, the merge letters) has come, with
// Cancel: on the screen and painted before the document starts, kept painted while it prints. Cancel, or its close
// box, abandons the document.
#pragma once

#include "Report_printing.h"

#include "platform/dao/read_watch.h"
#include "platform/ui/form.h"
#include "platform/ui/responsive_pass.h"

#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace report {

class frmPrint_progress : public ui::Form {
    Q_OBJECT

public:
    // `items` names what each row of the result prints: "rows" of a report, "letters" of a merge.
    frmPrint_progress(const QString& items, QWidget* parent = nullptr);

    QLabel* lblProgress;
    QProgressBar* pbrPrint;
    QPushButton* cmdCancel;

    // Shows the window before the document starts.
    void Start();
    // After each row printed: moves the bar, lets the window repaint and take Cancel; false once cancelled.
    bool Row_printed(long printed, long total);
    // Row_printed, as the printing asks for it.
    Print_progress Reporter() { return [this](long printed, long total) { return Row_printed(printed, total); }; }
    // For a long read of the rows while the document prints (the copy of the databases it reads from, rows far on):
    // keeps the window painted and taking Cancel.
    dao::LongWorkWatcher Reading_watcher()
    {
        return [this](qint64, qint64) {
            if (responsive_)
                responsive_->Take_turn();
            return !cancelled_;
        };
    }
    bool Cancelled() const { return cancelled_; }

protected:
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void Show_count(long printed, long total);

    QString items_;
    std::optional<ui::Responsive_pass> responsive_;
    int percent_shown_ = -1;
    bool cancelled_ = false;
};

} // namespace report
