#pragma once
// The connection's own empty main file, in the temporary folder. Its name carries the id of the process that made
// it, so that the file of a program that died (killed, crashed) can be told from one of a program still running.
#include <QString>

namespace dao {

// A new path for this process's anchor.
QString NewAnchorPath();

// Removes the anchors (and their journals) of processes that are no longer running, and their super-journals once
// no journal they list is left to roll back (until then SQLite still needs them).
void RemoveStaleAnchors();

}  // namespace dao
