/*
 * Turns a caught exception into the user's text by its dynamic type.
 */
#include "platform/ui/error_description.h"

#include "platform/vb/runtime_error.h"

#include <new>

namespace ui {

QString ErrorDescription(const std::exception& error)
{
    if (const auto* runtime = dynamic_cast<const vb::RuntimeError*>(&error))
        return runtime->Description();
    // Tested before the fallback, since a bad_alloc is a std::exception too and what() would
    // answer.
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr)
        return vb::OutOfMemoryError().Description();
    return QString::fromUtf8(error.what());
}

QString UnknownErrorDescription()
{
    return QStringLiteral("An unexpected error occurred.");
}

}  // namespace ui
