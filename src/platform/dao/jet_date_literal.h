#pragma once

#include <QString>

#include <optional>

// #date# literals of Jet SQL: month first (#12/31/2026#), day first when the first number cannot be a month
// (#31/12/2026#), or year first (#2026-12-31#), with an optional time (#12/31/2026 10:30 PM#) or a time alone.
namespace dao::jet {

// The date serial of the text between the hashes, or nothing when it is not a date.
std::optional<double> DateLiteralSerial(const QString& text);

}  // namespace dao::jet
