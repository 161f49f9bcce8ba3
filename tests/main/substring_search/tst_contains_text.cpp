/*
 * Checks Contains_text against a table of values, texts and expected answers, which one test
 * method runs row by row. Together the rows describe a window as long as the text that slides
 * along the value; letter case is ignored, accents are not.
 */
#include "main/substring_search/Contains_text.h"

#include <QtTest>

using namespace sheld;

class ContainsTextTest : public QObject {
    Q_OBJECT

private slots:
    void matchesWindowsOfTheTextsLength_data();
    void matchesWindowsOfTheTextsLength();
};

void ContainsTextTest::matchesWindowsOfTheTextsLength_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");

    QTest::newRow("empty text, any value") << "Abbot" << "" << true;
    QTest::newRow("empty text, empty value") << "" << "" << true;
    QTest::newRow("at the start, other case") << "Abbot" << "ab" << true;
    QTest::newRow("inside") << "Cabot" << "ab" << true;
    QTest::newRow("at the end") << "Jab" << "AB" << true;
    QTest::newRow("absent") << "Smith" << "ab" << false;
    QTest::newRow("value shorter than the text") << "ab" << "abc" << false;
    QTest::newRow("whole value") << "Smith" << "smith" << true;
    QTest::newRow("digits of a number") << "1200" << "12" << true;
    QTest::newRow("digits at the end") << "112" << "12" << true;
    // The windows of "102" are "10" and "02": the digits must stand side by side.
    QTest::newRow("digits apart") << "102" << "12" << false;
    // Blanks at the text's ends make the window longer but take no part in the comparison.
    QTest::newRow("leading blank, value as short as the core") << "x" << " x" << false;
    // The windows are "x " and " y". The first is "x" once its blank is left out, so it matches
    // although the blank stands on the other side.
    QTest::newRow("leading blank, letter then blank") << "x y" << " x" << true;
    QTest::newRow("leading blank, letter after a blank") << "a x" << " x" << true;
    QTest::newRow("leading blank, letter inside a word") << "ax" << " x" << false;
    QTest::newRow("trailing blank, letter before a blank") << "x a" << "x " << true;
    QTest::newRow("trailing blank, letter before a letter") << "xa" << "x " << false;
    // The text is three characters long and the value two, so there is no window to compare.
    QTest::newRow("blanks both ends need room") << "xy" << " x " << false;
    QTest::newRow("blank inside the text") << "Tom Jones" << "m j" << true;
    QTest::newRow("blank inside must be there") << "TomJones" << "m j" << false;
    // The middle window of "a  b" is two blanks, and nothing but blanks equals nothing but blanks.
    QTest::newRow("blanks only match blanks") << "a  b" << "  " << true;
    QTest::newRow("blanks only, no blanks in the value") << "abcd" << "  " << false;
    QTest::newRow("accented letters, other case") << "Élodie" << "éLO" << true;
    QTest::newRow("accents count") << "Elodie" << "élo" << false;
    QTest::newRow("tab is no blank") << "a\tb" << "\t" << true;
}

void ContainsTextTest::matchesWindowsOfTheTextsLength()
{
    QFETCH(QString, value);
    QFETCH(QString, text);
    QFETCH(bool, found);
    QCOMPARE(Contains_text(value, text), found);
}

// No widget is used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(ContainsTextTest)
#include "tst_contains_text.moc"
