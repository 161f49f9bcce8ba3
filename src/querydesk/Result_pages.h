// What the result window shows of a statement's result: its pages of 1000 rows, its labels, its columns and the
// text of each cell by the field's type.
#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>

namespace querydesk {

inline constexpr int PAGE_ROWS = 1000;

// Record count / 1000 rounded up. Page numbers are 16-bit: a result of more than 32,767 pages raises Overflow.
std::int16_t Page_count(long record_count);
// The row offset of a page (1-based) from the first record, as a 32-bit number so every page can be reached.
std::int32_t Page_offset(std::int16_t page);

// "Page  2 of  5": each number in leading-blank form.
QString Page_caption(std::int16_t page, std::int16_t total);
// A grid row number in leading-blank form and one blank: " 7 ".
QString Row_number_text(int row);

// A column's width in twips for its field name: (characters + 1) × 80.
int Column_width(const QString& field_name);
// The grid's alignment setting of a column by its field type: dates at the bottom, texts at the top, the rest
// centred vertically; every column left-aligned.
int Column_alignment(int field_type);

// A cell's text, by the value's own type where it is of another kind than its field's (see dao::TypeOfValue): Null
// empty; a date "dd/mm/yyyy", with " hh:nn" when it has a time of day; whole numbers in leading-blank form and two
// blanks; Yes/No as "Yes" or "No"; text as it stands; a binary value as its bytes in hex; the rest by the ordinary
// conversion.
QString Cell_text(int field_type, const QVariant& value);

} // namespace querydesk
