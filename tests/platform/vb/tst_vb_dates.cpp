/*
 * Checks the date functions against tables of worked cases: conversion between serial numbers and
 * date-times, building and shifting dates, counting intervals, reading text, and the errors for
 * bad input. Expected values are built with At, and results are mostly compared by date and time
 * of day separately. The time zone is state of the whole process: initTestCase sets one with
 * daylight saving time, and the last two tests change it, leaving that same zone in place when
 * they finish.
 */
#include "platform/vb/date_functions.h"
#include "platform/vb/date_serial.h"
#include "platform/vb/local_zone.h"
#include "naive_date_time.h"
#include "raised_error.h"

#include <QtTest>
#include <ctime>

class TestVbDates : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void serials_data();
    void serials();
    void everyMinuteOfADayReadsAsItsLocalTime();
    void dateSerialCarries_data();
    void dateSerialCarries();
    void dateAdd_data();
    void dateAdd();
    void dateDiff_data();
    void dateDiff();
    void dateValue_data();
    void dateValue();
    void outOfRangeAndUnknownIntervals();
    void weekday();
    void zoneChangeIsSeen();
    void pinnedZoneGivesTheSameDates();
};

void TestVbDates::initTestCase()
{
    // A zone with daylight saving time, so that naive arithmetic is tested across its changes
    // (25 Mar 2001 02:00 to 03:00, 28 Oct 2001 03:00 back to 02:00).
    qputenv("TZ", "Europe/Berlin");
    // Changing the environment is not enough: tzset makes the C library read TZ again.
    tzset();
}

void TestVbDates::serials_data()
{
    QTest::addColumn<double>("serial");
    QTest::addColumn<QDateTime>("dateTime");
    QTest::newRow("day 0") << 0.0 << At(1899, 12, 30);
    QTest::newRow("day 2") << 2.0 << At(1900, 1, 1);
    QTest::newRow("36955") << 36955.0 << At(2001, 3, 5);
    QTest::newRow("noon of day 0") << 0.5 << At(1899, 12, 30, 12);
    QTest::newRow("day -1") << -1.0 << At(1899, 12, 29);
    // Before day 0 the fraction is still the time of day.
    QTest::newRow("-1.25") << -1.25 << At(1899, 12, 29, 6);
    // The whole part picks the day and the fraction counts forward from its midnight: -2 is 28
    // December 1899, and .75 is 18:00. Taken as a plain number line, -2.75 would land at 06:00 on
    // the 27th.
    QTest::newRow("-2.75") << -2.75 << At(1899, 12, 28, 18);
    // Serial 36975 is 20 days after 36955, so 25 March 2001, and 2.5 / 24 is 02:30, a time that
    // Berlin's clocks never showed that day.
    QTest::newRow("time in the hour that is skipped") << 36975.0 + 2.5 / 24 << At(2001, 3, 25, 2, 30);
    QTest::newRow("a second") << 36955.0 + 1.0 / 86400 << At(2001, 3, 5, 0, 0, 1);
}

// Goes both ways, from serial to date-time and back. Date and time are compared apart because the
// two objects' time specification is not the point here, and the validity check matters for the
// skipped hour, where a local date-time would be invalid.
void TestVbDates::serials()
{
    QFETCH(double, serial);
    QFETCH(QDateTime, dateTime);
    const QDateTime converted = vb::FromSerial(serial);
    QCOMPARE(converted.date(), dateTime.date());
    QCOMPARE(converted.time(), dateTime.time());
    QVERIFY(converted.isValid());
    QCOMPARE(vb::ToSerial(dateTime), serial);
}

// A log read in order meets a new minute at every row: each reads as its date and time, the local date-time built
// from them where there is one (not in the hour the clocks skip), on a day of summer time, one of winter time, and
// the days the clocks go forward and back.
void TestVbDates::everyMinuteOfADayReadsAsItsLocalTime()
{
    for (const QDate day : {QDate(2001, 7, 5), QDate(2001, 1, 5), QDate(2001, 3, 25), QDate(2001, 10, 28)}) {
        const double first = vb::ToSerial(day);
        // Most minutes have no exact binary fraction of a day, so the conversion has to round to
        // the right time: a result one millisecond short would fail the comparison with the exact
        // minute.
        for (int minute = 0; minute < 24 * 60; ++minute) {
            const QTime time(minute / 60, minute % 60);
            const QDateTime read = vb::FromSerial(first + minute / 1440.0);
            const QDateTime built(day, time, Qt::LocalTime);
            QVERIFY2(read.date() == day && read.time() == time, qPrintable(time.toString()));
            // In the skipped hour there is no valid local date-time to compare with, so there the
            // check of date and time above has to do.
            QVERIFY2(!built.isValid() || (read == built && read.timeSpec() == Qt::LocalTime), qPrintable(time.toString()));
        }
    }
}

void TestVbDates::dateSerialCarries_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QDate>("date");
    QTest::newRow("plain") << 2001 << 3 << 5 << QDate(2001, 3, 5);
    QTest::newRow("month 13") << 2000 << 13 << 1 << QDate(2001, 1, 1);
    QTest::newRow("month 0") << 2000 << 0 << 15 << QDate(1999, 12, 15);
    // Months carry into the year in both directions: month 0 is December of the year before, and
    // -1 is November.
    QTest::newRow("month -1") << 2000 << -1 << 15 << QDate(1999, 11, 15);
    QTest::newRow("month 25") << 2000 << 25 << 1 << QDate(2002, 1, 1);
    QTest::newRow("day 0") << 2000 << 3 << 0 << QDate(2000, 2, 29);
    QTest::newRow("day 32") << 2001 << 1 << 32 << QDate(2001, 2, 1);
    // Days count from the first of the month, so day 0 is the last day of the month before and -1
    // the day before that: 28 and 27 February 2001.
    QTest::newRow("day -1") << 2001 << 3 << -1 << QDate(2001, 2, 27);
    QTest::newRow("day 31 of February") << 2001 << 2 << 31 << QDate(2001, 3, 3);
    // The month carries first, 14 of 2000 becoming February 2001, and then day 0 steps back to 31
    // January.
    QTest::newRow("both carry") << 2000 << 14 << 0 << QDate(2001, 1, 31);
    // Two-digit years split here: 0 to 29 belong to the 2000s, 30 to 99 to the 1900s. From 100 on
    // the year is taken as it stands.
    QTest::newRow("two-digit 29") << 29 << 1 << 1 << QDate(2029, 1, 1);
    QTest::newRow("two-digit 30") << 30 << 1 << 1 << QDate(1930, 1, 1);
    QTest::newRow("two-digit 0") << 0 << 6 << 1 << QDate(2000, 6, 1);
    // The century is added before the month carries: 99 becomes 1999, and month 13 makes it
    // January 2000. Carrying first would give the year 100.
    QTest::newRow("two-digit then carry") << 99 << 13 << 1 << QDate(2000, 1, 1);
    QTest::newRow("year 100") << 100 << 1 << 1 << QDate(100, 1, 1);
}

void TestVbDates::dateSerialCarries()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    const QDateTime result = vb::DateSerial(year, month, day);
    QTEST(result.date(), "date");
    QCOMPARE(result.time(), QTime(0, 0));
}

void TestVbDates::dateAdd_data()
{
    QTest::addColumn<QString>("interval");
    // The rows spell out qint64(...) because QtTest requires a value of exactly the column's type.
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::newRow("month end clamped") << "m" << qint64(1) << At(2001, 1, 31, 10) << At(2001, 2, 28, 10);
    QTest::newRow("month end leap year") << "m" << qint64(1) << At(2000, 1, 31) << At(2000, 2, 29);
    // Thirteen months back from March 2001 is February 2000, where the 31st is cut to the 29th,
    // the last day of a leap year's February.
    QTest::newRow("months back over a year") << "m" << qint64(-13) << At(2001, 3, 31) << At(2000, 2, 29);
    QTest::newRow("year from 29 Feb") << "yyyy" << qint64(1) << At(2000, 2, 29) << At(2001, 2, 28);
    QTest::newRow("quarter") << "q" << qint64(1) << At(2001, 11, 30) << At(2002, 2, 28);
    QTest::newRow("days") << "d" << qint64(-5) << At(2001, 3, 3) << At(2001, 2, 26);
    QTest::newRow("w adds days") << "w" << qint64(2) << At(2001, 3, 5) << At(2001, 3, 7);
    QTest::newRow("weeks") << "ww" << qint64(2) << At(2001, 3, 5) << At(2001, 3, 19);
    QTest::newRow("hours over midnight") << "h" << qint64(5) << At(2001, 3, 5, 22) << At(2001, 3, 6, 3);
    // Two hours on the clock face, 01:30 to 03:30, although just one hour really passes on that
    // night.
    QTest::newRow("hours on the naive clock across DST") << "h" << qint64(2) << At(2001, 3, 25, 1, 30)
                                                         << At(2001, 3, 25, 3, 30);
    // Subtracting on the serial itself would go wrong here: 1/48 - 3/48 = -1/24 reads as 01:00 on
    // day 0, not as 23:00 the day before.
    QTest::newRow("minutes back before day 0") << "n" << qint64(-90) << At(1899, 12, 30, 0, 30)
                                               << At(1899, 12, 29, 23);
    QTest::newRow("seconds") << "s" << qint64(61) << At(2001, 3, 5) << At(2001, 3, 5, 0, 1, 1);
    QTest::newRow("interval in capitals") << "M" << qint64(1) << At(2001, 3, 5) << At(2001, 4, 5);
}

void TestVbDates::dateAdd()
{
    QFETCH(QString, interval);
    QFETCH(qint64, number);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    const QDateTime result = vb::DateAdd(interval, number, from);
    QCOMPARE(result.date(), to.date());
    QCOMPARE(result.time(), to.time());
}

void TestVbDates::dateDiff_data()
{
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<qint64>("count");
    // The count is of boundaries crossed, not of time elapsed: two hours over midnight make one
    // day, and 23 hours within one date make none.
    QTest::newRow("d one midnight in two hours") << "d" << At(2001, 3, 5, 23) << At(2001, 3, 6, 1) << qint64(1);
    QTest::newRow("d no midnight in 23 hours") << "d" << At(2001, 3, 5, 0, 30) << At(2001, 3, 5, 23, 30)
                                               << qint64(0);
    QTest::newRow("d backwards") << "d" << At(2001, 3, 6, 1) << At(2001, 3, 5, 23) << qint64(-1);
    QTest::newRow("d across spring DST") << "d" << At(2001, 3, 24, 12) << At(2001, 3, 26, 0, 30) << qint64(2);
    QTest::newRow("d across autumn DST") << "d" << At(2001, 10, 27) << At(2001, 10, 29) << qint64(2);
    // The serials are -1.75 and 1.25. Cutting off the fractions gives 1 - (-1) = 2, while rounding
    // down would give 1 - (-2) = 3.
    QTest::newRow("d across day 0") << "d" << At(1899, 12, 29, 18) << At(1899, 12, 31, 6) << qint64(2);
    QTest::newRow("h naive across DST") << "h" << At(2001, 3, 25, 1, 30) << At(2001, 3, 25, 3, 10) << qint64(2);
    QTest::newRow("h boundaries") << "h" << At(2001, 3, 5, 10, 59) << At(2001, 3, 5, 11, 1) << qint64(1);
    QTest::newRow("n") << "n" << At(2001, 3, 5, 10, 0, 59) << At(2001, 3, 5, 10, 1) << qint64(1);
    QTest::newRow("s") << "s" << At(2001, 3, 5) << At(2001, 3, 6) << qint64(86400);
    QTest::newRow("m counts month changes") << "m" << At(2001, 1, 31) << At(2001, 2, 1) << qint64(1);
    // Counts from the later month back to the earlier one: March 2001 to December 2000 is -3,
    // whatever the days.
    QTest::newRow("m backwards") << "m" << At(2001, 3, 1) << At(2000, 12, 31) << qint64(-3);
    QTest::newRow("yyyy counts year changes") << "yyyy" << At(2000, 12, 31) << At(2001, 1, 1) << qint64(1);
    QTest::newRow("q") << "q" << At(2001, 3, 31) << At(2001, 4, 1) << qint64(1);
    // 4 Mar 2001 and 11 Mar 2001 are Sundays: the first is not counted, the second is.
    QTest::newRow("ww Sunday to Sunday") << "ww" << At(2001, 3, 4) << At(2001, 3, 11) << qint64(1);
    QTest::newRow("ww Saturday to Sunday") << "ww" << At(2001, 3, 10) << At(2001, 3, 11) << qint64(1);
    QTest::newRow("ww within a week") << "ww" << At(2001, 3, 11) << At(2001, 3, 17) << qint64(0);
    // Unlike "ww", this counts full weeks from the starting day: 13 days hold one, though two
    // Sundays, the 11th and the 18th, lie in between.
    QTest::newRow("w whole weeks") << "w" << At(2001, 3, 10) << At(2001, 3, 23) << qint64(1);
}

void TestVbDates::dateDiff()
{
    QFETCH(QString, interval);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QTEST(vb::DateDiff(interval, from, to), "count");
}

void TestVbDates::dateValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("value");  // invalid: not a date
    QTest::newRow("d/m/yyyy") << "5/3/2001" << At(2001, 3, 5);
    // Numeric dates are read day first unless the year leads, so this is 5 March. The two-digit
    // years 01 and 45 become 2001 and 1945.
    QTest::newRow("dd-mm-yy") << "05-03-01" << At(2001, 3, 5);
    QTest::newRow("two-digit 1900s") << "05.03.45" << At(1945, 3, 5);
    QTest::newRow("month name") << " 5 March 2001 " << At(2001, 3, 5);
    QTest::newRow("short month name") << "5 mar 2001" << At(2001, 3, 5);
    QTest::newRow("year first") << "2001-03-05" << At(2001, 3, 5);
    QTest::newRow("with time") << "05/03/2001 14:30" << At(2001, 3, 5, 14, 30);
    QTest::newRow("with 12-hour time") << "05/03/2001 2:30:15 PM" << At(2001, 3, 5, 14, 30, 15);
    // A time without a date falls on day 0, 30 December 1899.
    QTest::newRow("time alone") << "12:30" << At(1899, 12, 30, 12, 30);
    QTest::newRow("31 February") << "31/02/2000" << QDateTime();
    // Day 1 of month 13 is refused; the parts are not swapped to make 13 January.
    QTest::newRow("month 13") << "1/13/2000" << QDateTime();
    QTest::newRow("empty") << "" << QDateTime();
    QTest::newRow("number") << "36955" << QDateTime();
    QTest::newRow("words") << "next Monday" << QDateTime();
    QTest::newRow("bad time") << "5/3/2001 25:00" << QDateTime();
}

void TestVbDates::dateValue()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, value);
    QCOMPARE(vb::IsDate(text), value.isValid());
    if (!value.isValid()) {
        // IsDate answers false for such text, while DateValue raises error 13, a type mismatch.
        QCOMPARE(RaisedErrorNumber([&] { vb::DateValue(text); }), 13);
        return;
    }
    const QDateTime parsed = vb::CDate(text);
    QCOMPARE(parsed.date(), value.date());
    QCOMPARE(parsed.time(), value.time());
    // CDate keeps the time of day and DateValue drops it: "05/03/2001 14:30" gives 14:30 from the
    // one and midnight from the other.
    QCOMPARE(vb::DateValue(text).date(), value.date());
    QCOMPARE(vb::DateValue(text).time(), QTime(0, 0));
}

void TestVbDates::outOfRangeAndUnknownIntervals()
{
    QCOMPARE(RaisedErrorNumber([] { vb::DateSerial(10000, 1, 1); }), 5);
    // The year is in range as given but not after the carry, since day 32 of December 9999 is 1
    // January 10000.
    QCOMPARE(RaisedErrorNumber([] { vb::DateSerial(9999, 12, 32); }), 5);
    QCOMPARE(RaisedErrorNumber([] { vb::DateAdd("yyyy", 9000, At(2001, 1, 1)); }), 5);
    // So many seconds no longer fit 64 bits once turned into milliseconds, so the overflow has to
    // be caught rather than wrap round to some ordinary date.
    QCOMPARE(RaisedErrorNumber([] { vb::DateAdd("s", 1LL << 62, At(2001, 1, 1)); }), 5);
    QCOMPARE(RaisedErrorNumber([] { vb::DateAdd("x", 1, At(2001, 1, 1)); }), 5);
    QCOMPARE(RaisedErrorNumber([] { vb::DateDiff("dd", At(2001, 1, 1), At(2001, 1, 2)); }), 5);
    // About 8,200 years after 1899, past the year 9999. Unlike the functions above, this
    // conversion answers with an invalid date-time.
    QVERIFY(!vb::FromSerial(3e6).isValid());
}

void TestVbDates::weekday()
{
    const QDateTime monday = At(2001, 3, 5);
    QCOMPARE(vb::Weekday(monday), 2);  // Sunday is 1
    // The second argument names the first day of the week in the same numbering, so 2 starts it on
    // Monday: Monday becomes 1 and Saturday 6.
    QCOMPARE(vb::Weekday(monday, 2), 1);
    QCOMPARE(vb::Weekday(At(2001, 3, 4)), 1);
    QCOMPARE(vb::Weekday(At(2001, 3, 10), 2), 6);
    QCOMPARE(vb::Year(monday) * 10000 + vb::Month(monday) * 100 + vb::Day(monday), 20010305);
}

// A date-time built again after the zone changed follows the new zone: the hour skipped in Berlin is an ordinary
// local time in UTC.
void TestVbDates::zoneChangeIsSeen()
{
    // 02:30 does not exist in Berlin on that date, so At gives a UTC date-time there and a local
    // one where the time exists. The kind of result thus shows which zone was in force.
    const auto inZone = [](const char* zone) {
        qputenv("TZ", zone);
        tzset();
        return At(2001, 3, 25, 2, 30).timeSpec();
    };
    QCOMPARE(inZone("Europe/Berlin"), Qt::UTC);
    QCOMPARE(inZone("UTC"), Qt::LocalTime);
    // Going back again shows that the answer from the zone in between is not kept, and leaves
    // Berlin set for the next test.
    QCOMPARE(inZone("Europe/Berlin"), Qt::UTC);
}


// Pinned at a program's start, the zone that the system gives while TZ is unset is the zone the dates are read in,
// summer and winter; a zone set in TZ is left as it is.
void TestVbDates::pinnedZoneGivesTheSameDates()
{
    // One winter and one summer noon, in seconds east of UTC, so that a zone pinned without its
    // daylight saving rule would show up: Berlin gives 3600 and 7200.
    const auto offsets = [] {
        return QList<int>{At(2001, 1, 15, 12).offsetFromUtc(), At(2001, 7, 15, 12).offsetFromUtc()};
    };
    qputenv("TZ", "Europe/Berlin");
    vb::PinLocalZone();
    QCOMPARE(qgetenv("TZ"), QByteArray("Europe/Berlin"));
    QCOMPARE(offsets(), (QList<int>{3600, 7200}));

    qunsetenv("TZ");
    tzset();
    // The system's own zone differs between machines, so its offsets are measured first and
    // compared with those after pinning, instead of with fixed numbers.
    const QList<int> systemOffsets = offsets();
    vb::PinLocalZone();
    QVERIFY(qEnvironmentVariableIsSet("TZ"));
    QCOMPARE(offsets(), systemOffsets);

    qputenv("TZ", "Europe/Berlin");
    tzset();
}

QTEST_GUILESS_MAIN(TestVbDates)
#include "tst_vb_dates.moc"
