/*
 * Probes a process id with signal 0, which delivers nothing; EPERM still proves that the process
 * exists.
 */
#include "platform/os/process_alive.h"

#include <cerrno>
#include <csignal>
#include <sys/types.h>

namespace os {

bool ProcessIsRunning(qint64 process)
{
    return ::kill(pid_t(process), 0) == 0 || errno == EPERM;
}

}  // namespace os
