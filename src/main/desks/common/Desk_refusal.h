// Why a desk will not take a book, as the boxes to show: the checks of a desk's confirming Enter run inside its
// write transaction, where no box may wait for the user, so they hand back what to show instead.
#pragma once

#include "platform/ui/verdict.h"

namespace sheld {

struct Desk_refusal {
    ui::Verdicts verdicts;      // shown in this order, once the transaction has ended
    bool keep_pending = false;  // the book stays pending (a limit reached): the user may try again
};

}  // namespace sheld
