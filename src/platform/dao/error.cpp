/*
 * Fills an entry's placeholders with the details given and throws the result as an Error.
 */
#include "platform/dao/error.h"

namespace dao {

QString Description(const ErrorEntry& entry, const QString& detail, const QString& second) {
    const QString description = QString::fromUtf8(entry.description);
    // Both details go in through one call, so a "%2" inside the first is left as text.
    if (description.contains(QLatin1String("%2"))) return description.arg(detail, second);
    return description.contains(QLatin1String("%1")) ? description.arg(detail) : description;
}

Error::Error(const ErrorEntry& entry, const QString& description) : vb::RuntimeError(entry.number, description) {}

void Raise(const ErrorEntry& entry, const QString& detail, const QString& second) {
    throw Error(entry, Description(entry, detail, second));
}

}  // namespace dao
