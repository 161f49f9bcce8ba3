#include "Layer_desk_commits.h"

#include "Shared_databases.h"
#include "main/desks/borrow/Loan_commit.h"
#include "main/desks/return/Return_commit.h"

#include <functional>

namespace sheld::bench {

namespace {

// One transaction over both databases around the step, its write locks taken at the start, as a desk's trapped
// commit step runs.
bool In_one_transaction(Ending ending, const std::function<bool()>& step)
{
    wsDefault->BeginWriteTrans();
    try {
        const bool done = step();
        if (ending == Ending::Commit)
            wsDefault->CommitTrans();
        else
            wsDefault->Rollback();
        return done;
    } catch (...) {
        wsDefault->Rollback();
        throw;
    }
}

}  // namespace

bool Borrow_through_the_layer(std::int32_t book_number, const QString& subscriber_id, std::int32_t fee,
                              Ending ending)
{
    return In_one_transaction(ending, [&] {
        return !Commit_loan(subscriber_id, book_number, QString::number(book_number), fee).refusal;
    });
}

bool Return_through_the_layer(std::int32_t book_number, const QString& subscriber_id, std::int32_t fine,
                              Ending ending)
{
    return In_one_transaction(ending, [&] { return !Commit_return(book_number, subscriber_id, fine); });
}

}  // namespace sheld::bench
