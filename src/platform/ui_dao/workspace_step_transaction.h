#pragma once
// The error trap's step transactions over the program's database workspace: a trapped step is a transaction of
// the workspace's one connection (a step inside another a savepoint), so that a failed step's writes to every
// open database are undone together.
#include "platform/dao/workspace.h"

namespace ui {

// Called once at program start, before the first trapped step. The workspace must outlive the trapped steps.
void InstallWorkspaceStepTransaction(dao::Workspace& workspace);

}  // namespace ui
