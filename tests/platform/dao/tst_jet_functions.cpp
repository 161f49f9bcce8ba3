/*
 * Checks Jet expressions by running whole statements on a test database and comparing the rows as
 * one text, columns parted by | and rows by ;. The LIKE matcher is also called directly, without
 * the database, and a third group expects statements to fail with a given message. QTest runs a
 * test method once for each row that its _data partner adds. The statements read one shared set of
 * tables, so the expected texts depend on what those tables hold.
 */
#include "jet_test_database.h"

#include "platform/dao/jet_like.h"

#include <QtTest>

#include <stdexcept>

// Expressions as users type them in the report writer and the SQL console (which run them upper-cased).
class TestJetFunctions : public QObject {
    Q_OBJECT

private slots:
    void userStatements_data();
    void userStatements();
    void like_data();
    void like();
    void runtimeErrors_data();
    void runtimeErrors();

private:
    // Made once with the test object and shared by the statement tests, which only read from it.
    JetTestDatabase db_;
};

// The expected text shows the type too: a Double keeps its decimal part, as in 3.0, while a whole
// number prints as 3. True prints as -1, and Null as nothing between the bars.
void TestJetFunctions::userStatements_data()
{
    QTest::addColumn<QString>("jet");
    QTest::addColumn<QString>("rows");

    // Jet forms
    QTest::newRow("date literal is month first")
        << "SELECT COUNT(*) FROM [BOOKS BORROWED TABLE] WHERE [DATE DUE] < #03/01/2026#" << "1";
    // Dates come out as day numbers with the time as a fraction: noon adds 0.5, 6 PM 0.75, and
    // #6:00# alone is 0.25. #1/2/26# must be 2 January 2026, which is 46024.
    QTest::newRow("date literal value")
        << "SELECT #12/31/2026#, #2026-12-31 12:00#, #1/2/26#, #31-DEC-2026#, #12/31/2026 6:00 PM#, #6:00#"
        << "46387.0|46387.5|46024.0|46387.0|46387.75|0.25";
    QTest::newRow("& joins, Null as empty")
        << "SELECT [SURNAME] & ', ' & [INITIALS], NULL & 'A', 1 & 2 FROM [SUBSCRIBER TABLE] WHERE "
           "[SUBSCRIBER ID] = 'S001'"
        << "Smith, J|A|12";
    QTest::newRow("& of two Nulls is Null") << "SELECT NULL & NULL IS NULL" << "-1";
    // 1 + 2 is worked out first and then joined to 3, giving 33. Were & the tighter one, 1 + 23
    // would give 24.
    QTest::newRow("& binds looser than +") << "SELECT 1 + 2 & 3" << "33";
    // Two texts are joined, but '1' + 2 adds as a Double. Unlike &, + with a Null gives Null,
    // hence the empty last column.
    QTest::newRow("+ joins texts, adds numbers") << "SELECT 'A' + 'B', 1 + 2, '1' + 2, 'A' + NULL" << "AB|3|3.0|";
    // MOD rounds its operands first, so 5.5 MOD 2 is 6 MOD 2, which is 0 and not 1.5. The minus
    // sign applies after the power, so -2 ^ 2 is -4.
    QTest::newRow("arithmetic as the runtime") << "SELECT 7 / 2, 7 \\ 2, 7 MOD 3, 5.5 MOD 2, 2 ^ 10, -2 ^ 2"
                                               << "3.5|3|1|0|1024.0|-4.0";
    QTest::newRow("LIKE with * and ?") << "SELECT [SURNAME] FROM [SUBSCRIBER TABLE] WHERE [SURNAME] LIKE 'SM?TH*'"
                                       << "Smith;Smythe";
    // The pattern S00[!3] matches the ids that do not end in 3, and NOT LIKE turns that round,
    // leaving S003.
    QTest::newRow("LIKE with # and a negated class")
        << "SELECT [SUBSCRIBER ID] FROM [SUBSCRIBER TABLE] WHERE [SUBSCRIBER ID] LIKE 'S00#' AND [SUBSCRIBER ID] "
           "NOT LIKE 'S00[!3]'"
        << "S003";
    QTest::newRow("LIKE folds accented capitals, keeps accents")
        << "SELECT [BOOK TITLE] FROM [BOOKS TABLE] WHERE [BOOK TITLE] LIKE 'É*' OR [BOOK AUTHOR] LIKE 'ø*' OR "
           "[BOOK TITLE] LIKE 'ELAN'"
        << "Élan";
    // The limit applies after sorting: the two highest numbers, not the first two stored rows put
    // in order.
    QTest::newRow("TOP n") << "SELECT TOP 2 [BOOK NUMBER] FROM [BOOKS TABLE] ORDER BY [BOOK NUMBER] DESC" << "4;3";
    QTest::newRow("True and False") << "SELECT [BOOK TITLE], TRUE FROM [BOOKS TABLE] WHERE [LOANABLE] = FALSE"
                                    << "Ulysses|-1";
    QTest::newRow("text compares without case")
        << "SELECT [SUBSCRIBER ID] FROM [SUBSCRIBER TABLE] WHERE [SURNAME] = 'SMITH' OR LEFT([SURNAME], 3) = 'SMY'"
        << "S001;S002";
    // Joining '' makes the sort key a computed value instead of a column. The three spellings of
    // Anne count as equal, so the session decides their order; a sort by character code would put
    // anne after Bob.
    QTest::newRow("computed text sorts without case")
        << "SELECT [USER NAME] & '' FROM [USER'S LOG] ORDER BY [USER NAME] & '', [SESSION]" << "Anne;anne;Anne;Bob";
    QTest::newRow("sub-query, grouping")
        << "SELECT [SUBSCRIBER ID], COUNT(*) FROM [BOOKS BORROWED TABLE] WHERE [BOOK NUMBER] IN (SELECT [BOOK "
           "NUMBER] FROM [BOOKS TABLE] WHERE [LOANABLE]) GROUP BY [SUBSCRIBER ID] HAVING COUNT(*) > 0 ORDER BY 1"
        << "S001|2;s002|1";
    // The row above shows this subscriber stored as s002 in the borrowing table, so the join also
    // depends on comparing without case.
    QTest::newRow("alias, comma join")
        << "SELECT B.[BOOK TITLE] FROM [BOOKS TABLE] AS B, [BOOKS BORROWED TABLE] L WHERE B.[BOOK NUMBER] = "
           "L.[BOOK NUMBER] AND L.[SUBSCRIBER ID] = 'S002'"
        << "Dune";
    QTest::newRow("BETWEEN and IS NULL")
        << "SELECT [BOOK NUMBER] FROM [BOOKS TABLE] WHERE [BOOK NUMBER] BETWEEN 2 AND 3 AND [BOOK TITLE] IS NOT NULL"
        << "2;3";
    // Functions
    QTest::newRow("IIf and Nz") << "SELECT IIF([LOANABLE], 'YES', 'NO'), NZ(NULL, 'X'), NZ(NULL) FROM [BOOKS TABLE] "
                                   "WHERE [BOOK NUMBER] = 3"
                                << "NO|X|";
    QTest::newRow("Year, Month, Day") << "SELECT YEAR([DATE DUE]), MONTH([DATE DUE]), DAY([DATE DUE]) FROM [BOOKS "
                                         "BORROWED TABLE] WHERE [BOOK NUMBER] = 4"
                                      << "2026|12|31";
    // LEN counts characters: ÅNGSTRÖM is 8, though it takes 10 bytes in UTF-8.
    QTest::newRow("UCase, LCase, Len") << "SELECT UCASE([SURNAME]), LCASE('ÅB'), LEN([SURNAME]) FROM [SUBSCRIBER "
                                          "TABLE] WHERE [SUBSCRIBER ID] = 'S003'"
                                       << "ÅNGSTRÖM|åb|8";
    // Positions count from 1, and MID without a length runs to the end. The brackets joined on
    // show that TRIM takes the outer spaces and leaves the inner ones.
    QTest::newRow("Left, Right, Mid, Trim")
        << "SELECT LEFT('ABCDE', 2), RIGHT('ABCDE', 2), MID('ABCDE', 2, 3), MID('ABCDE', 4), "
           "'[' & TRIM('  A B  ') & ']'"
        << "AB|DE|BCD|DE|[A B]";
    // With a start of 4 the answer is still counted from the beginning of the text, hence 6. The
    // last argument 0 asks for an exact comparison, so 'c' is not found in 'ABC'.
    QTest::newRow("InStr") << "SELECT INSTR('ABCABC', 'c'), INSTR(4, 'ABCABC', 'C'), INSTR(1, 'ABC', 'c', 0), "
                              "INSTR('ABC', 'X')"
                           << "3|6|0|0";
    QTest::newRow("Val") << "SELECT VAL('12.5 KG'), VAL('X')" << "12.5|0.0";
    // The clock is compared only with itself, so the expected text holds on any day. The text date
    // is written day first while the literal is month first, and DATEVALUE drops the time from
    // both.
    QTest::newRow("Date, Now, DateValue")
        << "SELECT DATE() <= NOW() AND NOW() < DATE() + 1, DATEVALUE('31/12/2026 10:00'), "
           "DATEVALUE(#12/31/2026 10:00#)"
        << "-1|46387.0|46387.0";
    // 31 January plus a month stops at 28 February 2026, day number 46081. From 1 December 2025 to
    // 31 December 2026 is 30 + 365 = 395 days.
    QTest::newRow("DateAdd, DateDiff")
        << "SELECT DATEADD('M', 1, #01/31/2026#), DATEDIFF('D', #12/01/2025#, [DATE DUE]) FROM [BOOKS BORROWED TABLE] "
           "WHERE [BOOK NUMBER] = 4"
        << "46081.0|395";
    QTest::newRow("Format of a date column and a number")
        << "SELECT FORMAT([DATE DUE], 'DD/MM/YYYY'), FORMAT(1234.5, '#,##0.00'), FORMAT(NULL, '0') FROM [BOOKS "
           "BORROWED TABLE] WHERE [BOOK NUMBER] = 4"
        << "31/12/2026|1,234.50|";
    QTest::newRow("Null in, Null out") << "SELECT LEFT(NULL, 1) IS NULL, YEAR(NULL) IS NULL, LEN(NULL) IS NULL"
                                       << "-1|-1|-1";
}

// The result is compared as one text, so the order of the rows counts even where the statement has
// no ORDER BY.
void TestJetFunctions::userStatements()
{
    QFETCH(QString, jet);
    QFETCH(QString, rows);
    QCOMPARE(db_.Query(jet), rows);
}

void TestJetFunctions::like_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("expected");  // 1 match, 0 no match, -1 malformed pattern

    QTest::newRow("prefix, any case") << "smith" << "SM*" << 1;
    // The pattern stops before the last letter, because a small sigma at the end of a word has a
    // form of its own.
    QTest::newRow("non-Latin capitals") << "ΣΊΣΥΦΟΣ" << "σίσυφ*" << 1;
    QTest::newRow("accent kept") << "Élan" << "E*" << 0;
    // The second star must pass over "Xb" before c fits, so a matcher that settles for the nearest
    // position would fail here.
    QTest::newRow("star in the middle, back-tracking") << "aXbXbc" << "a*b*c" << 1;
    QTest::newRow("star needs its tail") << "abd" << "*c" << 0;
    QTest::newRow("empty value, star") << "" << "*" << 1;
    QTest::newRow("? is exactly one") << "ac" << "a?c" << 0;
    QTest::newRow("# is a digit") << "a1" << "a#" << 1;
    QTest::newRow("# is not a letter") << "ab" << "a#" << 0;
    QTest::newRow("range") << "B" << "[a-c]" << 1;
    QTest::newRow("negated range") << "d" << "[!a-c]" << 1;
    QTest::newRow("bracketed star is literal") << "x" << "[*]" << 0;
    QTest::newRow("bracketed star matches star") << "*" << "[*]" << 1;
    // % is a wildcard in standard SQL but an ordinary character in a Jet pattern.
    QTest::newRow("percent is literal") << "abc" << "a%" << 0;
    QTest::newRow("class left open") << "abc" << "[a" << -1;
}

void TestJetFunctions::like()
{
    QFETCH(QString, value);
    QFETCH(QString, pattern);
    QFETCH(int, expected);
    const std::optional<bool> matches = dao::jet::LikeMatches(value, pattern);
    // An empty optional means a malformed pattern and becomes -1, which keeps it apart from a
    // plain mismatch, 0.
    QCOMPARE(matches.has_value() ? int(*matches) : -1, expected);
}

// The runtime's errors inside a statement fail the statement with the runtime's description.
void TestJetFunctions::runtimeErrors_data()
{
    QTest::addColumn<QString>("jet");
    QTest::addColumn<QString>("message");

    QTest::newRow("negative length") << "SELECT LEFT('A', -1)" << "Invalid procedure call or argument";
    QTest::newRow("division by zero") << "SELECT 1 / 0" << "Division by zero";
    // 0.4 is rounded to 0 before the division, so this fails just as MOD 0 would.
    QTest::newRow("Mod by a fraction rounding to zero") << "SELECT 5 MOD 0.4" << "Division by zero";
    // Integer division works on Long values, which end at 2147483647, so 1E12 does not fit.
    QTest::newRow("\\ beyond the Long range") << "SELECT 1E12 \\ 2" << "Overflow";
    // With a number on one side + adds, so 'A' has to be a number; '1' + 2 in the rows above
    // succeeds.
    QTest::newRow("text that is no number") << "SELECT 'A' + 1" << "Type mismatch";
    QTest::newRow("text that is no date") << "SELECT YEAR('SOON')" << "Type mismatch";
    QTest::newRow("malformed pattern") << "SELECT 'A' LIKE '[A'" << "Invalid pattern string";
}

void TestJetFunctions::runtimeErrors()
{
    QFETCH(QString, jet);
    QFETCH(QString, message);
    try {
        db_.Query(jet);
        // Reached only when the statement gave rows instead of throwing, which counts as a
        // failure.
        QFAIL("ran");
    } catch (const std::runtime_error& error) {
        // The whole message must be equal, so the engine may not add text of its own around the
        // runtime's description.
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

QTEST_GUILESS_MAIN(TestJetFunctions)
#include "tst_jet_functions.moc"
