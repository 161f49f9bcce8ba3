/*
 * Runs a handler's step as a transaction and turns its errors into a Retry or Cancel box. Trap and
 * TrapWriting wrap the step in a TransactionLevel and hand that to RetryOnError, which loops until
 * the step succeeds or the user cancels. The shared stepDepth tells an outermost step, which
 * begins and commits, from an inner one, which uses a savepoint.
 */
#include "platform/ui/error_trap.h"

#include "platform/ui/error_description.h"
#include "platform/ui/fatal_verdict.h"
#include "platform/ui/message_box.h"
#include "platform/ui/step_transaction.h"
#include "platform/os/program_end.h"

#include <exception>

namespace ui {
namespace {

// Not owned here; while it is null, steps run with no transaction.
StepTransaction* programTransaction = nullptr;
int stepDepth = 0;  // trapped steps running now, one inside the other

// One run of a step as one transaction level: the outermost step's transaction or an inner step's savepoint.
class TransactionLevel {
public:
    // The depth is read before it is raised: 0 makes this level the outermost, 1 or more an inner
    // one.
    explicit TransactionLevel(bool writing) : transaction_(programTransaction), outermost_(stepDepth == 0)
    {
        ++stepDepth;
        if (transaction_ == nullptr)
            return;
        try {
            if (!outermost_)
                transaction_->Savepoint();
            else
                writing ? transaction_->BeginWriting() : transaction_->Begin();
        } catch (...) {
            // A constructor that throws gets no destructor call, so the count is put back here.
            --stepDepth;
            throw;
        }
    }
    ~TransactionLevel()
    {
        if (!ended_)
            Undo();
        --stepDepth;
    }
    TransactionLevel(const TransactionLevel&) = delete;
    TransactionLevel& operator=(const TransactionLevel&) = delete;

    void Keep()
    {
        if (transaction_ != nullptr)
            outermost_ ? transaction_->Commit() : transaction_->ReleaseSavepoint();
        // Reached only if the commit or release did not throw; otherwise the destructor still
        // undoes the level.
        ended_ = true;
    }

private:
    // The error that brought us here is the one to report: a failing rollback must not replace it.
    void Undo() noexcept
    {
        if (transaction_ == nullptr)
            return;
        try {
            outermost_ ? transaction_->Rollback() : transaction_->RollbackToSavepoint();
        } catch (...) {
        }
    }

    // Held from the level's start, so that it ends on the transaction it began, even if
    // SetStepTransaction is called meanwhile.
    StepTransaction* transaction_;
    bool outermost_;
    bool ended_ = false;
};

void RunAsOneTransaction(const std::function<void()>& step, bool writing)
{
    TransactionLevel level(writing);
    step();
    level.Keep();
}

bool TrapStep(const std::function<void()>& step, bool writing, ErrorIcon icon)
{
    return RetryOnError([&] { RunAsOneTransaction(step, writing); }, icon);
}

}  // namespace

void SetStepTransaction(StepTransaction* transaction)
{
    programTransaction = transaction;
}

StepTransaction* CurrentStepTransaction()
{
    return programTransaction;
}

bool StepTransactionOpen()
{
    return programTransaction != nullptr && stepDepth > 0;
}

bool RetryOnError(const std::function<void()>& attempt, ErrorIcon icon)
{
    const int box = (icon == ErrorIcon::Warning ? vbExclamation : 0) + vbRetryCancel;
    for (;;) {
        QString description;
        try {
            attempt();
            return true;
        } catch (const testing::ScriptError&) {
            throw;
        } catch (const FatalVerdict& fatal) {
            // The step's own transaction level is undone by now; an enclosing step undoes its own first.
            if (stepDepth > 0)
                throw;
            EndWithVerdict(fatal);
        } catch (const std::exception& error) {
            description = ErrorDescription(error);
        }
        // By now unwinding has rolled the attempt's level back, so the box waits outside it; Retry
        // begins a new one.
        if (MsgBox(description, box, QStringLiteral("Error")) != vbRetry)
            return false;
    }
}

bool Trap(const std::function<void()>& step, ErrorIcon icon)
{
    return TrapStep(step, false, icon);
}

bool TrapWriting(const std::function<void()>& step)
{
    return TrapStep(step, true, ErrorIcon::Warning);
}

void TrapOrEndProgram(const std::function<void()>& step, ErrorIcon icon)
{
    if (!Trap(step, icon))
        os::EndProgram(os::EXIT_AFTER_FAILURE);
}

}  // namespace ui
