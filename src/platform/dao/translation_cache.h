#pragma once
// The translations of statements run against one database, kept while its schema stays as it was, so that a
// statement run again and again is translated once.
#include "platform/dao/jet_sql.h"

#include <QHash>
#include <functional>

namespace dao {

class TranslationCache {
public:
    // The translation of `statement` kept under the schema cookie `schemaVersion`; else `translate` makes it and
    // names in its argument the first table the database lacked. That name (empty when it has them all) goes to
    // *missingTable. `ownWriteEpoch` is 0 when the cookie alone tells the schema; else the workspace's epoch
    // inside its own write transaction, whose schema changes a rollback could take back: a translation made
    // there serves only while that epoch lasts.
    jet::Translation Get(const QString& statement, qint64 schemaVersion, quint64 ownWriteEpoch,
                         const std::function<jet::Translation(QString* missingTable)>& translate, QString* missingTable);

private:
    struct Entry {
        jet::Translation translation;
        QString missingTable;
        quint64 ownWriteEpoch;
    };
    qint64 schemaVersion_ = -1;
    QHash<QString, Entry> entries_;
};

}  // namespace dao
