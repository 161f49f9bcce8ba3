// The small window that shows a book's loan or request: who holds or requested the book and the two dates.
// It only shows; Escape does not close it (it has no cancel button), Close and the close box do.
#pragma once

#include "main/books/Loan_request_details.h"

#include "platform/ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace sheld {

inline constexpr long HELP_LOAN_REQUEST_DATA = 35100;

class frmLoan_Request_data : public ui::Form {
    Q_OBJECT

public:
    explicit frmLoan_Request_data(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* txtSubscriberID;
    QLabel* Label2;
    QLineEdit* txtFirst_date;
    QLabel* Label3;
    QLineEdit* txtSecond_date;
    QPushButton* cmdHelp;
    QPushButton* cmdClose;

    // Fills every caption and box.
    void Show_details(const Loan_request_details& details);

private:
    void CmdClose_Click();
    void cmdHelp_Click();
};

// Shows the lookup's window modally over `owner`, or its box; a loan or request found gone hides its label.
void Show_loan_or_request(QWidget* owner, const Details_lookup& lookup, QLabel* label);

}  // namespace sheld
