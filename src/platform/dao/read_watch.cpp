#include "platform/dao/read_watch.h"

#include <QElapsedTimer>
#include <sqlite3.h>

namespace dao {

namespace {

// The layer is single-threaded.
LongWorkWatcher watcher;
// A writer waits for the longest read it meets, and its own retries come some tens of milliseconds apart: a tenth
// of a second keeps its wait well under half a second, and covers a page or a count of any ordinary result.
qint64 shortReadLimitMs = 100;

// SQLite's virtual machine instructions between two looks at the clock: a few microseconds' work, next to nothing
// for the look itself.
constexpr int kInstructionsBetweenTicks = 10000;
// Often enough for a painted window and a prompt Cancel.
constexpr qint64 kTellEveryMs = 40;

}  // namespace

// The old engine's number for an operation cancelled by the user.
ReadCancelled::ReadCancelled() : vb::RuntimeError(3059, QStringLiteral("Operation canceled by user.")) {}

WatchLongWork::WatchLongWork(LongWorkWatcher newWatcher) : previous_(std::exchange(watcher, std::move(newWatcher))) {}

WatchLongWork::~WatchLongWork() { watcher = std::move(previous_); }

bool TellLongWork(qint64 done, qint64 total) { return !watcher || watcher(done, total); }

ShortReadLimit::ShortReadLimit(qint64 ms) : previous_(std::exchange(shortReadLimitMs, ms)) {}

ShortReadLimit::~ShortReadLimit() { shortReadLimitMs = previous_; }

ReadWatch::ReadWatch(sqlite3* db, int (*tick)(void*)) : started_(NowMs()), db_(db) {
    sqlite3_progress_handler(db_, kInstructionsBetweenTicks, tick, this);
}

ReadWatch::~ReadWatch() { sqlite3_progress_handler(db_, 0, nullptr, nullptr); }

qint64 ReadWatch::NowMs() {
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock.elapsed();
}

int ShortRead::Tick(void* self) {
    auto* read = static_cast<ShortRead*>(static_cast<ReadWatch*>(self));
    read->overran_ = NowMs() - read->started_ >= shortReadLimitMs;
    return read->overran_ ? 1 : 0;
}

LongRead::LongRead(sqlite3* db) : ReadWatch(db, &Tick) {
    if (!TellLongWork(0, 0)) throw ReadCancelled();
}

int LongRead::Tick(void* self) {
    auto* read = static_cast<LongRead*>(static_cast<ReadWatch*>(self));
    const qint64 now = NowMs();
    if (now - read->toldAt_ < kTellEveryMs) return 0;
    read->toldAt_ = now;
    read->cancelled_ = !TellLongWork(0, 0);
    return read->cancelled_ ? 1 : 0;
}

void LongRead::RaiseIfCancelled() const {
    if (cancelled_) throw ReadCancelled();
}

}  // namespace dao
