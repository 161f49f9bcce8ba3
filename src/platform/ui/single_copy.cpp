/*
 * Makes the claim first and then asks whether it is the first, ending the program if it is not.
 */
#include "platform/ui/single_copy.h"

#include "platform/ui/fatal_verdict.h"

namespace ui {

std::unique_ptr<os::SingleInstance> Claim_single_copy(const QString& program, const FatalVerdict& second_copy)
{
    auto claim = std::make_unique<os::SingleInstance>(program);
    if (!claim->IsFirst())
        EndWithVerdict(second_copy);
    return claim;
}

}  // namespace ui
