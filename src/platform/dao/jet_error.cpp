/*
 * Turns an error number and its description into a thrown dao::Error.
 */
#include "platform/dao/jet_error.h"

#include "platform/dao/error.h"

namespace dao::jet {

void Raise(int number, const QString& description)
{
    throw dao::Error(number, description);
}

}  // namespace dao::jet
