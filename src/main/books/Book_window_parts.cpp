/*
 * Fills, sizes and places the widgets that the book windows have in common. A window makes its own
 * boxes, sizes them with Fit_book_box, puts the row from Loan_period_line into its grid and passes
 * the boxes to Show_book_fields for each row it shows. Nothing is kept here between calls.
 */
#include "main/books/Book_window_parts.h"

#include "Display_formats.h"
#include "Schema_names.h"
#include "main/Date_box_width.h"
#include "main/books/Book_formats.h"

#include "platform/ui/controls.h"
#include "platform/vb/format.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>

namespace sheld {

void Show_book_fields(const dao::Recordset& row, const Book_boxes& boxes)
{
    namespace books = schema::books;
    const auto text = [&row](const QString& field) { return row[field].Value().toString(); };
    boxes.number->setText(Book_number_text(row[books::BOOK_NUMBER].Value()));
    boxes.title->setText(text(books::BOOK_TITLE));
    boxes.author->setText(text(books::BOOK_AUTHOR));
    boxes.registered->setText(vb::Format(row[books::DATE_REGISTERED].Value(), strDate_format));
    boxes.fee->setText(Fee_text(row[books::BORROWING_FEE].Value()));
    boxes.loan_period->setText(Loan_period_text(text(books::LOAN_PERIOD)));
    boxes.loanable->setChecked(row[books::LOANABLE].Value().toBool());
    boxes.library_class->setText(text(books::CLASS));
    boxes.dewey->setText(text(books::DEWEY));
    boxes.isbn->setText(text(books::ISBN));
    boxes.publisher->setText(text(books::PUBLISHER));
    boxes.supplier->setText(text(books::SUPPLIER));
    boxes.remark->setText(text(books::REMARK));
}

QHBoxLayout* Loan_period_line(QWidget* parent, QLineEdit* loan_period, QCheckBox* loanable)
{
    // Eight characters wide for a period of six such as 02M14D. The fixed width also replaces the
    // minimum that Fit_book_box may have set, and the stretch at the end keeps Loanable close to
    // the box.
    loan_period->setFixedWidth(loan_period->fontMetrics().horizontalAdvance(QStringLiteral("00M00DXX")));
    auto* line = new QHBoxLayout;
    line->addWidget(loan_period);
    line->addSpacing(12);
    line->addWidget(new QLabel(QStringLiteral("Loanable"), parent));
    line->addWidget(loanable);
    line->addStretch();
    return line;
}

void Fit_book_box(QLineEdit* box)
{
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * BOOK_BOX_CHARACTERS);
    Fit_dates(box);
}

void Centre_on_screen(QWidget* window)
{
    // The size must be settled before the move, because half of it is subtracted from the screen's
    // centre. Without a primary screen the window stays where it is.
    window->adjustSize();
    if (const QScreen* screen = QApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

}  // namespace sheld
