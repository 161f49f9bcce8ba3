/*
 * Turns one engine error, a deleted record, into false and passes every other error on unchanged.
 */
#include "Rows_still_there.h"

#include "platform/dao/error.h"

namespace sheld {

bool Read_row_unless_deleted(const std::function<void()>& read)
{
    try {
        read();
    } catch (const vb::RuntimeError& error) {
        if (error.Number() != dao::errRecordDeleted)
            throw;
        return false;
    }
    return true;
}

} // namespace sheld
