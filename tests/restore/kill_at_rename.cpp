// Preloaded into a child process (LD_PRELOAD) to kill it at a rename: with SHELDARA_KILL_AT_RENAME=N, the Nth
// call of rename() prints "killed" and kills the process before the file is renamed.
#include <dlfcn.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

extern "C" int rename(const char* from, const char* to) noexcept
{
    using Rename = int (*)(const char*, const char*);
    static const Rename real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    static int calls = 0;
    const char* kill_at = std::getenv("SHELDARA_KILL_AT_RENAME");
    if (kill_at && ++calls == std::atoi(kill_at)) {
        std::printf("killed\n");
        std::fflush(stdout);
        ::kill(::getpid(), SIGKILL);
    }
    return real(from, to);
}
