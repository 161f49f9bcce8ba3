#pragma once

#include <QString>
#include <array>

// English day and month names: our programs show dates in English whatever the machine's locale.
namespace vb {

// Index 1 = January.
inline const std::array<QString, 13> kMonthNames = {
    QString(), QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
    QStringLiteral("April"), QStringLiteral("May"), QStringLiteral("June"), QStringLiteral("July"),
    QStringLiteral("August"), QStringLiteral("September"), QStringLiteral("October"),
    QStringLiteral("November"), QStringLiteral("December")};

// Index 1 = Monday ... 7 = Sunday, as QDate::dayOfWeek counts.
inline const std::array<QString, 8> kDayNames = {
    QString(), QStringLiteral("Monday"), QStringLiteral("Tuesday"), QStringLiteral("Wednesday"),
    QStringLiteral("Thursday"), QStringLiteral("Friday"), QStringLiteral("Saturday"), QStringLiteral("Sunday")};

// Names are abbreviated to their first three letters.
inline QString Abbreviated(const QString& name) { return name.left(3); }

}  // namespace vb
