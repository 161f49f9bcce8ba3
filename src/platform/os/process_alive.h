#pragma once
// Files named after the process that made them (a workspace's scratch file, a restore's new databases) are left
// behind when that process is killed; whether it still runs tells a leftover from a file in use.
#include <QtGlobal>

namespace os {

// Whether a process with this id exists (one of another user counts too).
bool ProcessIsRunning(qint64 process);

}  // namespace os
