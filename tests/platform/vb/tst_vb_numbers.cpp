/*
 * Pins down how text, numbers and Currency turn into one another: Val and ValOrInfinity read text,
 * Str writes it, CInt and CLng round to whole numbers, IsNumeric tests a value, and Currency
 * counts ten-thousandths in 64 bits. A slot with a data function runs once per row of it; the two
 * overflow slots stand alone. Errors are checked by number through RaisedErrorNumber, where 0
 * stands for a call that raised nothing. The numbers are Visual Basic's: 6 is overflow, 13 type
 * mismatch, 94 invalid use of Null.
 */
#include "platform/vb/currency.h"
#include "platform/vb/number_conversion.h"
#include "raised_error.h"

#include <QtTest>
#include <limits>

class TestVbNumbers : public QObject {
    Q_OBJECT

private slots:
    void val_data();
    void val();
    void valOverflow();
    void valOrInfinity_data();
    void valOrInfinity();
    void str_data();
    void str();
    void wholeNumberConversions_data();
    void wholeNumberConversions();
    void isNumeric_data();
    void isNumeric();
    void currencyRoundTrip_data();
    void currencyRoundTrip();
    void currencyOverflow();
};

void TestVbNumbers::val_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("plain") << "42" << 42.0;
    QTest::newRow("leading blanks tabs line feeds") << " \t\n 7" << 7.0;
    // Blanks are skipped between digits as well, so 1615 and 198 join into 1615198 before the t
    // ends the number.
    QTest::newRow("blanks inside digits") << " 1615 198th Street" << 1615198.0;
    QTest::newRow("stops at letter") << "12abc" << 12.0;
    QTest::newRow("stops at comma") << "1,234" << 1.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("fraction without zero") << ".5" << 0.5;
    QTest::newRow("negative") << "-3.25" << -3.25;
    QTest::newRow("sign then blank") << "- 3" << -3.0;
    QTest::newRow("exponent") << "1.5e3" << 1500.0;
    QTest::newRow("D exponent") << "2D2" << 200.0;
    QTest::newRow("exponent without digits") << "4e" << 4.0;
    // A line feed is skipped, but a carriage return ends the number.
    QTest::newRow("carriage return stops") << "5\r6" << 5.0;
    QTest::newRow("hex") << "&H1F" << 31.0;
    // Four hex digits fill a signed 16-bit number: 65535 - 65536 = -1. The next row needs a 17th
    // bit and stays positive.
    QTest::newRow("hex is 16-bit when it fits") << "&HFFFF" << -1.0;
    QTest::newRow("hex beyond 16 bits") << "&H10000" << 65536.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("bare ampersand is octal") << "&17" << 15.0;
    QTest::newRow("hex stops at bad digit") << "&H1G" << 1.0;
    QTest::newRow("two leading zeros of a period") << "0012" << 12.0;
}

void TestVbNumbers::val()
{
    QFETCH(QString, text);
    QTEST(vb::Val(text), "value");
}

void TestVbNumbers::valOverflow()
{
    // 1e400 is past the largest double, about 1.8e308, and &H100000000 needs 33 bits where hex
    // text may fill 32.
    QCOMPARE(RaisedErrorNumber([] { vb::Val("1e400"); }), 6);
    QCOMPARE(RaisedErrorNumber([] { vb::Val("&H100000000"); }), 6);
}

// What Val reads, and in place of its Overflow an infinity of the number's sign.
void TestVbNumbers::valOrInfinity_data()
{
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("in range") << " 12abc" << 12.0;
    QTest::newRow("500 nines") << QString(500, u'9') << infinity;
    QTest::newRow("500 nines after blanks, then text") << "  " + QString(500, u'9') + "x" << infinity;
    QTest::newRow("minus 500 nines") << "-" + QString(500, u'9') << -infinity;
    QTest::newRow("exponent beyond a double") << "1e400" << infinity;
    // Too small a number is no overflow: it becomes 0, not an infinity.
    QTest::newRow("too near 0") << "1e-400" << 0.0;
    QTest::newRow("hex beyond 32 bits") << "&H100000000" << infinity;
}

void TestVbNumbers::valOrInfinity()
{
    QFETCH(QString, text);
    QTEST(vb::ValOrInfinity(text), "value");
}

// The rows hold finished results: Str is called while the table is built, and str() merely
// compares. An error raised by Str would therefore surface here, before a row has run.
void TestVbNumbers::str_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << vb::Str(0.0) << " 0";
    QTest::newRow("positive whole") << vb::Str(42.0) << " 42";
    QTest::newRow("negative whole") << vb::Str(-42.0) << "-42";
    QTest::newRow("fraction drops the zero") << vb::Str(0.5) << " .5";
    QTest::newRow("negative fraction") << vb::Str(-0.25) << "-.25";
    QTest::newRow("mixed") << vb::Str(12.75) << " 12.75";
    // The sum is 0.30000000000000004 as a double; rounding to 15 digits hides the tail.
    QTest::newRow("15 significant digits") << vb::Str(0.1 + 0.2) << " .3";
    QTest::newRow("largest plain") << vb::Str(123456789012345.0) << " 123456789012345";
    QTest::newRow("exponent form large") << vb::Str(1e15) << " 1E+15";
    QTest::newRow("exponent form small") << vb::Str(0.00001234) << " 1.234E-05";
    QTest::newRow("smallest plain") << vb::Str(0.0001) << " .0001";
    QTest::newRow("whole number") << vb::Str(qint64(-2147483648LL)) << "-2147483648";
    QTest::newRow("int") << vb::Str(7) << " 7";
    QTest::newRow("whole zero") << vb::Str(qint64(0)) << " 0";
    QTest::newRow("largest whole in plain digits") << vb::Str(qint64(999999999999999LL)) << " 999999999999999";
    QTest::newRow("whole past plain digits") << vb::Str(qint64(1000000000000000LL)) << " 1E+15";
    // A qint64 keeps all its 16 digits here; going through the 15-digit form of a double would
    // lose the last.
    QTest::newRow("negative whole past plain digits") << vb::Str(qint64(-1234567890123456LL)) << "-1.234567890123456E+15";
    QTest::newRow("field holding a long") << vb::Str(QVariant(-15)) << "-15";
    QTest::newRow("field holding text") << vb::Str(QVariant(" 2.50")) << " 2.5";
    QTest::newRow("currency exact") << vb::Str(vb::Currency{123456789012345678LL}) << " 12345678901234.5678";
}

void TestVbNumbers::str()
{
    QFETCH(QString, actual);
    QTEST(actual, "expected");
}

// Each value goes through both conversions, as their limits differ: CInt has 16 bits, CLng 32.
// Where an error number is not 0, the result column before it is a mere filler.
void TestVbNumbers::wholeNumberConversions_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("cint");   // 0 error number when CInt raises, see cintError
    QTest::addColumn<int>("cintError");
    QTest::addColumn<int>("clng");
    QTest::addColumn<int>("clngError");
    QTest::newRow("32767") << QVariant(32767) << 32767 << 0 << 32767 << 0;
    QTest::newRow("32768") << QVariant(32768) << 0 << 6 << 32768 << 0;
    QTest::newRow("-32768") << QVariant(-32768) << -32768 << 0 << -32768 << 0;
    QTest::newRow("-32769") << QVariant(-32769) << 0 << 6 << -32769 << 0;
    QTest::newRow("2.5 to even") << QVariant(2.5) << 2 << 0 << 2 << 0;
    QTest::newRow("3.5 to even") << QVariant(3.5) << 4 << 0 << 4 << 0;
    QTest::newRow("-2.5 to even") << QVariant(-2.5) << -2 << 0 << -2 << 0;
    // Rounding comes before the range check. 32767.5 goes to the even 32768 and is too large for
    // CInt, while -32768.5 goes to the even -32768 and just fits.
    QTest::newRow("32767.5 rounds out") << QVariant(32767.5) << 0 << 6 << 32768 << 0;
    QTest::newRow("-32768.5 rounds in") << QVariant(-32768.5) << -32768 << 0 << -32768 << 0;
    QTest::newRow("2147483647") << QVariant(2147483647.0) << 0 << 6 << 2147483647 << 0;
    QTest::newRow("2147483648") << QVariant(2147483648.0) << 0 << 6 << 0 << 6;
    QTest::newRow("numeric text") << QVariant(" 12.5 ") << 12 << 0 << 12 << 0;
    QTest::newRow("grouped text") << QVariant("1,234") << 1234 << 0 << 1234 << 0;
    QTest::newRow("hex text") << QVariant("&H10") << 16 << 0 << 16 << 0;
    // The text has to be a number as a whole; Val would read 12 from this and 0 from the empty
    // text below.
    QTest::newRow("non-numeric text") << QVariant("12a") << 0 << 13 << 0 << 13;
    QTest::newRow("empty text") << QVariant("") << 0 << 13 << 0 << 13;
    QTest::newRow("True") << QVariant(true) << -1 << 0 << -1 << 0;
    QTest::newRow("Null") << QVariant() << 0 << 94 << 0 << 94;
}

void TestVbNumbers::wholeNumberConversions()
{
    QFETCH(QVariant, value);
    QFETCH(int, cintError);
    QFETCH(int, clngError);
    // The errors are compared first; only a value expected to raise nothing is converted again
    // unguarded, since an error there would escape the slot.
    QCOMPARE(RaisedErrorNumber([&] { vb::CInt(value); }), cintError);
    QCOMPARE(RaisedErrorNumber([&] { vb::CLng(value); }), clngError);
    if (cintError == 0)
        QTEST(int(vb::CInt(value)), "cint");
    if (clngError == 0)
        QTEST(int(vb::CLng(value)), "clng");
}

void TestVbNumbers::isNumeric_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("numeric");
    QTest::newRow("number") << QVariant(1.5) << true;
    QTest::newRow("text with blanks") << QVariant("  -1.5e2 ") << true;
    QTest::newRow("grouped") << QVariant("12,345.5") << true;
    // A point without a digit is no number, though Val does read .5 as one half.
    QTest::newRow("point only") << QVariant(".") << false;
    QTest::newRow("trailing letter") << QVariant("12a") << false;
    QTest::newRow("empty") << QVariant("") << false;
    QTest::newRow("Null") << QVariant() << false;
    QTest::newRow("date") << QVariant(QDate(2001, 3, 5)) << false;
    QTest::newRow("currency") << QVariant::fromValue(vb::Currency{5}) << true;
}

void TestVbNumbers::isNumeric()
{
    QFETCH(QVariant, value);
    QTEST(vb::IsNumeric(value), "numeric");
}

// The units column is the stored integer, the double times 10000: 12.34 gives 123400.
void TestVbNumbers::currencyRoundTrip_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("units");
    QTest::addColumn<double>("back");
    QTest::newRow("cents") << 12.34 << qint64(123400) << 12.34;
    QTest::newRow("four decimals") << 0.0001 << qint64(1) << 0.0001;
    QTest::newRow("fifth decimal rounds") << 1.23456 << qint64(12346) << 1.2346;
    // Ties of the scaled value go to the even count of ten-thousandths.
    QTest::newRow("half to even down") << 0.12345 << qint64(1234) << 0.1234;
    // 0.12355 scales to 1235.5 and goes to 1236, as rounding half up would also do; the row above,
    // 1234.5 to 1234, tells the two rules apart.
    QTest::newRow("half to even up") << 0.12355 << qint64(1236) << 0.1236;
    QTest::newRow("negative") << -327.67 << qint64(-3276700) << -327.67;
}

void TestVbNumbers::currencyRoundTrip()
{
    QFETCH(double, value);
    const vb::Currency amount = vb::Currency::FromDouble(value);
    QTEST(amount.units, "units");
    QTEST(amount.ToDouble(), "back");
    // It travels in a QVariant unchanged.
    QCOMPARE(QVariant::fromValue(amount).value<vb::Currency>(), amount);
}

void TestVbNumbers::currencyOverflow()
{
    // Sums stay exact where doubles drift.
    vb::Currency total;
    // Each 0.1 adds exactly 1000 units; ten doubles of 0.1 added up give 0.9999999999999999.
    for (int i = 0; i < 10; ++i)
        total += vb::Currency::FromDouble(0.1);
    QCOMPARE(total.units, 10000);
    QCOMPARE(total, vb::Currency::FromWhole(1));
    QCOMPARE(vb::Currency::FromWhole(-7).units, -70000);
    QCOMPARE((vb::Currency::FromWhole(2) * 3).units, 60000);
    QCOMPARE((vb::Currency::FromWhole(2) - vb::Currency::FromWhole(5)).units, -30000);
    QCOMPARE(total * 3 - vb::Currency::FromWhole(2), vb::Currency::FromWhole(1));

    // Braces set the units directly, so this is 922337203685477.5807 and one more unit overflows.
    // 1e15 fails on the way in: it would need 1e19 units, above the 64-bit limit of about 9.22e18.
    const vb::Currency largest{std::numeric_limits<qint64>::max()};
    QCOMPARE(RaisedErrorNumber([&] { (void)(largest + vb::Currency{1}); }), 6);
    QCOMPARE(RaisedErrorNumber([&] { (void)(largest * 2); }), 6);
    QCOMPARE(RaisedErrorNumber([] { vb::Currency::FromDouble(1e15); }), 6);
}

QTEST_GUILESS_MAIN(TestVbNumbers)
#include "tst_vb_numbers.moc"
