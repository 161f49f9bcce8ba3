// The details of a book's loan or request that the book record form shows in its details window: who holds or
// requested the book and the two dates. Looked up afresh at each click, since the loan may have been returned or
// the request cancelled at another station since the book was shown.
#pragma once

#include "platform/ui/verdict.h"

#include <QString>
#include <optional>

namespace sheld {

struct Loan_request_details {
    QString caption;
    QString label1;
    QString label2;
    QString label3;
    QString holder;       // the subscriber ID, " : " and the name
    QString first_date;   // borrowed or requested, in strDate_format
    QString second_date;  // due or expiring
};

struct Details_lookup {
    std::optional<Loan_request_details> details;  // the window to show
    std::optional<ui::Verdict> verdict;           // else the box to show
    bool entry_gone = false;                      // the loan or request is gone: its label is hidden
};

// The loan or request of the book whose number the box's text begins with; the caption repeats the box's text.
// Leaves rsBooks_borrowed (rsBooks_requested) on "Book number index" at the row, and rsSubscriber on
// "SubscriberID index" at the holder. Errors reach the caller.
Details_lookup Loan_details(const QString& book_number_text);
Details_lookup Requisition_details(const QString& book_number_text);

}  // namespace sheld
