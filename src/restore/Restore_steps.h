// The steps of a restore, run by the window in order: new databases, the three logs copied and replayed, the
// user's log and the settings store copied, the settings file written anew. No widgets: each hands back the box
// it has for the user and reports its progress through the window's callbacks.
#pragma once

#include "Building_files.h"
#include "Log_replay.h"
#include "Restore_paths.h"

#include "platform/ui/verdict.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace restore {

// The window's status line and progress bar.
struct Restore_display {
    std::function<void(const QString&)> status;
    Progress progress;
};

// Creates the main and transactions databases at their building paths, once neither destination is held open by
// a program.
void Create_destination_databases(const Restore_paths& paths, const Building_files& building,
                                  const Restore_display& display);

// Builds the new databases at their building paths: created, the three logs copied and replayed, the user's log
// and the settings store copied. The stop message of a log with a row that cannot be applied.
std::optional<ui::Verdict> Build_new_databases(const Restore_paths& paths, const Building_files& building,
                                               const Restore_display& display);

// Closes the new databases and replaces the old pair by them, as one replacement recorded before its first step
// (Pair_replacement.h): each moved over its destination, main first, then the settings file rewritten with the
// working path and the two destinations. Run again after a failure, it records the same and finishes what is
// left; a failed write of the record or the settings file is thrown as Throw_settings_write_error throws it.
void Move_new_databases_into_place(const Restore_paths& paths, const Building_files& building,
                                   const QString& working_path);

// The steps of Build_new_databases, each on the paths it is given.
// Copies one log of the backup file into the new transactions database and replays it; the copy and the rows
// replayed are kept together, up to a stop, and an error leaves neither. The stop message when the log has a
// row that cannot be applied.
std::optional<ui::Verdict> Restore_books(const Restore_paths& paths, const Restore_display& display);
std::optional<ui::Verdict> Restore_subscribers(const Restore_paths& paths, const Restore_display& display);
std::optional<ui::Verdict> Restore_main_log(const Restore_paths& paths, const Restore_display& display);

// Copies the user's log, session numbers kept.
void Restore_users_log(const Restore_paths& paths, const Restore_display& display);
// Empties the new settings store and copies the backup's rows into it, still scrambled.
void Restore_setup_table(const Restore_paths& paths, const Restore_display& display);

// The working path for the new settings file: the one it names, or the default in the program's folder with the
// warning that says so.
ui::Ruling<QString> Working_path_for_settings();

// The working path that the new settings file will name, which no destination may be; empty while there is no
// settings file (the restore then ends at its settings step, as it always has).
QString Working_path_to_keep_clear();

// Closes the new databases, ignoring every error.
void Close_new_databases();
// Closes the new databases and the backup file, ignoring every error.
void Close_restore_files();

// Adds this run's session row ("Unknown", the restore's area, time in and time out) to the user's log of the
// transactions database that the settings file names now, once a replacement left unfinished is finished (when
// it cannot be, no row is written).
void Write_restore_session(const QDateTime& time_in);

} // namespace restore
