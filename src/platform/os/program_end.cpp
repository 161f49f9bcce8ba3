/*
 * Keeps a list of closing work and an optional hook behind one mutex, and ends the process through
 * them. EndProgram takes both out under the lock, runs the work, then calls the hook; without a
 * hook, or when it returns, std::exit follows.
 */
#include "platform/os/program_end.h"

#include <QList>
#include <QMutex>
#include <cstdlib>
#include <exception>
#include <utility>

namespace os {

namespace {

QMutex& Guard()
{
    static QMutex mutex;
    return mutex;
}

std::function<void(int)>& Hook()
{
    static std::function<void(int)> hook;
    return hook;
}

QList<std::function<void()>>& EndWork()
{
    static QList<std::function<void()>> work;
    return work;
}

}  // namespace

void EndProgram(int code)
{
    QList<std::function<void()>> work;
    std::function<void(int)> hook;
    {
        // Held only while the state is taken: the mutex is not recursive, so a step calling
        // AtProgramEnd under it would deadlock.
        QMutexLocker lock(&Guard());
        // The swap empties the shared list, so an EndProgram called from within a step does not
        // run the same work again.
        work.swap(EndWork());
        hook = Hook();
    }
    for (auto step = work.crbegin(); step != work.crend(); ++step) {
        // The program is ending either way: one failed close must not keep the others from running.
        try {
            (*step)();
        } catch (const std::exception&) {
        }
    }
    if (hook)
        hook(code);
    std::exit(code);
}

void SetEndProgramHook(std::function<void(int)> hook)
{
    QMutexLocker lock(&Guard());
    Hook() = std::move(hook);
}

void ThrowProgramEnded(int code) { throw ProgramEnded{code}; }

void AtProgramEnd(std::function<void()> work)
{
    QMutexLocker lock(&Guard());
    EndWork().append(std::move(work));
}

}  // namespace os
