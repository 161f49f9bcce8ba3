// A desk on which another station acts between the confirming Enter's checks and its write step, so that only
// the write step's own re-check can see what changed.
#pragma once

#include <functional>

namespace sheld::testing {

template <typename Desk>
class Raced_desk : public Desk {
public:
    using Desk::Desk;

    std::function<void()> between_confirmation_and_write;

protected:
    typename Desk::Confirmation Confirm_item() override
    {
        const typename Desk::Confirmation confirmation = Desk::Confirm_item();
        if (between_confirmation_and_write)
            between_confirmation_and_write();
        return confirmation;
    }
};

}  // namespace sheld::testing
