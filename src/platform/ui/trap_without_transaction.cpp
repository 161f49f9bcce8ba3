#include "platform/ui/trap_without_transaction.h"

#include "platform/ui/error_trap.h"
#include "platform/ui/step_transaction.h"

namespace ui {

namespace {

// Takes the program's step transaction away for as long as it lives.
class No_step_transaction {
public:
    No_step_transaction() : saved_(CurrentStepTransaction()) { SetStepTransaction(nullptr); }
    ~No_step_transaction() { SetStepTransaction(saved_); }
    No_step_transaction(const No_step_transaction&) = delete;
    No_step_transaction& operator=(const No_step_transaction&) = delete;

private:
    StepTransaction* saved_;
};

}  // namespace

bool TrapWithoutTransaction(const std::function<void()>& step, ErrorIcon icon)
{
    // Inside another trapped step the checks share its transaction: it is already open.
    if (StepTransactionOpen())
        return Trap(step, icon);
    No_step_transaction untransacted;
    return Trap(step, icon);
}

}  // namespace ui
