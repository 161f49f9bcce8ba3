// A subscriber's loans or requests, five rows a page. A user with the right to edit book records can end a loan
// without a fine or cancel a request by dragging its book number onto the recycle bin, and move a due or expiry
// date by clicking it; each change is written to the Main log. Paging works for every user.
#pragma once

#include "main/loans_list/Loan_or_request_row.h"

#include "platform/ui/form.h"

#include <QDateTime>
#include <array>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sheld {

class Book_number_label;
class Recycle_bin_button;

inline constexpr long HELP_BOOKS_BORROWED_OR_REQUESTED = 36100;
inline constexpr int LIST_ROWS_PER_PAGE = 5;

// The caller opens qdQuery_obj into rsQuery_result with the subscriber's rows (every field of the loans or
// requests table), sets the Tag (MODE_BORROWED or another text for the requests), the caption, Label1 and
// Label2, and exec()s the window. The window refreshes by opening qdQuery_obj again, never changing its text.
class frmBooks_borrowed_or_requested : public ui::Form {
    Q_OBJECT

public:
    explicit frmBooks_borrowed_or_requested(QWidget* parent = nullptr);

    QLabel* Label1;  // left heading
    QLabel* Label3;  // middle heading
    QLabel* Label2;  // right heading
    // Rows 1 to 5; [0] unused.
    std::array<Book_number_label*, LIST_ROWS_PER_PAGE + 1> lblBook{};
    std::array<QLineEdit*, LIST_ROWS_PER_PAGE + 1> txtDate_borrowed_or_requested{};
    std::array<QLineEdit*, LIST_ROWS_PER_PAGE + 1> txtDue_date{};
    QLabel* pnlPage;
    QPushButton* cmdBack;
    QPushButton* cmdNext;
    QPushButton* cmdHelp;
    Recycle_bin_button* cmdDelete;
    QPushButton* cmdClose;

    std::int16_t Current_page() const { return intCurrent_page; }
    std::int16_t Page_count() const { return intPage_count; }

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdBack_Click();
    void cmdNext_Click();
    void CmdClose_Click();
    void cmdHelp_Click();
    void cmdDelete_Click();
    void cmdDelete_DragDrop(int row);
    void txtDue_date_Click(int row);

    bool Start_at_page_one();  // false when its error box was cancelled
    void Count_pages();
    void Show_page();
    void Clear_rows();
    void Enable_page_buttons();
    void Reload_list();
    void Write_due_date(int row, const QDateTime& new_date);
    void Write_expiry_date(int row, const QDateTime& new_date);
    void Write_end_date(int row, const QDateTime& new_date, std::int16_t log_type);

    Loans_or_requests Kind() const { return Kind_of_mode(Tag()); }
    bool Loans() const { return Kind() == Loans_or_requests::Loans; }

    std::int16_t intCurrent_page = 0;
    std::int16_t intPage_count = 0;
    // The loan or request on each row of the page on show; none on an empty row.
    std::array<std::optional<Loan_or_request_key>, LIST_ROWS_PER_PAGE + 1> row_keys_{};
};

}  // namespace sheld
