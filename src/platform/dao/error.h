#pragma once
// Engine errors: an exception with a Jet-like number and description.
#include "platform/vb/runtime_error.h"

namespace dao {

// Numbers the callers test for.
enum ErrorNumber {
    errNoCurrentRecord = 3021,
    errUpdateWithoutAddNew = 3020,
    errFileNotFound = 3024,
    errNotInTransaction = 3034,
    errTableNotFound = 3078,
    errFieldTooSmall = 3163,
    errInvalidBookmark = 3159,
    errRecordDeleted = 3167,
    errDatabaseExists = 3204,
    errNotSupported = 3251,
    errLocked = 3260,
    errItemNotFound = 3265,
    errRequiredNull = 3314,
    errZeroLength = 3315,
    errNumericOverflow = 3349,
    errTypeConversion = 3421,
    errObjectInvalid = 3420,
    errTooFewParameters = 3061,
    errSyntax = 3075,
    errReadOnly = 3027,
    errObjectExists = 3012,
    errNoCurrentIndex = 3019,
    errBadPath = 3044,
    errUnrecognizedFormat = 3343,
    errEngine = 3000,
    errDuplicateKey = 3022,
    errCannotExecuteSelect = 3065,
    errUnknownInsertField = 3127,
};

class Error : public vb::RuntimeError {
public:
    Error(int number, QString description) : vb::RuntimeError(number, std::move(description)) {}
};

}  // namespace dao
