#pragma once

#include "platform/vb/date_serial.h"

// A naive local date-time, as the runtime's date values are held.
inline QDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return vb::MakeDateTime(QDate(year, month, day), QTime(hour, minute, second));
}
