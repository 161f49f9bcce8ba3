#pragma once

namespace ui {

// How the error trap makes each run of a step one database transaction. The database layer's workspace plugs
// itself in with SetStepTransaction; with none set, steps run as they are.
class StepTransaction {
public:
    virtual ~StepTransaction() = default;

    // The outermost step: a transaction of its own, ended when the step returns.
    virtual void Begin() = 0;
    // An outermost step that will write: its transaction takes the write locks at once.
    virtual void BeginWriting() { Begin(); }
    virtual void Commit() = 0;
    virtual void Rollback() = 0;

    // A step run inside another step: a savepoint in the outer step's transaction, so that an inner step that
    // fails and is retried or cancelled undoes its own writes and nothing of the outer step's.
    virtual void Savepoint() = 0;
    virtual void ReleaseSavepoint() = 0;
    virtual void RollbackToSavepoint() = 0;
};

// The transaction hook of the program (not owned); nullptr takes it away.
void SetStepTransaction(StepTransaction* transaction);
StepTransaction* CurrentStepTransaction();

// True while a trapped step runs in a transaction: a message box shown then keeps the transaction (and the
// database's locks) open while it waits for the user, which the boxes' test record tells.
bool StepTransactionOpen();

}  // namespace ui
