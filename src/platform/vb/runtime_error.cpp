/*
 * Builds the runtime's errors as exceptions, with one function per standard error so that number
 * and description stay paired.
 */
#include "platform/vb/runtime_error.h"

#include <utility>

namespace vb {

// The text for what() is made from the member, as the parameter has been moved from by then; this
// relies on description_ being declared before what_.
RuntimeError::RuntimeError(int number, QString description)
    : number_(number), description_(std::move(description)), what_(description_.toUtf8())
{
}

RuntimeError OverflowError() { return RuntimeError(err::Overflow, QStringLiteral("Overflow")); }

RuntimeError OutOfMemoryError() { return RuntimeError(err::OutOfMemory, QStringLiteral("Out of memory")); }

RuntimeError TypeMismatchError() { return RuntimeError(err::TypeMismatch, QStringLiteral("Type mismatch")); }

RuntimeError InvalidProcedureCallError()
{
    return RuntimeError(err::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"));
}

RuntimeError InvalidUseOfNullError()
{
    return RuntimeError(err::InvalidUseOfNull, QStringLiteral("Invalid use of Null"));
}

}  // namespace vb
