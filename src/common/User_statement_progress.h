// While it lives, a long read of a user's result (counted, read far on or whole, or the copy of the databases it
// is read from) started by a command of `owner` shows its progress and can be cancelled; the read then raises the
// engine's ReadCancelled.
#pragma once

#include "platform/dao/read_watch.h"
#include "platform/ui/long_work_progress.h"

namespace sheld {

class User_statement_progress {
public:
    explicit User_statement_progress(QWidget* owner)
        : progress_(owner), watch_([this](qint64 done, qint64 total) { return progress_.Tell(done, total); })
    {
    }

private:
    ui::Long_work_progress progress_;
    dao::WatchLongWork watch_;
};

} // namespace sheld
