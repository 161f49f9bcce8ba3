#pragma once

#include <QString>

namespace os {

// Tells whether another process of the same program is running: the first one holds an exclusive lock on a
// file named after the program in the user's runtime folder (else the temporary folder) for as long as this
// object lives; the system releases it when the process ends, however it ends. The lock is not inherited by
// programs this one starts.
class SingleInstance {
public:
    explicit SingleInstance(const QString& programName);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False while another process holds the lock. When the lock file cannot be made at all the program is let
    // run: a missing lock must not keep anyone from working.
    bool IsFirst() const { return first_; }

private:
    int descriptor_ = -1;
    bool first_ = true;
};

}  // namespace os
