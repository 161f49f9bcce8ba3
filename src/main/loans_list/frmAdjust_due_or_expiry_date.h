// The dialog in which a new due date for a loan, or a new expiry date for a request, is chosen: a period added
// to or subtracted from the current date, or a date picked from day, month and year lists. It refuses a date
// before the day the book was borrowed or requested. It only chooses: the caller stores the date and logs it.
#pragma once

#include "main/loans_list/Loan_or_request_row.h"

#include "platform/ui/form.h"
#include "platform/ui/single_window.h"

#include <QDateTime>
#include <QStringList>
#include <array>

class QButtonGroup;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace sheld {

inline constexpr long HELP_ADJUST_DUE_OR_EXPIRY_DATE = 36150;

// One dialog serves the whole run: it is hidden, not unloaded, after each use, so the option chosen last stays
// selected; closing it from its title bar unloads it and its next use starts with no option selected.
class frmAdjust_due_or_expiry_date : public ui::Form {
    Q_OBJECT

public:
    static frmAdjust_due_or_expiry_date& Instance();

    // What the list gives before each showing: the row whose date is adjusted, its current end date (whose day
    // and month the date lists start at, and whose year is the current year of the year list) and the year it
    // began. The caption is set by the caller.
    void Prepare(const Loan_or_request_key& row, const QDateTime& current_end_date, int start_year);

    // After the showing: Tag() is "Ok" with the new date in dtmAdjusted_date, or "Cancel".
    static inline const QString RESULT_OK = QStringLiteral("Ok");
    static inline const QString RESULT_CANCEL = QStringLiteral("Cancel");

    QRadioButton* optAdd;
    QRadioButton* optSubtract;
    QRadioButton* optSpecify_Date;
    std::array<QComboBox*, 2> cboMonths;  // [0] Add, [1] Subtract
    std::array<QComboBox*, 2> cboDays;
    QComboBox* cboDay;
    QComboBox* cboMonth;
    QComboBox* cboYear;
    QPushButton* cmdOK;
    QPushButton* cmdHelp;
    QPushButton* cmdCancel;

protected:
    void Form_Load() override;
    void showEvent(QShowEvent* event) override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    explicit frmAdjust_due_or_expiry_date(QWidget* parent = nullptr);
    template <typename Window>
    friend Window& ui::Single_window(QWidget* owner);

    enum class Adjustment { Add, Subtract, Specify };
    // What working out the new date came to.
    struct Outcome {
        enum { Row_gone, Before_start, Accepted } verdict = Row_gone;
        QDateTime date;  // the new date when accepted, the start date when refused
    };
    // The messages of a loan's or a request's adjustment.
    struct Adjustment_texts {
        QString row_gone;
        QStringList refusal_lines;  // the start date follows them
        QString refusal_title;
    };

    void Fill_lists();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void Apply_adjustment(Adjustment kind);
    void Compute_new_due_date(Adjustment kind);
    void Compute_new_expiry_date(Adjustment kind);
    void Compute_new_end_date(Adjustment kind, const Adjustment_texts& texts);
    Outcome Work_out_new_date(Adjustment kind) const;
    QDateTime New_date(Adjustment kind, const QDateTime& current_end_date) const;
    void Finish(const QString& result);

    QButtonGroup* options_;
    Loan_or_request_key row_;
    int current_day_ = 1;
    int current_month_ = 1;
    int current_year_ = 0;
    int start_year_ = 0;
};

}  // namespace sheld
