// What the book record form and the viewer of deregistered books share: the boxes of a book's catalogue fields
// and how a row fills them, the loan period's row with Loanable beside it, the Task menu's browsing items, and
// the place the windows open at.
#pragma once

#include "main/browsing/Record_browser_menu.h"

#include "platform/dao/recordset.h"

class QAction;
class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QWidget;

namespace sheld {

struct Book_boxes {
    QLineEdit* number;
    QLineEdit* title;
    QLineEdit* author;
    QLineEdit* registered;
    QLineEdit* fee;
    QLineEdit* loan_period;
    QCheckBox* loanable;
    QLineEdit* library_class;
    QLineEdit* dewey;
    QLineEdit* isbn;
    QLineEdit* publisher;
    QLineEdit* supplier;
    QLineEdit* remark;
};

// Shows the row's catalogue fields: the number after a blank, the date in strDate_format, the fee as an amount,
// the period as "02M14D", the texts as stored.
void Show_book_fields(const dao::Recordset& row, const Book_boxes& boxes);

// The narrow loan period box, then the label "Loanable" and its check box.
QHBoxLayout* Loan_period_line(QWidget* parent, QLineEdit* loan_period, QCheckBox* loanable);

// A box wide enough for the longest field and for a date written out in words.
inline constexpr int BOOK_BOX_CHARACTERS = 30;
void Fit_book_box(QLineEdit* box);

// Record windows open centred on the screen.
void Centre_on_screen(QWidget* window);

}  // namespace sheld
