// The calendar's month arithmetic (weekdays, month lengths, stepping at the limits, grid places) and the
// reading of the Jump To dialog's year.
#include <QtTest>

#include "month_arithmetic.h"
#include "jump_year.h"

using calender::Direction;
using calender::Month;

// QTest holds table cells by their meta type, so addColumn and QFETCH need both types known to the
// meta type system. The declarations stand at global scope, ahead of the first function that uses
// the types.
Q_DECLARE_METATYPE(Month)
Q_DECLARE_METATYPE(Direction)

class TestMonthArithmetic : public QObject {
    Q_OBJECT

private slots:
    void first_weekday_data();
    void first_weekday();
    void days_in_month_data();
    void days_in_month();
    void step_data();
    void step();
    void grid_places_data();
    void grid_places();
    void typed_year_data();
    void typed_year();
};

void TestMonthArithmetic::first_weekday_data()
{
    QTest::addColumn<Month>("shown");
    // The cells are written as short(…) because QTest checks the type of each value against its
    // column, and QFETCH must name the same type again.
    QTest::addColumn<short>("weekday");  // 1 = Sunday

    // 1 January 1800 was a Wednesday, the fourth day when Sunday counts as 1.
    QTest::newRow("first month shown") << Month{1, 1800} << short(4);
    QTest::newRow("starts on a Sunday") << Month{9, 2024} << short(1);
    QTest::newRow("starts on a Saturday") << Month{1, 2000} << short(7);
    QTest::newRow("February 1900") << Month{2, 1900} << short(5);
    QTest::newRow("February 2100") << Month{2, 2100} << short(2);
    QTest::newRow("last month shown") << Month{12, 2100} << short(4);
    // December has 31 days, three more than four full weeks, so 1 December 1799 falls three
    // weekdays before Wednesday 1 January 1800: a Sunday, 1. The weekday is expected to be right
    // outside the shown years too.
    QTest::newRow("before the limits") << Month{12, 1799} << short(1);
}

void TestMonthArithmetic::first_weekday()
{
    QFETCH(Month, shown);
    QFETCH(short, weekday);
    QCOMPARE(calender::First_weekday(shown), weekday);
}

void TestMonthArithmetic::days_in_month_data()
{
    QTest::addColumn<Month>("shown");
    QTest::addColumn<short>("days");

    // The February rows cover the Gregorian leap rule: 1800, 1900 and 2100 divide by 100 but not
    // by 400 and keep 28 days, 2000 divides by 400 and gets 29, 2004 divides by 4 alone and gets
    // 29.
    QTest::newRow("February 1800") << Month{2, 1800} << short(28);
    QTest::newRow("February 1900") << Month{2, 1900} << short(28);
    QTest::newRow("February 2000") << Month{2, 2000} << short(29);
    QTest::newRow("February 2004") << Month{2, 2004} << short(29);
    QTest::newRow("February 2023") << Month{2, 2023} << short(28);
    QTest::newRow("February 2100") << Month{2, 2100} << short(28);
    QTest::newRow("January") << Month{1, 2023} << short(31);
    QTest::newRow("April") << Month{4, 2023} << short(30);
    // July and August both have 31 days, so a rule that simply alternates 31 and 30 through the
    // year would fail here.
    QTest::newRow("July") << Month{7, 2023} << short(31);
    QTest::newRow("August") << Month{8, 2023} << short(31);
    QTest::newRow("November") << Month{11, 2023} << short(30);
    QTest::newRow("December") << Month{12, 2023} << short(31);
    // A month number past 12 is expected to give 30 days instead of an error.
    QTest::newRow("no such month") << Month{13, 2023} << short(30);
}

void TestMonthArithmetic::days_in_month()
{
    QFETCH(Month, shown);
    QFETCH(short, days);
    QCOMPARE(calender::Days_in_month(shown), days);
}

// The adjacent column is the neighbouring month with no regard to limits; within_limits tells
// whether the limited step hands that month back or nothing.
void TestMonthArithmetic::step_data()
{
    QTest::addColumn<Month>("shown");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<Month>("adjacent");
    QTest::addColumn<bool>("within_limits");

    QTest::newRow("next in the year") << Month{6, 2000} << Direction::Next << Month{7, 2000} << true;
    QTest::newRow("previous in the year") << Month{6, 2000} << Direction::Previous << Month{5, 2000} << true;
    QTest::newRow("next at December") << Month{12, 1999} << Direction::Next << Month{1, 2000} << true;
    QTest::newRow("previous at January") << Month{1, 2000} << Direction::Previous << Month{12, 1999} << true;
    // The plain step still rolls over to January 2101; only the limited step refuses it.
    QTest::newRow("next at the last month") << Month{12, 2100} << Direction::Next << Month{1, 2101} << false;
    QTest::newRow("previous at the first month") << Month{1, 1800} << Direction::Previous << Month{12, 1799} << false;
    QTest::newRow("next in the last year") << Month{11, 2100} << Direction::Next << Month{12, 2100} << true;
    QTest::newRow("previous in the first year") << Month{2, 1800} << Direction::Previous << Month{1, 1800} << true;
    // The refusal concerns leaving the range from its edge. A month already outside, such as June
    // 2150, is still stepped in either direction.
    QTest::newRow("next beyond the limits") << Month{6, 2150} << Direction::Next << Month{7, 2150} << true;
    QTest::newRow("previous beyond the limits") << Month{1, 1750} << Direction::Previous << Month{12, 1749} << true;
}

void TestMonthArithmetic::step()
{
    QFETCH(Month, shown);
    QFETCH(Direction, direction);
    QFETCH(Month, adjacent);
    QFETCH(bool, within_limits);

    QCOMPARE(calender::Adjacent_month(shown, direction), adjacent);
    const auto stepped = calender::Step_within_limits(shown, direction);
    QCOMPARE(stepped.has_value(), within_limits);
    // An empty result is correct for the refused steps, and reading through an empty optional is
    // undefined, so the month is compared only when there is one.
    if (stepped)
        QCOMPARE(*stepped, adjacent);
}

// Rows count from 1 and columns from 0. With p = (first_weekday - 1) + (day - 1), the row is p / 7
// + 1 and the column p % 7: the 30th of a month starting on Saturday has p = 6 + 29 = 35, so row
// 6, column 0.
void TestMonthArithmetic::grid_places_data()
{
    QTest::addColumn<short>("first_weekday");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");

    QTest::newRow("1st on a Sunday") << short(1) << 1 << 1 << 0;
    QTest::newRow("7th of a Sunday month") << short(1) << 7 << 1 << 6;
    QTest::newRow("8th of a Sunday month") << short(1) << 8 << 2 << 0;
    QTest::newRow("1st on a Saturday") << short(7) << 1 << 1 << 6;
    QTest::newRow("2nd of a Saturday month") << short(7) << 2 << 2 << 0;
    QTest::newRow("30th of a Saturday month") << short(7) << 30 << 6 << 0;
    QTest::newRow("31st of a Saturday month") << short(7) << 31 << 6 << 1;
    // Day 32 is no real date; it gives the cell just behind the last day, p = 37, row 6, column 2.
    QTest::newRow("after the 31st of a Saturday month") << short(7) << 32 << 6 << 2;
}

void TestMonthArithmetic::grid_places()
{
    QFETCH(short, first_weekday);
    QFETCH(int, day);
    QFETCH(int, row);
    QFETCH(int, col);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(calender::Cell_of_day(first_weekday, day), (calender::Grid_cell{row, col}));
}

void TestMonthArithmetic::typed_year_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("year");
    QTest::addColumn<QString>("message");

    const QString after = QStringLiteral("You cannot specify a year after 2100");
    const QString before = QStringLiteral("You cannot specify a year before 1800");
    QTest::newRow("first year") << "1800" << 1800.0 << QString();
    QTest::newRow("last year") << "2100" << 2100.0 << QString();
    QTest::newRow("a letter after the year") << "2000a" << 2000.0 << QString();
    QTest::newRow("blanks around and inside") << " 2 000 " << 2000.0 << QString();
    // 1799.5 lies halfway between 1799 and 1800 and goes to the even 1800, which is within the
    // limits. In the next row 2100.5 goes down to the even 2100, so neither brings a message.
    QTest::newRow("half rounds to even, up") << "1799.5" << 1800.0 << QString();
    QTest::newRow("half rounds to even, down") << "2100.5" << 2100.0 << QString();
    QTest::newRow("a year after") << "2101" << 2101.0 << after;
    QTest::newRow("six digits") << "999999" << 999999.0 << after;
    // The year stays a double all the way: 1e20 is larger than a 64-bit integer can hold, yet must
    // still be reported as after 2100.
    QTest::newRow("beyond any whole number type") << "1e20" << 1e20 << after;
    QTest::newRow("a year before") << "1799" << 1799.0 << before;
    // Text that does not start with a number reads as 0, as does an empty box, and 0 falls below
    // 1800.
    QTest::newRow("letters only") << "abcd" << 0.0 << before;
    QTest::newRow("empty") << "" << 0.0 << before;
    QTest::newRow("negative") << "-2000" << -2000.0 << before;
}

void TestMonthArithmetic::typed_year()
{
    QFETCH(QString, text);
    QFETCH(double, year);
    QFETCH(QString, message);
    const double typed = calender::Typed_year(text);
    QCOMPARE(typed, year);
    // An empty message stands for an accepted year.
    QCOMPARE(calender::Year_limit_message(typed), message);
}

QTEST_APPLESS_MAIN(TestMonthArithmetic)
#include "tst_month_arithmetic.moc"
