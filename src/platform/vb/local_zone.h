#pragma once

// The local time zone, pinned at a program's start.
//
// A date value made from a date and a time asks the C library for the zone's offset. While TZ is unset, the C
// library looks at the system's zone file again at every such ask (a file status call each time), which was most of
// the cost of reading a log's dates. Pinned, TZ names the system's zone file, which the C library then reads once: the
// dates are the same, and a zone the user set in TZ is left as it is. A change of the system's zone while the
// program runs shows from its next start on.
namespace vb {

void PinLocalZone();

}  // namespace vb
