// The steps of a restore, run by the window in order: new databases, the three logs copied and replayed, the
// user's log and the settings store copied, the settings file written anew. No widgets: each hands back the box
// it has for the user and reports its progress through the window's callbacks.
#pragma once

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

// Creates the main and transactions databases at their destinations, each replacing a file there that no
// program has open.
void Create_destination_databases(const Restore_paths& paths, const Restore_display& display);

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

// Replaces the settings file at once with its three lines; a reader sees the old file or the new one.
void Update_settings_file(const QString& working_path, const Restore_paths& paths);

// Closes the new databases, ignoring every error.
void Close_new_databases();
// Closes the new databases and the backup file, ignoring every error.
void Close_restore_files();

// Adds this run's session row ("Unknown", the restore's area, time in and time out) to the user's log of the
// transactions database that the settings file names now.
void Write_restore_session(const QDateTime& time_in);

} // namespace restore
