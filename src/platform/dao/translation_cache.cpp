#include "platform/dao/translation_cache.h"

namespace dao {

namespace {
// Statements typed by users could grow the cache without end; the program's own are a few dozen.
constexpr int kMostEntries = 256;
}

CachedTranslation TranslationCache::Get(const QString& statement, qint64 schemaVersion, quint64 ownWriteEpoch,
                                        const std::function<CachedTranslation()>& translate) {
    if (schemaVersion != schemaVersion_) {
        entries_.clear();
        schemaVersion_ = schemaVersion;
    }
    if (const auto kept = entries_.constFind(statement);
        kept != entries_.constEnd() && (kept->ownWriteEpoch == 0 || kept->ownWriteEpoch == ownWriteEpoch))
        return kept->translation;
    CachedTranslation made = translate();
    if (entries_.size() >= kMostEntries) entries_.clear();
    entries_.insert(statement, Entry{made, ownWriteEpoch});
    return made;
}

}  // namespace dao
