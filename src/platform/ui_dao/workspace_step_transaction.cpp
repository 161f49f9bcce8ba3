#include "platform/ui_dao/workspace_step_transaction.h"

#include "platform/ui/step_transaction.h"

#include <memory>
#include <vector>

namespace ui {
namespace {

// Each step level is one more transaction level of the workspace, whose own BeginTrans/CommitTrans nest inside
// it. A step ends every level above its own: transaction levels that the step's code left open end with it, so
// nothing stays open while the program waits for the user.
class WorkspaceStepTransaction final : public StepTransaction {
public:
    explicit WorkspaceStepTransaction(dao::Workspace& workspace) : workspace_(workspace) {}

    void Begin() override { Open(); }
    void BeginWriting() override { Open(true); }
    void Commit() override { Keep(); }
    void Rollback() override { Undo(); }
    void Savepoint() override { Open(); }
    void ReleaseSavepoint() override { Keep(); }
    void RollbackToSavepoint() override { Undo(); }

private:
    void Open(bool writing = false) {
        const int below = workspace_.TransactionLevel();
        writing ? workspace_.BeginWriteTrans() : workspace_.BeginTrans();
        levelsBelow_.push_back(below);
    }
    // A commit that fails leaves the level open: the trap rolls it back next.
    void Keep() {
        while (workspace_.TransactionLevel() > levelsBelow_.back()) workspace_.CommitTrans();
        levelsBelow_.pop_back();
    }
    void Undo() {
        const int below = levelsBelow_.back();
        levelsBelow_.pop_back();
        while (workspace_.TransactionLevel() > below) workspace_.Rollback();
    }

    dao::Workspace& workspace_;
    std::vector<int> levelsBelow_;   // the workspace's level under each open step
};

std::unique_ptr<WorkspaceStepTransaction> installed;

}  // namespace

void InstallWorkspaceStepTransaction(dao::Workspace& workspace) {
    installed = std::make_unique<WorkspaceStepTransaction>(workspace);
    SetStepTransaction(installed.get());
}

}  // namespace ui
