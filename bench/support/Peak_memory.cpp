#include "Peak_memory.h"

#include <QFile>
#include <malloc.h>

namespace sheld::bench {

namespace {

// A line of /proc/self/status in kB.
long Status_kb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLong();
    return -1;
}

} // namespace

double Peak_memory_growth_mb(const std::function<void()>& work)
{
    malloc_trim(0); // memory freed by the run before goes back first
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1) // "5" resets the peak
        return -1;
    clear.close();
    const long before = Status_kb("VmRSS:");
    work();
    return double(Status_kb("VmHWM:") - before) / 1024.0;
}

double Resident_memory_mb()
{
    const long resident = Status_kb("VmRSS:");
    return resident < 0 ? -1 : double(resident) / 1024.0;
}

} // namespace sheld::bench
