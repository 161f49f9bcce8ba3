/*
 * Wraps a name in double quotes, doubling inner ones first: a"b becomes "a""b".
 */
#include "platform/dao/sql_identifier.h"

namespace dao {

QByteArray QuoteIdentifier(const QString& name) {
    QByteArray quoted = name.toUtf8();
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

}  // namespace dao
