#include "platform/dao/jet_error.h"

#include "platform/vb/runtime_error.h"

namespace dao::jet {

void Raise(int number, const QString& description)
{
    throw vb::RuntimeError(number, description);
}

}  // namespace dao::jet
