/*
 * Appends row ids and looks them up both ways, id by position and position by id. push_back
 * lengthens the last run or starts another, and may call Flatten, after which ids_ alone is filled
 * and read; nothing turns the list back into runs.
 */
#include "platform/dao/row_id_runs.h"

#include <algorithm>

namespace dao {

namespace {
// Below this many rows the form does not matter; above it, runs averaging fewer than two ids cost more than
// the flat form.
constexpr qsizetype kSmallKeyset = 1024;
}

qsizetype RowIdRuns::RunLength(size_t run) const {
    return (run + 1 < runs_.size() ? runs_[run + 1].firstPosition : size_) - runs_[run].firstPosition;
}

void RowIdRuns::push_back(qint64 rowid) {
    if (flat_) {
        ids_.push_back(rowid);
        ++size_;
        return;
    }
    const bool extendsLastRun = !runs_.empty() && rowid == runs_.back().firstId + RunLength(runs_.size() - 1);
    if (!extendsLastRun) runs_.push_back({rowid, size_});
    // Counted before Flatten, which measures the last run by size_ and would otherwise drop the
    // new id.
    ++size_;
    // With a 16-byte Run, 1025 ids in 513 runs take 8208 bytes against 8200 flat, and are
    // flattened.
    if (size_ > kSmallKeyset && qsizetype(runs_.size() * sizeof(Run)) > size_ * qsizetype(sizeof(qint64))) Flatten();
}

void RowIdRuns::Flatten() {
    for (size_t run = 0; run < runs_.size(); ++run)
        for (qsizetype i = 0, length = RunLength(run); i < length; ++i) ids_.push_back(runs_[run].firstId + i);
    runs_ = {};
    flat_ = true;
}

qint64 RowIdRuns::operator[](qsizetype position) const {
    if (flat_) return ids_[size_t(position)];
    // The last run that starts at or before the position.
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), position,
                                        [](qsizetype p, const Run& run) { return p < run.firstPosition; });
    // The first run starts at 0, so a valid position has one before `after`.
    const Run& run = *std::prev(after);
    return run.firstId + (position - run.firstPosition);
}

qsizetype RowIdRuns::indexOf(qint64 rowid) const {
    if (flat_) {
        const auto found = std::find(ids_.begin(), ids_.end(), rowid);
        return found == ids_.end() ? -1 : qsizetype(found - ids_.begin());
    }
    for (size_t run = 0; run < runs_.size(); ++run)
        if (rowid >= runs_[run].firstId && rowid - runs_[run].firstId < RunLength(run))
            return runs_[run].firstPosition + (rowid - runs_[run].firstId);
    return -1;
}

}  // namespace dao
