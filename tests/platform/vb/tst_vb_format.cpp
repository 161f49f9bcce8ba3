/*
 * Checks the text vb::Format gives for dates, numbers, Null, plain text and Booleans. Each data
 * function fills a table with the same three columns, value, pattern and text; Qt Test then runs
 * the slot of the same name once per row, and the slot passes on to checkFormat, which fetches the
 * row and compares. Column names and types therefore have to agree between the three tables and
 * checkFormat.
 */
#include "platform/vb/currency.h"
#include "platform/vb/format.h"
#include "naive_date_time.h"

#include <QtTest>

class TestVbFormat : public QObject {
    Q_OBJECT

private slots:
    void dates_data();
    void dates();
    void numbers_data();
    void numbers();
    void otherValues_data();
    void otherValues();

private:
    void checkFormat();
};

// QFETCH finds a column by its name and needs its exact type, which is why the tables wrap each
// value in a QVariant.
void TestVbFormat::checkFormat()
{
    QFETCH(QVariant, value);
    QFETCH(QString, pattern);
    QTEST(vb::Format(value, pattern), "text");
}

void TestVbFormat::dates_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    const QVariant monday(At(2001, 3, 5));
    const QVariant afternoon(At(2001, 3, 5, 14, 7, 9));
    QTest::newRow("long names") << monday << "dddd d mmmm yyyy" << "Monday 5 March 2001";
    QTest::newRow("mixed widths") << monday << "dd-m-yy" << "05-3-01";
    QTest::newRow("short names") << monday << "ddd dd mmm yyyy" << "Mon 05 Mar 2001";
    QTest::newRow("the widest date") << QVariant(At(2000, 9, 27)) << "dddd dd mmmm yyyy" << "Wednesday 27 September 2000";
    QTest::newRow("date and time") << afternoon << "dd/mm/yyyy hh:nn" << "05/03/2001 14:07";
    // The letters mm stand for month or minutes. Following hours they are minutes, in capitals
    // too: 07 here, where the month would give 03.
    QTest::newRow("mm after hours is minutes") << afternoon << "dddd d mmmm yyyy (HH:MM)"
                                               << "Monday 5 March 2001 (14:07)";
    QTest::newRow("minutes after hours and a blank") << afternoon << "hh mm " << "14 07 ";
    QTest::newRow("mm before seconds is minutes") << afternoon << "mm:ss" << "07:09";
    QTest::newRow("month stays month") << afternoon << "mm/yyyy" << "03/2001";
    QTest::newRow("unpadded time") << QVariant(At(2001, 3, 5, 9, 5, 3)) << "h:n:s" << "9:5:3";
    QTest::newRow("12-hour PM") << afternoon << "h:nn AM/PM" << "2:07 PM";
    // Midnight is 12 am and noon is 12 pm on this clock; a plain remainder of 12 would give 0 for
    // both.
    QTest::newRow("12-hour lower") << QVariant(At(2001, 3, 5, 0, 30)) << "hh:nn am/pm" << "12:30 am";
    QTest::newRow("12-hour A/P") << QVariant(At(2001, 3, 5, 12)) << "h a/p" << "12 p";
    QTest::newRow("quoted literal") << monday << "\"Day\" d \"of\" mmmm" << "Day 5 of March";
    QTest::newRow("escaped letters") << monday << "\\d\\a\\y d" << "day 5";
    // Day of year is 31 + 28 + 5 = 64. Weeks start on Sunday, so Monday is day 2; 1 January 2001
    // was a Monday, week 2 starts on 7 January and week 10 on 4 March.
    QTest::newRow("day of year week quarter") << monday << "y w ww q" << "64 2 10 1";
    QTest::newRow("Short Date") << afternoon << "Short Date" << "05/03/2001";
    QTest::newRow("Long Date") << monday << "Long Date" << "Monday 5 March 2001";
    QTest::newRow("Long Time") << afternoon << "Long Time" << "14:07:09";
    QTest::newRow("Short Time") << afternoon << "Short Time" << "14:07";
    QTest::newRow("General Date both") << afternoon << "General Date" << "05/03/2001 14:07:09";
    // With no pattern a date at midnight shows no time; the next row has day zero of the serial
    // count, 30 December 1899, and shows the time alone.
    QTest::newRow("general without pattern") << monday << "" << "05/03/2001";
    QTest::newRow("general time only") << QVariant(At(1899, 12, 30, 8)) << "" << "08:00:00";
    QTest::newRow("QDate") << QVariant(QDate(2001, 3, 5)) << "d/m/yyyy" << "5/3/2001";
    // Serial 36955 counts the days from 30 December 1899 to 5 March 2001, and the fraction .5 is
    // noon.
    QTest::newRow("serial number as date") << QVariant(36955.5) << "dd/mm/yyyy hh:nn" << "05/03/2001 12:00";
    // Date text is read day first: 5 March 2001 was a Monday, 3 May a Thursday.
    QTest::newRow("date text") << QVariant("5/3/2001") << "dddd" << "Monday";
    QTest::newRow("month name of a month") << QVariant(At(1999, 11, 1)) << "mmmm" << "November";
}

void TestVbFormat::dates() { checkFormat(); }

void TestVbFormat::numbers_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    const QString money = QStringLiteral("$ ##0.00");
    QTest::newRow("money 0") << QVariant(0.0) << money << "$ 0.00";
    QTest::newRow("money 0.05") << QVariant(0.05) << money << "$ 0.05";
    QTest::newRow("money 12.34") << QVariant(12.34) << money << "$ 12.34";
    QTest::newRow("money 327.67") << QVariant(327.67) << money << "$ 327.67";
    QTest::newRow("money wider than the pattern") << QVariant(1234.5) << money << "$ 1234.50";
    // The minus goes before the whole pattern, literal included, not next to the digits.
    QTest::newRow("money negative") << QVariant(-2.5) << money << "-$ 2.50";
    QTest::newRow("money rounds half up") << QVariant(0.125) << money << "$ 0.13";
    // The double nearest 1.005 lies slightly below it; rounding its binary value would give 1.00,
    // so the tie has to be settled on the decimal digits.
    QTest::newRow("money rounds a decimal tie up") << QVariant(1.005) << money << "$ 1.01";
    QTest::newRow("money of numeric text") << QVariant("2.5") << money << "$ 2.50";
    QTest::newRow("money of currency") << QVariant::fromValue(vb::Currency{123456}) << money << "$ 12.35";
    // Digit-group blanks: the first placeholders that get no digit are dropped, and a blank between
    // placeholders is written only once a digit stands to its left, so no blanks pile up in front of a
    // small amount and the blanks that are written always separate groups of three digits.
    //   0           -> "$ 0.00"          (only the "0" placeholder is written)
    //   5           -> "$ 5.00"
    //   1234.5      -> "$ 1 234.50"      (the blank after "1" has a digit to its left)
    //   1234567.891 -> "$ 1 234 567.89"
    const QString grouped = QStringLiteral("$ # ### ### ##0.00");
    QTest::newRow("grouped 0") << QVariant(0) << grouped << "$ 0.00";
    QTest::newRow("grouped 5") << QVariant(5) << grouped << "$ 5.00";
    QTest::newRow("grouped 1234.5") << QVariant(1234.5) << grouped << "$ 1 234.50";
    QTest::newRow("grouped 1234567.891") << QVariant(1234567.891) << grouped << "$ 1 234 567.89";
    // Eleven digits meet ten placeholders; the surplus digit goes out with the first placeholder,
    // giving 12 before the first blank.
    QTest::newRow("grouped beyond the pattern") << QVariant(12345678901.0) << grouped << "$ 12 345 678 901.00";
    const QString bookNumber = QStringLiteral("0 000 000 000");
    QTest::newRow("book number 12") << QVariant(12) << bookNumber << "0 000 000 012";
    QTest::newRow("book number 1") << QVariant(1) << bookNumber << "0 000 000 001";
    QTest::newRow("book number largest") << QVariant(2147483647) << bookNumber << "2 147 483 647";
    QTest::newRow("00 pads") << QVariant(7) << "00" << "07";
    QTest::newRow("00 keeps extra digits") << QVariant(123) << "00" << "123";
    QTest::newRow("00 rounds") << QVariant(6.5) << "00" << "07";
    QTest::newRow("five digits") << QVariant(5) << "00000" << "00005";
    QTest::newRow("hash zero with literal") << QVariant(1) << "#0 " << "1 ";
    // Blanks ahead of the first placeholder are literal text and stay, unlike blanks between
    // placeholders.
    QTest::newRow("leading blanks kept") << QVariant(12) << "  #0 " << "  12 ";
    QTest::newRow("hash of zero") << QVariant(0) << "#" << "";
    QTest::newRow("optional decimals") << QVariant(2.5) << "0.##" << "2.5";
    QTest::newRow("optional decimals none") << QVariant(2) << "0.##" << "2.";
    QTest::newRow("fraction only pattern") << QVariant(12.5) << ".00" << "12.50";
    QTest::newRow("thousands") << QVariant(1234567.5) << "#,##0.00" << "1,234,567.50";
    QTest::newRow("thousands small") << QVariant(999) << "#,##0" << "999";
    // The comma right before the point divides by a thousand: 1234567 becomes 1234.567, rounds to
    // 1235 and is grouped. The point stays though no decimals follow.
    QTest::newRow("scaling comma") << QVariant(1234567) << "#,##0,." << "1,235.";
    QTest::newRow("percent") << QVariant(0.256) << "0.0%" << "25.6%";
    QTest::newRow("quoted text") << QVariant(3) << "0 \"items\"" << "3 items";
    // The second section writes the amount without its minus; an empty one, two rows below, falls
    // back to the first section and keeps the minus.
    QTest::newRow("negative section") << QVariant(-3) << "0;(0)" << "(3)";
    QTest::newRow("zero section") << QVariant(0) << "0;(0);\"nil\"" << "nil";
    QTest::newRow("empty negative section") << QVariant(-3) << "0;;\"nil\"" << "-3";
    // The sign has to be decided after rounding, or this would read -0.00.
    QTest::newRow("rounded to zero has no minus") << QVariant(-0.001) << "0.00" << "0.00";
    QTest::newRow("Currency") << QVariant(-1234.5) << "Currency" << "($1,234.50)";
    QTest::newRow("Fixed") << QVariant(1234.5) << "Fixed" << "1234.50";
    QTest::newRow("Standard") << QVariant(1234.5) << "Standard" << "1,234.50";
    QTest::newRow("Percent") << QVariant(0.5) << "Percent" << "50.00%";
    QTest::newRow("Yes/No") << QVariant(0) << "Yes/No" << "No";
    QTest::newRow("general") << QVariant(0.5) << "" << "0.5";
    QTest::newRow("general negative") << QVariant(-1234.5) << "General Number" << "-1234.5";
    // Eighteen digits are more than a double holds, so a Currency has to be formatted from its
    // units.
    QTest::newRow("currency exact beyond double digits") << QVariant::fromValue(vb::Currency{123456789012345678LL})
                                                        << "0.0000" << "12345678901234.5678";
    QTest::newRow("date as serial") << QVariant(At(2001, 3, 5, 12)) << "0.00" << "36955.50";
    // True counts as -1, not 1, when a number pattern applies.
    QTest::newRow("Boolean") << QVariant(true) << "0" << "-1";
}

void TestVbFormat::numbers() { checkFormat(); }

void TestVbFormat::otherValues_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::newRow("Null") << QVariant() << "$ ##0.00" << "";
    QTest::newRow("Null typed") << QVariant(QMetaType::fromType<QDateTime>()) << "dd/mm/yyyy" << "";
    // Null takes the fourth section when the pattern has one; in the rows above, without one, it
    // gives empty text.
    QTest::newRow("Null fourth section") << QVariant() << "0;0;0;\"none\"" << "none";
    QTest::newRow("plain text stays") << QVariant("abc") << "0.00" << "abc";
    QTest::newRow("text without pattern") << QVariant("5/3/2001") << "" << "5/3/2001";
    QTest::newRow("Boolean without pattern") << QVariant(false) << "" << "False";
}

void TestVbFormat::otherValues() { checkFormat(); }

// Makes a main without a GUI. The class with Q_OBJECT sits in a .cpp, so its moc output has to be
// included here, after the class.
QTEST_GUILESS_MAIN(TestVbFormat)
#include "tst_vb_format.moc"
