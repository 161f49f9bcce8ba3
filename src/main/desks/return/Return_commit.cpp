/*
 * Checks the returned book again and then writes the return, handing back the first refusal as a
 * box. The fine goes through as given and is not worked out afresh.
 */
#include "main/desks/return/Return_commit.h"

#include "main/desks/return/Return_writes.h"
#include "main/desks/return/Returned_book_check.h"

#include "platform/ui/verdict.h"

namespace sheld {

std::optional<Desk_refusal> Commit_return(std::int32_t book_number, const QString& subscriber_id,
                                          std::int32_t fine)
{
    const QString refusal = Returned_book_refusal(book_number, subscriber_id);
    if (!refusal.isEmpty())
        return Desk_refusal{{ui::Verdict{refusal, ui::vbOKOnly | ui::vbExclamation,
                              Returned_book_refusal_title(QString::number(book_number))}}};
    // The shared text matters: the return desk compares the prompt with RETURN_LOAN_GONE to choose
    // what else to show.
    if (!Record_return(book_number, fine))
        return Desk_refusal{{ui::Verdict{RETURN_LOAN_GONE, ui::vbOKOnly, QStringLiteral("Error")}}};
    return std::nullopt;
}

} // namespace sheld
