// The settings store: rows of `setup table` in the main database, key (upper-cased) and value both scrambled.
// A program opens rsSetup, a table-type recordset on `setup table`, before it reads or writes any setting.
#pragma once

#include "platform/dao/dao.h"

#include <QString>

namespace sheld {

extern dao::Recordset rsSetup;

// The value of the setting, found by key in any case; rsSetup stays on its row, so the caller may edit it.
// A missing row gives the empty text, or, when required, throws the "Setup Error" box as a ui::FatalVerdict, for
// the window code that catches it to show before the program ends.
QString Read_setup_value(const QString& key, bool required);

// Appends one row; it never replaces an existing one. A key over 28 characters, a value over 31, or any
// character outside codes 32 to 126 (the scrambler could not give it back) is refused: the error is thrown to
// the caller and nothing is added.
void Add_setup_value(const QString& key, const QString& value);

// Deletes every row but the subscriber ID format, the owner's name and the two access-rights rows.
void Delete_setup_values();

} // namespace sheld
