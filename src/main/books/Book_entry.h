// Registering and changing a book: the store steps of the book record form's Save, the duplicate checks, the
// edit mask of the Books Log and the lowest free book number. No widgets: the rules hand back the box to show.
#pragma once

#include "platform/ui/verdict.h"

#include "platform/dao/recordset.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace sheld {

// A book's fields as Save's checks left them.
struct Book_entry {
    std::int32_t number = 0;
    QString title;
    QString author;
    QDateTime registered;
    std::int16_t fee = 0;  // whole hundredths
    QString loan_period;   // "MMDD"
    bool loanable = false;
    QString library_class;
    QString dewey;
    QString isbn;
    QString publisher;
    QString supplier;
    QString remark;
};

inline constexpr int BOOK_EDIT_MASK_LENGTH = 12;

// Why a new book may not take the number: a registered or a deregistered book holds it.
std::optional<ui::Verdict> New_book_number_refusal(std::int32_t number);

// Adds the book and its Books Log row (LOG_NEW_BOOK), after checking the number again. Run it in one trapped
// write step (ui::TrapWriting), so that the check, the book and its log row are one transaction over both
// databases and no other station can take the number in between. Afterwards rsBooks is on strCurrent_index at the
// new book; on a refusal nothing is written.
std::optional<ui::Verdict> Add_book_record(const Book_entry& entry);

// Stores the changed fields of the book of that number and its Books Log row (LOG_EDIT_BOOK with the mask), in
// one trapped write step. Afterwards rsBooks is on strCurrent_index at the book. When the book is gone (removed
// at another station) nothing is written, rsBooks goes back to the record of strEdit_bookmark, or to its first
// record when that one is gone too, and the refusal says so.
std::optional<ui::Verdict> Update_book_record(const Book_entry& entry, const QString& edit_mask);

// The twelve flags of an edit, one per field in the Books Log's order: "1" where the text now differs from the
// text when the edit began, both trimmed of blanks at their ends; a change of letter case counts.
QString Build_book_edit_mask(const QStringList& snapshot, const QStringList& now);

// The lowest number from 1 up that neither Books Table nor Deregistered Books holds; none when every number up to
// 2147483647 is taken. Walks both tables' numbers in order, side by side, in the current transaction; the
// recordsets are left as they were.
std::optional<std::int32_t> Lowest_free_book_number();

// Makes the bookmark's record current on the recordset, or its first record when the bookmark's record is gone
// (deleted at another station); nothing for an empty bookmark or table.
void Return_to_record_or_first(dao::Recordset& recordset, const QByteArray& bookmark);

// What a key filter of a number box does with a key: the text that would result is judged, the selection
// replaced (or, for Backspace, removed, else the character before the caret).
struct Number_key_ruling {
    bool accepted = false;
    bool beep = false;
    std::optional<ui::Verdict> verdict;
};
struct Number_box_limit {
    double limit;
    QString message;
};
inline const Number_box_limit BOOK_NUMBER_LIMIT{2147483647.0,
                                                QStringLiteral("You cannot have a book number greater than 2'147'483'647")};
inline const Number_box_limit BOOK_FEE_LIMIT{32767.0, QStringLiteral("You cannot have a book fee greater than 32 767")};
Number_key_ruling Filter_number_key(const QString& text, int selection_start, int selection_length, int caret,
                                    QChar key, const Number_box_limit& limit);

}  // namespace sheld
