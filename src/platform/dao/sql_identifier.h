#pragma once
// How every name (schema, table, column, index, alias) goes into SQLite text: the one quoter of the layer.
#include <QByteArray>
#include <QString>

namespace dao {

// The name in double quotes, a double quote inside it written twice, so that any name reads back whole and no
// name can end the identifier early.
QByteArray QuoteIdentifier(const QString& name);

}  // namespace dao
