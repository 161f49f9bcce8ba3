#pragma once
// Renames, creations and removals in a folder reach the disk with the folder itself: a change that must outlive a
// power failure, in the order it was made, has its folder synchronised before the next step.
#include <QString>

namespace os {

// Writes the folder's entries to disk; a failure raises the runtime's "Path/File access error".
void SyncFolder(const QString& folder);

}  // namespace os
