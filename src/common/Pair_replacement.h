// The replacement of the main and transactions databases by new ones, as every program sees it: complete or not
// begun, never a new main database beside an old transactions database. The new files are moved over their
// destinations one rename at a time and the settings file is rewritten to name them; so that a program killed
// between these steps leaves no mix, the whole replacement is recorded on disk, in the settings folder, before the
// first rename, and whoever opens the pair next (any program at its start, or the restore) finishes it.
#pragma once

#include <QList>
#include <QString>

namespace sheld {

struct Database_move {
    QString building;      // the new database
    QString destination;   // where it goes
};

struct Pair_replacement {
    QList<Database_move> moves;   // in the order they are made
    QString settings_text;        // the settings file that names the new pair
};

// The record's path, beside the settings file.
QString Pair_replacement_record_path();

// Writes the record, durably, before any of the replacement is done; the record is replaced whole, so a failure
// leaves the one there was (or none), and is thrown as a failed write of the settings file
// (Throw_settings_write_error).
void Record_pair_replacement(const Pair_replacement& replacement);

// Finishes a recorded replacement, when there is one: the moves not made yet (a new file still standing), the
// settings file, then the record removed. Every step can be done again, so a run killed anywhere in it is
// finished by the next. A move's failure (a destination in use) reaches the caller as it is, a failed write of
// the settings file as Throw_settings_write_error throws it; the record stays for the next try.
void Finish_pair_replacement();

// Drops the record when none of its moves has been made yet, so that the old pair stays as it was; the new
// files are then the caller's again. True when no record is left; false when it stays, once a move has been made
// (the next opening of the pair finishes it). A damaged record is thrown as an error.
bool Abandon_unstarted_pair_replacement();

} // namespace sheld
