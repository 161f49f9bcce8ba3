/*
 * Checks the VB string functions over QString: trimming, cutting, case change, search and the
 * error for bad arguments. Positions count from 1, and 0 from InStr means not found. The slicing
 * table holds results computed while it is built, whereas the error table holds callables that run
 * in the slot, so that RaisedErrorNumber can catch what they raise.
 */
#include "platform/vb/string_functions.h"
#include "raised_error.h"

#include <QtTest>

class TestVbStrings : public QObject {
    Q_OBJECT

private slots:
    void trimFamily_data();
    void trimFamily();
    void slicing_data();
    void slicing();
    void inStr_data();
    void inStr();
    void invalidArgumentsRaiseError5_data();
    void invalidArgumentsRaiseError5();
};

void TestVbStrings::trimFamily_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::addColumn<QString>("leftTrimmed");
    QTest::addColumn<QString>("rightTrimmed");
    QTest::newRow("empty") << "" << "" << "" << "";
    QTest::newRow("blanks only") << "   " << "" << "" << "";
    QTest::newRow("both sides") << "  ab c  " << "ab c" << "ab c  " << "  ab c";
    // Tabs and line breaks are not blanks: they stay, and so do the blanks behind them.
    QTest::newRow("tab kept") << "\t a \t" << "\t a \t" << "\t a \t" << "\t a \t";
    QTest::newRow("line break kept") << " a\r\n " << "a\r\n" << "a\r\n " << " a\r\n";
    // QString::trimmed would take this space away too, so it cannot stand in for vb::Trim.
    QTest::newRow("no-break space kept") << QString::fromUtf8("\u00a0x ") << QString::fromUtf8("\u00a0x") << QString::fromUtf8("\u00a0x ")
                                         << QString::fromUtf8("\u00a0x");
}

void TestVbStrings::trimFamily()
{
    QFETCH(QString, text);
    QTEST(vb::Trim(text), "trimmed");
    QTEST(vb::LTrim(text), "leftTrimmed");
    QTEST(vb::RTrim(text), "rightTrimmed");
}

void TestVbStrings::slicing_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Left within") << vb::Left("abcdef", 2) << "ab";
    QTest::newRow("Left beyond") << vb::Left("ab", 5) << "ab";
    QTest::newRow("Right within") << vb::Right("abcdef", 2) << "ef";
    QTest::newRow("Right zero") << vb::Right("abc", 0) << "";
    QTest::newRow("Mid to end") << vb::Mid("abcdef", 3) << "cdef";
    QTest::newRow("Mid length") << vb::Mid("abcdef", 2, 3) << "bcd";
    QTest::newRow("Mid past end") << vb::Mid("abc", 5, 2) << "";
    QTest::newRow("Space") << vb::Space(3) << "   ";
    QTest::newRow("String") << vb::String(4, u'*') << "****";
    QTest::newRow("UCase") << vb::UCase("ab1é") << "AB1É";
    // Letter by letter: a letter whose capital is more than one letter stays; a pair of surrogates is one letter.
    QTest::newRow("UCase of ß, ŉ and ﬁ") << vb::UCase("straße ŉ ﬁx") << "STRAßE ŉ ﬁX";
    // Decoding UTF-8 drops a leading byte order mark, so it is put in front as a QChar.
    QTest::newRow("UCase keeps a byte order mark") << vb::UCase(QChar(0xFEFF) + QStringLiteral("a")) << QChar(0xFEFF) + QStringLiteral("A");
    // Both characters take two QChars each. The first has a capital, the second has none and
    // stays; mapping one QChar at a time would miss the pair.
    QTest::newRow("UCase of letters beyond 16 bits") << vb::UCase("\U00010428\U0001F600a") << "\U00010400\U0001F600A";
    QTest::newRow("StrConv upper") << vb::StrConv("grüße", vb::vbUpperCase) << "GRÜßE";
    QTest::newRow("StrConv lower") << vb::StrConv("GRÜSSE", vb::vbLowerCase) << "grüsse";
    // A word starts at the beginning or after a blank, tab or line break, not after an apostrophe
    // or hyphen: o'neil becomes O'neil. Letters after the first go to lower case, so ÉTÉ becomes
    // Été.
    QTest::newRow("StrConv proper") << vb::StrConv("ßIG o'neil\tx-ray\r\nÉTÉ", vb::vbProperCase) << "ßig O'neil\tX-ray\r\nÉté";
    QTest::newRow("LCase") << vb::LCase("AB1É") << "ab1é";
}

void TestVbStrings::slicing()
{
    QFETCH(QString, actual);
    QTEST(actual, "expected");
}

void TestVbStrings::inStr_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("haystack");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<bool>("textCompare");
    QTest::addColumn<int>("position");
    QTest::newRow("found") << 1 << "abcabc" << "bc" << false << 2;
    // The result counts from the start of the haystack, not from the start position: 5, not 3.
    QTest::newRow("from start") << 3 << "abcabc" << "bc" << false << 5;
    QTest::newRow("absent") << 1 << "abc" << "x" << false << 0;
    QTest::newRow("case differs binary") << 1 << "abc" << "B" << false << 0;
    QTest::newRow("case differs text") << 1 << "abc" << "B" << true << 2;
    // An empty needle is found right at the start position, provided that lies within the
    // haystack; the next two rows, with a start past the last letter, give 0.
    QTest::newRow("empty needle") << 2 << "abc" << "" << false << 2;
    QTest::newRow("empty haystack") << 1 << "" << "" << false << 0;
    QTest::newRow("start past end") << 4 << "abc" << "" << false << 0;
}

void TestVbStrings::inStr()
{
    QFETCH(int, start);
    QFETCH(QString, haystack);
    QFETCH(QString, needle);
    QFETCH(bool, textCompare);
    QTEST(vb::InStr(start, haystack, needle, textCompare ? vb::CompareMethod::Text : vb::CompareMethod::Binary),
          "position");
}

void TestVbStrings::invalidArgumentsRaiseError5_data()
{
    QTest::addColumn<std::function<void()>>("call");
    QTest::newRow("Left negative") << std::function<void()>([] { vb::Left("a", -1); });
    QTest::newRow("Right negative") << std::function<void()>([] { vb::Right("a", -1); });
    QTest::newRow("Mid start 0") << std::function<void()>([] { vb::Mid("a", 0); });
    // Leaving the length out means up to the end, but an explicit -1 is an error, so the two have
    // to be told apart.
    QTest::newRow("Mid negative length") << std::function<void()>([] { vb::Mid("a", 1, -1); });
    QTest::newRow("InStr start 0") << std::function<void()>([] { vb::InStr(0, "a", "a"); });
    QTest::newRow("Space negative") << std::function<void()>([] { vb::Space(-1); });
    QTest::newRow("StrConv to wide") << std::function<void()>([] { vb::StrConv("a", 4); });
}

void TestVbStrings::invalidArgumentsRaiseError5()
{
    QFETCH(std::function<void()>, call);
    // Error 5 is Visual Basic's invalid procedure call or argument. A call that raises nothing
    // gives 0 and fails here too.
    QCOMPARE(RaisedErrorNumber(call), 5);
}

QTEST_GUILESS_MAIN(TestVbStrings)
#include "tst_vb_strings.moc"
