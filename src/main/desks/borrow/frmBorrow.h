// The borrow desk: the window in which the desk's user lends books. A subscriber ID shows the borrower's
// status; each book number is checked (registered, loanable, not out, not requested by someone else, the
// borrowing limit, the subscription's expiry) and held with its fee added to the visit's running total; the
// confirming Enter checks again and writes the loan, its Main log rows and the removal of the borrower's own
// request. The keys, New, Close and the commit step are the desks' shared protocol (Desk_window.h).
#pragma once

#include "main/desks/common/Desk_window.h"

#include <cstdint>

class QLineEdit;

namespace sheld {

inline constexpr long HELP_BORROW_DESK = 31100;

class frmBorrow : public Desk_window {
    Q_OBJECT

public:
    explicit frmBorrow(QWidget* parent = nullptr);

    QLineEdit* txtTotal_cost;

    // The fee of the pending book (or of the book lent last) and the visit's total, in whole hundredths.
    std::int32_t lngFee = 0;
    std::int32_t lngTotal_cost = 0;

protected:
    bool Hold_item() override;
    Confirmation Confirm_item() override;
    std::optional<Desk_refusal> Commit_item() override;
    void Item_committed() override;
    void Release_item() override;
    void Clear_desk() override;

private:
    QString Subscriber_id() const;
    bool Check_borrowed_book();
    bool Check_borrowing_limit();
    bool Due_date_accepted();
    void Show_total();

    bool request_fulfilled_ = false;
};

// The program's one borrow desk (ui::Single_window), a window of `owner`, the main window.
frmBorrow& Borrow_desk(QWidget* owner = nullptr);

}  // namespace sheld
