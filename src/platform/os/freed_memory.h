// Memory that a program has freed goes back to the allocator, which may keep the pages for later use: after a
// large piece of work (a search result of a whole catalogue let go) they are handed back to the system, so that
// the program's resident memory drops back.
#pragma once

namespace os {

void Return_freed_memory();

}  // namespace os
