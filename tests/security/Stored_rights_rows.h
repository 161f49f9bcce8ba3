// Test helper: every row of a user's access-rights key in the settings store, read past the program's own
// recordset, so that a second row for the same user would show.
#pragma once

#include "Rights_text.h"

#include "Schema_names.h"
#include "Scrambler.h"
#include "platform/dao/dao.h"

#include <QStringList>

namespace sheld::testing {

// The values of the rows, in the order they were added.
inline QStringList Stored_rights_rows(dao::Database& main_database, int user)
{
    QStringList values;
    dao::Recordset rows = main_database.OpenRecordset(schema::setup::TABLE);
    if (rows.RecordCount() > 0)
        for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext())
            if (Unscramble(rows[schema::setup::IDENTIFIER].Value().toString()) == Rights_key(user).toUpper())
                values << Unscramble(rows[schema::setup::VARIABLE].Value().toString());
    rows.Close();
    return values;
}

} // namespace sheld::testing
