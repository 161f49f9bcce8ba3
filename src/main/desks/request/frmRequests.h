// The request desk: a subscriber's request for a book out on loan to somebody else, checked (the book, the
// request limit, the subscription) on the first Enter and written, request row and Main log row, on the
// confirming Enter. A book carries one request at a time.
#pragma once

#include "main/desks/common/Desk_window.h"

namespace sheld {

inline constexpr long HELP_REQUEST_DESK = 34100;

class frmRequests : public Desk_window {
    Q_OBJECT

public:
    explicit frmRequests(QWidget* parent = nullptr);

protected:
    bool Hold_item() override;
    Confirmation Confirm_item() override;
    std::optional<Desk_refusal> Commit_item() override;
    void Release_item() override {}
    void Clear_desk() override {}

private:
    bool Check_requested_book();
    bool Check_request_limit(const QString& subscriber_id);
};

// The program's one request desk (ui::Single_window), a window of `owner`, the main window.
frmRequests& Request_desk(QWidget* owner = nullptr);

} // namespace sheld
