/*
 * Sizes follow one environment variable, read anew at each call; only the value 1 selects tiny.
 */
#include "Bench_size.h"

#include <QtGlobal>

namespace sheld::bench {

bool Tiny_run()
{
    return qEnvironmentVariableIntValue("SHELDARA_BENCH_TINY") == 1;
}

int Sized(int full, int tiny)
{
    return Tiny_run() ? tiny : full;
}

} // namespace sheld::bench
