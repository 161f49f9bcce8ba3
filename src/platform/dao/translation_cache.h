#pragma once
// The translations of statements run against one database, kept while its schema stays as it was, so that a
// statement run again and again is translated once.
#include "platform/dao/sql_translation.h"

#include <QHash>
#include <functional>

namespace dao {

struct CachedTranslation {
    SqlText text;
    QString missingTable;   // the first table the database lacked; empty when it has them all
};

class TranslationCache {
public:
    // The translation of `statement` kept under the schema cookie `schemaVersion`; else `translate` makes it.
    // `ownWriteEpoch` is 0 when the cookie alone tells the schema; else the workspace's epoch inside its own
    // write transaction, whose schema changes a rollback could take back: a translation made there serves only
    // while that epoch lasts.
    CachedTranslation Get(const QString& statement, qint64 schemaVersion, quint64 ownWriteEpoch,
                          const std::function<CachedTranslation()>& translate);

private:
    struct Entry {
        CachedTranslation translation;
        quint64 ownWriteEpoch;
    };
    qint64 schemaVersion_ = -1;
    QHash<QString, Entry> entries_;
};

}  // namespace dao
