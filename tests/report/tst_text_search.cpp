// The editor's text search: whole words, matching case, where a search resumes, and replacing from a position.
#include "Text_search.h"

#include <QTest>

using namespace report;

// Positions count from 1, and 0 means no match. QtTest runs each _data slot first, then the slot
// of the same name once per row, so a failure names its row.
class TestTextSearch : public QObject {
    Q_OBJECT
private slots:
    // Each row streams its values in the order the columns are added; QFETCH then finds them by
    // name and type.
    void findsTheFirstQualifyingMatch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("whole_word");
        QTest::addColumn<bool>("match_case");
        QTest::addColumn<int>("position");
        QTest::newRow("word at the start") << "cat sat" << "cat" << 1 << true << false << 1;
        QTest::newRow("word at the end") << "the cat" << "cat" << 1 << true << false << 5;
        // Blanks, tabs and line breaks bound a whole word in these rows; the comma does not, so
        // the only candidate is rejected.
        QTest::newRow("a comma is no boundary") << "cat," << "cat" << 1 << true << false << 0;
        QTest::newRow("a line break is one") << "cat\r\nx" << "cat" << 1 << true << false << 1;
        QTest::newRow("a tab is one") << "a\tcat\tb" << "cat" << 1 << true << false << 3;
        QTest::newRow("inside a word, not whole") << "concatenate" << "cat" << 1 << false << false << 4;
        // The match at 4 lies inside the first word and is passed over. That word fills 1 to 11
        // and the blank 12, which gives 13.
        QTest::newRow("inside a word, whole") << "concatenate cat" << "cat" << 1 << true << false << 13;
        QTest::newRow("case counts") << "cat Cat" << "Cat" << 1 << false << true << 5;
        QTest::newRow("case does not count") << "cat Cat" << "Cat" << 1 << false << false << 1;
        QTest::newRow("from the start given") << "abc abc" << "abc" << 2 << false << false << 5;
        // From 3 a single character is left, too few for the search text, although a match does
        // start at 2.
        QTest::newRow("no overlap after a match") << "aaa" << "aa" << 3 << false << false << 0;
        QTest::newRow("empty search text") << "abc" << "" << 1 << false << false << 0;
        QTest::newRow("text shorter than search") << "ab" << "abc" << 1 << false << false << 0;
        // The x's fill 1 to 40000 and the blank 40001, so the word starts beyond what a signed
        // 16-bit position could hold.
        QTest::newRow("past 32767") << QString(40000, QLatin1Char('x')) + " cat" << "cat" << 1 << true << false
                                    << 40002;
    }
    void findsTheFirstQualifyingMatch()
    {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(int, start);
        QFETCH(bool, whole_word);
        QFETCH(bool, match_case);
        QFETCH(int, position);
        QCOMPARE(Find_text_position(start, text, search, {whole_word, match_case}), position);
    }

    void replacesFromThePositionOn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("whole_word");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("count");
        QTest::newRow("longer replacement") << "a a a" << 1 << "a" << "bb" << false << "bb bb bb" << 3;
        // The first pair becomes one a and the search goes on at 2, where the untouched pair is
        // the second match. Going back to the start would find a third and leave a single a.
        QTest::newRow("resumes after the inserted text") << "aaaa" << 1 << "aa" << "a" << false << "aa" << 2;
        QTest::newRow("from the caret only") << "a a a" << 3 << "a" << "b" << false << "a b b" << 2;
        QTest::newRow("empty replacement removes") << "x-y-z" << 1 << "-" << "" << false << "xyz" << 2;
        QTest::newRow("whole words only") << "cat catalogue cat" << 1 << "cat" << "dog" << true
                                          << "dog catalogue dog" << 2;
        // Scanning the inserted text again would find the search text each time and never end.
        QTest::newRow("replacement holding the search") << "a b" << 1 << "a" << "aa" << false << "aa b" << 1;
        QTest::newRow("nothing found") << "abc" << 1 << "x" << "y" << false << "abc" << 0;
    }
    void replacesFromThePositionOn()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        QFETCH(bool, whole_word);
        QFETCH(QString, result);
        QFETCH(int, count);
        const Replacement_result replaced = Replace_matches(text, start, search, replacement, {whole_word, false});
        QCOMPARE(replaced.text, result);
        QCOMPARE(replaced.count, count);
    }
};

QTEST_APPLESS_MAIN(TestTextSearch)
#include "tst_text_search.moc"
