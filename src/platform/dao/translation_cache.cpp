/*
 * Finds a translation by the statement's exact text or has it made and stored, dropping all
 * entries when the schema version changes.
 */
#include "platform/dao/translation_cache.h"

namespace dao {

namespace {
// Statements typed by users could grow the cache without end; the program's own are a few dozen.
constexpr int kMostEntries = 256;
}

jet::Translation TranslationCache::Get(const QString& statement, qint64 schemaVersion, quint64 ownWriteEpoch,
                                       const std::function<jet::Translation(QString* missingTable)>& translate,
                                       QString* missingTable) {
    if (schemaVersion != schemaVersion_) {
        entries_.clear();
        schemaVersion_ = schemaVersion;
    }
    // An entry made under epoch 0 serves every epoch; one made under 5 serves only 5, and under 6
    // is translated again and overwritten.
    if (const auto kept = entries_.constFind(statement);
        kept != entries_.constEnd() && (kept->ownWriteEpoch == 0 || kept->ownWriteEpoch == ownWriteEpoch)) {
        *missingTable = kept->missingTable;
        return kept->translation;
    }
    Entry made{{}, {}, ownWriteEpoch};
    made.translation = translate(&made.missingTable);
    // At 256 entries the whole cache is emptied before the new one goes in.
    if (entries_.size() >= kMostEntries) entries_.clear();
    entries_.insert(statement, made);
    *missingTable = made.missingTable;
    return made.translation;
}

}  // namespace dao
