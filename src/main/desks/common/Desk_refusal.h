// Why a desk will not take a book, as a message box to show: the checks of a desk's confirming Enter run inside
// its write transaction, where no box may wait for the user, so they hand back what to show instead.
#pragma once

#include <QString>

namespace sheld {

struct Desk_refusal {
    QString prompt;
    int buttons = 0;          // ui::vbOKOnly and an icon, as MsgBox takes them
    QString title;
    bool keep_pending = false;  // the book stays pending (a limit reached): the user may try again
};

// Shows the refusal's box.
void Show_refusal(const Desk_refusal& refusal);

}  // namespace sheld
