// The signals that ask a program to end: SIGTERM (what a log-out or a shut-down sends), SIGHUP (its terminal
// went) and SIGINT (Ctrl+C). A signal may come in the middle of any work, where nothing but the simplest system
// calls is safe, so the handler only writes a byte to a pipe; the program's event loop reads the pipe and ends
// the program its own way.
#pragma once

namespace os {

// Catches the three signals from now on, ignores SIGPIPE (a write to a pipe nobody reads fails instead), and returns the reading end of the pipe (non-blocking): readable once
// a signal has come. The same pipe for every call.
int CatchEndSignals();

// Empties the pipe; returns the last signal read from it, 0 when there was none.
int TakeEndSignals(int pipe);

}  // namespace os
