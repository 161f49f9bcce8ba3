// Where a restore builds its new databases: beside each destination, so that the move over it is one rename in
// one folder, under a name made unique there that is none of the paths in play (the backup file, a destination,
// the working database). The name carries the restore's process id, so that what a restore that was killed left
// can be told from the files of one that runs.
#pragma once

#include "Restore_paths.h"

#include <QString>

namespace restore {

struct Building_files {
    QString transactions;
    QString main;
};

// New names for this restore's two databases, each in its destination's folder; no file stands at either.
Building_files New_building_files(const Restore_paths& paths, const QString& working_path);

// Removes what restores that are no longer running left at building names of these destinations, unless it is a
// path in play or another program holds it. Errors are ignored: a file left is only space taken.
void Remove_abandoned_building_files(const Restore_paths& paths, const QString& working_path);

// Deletes this restore's own building files that stand, ignoring every error.
void Remove_building_files(const Building_files& files);

} // namespace restore
