// The return desk: books handed in by a subscriber, each checked to be on loan to that subscriber, its overdue
// fine added to the visit's total, and on the confirming Enter the return written. Returned books that a
// request waits for are listed in the Requests box, so that they can be set aside for the requester.
#pragma once

#include "main/desks/common/Desk_window.h"

#include <QString>
#include <cstdint>

class QLineEdit;

namespace sheld {

inline constexpr long HELP_RETURN_DESK = 33100;

class frmReturn : public Desk_window {
    Q_OBJECT

public:
    explicit frmReturn(QWidget* parent = nullptr);

    QLineEdit* txtTotal_fine;
    QLineEdit* txtRequests;

    // The fine of the pending book (or of the book returned last), and the visit's total, pending fine included;
    // whole hundredths.
    std::int32_t Fine() const { return lngFine; }
    std::int32_t Total_fine() const { return lngTotal_fine; }

protected:
    bool Hold_item() override;
    std::optional<Desk_refusal> Commit_item() override;
    void Item_committed() override;
    void Item_refused(const Desk_refusal& refusal) override;
    void Release_item() override;
    void Clear_desk() override;

private:
    bool Check_returned_book();
    void Note_requested_book();
    void Cancel_pending_return();
    void Show_total_fine();

    std::int32_t lngFine = 0;
    std::int32_t lngTotal_fine = 0;
    // The number of the book last written, for the Requests box once the book box has been emptied.
    QString returned_book_;
};

// The program's one return desk (ui::Single_window), a window of `owner`, the main window.
frmReturn& Return_desk(QWidget* owner = nullptr);

} // namespace sheld
