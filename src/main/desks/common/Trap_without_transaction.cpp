#include "main/desks/common/Trap_without_transaction.h"

#include "platform/ui/error_trap.h"
#include "platform/ui/step_transaction.h"

namespace sheld {

namespace {

// Takes the program's step transaction away for as long as it lives.
class No_step_transaction {
public:
    No_step_transaction() : saved_(ui::CurrentStepTransaction()) { ui::SetStepTransaction(nullptr); }
    ~No_step_transaction() { ui::SetStepTransaction(saved_); }
    No_step_transaction(const No_step_transaction&) = delete;
    No_step_transaction& operator=(const No_step_transaction&) = delete;

private:
    ui::StepTransaction* saved_;
};

}  // namespace

bool Trap_without_transaction(const std::function<void()>& step)
{
    // Inside another trapped step the checks share its transaction: it is already open.
    if (ui::StepTransactionOpen())
        return ui::Trap(step);
    No_step_transaction untransacted;
    return ui::Trap(step);
}

}  // namespace sheld
