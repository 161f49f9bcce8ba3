#include "platform/ui/fatal_verdict.h"

#include "platform/os/program_end.h"
#include "platform/ui/error_description.h"
#include "platform/ui/message_box.h"
#include "platform/ui/step_transaction.h"

#include <exception>

namespace ui {

namespace {

// The program is ending: what the open step wrote is not kept, and a failing rollback must not stop the end. The
// step's transaction hook is let go too, so that nothing on the way out counts as written inside the step.
void Roll_back_open_step() noexcept
{
    if (!StepTransactionOpen())
        return;
    StepTransaction* open = CurrentStepTransaction();
    SetStepTransaction(nullptr);
    try {
        open->Rollback();
    } catch (...) {
    }
}

}  // namespace

void EndWithVerdict(const FatalVerdict& fatal)
{
    ShowVerdict(fatal.verdict);
    os::EndProgram(os::EXIT_AFTER_FAILURE);
}

void EndAfterUncaughtException(const QString& title, int code)
{
    QString description;
    try {
        throw;
    } catch (const os::ProgramEnded&) {
        throw;
    } catch (const testing::ScriptError&) {
        throw;
    } catch (const FatalVerdict& fatal) {
        Roll_back_open_step();
        EndWithVerdict(fatal);
    } catch (const std::exception& error) {
        description = ErrorDescription(error);
    } catch (...) {
        description = UnknownErrorDescription();
    }
    Roll_back_open_step();
    ShowVerdict(Fatal(description, title).verdict);
    os::EndProgram(code);
}

}  // namespace ui
