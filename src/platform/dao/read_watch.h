#pragma once
// Reads watched as they run, through SQLite's progress handler (one per connection, so one watch at a time).
//
// A read of the shared databases must stay short: the files keep a rollback journal, so while a statement reads a
// file, another program's commit to it waits (and fails as locked after a few seconds). ShortRead interrupts a read
// that runs past its limit, and the caller reads from a private snapshot of the databases instead.
//
// A read that may take long (a result counted, read far on or whole on a snapshot, and the snapshot's copy) tells
// the program how it goes, so that it keeps its windows painted, shows progress and can cancel it: the program sets
// a watcher for the work it starts (WatchLongWork), and LongRead calls it from inside the read.
#include "platform/vb/runtime_error.h"

#include <QtGlobal>

#include <functional>

struct sqlite3;

namespace dao {

// A long read stopped at the program's request (the user's Cancel): the command that started it ends without a box.
// Should a trap meet it all the same, it reads as the engine's own words for a cancelled operation.
class ReadCancelled : public vb::RuntimeError {
public:
    ReadCancelled();
};

// How far a long read has come: `done` of `total`, with `total` 0 when the read cannot tell (a count, rows skipped).
// Called as the read starts and every few hundredths of a second while it runs; false asks for the read to stop,
// upon which it raises ReadCancelled.
using LongWorkWatcher = std::function<bool(qint64 done, qint64 total)>;

// The watcher of the long reads started while it lives; the one before comes back when it goes.
class WatchLongWork {
public:
    explicit WatchLongWork(LongWorkWatcher watcher);
    ~WatchLongWork();
    WatchLongWork(const WatchLongWork&) = delete;
    WatchLongWork& operator=(const WatchLongWork&) = delete;

private:
    LongWorkWatcher previous_;
};

// Tells the watcher set (if any) how far a long read has come; false when it asks the read to stop.
bool TellLongWork(qint64 done, qint64 total);

// The limit of a short read while it lives (tests set it low, so that every read that lasts goes to a snapshot);
// the one before comes back when it goes.
class ShortReadLimit {
public:
    explicit ShortReadLimit(qint64 ms);
    ~ShortReadLimit();
    ShortReadLimit(const ShortReadLimit&) = delete;
    ShortReadLimit& operator=(const ShortReadLimit&) = delete;

private:
    qint64 previous_;
};

// Watches the statements run on a connection while it lives.
class ReadWatch {
public:
    ~ReadWatch();
    ReadWatch(const ReadWatch&) = delete;
    ReadWatch& operator=(const ReadWatch&) = delete;

protected:
    ReadWatch(sqlite3* db, int (*tick)(void*));
    static qint64 NowMs();
    const qint64 started_;   // ms on the steady clock

private:
    sqlite3* db_;
};

// A short read: the statement running is interrupted once the read has taken longer than the limit. Overran tells,
// after a failed step, that this was the cause.
class ShortRead : public ReadWatch {
public:
    explicit ShortRead(sqlite3* db) : ReadWatch(db, &Tick) {}
    bool Overran() const { return overran_; }

private:
    static int Tick(void* self);
    bool overran_ = false;
};

// A long read: the watcher is told as it starts (ReadCancelled when it asks to stop already) and at intervals, and the
// statement running is interrupted once it asks for the read to stop. RaiseIfCancelled after a failed step turns
// that into ReadCancelled.
class LongRead : public ReadWatch {
public:
    explicit LongRead(sqlite3* db);
    void RaiseIfCancelled() const;

private:
    static int Tick(void* self);
    qint64 toldAt_ = started_;
    bool cancelled_ = false;
};

}  // namespace dao
