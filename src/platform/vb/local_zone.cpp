#include "platform/vb/local_zone.h"

#include <QByteArray>

#include <ctime>

namespace vb {

namespace {
// Where the C library finds the system's zone while TZ is unset; the colon asks for the file by its path.
constexpr char kSystemZone[] = ":/etc/localtime";
}

void PinLocalZone()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    qputenv("TZ", QByteArray(kSystemZone));
    tzset();
}

}  // namespace vb
