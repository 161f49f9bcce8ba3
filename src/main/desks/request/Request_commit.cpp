/*
 * Runs both checks of a request again and then the write, turning the first failure into a refusal
 * for the caller to show. The order matters: the write comes last, so a refused check leaves
 * nothing written.
 */
#include "main/desks/request/Request_commit.h"

#include "main/desks/request/Request_limit_check.h"
#include "main/desks/request/Request_writes.h"
#include "main/desks/request/Requested_book_check.h"

#include "platform/ui/verdict.h"

namespace sheld {

std::optional<Desk_refusal> Commit_request(std::int32_t book_number, const QString& subscriber_id)
{
    // The second member, true, marks the refusal that leaves the request pending; the two refusals
    // below do not set it.
    if (ui::Verdicts refusal = Request_limit_refusal(subscriber_id); !refusal.isEmpty())
        return Desk_refusal{refusal, true};
    const QString refusal = Requested_book_refusal(book_number, subscriber_id);
    if (!refusal.isEmpty())
        return Desk_refusal{{ui::Verdict{refusal, ui::vbOKOnly, QStringLiteral("Book number")}}};
    if (!Record_request(book_number, subscriber_id))
        return Desk_refusal{{ui::Verdict{QStringLiteral("This book is not on loan. Requisition process aborted."),
                              ui::vbOKOnly | ui::vbCritical, QStringLiteral("Error")}}};
    return std::nullopt;
}

} // namespace sheld
