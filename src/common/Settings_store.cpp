/*
 * Reads, adds and clears settings through the one shared recordset rsSetup, whose current row the
 * functions have in common. Keys are upper-cased and then scrambled both when written and when
 * sought, so equal keys give equal stored text and an indexed Seek can find them.
 */
#include "Settings_store.h"

#include "New_line.h"
#include "Schema_names.h"
#include "Scrambler.h"
#include "platform/ui/verdict.h"
#include "platform/vb/runtime_error.h"

#include <QStringList>

namespace sheld {

dao::Recordset rsSetup;

namespace {

// The rows that every rewrite of the settings keeps.
const QStringList KEPT_KEYS = {"SUBSCRIBER ID FORMAT", "LICENSED TO", "USER 2 ACCESS RIGHTS", "USER 3 ACCESS RIGHTS"};

[[noreturn]] void Report_damaged_store()
{
    throw ui::Fatal("The setup file has been corrupted. The system " + CR_LF +
                        "is therefore as of this moment unstable. " + CR_LF + "Please refer to the manual.",
                    "Setup Error");
}

} // namespace

QString Read_setup_value(const QString& key, bool required)
{
    rsSetup.SetIndex(schema::setup::SETUP_INDEX);
    rsSetup.Seek("=", Scramble(key.toUpper()));
    if (rsSetup.NoMatch()) {
        if (required)
            Report_damaged_store();
        return QString();
    }
    return Unscramble(rsSetup[schema::setup::VARIABLE].Value().toString());
}

void Add_setup_value(const QString& key, const QString& value)
{
    // Checked before AddNew, so a refused text leaves no new row pending.
    if (!Scrambler_keeps(key) || !Scrambler_keeps(value))
        throw vb::RuntimeError(vb::err::InvalidProcedureCall,
                               "Settings can hold only the characters of codes 32 to 126.");
    rsSetup.AddNew();
    try {
        rsSetup[schema::setup::IDENTIFIER].SetValue(Scramble(key.toUpper()));
        rsSetup[schema::setup::VARIABLE].SetValue(Scramble(value));
        rsSetup.Update();
    } catch (...) {
        // Drops the half-filled row, so that rsSetup is not left in the middle of an add, before
        // the same error goes on to the caller.
        rsSetup.CancelUpdate();
        throw;
    }
}

void Delete_setup_values()
{
    if (rsSetup.RecordCount() == 0)
        return;
    rsSetup.MoveFirst();
    while (!rsSetup.Eof()) {
        const QString key = Unscramble(rsSetup[schema::setup::IDENTIFIER].Value().toString()).toUpper();
        if (!KEPT_KEYS.contains(key))
            rsSetup.Delete();
        // A deleted row stays current until the next move, so this one step serves kept and
        // deleted rows alike and skips none.
        rsSetup.MoveNext();
    }
}

} // namespace sheld
