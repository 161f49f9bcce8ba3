/*
 * Trims the heap of glibc's allocator; with another C library the call does nothing.
 */
#include "platform/os/freed_memory.h"

#include <cstdlib>
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace os {

void Return_freed_memory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace os
