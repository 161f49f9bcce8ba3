#include "platform/os/end_signals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace os {

namespace {

constexpr int END_SIGNALS[] = {SIGTERM, SIGHUP, SIGINT};

int pipe_ends[2] = {-1, -1};

// Only what is safe in a signal handler: one write, errno as it was.
extern "C" void Write_signal_to_pipe(int signal_number)
{
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signal_number);
    // A full pipe already holds a request to end: nothing is lost.
    [[maybe_unused]] const ssize_t written = write(pipe_ends[1], &byte, 1);
    errno = saved;
}

}  // namespace

int CatchEndSignals()
{
    if (pipe_ends[0] >= 0)
        return pipe_ends[0];
    if (pipe2(pipe_ends, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe2");
    struct sigaction action = {};
    action.sa_handler = Write_signal_to_pipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal_number : END_SIGNALS) {
        if (sigaction(signal_number, &action, nullptr) != 0)
            throw std::system_error(errno, std::generic_category(), "sigaction");
    }
    // An error output whose reader has gone (a closed terminal's pipe, a log reader that quit) must not end the
    // program on its next warning or on the unasked question of an ending: the write fails, the program goes on.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (sigaction(SIGPIPE, &ignore, nullptr) != 0)
        throw std::system_error(errno, std::generic_category(), "sigaction");
    return pipe_ends[0];
}

int TakeEndSignals(int pipe)
{
    int last = 0;
    unsigned char bytes[16];
    for (;;) {
        const ssize_t count = read(pipe, bytes, sizeof bytes);
        if (count > 0) {
            last = bytes[count - 1];
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        return last;
    }
}

}  // namespace os
