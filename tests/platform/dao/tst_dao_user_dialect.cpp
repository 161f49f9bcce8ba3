// The old engine's dialect as users write it in the report writer and the SQL console: each statement on a small
// library of our own, with the rows worked out by hand, and the statements refused with the old engine's numbers.
#include "dao_test_helpers.h"

#include <QTemporaryDir>
#include <QTest>

using namespace dao;
using dao::testing::ErrorOf;

namespace {

// Customers: ALFKI (Germany), BONAP (France), CACTU (Argentina, no orders).
// Products: price 22 (4), then 19 twice (2 and 5, tied for second), 18 (1), 10 (3), and 6 without a price;
// 2 and 4 are discontinued.
// Orders: 10248 ALFKI 1 Mar 2026 shipped 5 Mar, freight 32.5, product 1
//         10249 ALFKI 2 Mar 2026 not shipped, freight 11, product 2
//         10250 BONAP 10 Mar 2026 shipped 12 Mar, freight 65.75, product 4
//         10251 BONAP 10 Mar 2026 shipped 20 Mar, freight 41.25, product 2
const char* const kFixture[] = {
    "INSERT INTO Customers VALUES ('ALFKI', 'Alfreds', 'Germany')",
    "INSERT INTO Customers VALUES ('BONAP', 'Bon app', 'France')",
    "INSERT INTO Customers VALUES ('CACTU', 'Cactus', 'Argentina')",
    "INSERT INTO Products VALUES (1, 'Chai', 18, False)",
    "INSERT INTO Products VALUES (2, 'Chang', 19, True)",
    "INSERT INTO Products VALUES (3, 'Aniseed', 10, False)",
    "INSERT INTO Products VALUES (4, 'Cajun', 22, True)",
    "INSERT INTO Products VALUES (5, 'Gumbo', 19, False)",
    "INSERT INTO Products VALUES (6, 'Mystery', Null, False)",
    "INSERT INTO Orders VALUES (10248, 'ALFKI', #3/1/2026#, #3/5/2026#, 32.5, 1)",
    "INSERT INTO Orders VALUES (10249, 'ALFKI', #3/2/2026#, Null, 11, 2)",
    "INSERT INTO Orders VALUES (10250, 'BONAP', #3/10/2026#, #3/12/2026#, 65.75, 4)",
    "INSERT INTO Orders VALUES (10251, 'BONAP', #3/10/2026#, #3/20/2026#, 41.25, 2)",
    // Surnames whose initials differ in case; in the collation 'Ö' sorts between 'B' and 'S'.
    "INSERT INTO Names VALUES ('Abbot')",
    "INSERT INTO Names VALUES ('adams')",
    "INSERT INTO Names VALUES ('ALLEN')",
    "INSERT INTO Names VALUES ('baker')",
    "INSERT INTO Names VALUES ('Brown')",
    "INSERT INTO Names VALUES ('smith')",
    "INSERT INTO Names VALUES ('Ölund')",
};

// The fields are appended in the order of the list, and the fixture's INSERT statements name no
// columns, so the order given here has to match the order of their values. The fields go into the
// definition first and the definition into the database last.
void CreateTable(Database& db, const QString& name, const QList<std::pair<const char*, int>>& fields) {
    TableDef td = db.CreateTableDef(name);
    // Text fields get a size of 40 characters; the other types pass 0, since their size follows
    // from the type.
    for (const auto& [field, type] : fields)
        td.Fields().Append(td.CreateField(QString::fromLatin1(field), type, type == dbText ? 40 : 0));
    db.TableDefs().Append(td);
}

// A value as the test's tables write it: dates as dd/mm/yyyy, Null as the empty text.
QString Shown(const Field& field) {
    // Null is tested before the type, so a missing date, number or truth value gives the same
    // empty text. A zero-length text looks just like Null here; a test that must tell them apart
    // has to ask for something else, such as the length.
    const QVariant value = field.Value();
    if (value.isNull()) return {};
    // The field's declared type decides, not the look of the value. A computed date whose column
    // lost its date type would not be formatted here, so a row of dates in the expected text also
    // checks the column's type. The time of day is dropped: 13 January 10:30 shows as 13/01/2026.
    if (field.Type() == dbDate) return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    // Truth values are written as the engine's numbers, so a Yes/No field and a comparison
    // computed as -1 or 0 read alike in the expected rows.
    if (value.typeId() == QMetaType::Bool) return value.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    return value.toString();
}

// The rows as "a|b;c|d".
QString Rows(Recordset rs) {
    QStringList rows;
    // Reading starts at the recordset's current row and only moves forward to the end, so it suits
    // a freshly opened recordset and forward-only results.
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList values;
        for (int i = 0; i < rs.FieldCount(); ++i) values << Shown(rs.Fields(i));
        rows << values.join(u'|');
    }
    // A Null in the last row leaves a trailing separator: a date followed by a row holding only
    // Null gives "02/03/2026;". No rows at all and a single row with a single Null both give the
    // empty text.
    return rows.join(u';');
}

// The fields' names as "a|b".
QString Names(const Recordset& rs) {
    QStringList names;
    for (int i = 0; i < rs.FieldCount(); ++i) names << rs.Fields(i).Name();
    return names.join(u'|');
}

}  // namespace

// Qt Test runs initTestCase once, then each test slot once for every row that its _data partner
// adds. The tests share one database, filled at the start, and only read from it, so no test
// depends on the order of the others. A new row that changed the fixture would break the
// hand-worked results elsewhere. The Add... functions are not slots, so Qt does not take them for
// tests.
class TestDaoUserDialect : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order: the database goes first, then the workspace, and the
    // directory with the file in it last. Moving this member below the others would remove the
    // directory while the database object still exists.
    QTemporaryDir dir_;
    Workspace workspace_;
    Database db_;

    // The functions users call, on the same fixture.
    static void AddFunctionRows() {
        // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Currency keeps four
        // decimals, 1.23456 becoming 1.2346. A date in quotes is read day first, so '1/3/2026' is
        // 1 March.
        QTest::newRow("conversions")
            << "SELECT CLng(2.5), CLng(3.5), CInt('12'), CDbl('1.5'), CSng(1.1), CStr(12), CBool(5), CBool('False'), "
               "CCur(1.23456), Format(CDate('1/3/2026'), 'dd mmm yyyy') FROM Products WHERE ProductID = 1"
            << "2|4|12|1.5|1.1|12|-1|0|1.2346|01 Mar 2026";
        // Fix cuts toward zero and Int goes down, hence -2 and -3 for -2.7. Round takes halves to
        // the even digit as written in decimal: 2.675 gives 2.68, although the nearest binary
        // number lies slightly below 2.675 and would round to 2.67 if its stored value were used.
        QTest::newRow("numbers") << "SELECT Fix(-2.7), Int(-2.7), Fix(2.7), Int(2.7), Round(2.5), Round(3.5), "
                                    "Round(1.235, 2), Round(-2.5), Round(2.675, 2), Sgn(-3), Sgn(0), Abs(-4)"
                                 << "-2|-3|2|2|2|4|1.24|-2|2.68|-1|0|4";
        // 1 March 2026 is a Sunday, in the tenth week of a year whose 1 January is a Thursday.
        QTest::newRow("DatePart") << "SELECT DatePart('yyyy', OrderDate), DatePart('q', OrderDate), DatePart('m', OrderDate), "
                                     "DatePart('y', OrderDate), DatePart('w', OrderDate), DatePart('w', OrderDate, 2), "
                                     "DatePart('ww', OrderDate), DatePart('ww', OrderDate, 2, 2) FROM Orders WHERE OrderID = 10248"
                                  << "2026|1|3|60|1|7|10|9";
        // With Monday (2) as the first day, Sunday moves from 1 to 7, and day 1 is named Mon. The
        // clock's values cannot be written down in advance, so they are only compared: today's
        // date is not after the present moment, and a time alone is a fraction of a day below 1.
        QTest::newRow("day and month names, times")
            << "SELECT Weekday(OrderDate), Weekday(OrderDate, 2), WeekdayName(1), WeekdayName(1, True, 2), MonthName(3), "
               "MonthName(12, True), Hour(#3/1/2026 14:05:09#), Minute(#3/1/2026 14:05:09#), Second(#3/1/2026 14:05:09#), "
               "Format(TimeValue('14:30'), 'hh:nn'), Date() <= Now(), Time() < 1 FROM Orders WHERE OrderID = 10248"
            << "1|7|Sunday|Mon|March|Dec|14|5|9|14:30|-1|-1";
        // Month 14 of 2026 is February 2027, and its day 0 is the day before the first, 31 January
        // 2027. The two-digit year 26 is read as 2026, and one day before 1 March of that year is
        // 28 February.
        QTest::newRow("DateSerial carries months and days")
            << "SELECT Format(DateSerial(2026, 14, 0), 'dd/mm/yyyy'), Format(DateSerial(26, 3, 1) - 1, 'dd/mm/yyyy')"
            << "31/01/2027|28/02/2026";
        // FormatPercent rounds the half up, 12.5 to 13%, where Round would go to the even 12. The
        // third argument 0 of FormatNumber drops the zero before the point, giving -.5, and a
        // negative currency amount stands in parentheses.
        QTest::newRow("formats") << "SELECT FormatDateTime(OrderDate, 1), FormatDateTime(OrderDate, 2), "
                                    "FormatNumber(1234.5), FormatNumber(-0.5, 1, 0), FormatCurrency(-1234.5), "
                                    "FormatPercent(0.125), FormatPercent(0.125, 0) FROM Orders WHERE OrderID = 10248"
                                 << "Sunday 1 March 2026|01/03/2026|1,234.50|-.5|($1,234.50)|12.50%|13%";
        // Weeks beginning on Monday put the Sunday at day 7 of week 9: week 1 is 1 to 4 January,
        // week 2 starts on the 5th, and 1 March is the last day of the ninth. The backslash makes
        // the second w a plain letter; C++ needs it doubled.
        QTest::newRow("Format with the week's first day")
            << "SELECT Format(OrderDate, 'dddd d mmmm yyyy'), Format(OrderDate, 'w ww', 2), Format(OrderDate, 'w \\w', 1, 1) "
               "FROM Orders WHERE OrderID = 10248"
            << "Sunday 1 March 2026|7 9|1 w";
        // The first true condition wins. Product 6 has no price, so both comparisons are Null,
        // which does not count as true, and the closing True gives 'cheap'.
        QTest::newRow("Switch") << "SELECT ProductID, Switch(UnitPrice > 20, 'dear', UnitPrice > 15, 'fair', True, 'cheap') "
                                   "FROM Products"
                                << "1|fair;2|fair;3|cheap;4|dear;5|fair;6|cheap";
        // The index counts from 1; for products 4 to 6 it runs past the three choices and the
        // result is Null.
        QTest::newRow("Choose") << "SELECT ProductID, Choose(ProductID, 'a', 'b', 'c') FROM Products"
                                << "1|a;2|b;3|c;4|;5|;6|";
        // Product 6 is the one without a price. Nz without a second argument has to give a
        // zero-length text here: its length is 0, whereas a Null would show as nothing and the
        // number 0 would have length 1.
        QTest::newRow("IsNull, IsNumeric, IsDate, Nz")
            << "SELECT IsNull(UnitPrice), IsNumeric(UnitPrice), IsNumeric('12a'), IsNumeric('1,200.5'), "
               "IsDate('1/3/2026'), IsDate('31/2/2026'), Len(Nz(UnitPrice)), Nz(UnitPrice, 0) FROM Products "
               "WHERE ProductID = 6"
            << "-1|0|0|-1|-1|0|0|0";
        QTest::newRow("the $ forms")
            << "SELECT Left$(ProductName, 2), Mid$(ProductName, 2, 2), Right$(ProductName, 2), Chr$(65), Trim$('  x '), "
               "UCase$(ProductName), LCase$(ProductName), Format$(UnitPrice, '0.00'), Len(Space$(2)), String$(3, '*') "
               "FROM Products WHERE ProductID = 1"
            << "Ch|ha|ai|A|x|CHAI|chai|18.00|2|***";
        // The ß has no single capital in this mapping and stays as it is, so the length of the
        // text does not change, as it would if ß became SS. Modes 1, 2 and 3 are upper case, lower
        // case and a capital at the start of each word; a locale number as third argument is
        // accepted.
        QTest::newRow("UCase and StrConv letter by letter")
            << "SELECT UCase('Straße'), StrConv('straße', 1), StrConv('STRASSE', 2), StrConv('grüße aus', 3), "
               "StrConv('x', 1, 1033), UCase(ProductName) = 'CHAI' FROM Products WHERE ProductID = 1"
            << "STRAßE|STRAßE|strasse|Grüße Aus|X|-1";
        // StrComp ignores case unless the mode 0 asks for a binary comparison, where 'abc' comes
        // after 'ABC'. InStrRev with start 3 searches backwards from there and finds the hyphen at
        // 2. Replace with start 3 returns the text only from that position on, so 'a-' is missing
        // from 'b+c'.
        QTest::newRow("texts") << "SELECT StrComp('abc', 'ABC'), StrComp('abc', 'ABC', 0), StrComp('a', 'b'), "
                                  "InStrRev('a-b-c', '-'), InStrRev('a-b-c', '-', 3), Replace('a-b-c', '-', '+'), "
                                  "Replace('a-b-c', '-', '+', 3, 1), StrReverse('abc'), String(2, 66)"
                               << "0|1|-1|4|2|a+b+c|b+c|cba|BB";
        // The blank stands in the sign's place and is part of the expected text. 0.5 loses its
        // leading zero, the text '7' is taken as a number, Null stays Null, and a date gives its
        // text without a blank.
        QTest::newRow("Str: a blank before a number that is not negative")
            << "SELECT Str(12), Str(-3), Str(0.5), Str(UnitPrice), Str('7'), Str$(0), Str(Null), Str(#3/1/2026#) "
               "FROM Products WHERE ProductID = 1"
            << " 12|-3| .5| 18| 7| 0||01/03/2026";
        // Last takes the value of the last row even if it is Null: product 6 has no price, so the
        // second column is empty instead of falling back to Gumbo's 19. The subquery has one row,
        // so the join keeps the six products.
        QTest::newRow("First and Last, Null kept") << "SELECT First(UnitPrice), Last(UnitPrice), First(OrderID) FROM Products, "
                                                      "(SELECT OrderID FROM Orders WHERE OrderID = 10250)"
                                                   << "18||10250";
    }

    // Dates computed from dates are dates in the result, shown here as dd/mm/yyyy; joined into text, their text.
    static void AddComputedDateRows() {
        // A date and a number give a date on either side of the plus, but the difference of two
        // dates is a plain number of days: 5 March less 1 March is 4, not a date.
        QTest::newRow("a date plus or less a number")
            << "SELECT OrderDate + 7, OrderDate - 1, 1 + OrderDate, ShippedDate - OrderDate FROM Orders WHERE OrderID = 10248"
            << "08/03/2026|28/02/2026|02/03/2026|4";
        // 2026 is no leap year, so 29 February carries over to 1 March. Texts are read day first,
        // '2/3/2026' being 2 March, while the literal #3/1/2026# is read month first as 1 March.
        QTest::newRow("date functions")
            << "SELECT DateAdd('m', 1, OrderDate), DateSerial(2026, 2, 29), CDate('15/3/2026'), DateValue('2/3/2026'), "
               "#3/1/2026#, Year(OrderDate) FROM Orders WHERE OrderID = 10248"
            << "01/04/2026|01/03/2026|15/03/2026|02/03/2026|01/03/2026|2026";
        // Max and Min skip Null while First and Last keep it: ALFKI's second order is not shipped,
        // so Min(ShippedDate) is 5 March but Last(ShippedDate) is empty.
        QTest::newRow("Max, Min, First and Last of dates")
            << "SELECT CustomerID, Max(OrderDate), Min(ShippedDate), First(OrderDate), Last(ShippedDate) FROM Orders "
               "GROUP BY CustomerID"
            << "ALFKI|02/03/2026|05/03/2026|01/03/2026|;BONAP|10/03/2026|12/03/2026|10/03/2026|20/03/2026";
        QTest::newRow("Max of a date in a subquery")
            << "SELECT CompanyName, (SELECT Max(OrderDate) FROM Orders WHERE Orders.CustomerID = Customers.CustomerID) "
               "FROM Customers"
            << "Alfreds|02/03/2026;Bon app|10/03/2026;Cactus|";
        // The date type has to pass through the subquery, both for a named aggregate and for a
        // field that came in by a star. The latest shipment, 20 March, gives 21 March, and order
        // 10249 of 2 March gives 3 March.
        QTest::newRow("a date from a subquery's column")
            << "SELECT Latest + 1, O.OrderDate + 1 FROM (SELECT Max(ShippedDate) AS Latest FROM Orders), "
               "(SELECT * FROM Orders WHERE OrderID = 10249) AS O"
            << "21/03/2026|03/03/2026";
        // The type comes from the branches together, so a Null branch must not take the date type
        // away. For 10249, with freight 11 and no shipping date, the second and third results are
        // Null and Nz falls back to the order date, 2 March.
        QTest::newRow("IIf, Switch, Choose and Nz of dates")
            << "SELECT OrderID, IIf(ShippedDate Is Null, OrderDate, ShippedDate), IIf(Freight > 40, ShippedDate, Null), "
               "Switch(Freight > 40, OrderDate, True, ShippedDate), Choose(1, OrderDate), Nz(ShippedDate, OrderDate) "
               "FROM Orders"
            << "10248|05/03/2026||05/03/2026|01/03/2026|05/03/2026;10249|02/03/2026|||02/03/2026|02/03/2026;"
               "10250|12/03/2026|12/03/2026|10/03/2026|10/03/2026|12/03/2026;"
               "10251|20/03/2026|20/03/2026|10/03/2026|10/03/2026|20/03/2026";
        // The star stands for six fields, so the item written third is the eighth column. Its date
        // type is found only if the positions are counted after the star is expanded.
        QTest::newRow("dates before and after a star")
            << "SELECT OrderDate - 1, *, OrderDate + 1 FROM Orders WHERE OrderID = 10248"
            << "28/02/2026|10248|ALFKI|01/03/2026|05/03/2026|32.5|1|02/03/2026";
        QTest::newRow("an alias of a date")
            << "SELECT OrderDate + 1 AS NextDay, [NextDay] + 1 FROM Orders WHERE OrderID = 10248" << "02/03/2026|03/03/2026";
        // The second SELECT gives 1 January once for each of the four orders, and UNION keeps one
        // of them. ORDER BY D sorts the whole by the first SELECT's alias.
        QTest::newRow("a union of dates")
            << "SELECT OrderDate + 1 AS D FROM Orders WHERE OrderID = 10248 UNION SELECT DateSerial(2026, 1, 1) FROM Orders "
               "ORDER BY D"
            << "01/01/2026;02/03/2026";
        // LIKE sees dd/mm/yyyy and not the number behind a date. The day number of 10 March 2026
        // is 46091, so '46*' would match if the number were compared; the last column must be 0.
        QTest::newRow("LIKE matches a date's text")
            << "SELECT OrderID, ShippedDate LIKE '*2026', OrderDate LIKE '46*' FROM Orders WHERE OrderDate LIKE '10/03/*'"
            << "10250|-1|0;10251|-1|0";
        // Order 10249 has no shipping date, so both LIKE and NOT LIKE are Null for it and it drops
        // out. The other three fail the NOT LIKE but match '*'.
        QTest::newRow("LIKE of a date without a date: Null")
            << "SELECT OrderID FROM Orders WHERE ShippedDate NOT LIKE '*2026' OR ShippedDate LIKE '*'" << "10248;10250;10251";
        // #01/12/2026# is 12 January, since 01 can be a month, while 31 and 13 cannot be months
        // and are taken as days. The time in the fourth literal must be accepted; the test's
        // output leaves it out.
        QTest::newRow("date literals: month first, else day first, or year first")
            << "SELECT #12/31/2026#, #01/12/2026#, #31/12/2026#, #13/01/2026 10:30#, #2026-12-31#"
            << "31/12/2026|12/01/2026|31/12/2026|13/01/2026|31/12/2026";
        // The plus binds more tightly than &, so OrderDate + 1 is worked out as a date, 3 March,
        // before it becomes text. Joining Null with & adds nothing, which leaves 'x'.
        QTest::newRow("a date joined into text")
            << "SELECT 'Ordered ' & OrderDate, OrderDate + 1 & '', CStr(OrderDate), Format(OrderDate), 'x' & ShippedDate "
               "FROM Orders WHERE OrderID = 10249"
            << "Ordered 02/03/2026|03/03/2026|02/03/2026|02/03/2026|x";
    }

    // Text computed by an expression is grouped, told apart, united and compared as a text field is: without
    // regard to case.
    static void AddComputedTextRows() {
        // Abbot, adams and ALLEN fall into one group, baker and Brown into another. A comparison
        // that minded case would split both and give six groups instead of four.
        QTest::newRow("computed text: GROUP BY")
            << "SELECT Min(Surname), Count(*) FROM Names GROUP BY Left(Surname, 1) ORDER BY Min(Surname)"
            << "Abbot|3;baker|2;Ölund|1;smith|1";
        QTest::newRow("computed text: DISTINCT")
            << "SELECT Count(*) FROM (SELECT DISTINCT Left(Surname, 1) FROM Names)" << "4";
        // Each surname has five letters, so the second item adds no distinct rows and the count
        // stays at the four initials.
        QTest::newRow("computed text: DISTINCT of two items")
            << "SELECT Count(*) FROM (SELECT DISTINCT Left(Surname, 1), Len(Surname) FROM Names)" << "4";
        QTest::newRow("computed text: UNION with a constant")
            << "SELECT Count(*) FROM (SELECT Left(Surname, 1) AS I FROM Names UNION SELECT 'b' FROM Names)" << "4";
        // With the constant first, the rule for comparing texts cannot rest on the first SELECT
        // being computed from a field: 'S' must still meet smith's 's' and leave four rows.
        QTest::newRow("computed text: UNION after a constant")
            << "SELECT Count(*) FROM (SELECT 'S' AS I FROM Names UNION SELECT Left(Surname, 1) FROM Names)" << "4";
        // The number 1 stays apart from the texts and adds one row to the four initials.
        QTest::newRow("computed text: UNION after a number field")
            << "SELECT Count(*) FROM (SELECT ProductID FROM Products WHERE ProductID = 1 UNION SELECT Left(Surname, 1) "
               "FROM Names)"
            << "5";
        // These results differ from a comparison by character code: there 'Ö' would be the
        // greatest initial instead of 's', and ALLEN's 'N' the least last letter instead of 'd'.
        QTest::newRow("computed text: Max and Min")
            << "SELECT Max(Left(Surname, 1)), Min(Right(Surname, 1)), Max(Surname & '') FROM Names" << "s|d|smith";
        // The second letters are a, b, d, L, l, m, r. ALLEN's L and Ölund's l count as equal, so
        // the surname decides between those two.
        QTest::newRow("computed text: ORDER BY")
            << "SELECT Surname FROM Names ORDER BY Mid(Surname, 2, 1), Surname" << "baker;Abbot;adams;ALLEN;Ölund;smith;Brown";
        QTest::newRow("computed text: a subquery's column compared and grouped")
            << "SELECT I, Count(*) FROM (SELECT UCase(Left(Surname, 1)) AS I FROM Names) WHERE I = 'a' GROUP BY I"
            << "A|3";
        // The subquery gives ABBOT, ADAMS and ALLEN; the first two match their surnames only
        // because IN compares without regard to case.
        QTest::newRow("computed text: IN a subquery's computed texts")
            << "SELECT Count(*) FROM Names WHERE Surname IN (SELECT UCase(Surname) FROM Names WHERE Surname LIKE 'a*')"
            << "3";
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        db_ = workspace_.CreateDatabase(dir_.filePath(QStringLiteral("Orders.mdb")));
        CreateTable(db_, QStringLiteral("Customers"), {{"CustomerID", dbText}, {"CompanyName", dbText}, {"Country", dbText}});
        CreateTable(db_, QStringLiteral("Products"),
                    {{"ProductID", dbLong}, {"ProductName", dbText}, {"UnitPrice", dbDouble}, {"Discontinued", dbBoolean}});
        CreateTable(db_, QStringLiteral("Orders"),
                    {{"OrderID", dbLong}, {"CustomerID", dbText}, {"OrderDate", dbDate}, {"ShippedDate", dbDate},
                     {"Freight", dbDouble}, {"ProductID", dbLong}});
        CreateTable(db_, QStringLiteral("Names"), {{"Surname", dbText}});
        // The fixture goes in through Execute, since OpenUserStatement refuses statements that
        // write. The texts are decoded as UTF-8 because of the surname Ölund. The tables have to
        // exist by now.
        for (const char* statement : kFixture) db_.Execute(QString::fromUtf8(statement));
    }

    void statements_data() {
        // The column names are what QFETCH looks up in statements(), and the values of each row
        // follow in this order: the statement first, then the expected rows in the form that
        // Rows() builds.
        QTest::addColumn<QString>("jet");
        QTest::addColumn<QString>("rows");
        // Names
        QTest::newRow("an earlier item's alias") << "SELECT OrderID, Freight AS F, [F]*2 AS G FROM Orders WHERE OrderID = 10248"
                                                 << "10248|32.5|65";
        QTest::newRow("an alias of an alias") << "SELECT Freight AS F, [F] + 1 AS G, G * 2 AS H FROM Orders WHERE OrderID = 10249"
                                              << "11|12|24";
        QTest::newRow("an alias in brackets beginning with a digit")
            << "SELECT Count(*) AS [1st count] FROM Orders" << "4";
        // Yes/No
        QTest::newRow("Yes") << "SELECT ProductID FROM Products WHERE Discontinued = Yes" << "2;4";
        QTest::newRow("No") << "SELECT ProductID FROM Products WHERE Discontinued = No" << "1;3;5;6";
        // Off is 0 and no product has that number, so the second condition adds nothing to the
        // discontinued 2 and 4.
        QTest::newRow("On and Off") << "SELECT ProductID FROM Products WHERE Discontinued = On OR ProductID = Off" << "2;4";
        QTest::newRow("True and False as values") << "SELECT True, False, Yes + No FROM Products WHERE ProductID = 1"
                                                  << "-1|0|-1";
        // 18 is not greater than 18, so product 1 gives 0. Product 6 has no price and its
        // comparison is Null, not false.
        QTest::newRow("a comparison as a value")
            << "SELECT ProductID, UnitPrice > 18 AS Dear FROM Products" << "1|0;2|-1;3|0;4|-1;5|-1;6|";
        // True counts as -1: three prices reach 19, so the sum is -3, the missing price being
        // skipped, and a true comparison times 5 is -5.
        QTest::newRow("truth values in arithmetic and sums")
            << "SELECT Sum(UnitPrice >= 19), (1 = 1) * 5, Not (1 = 2) FROM Products" << "-3|-5|-1";
        // Both sides must use the same number for true. Product 5 costs 19 but is not
        // discontinued, so -1 meets 0 and it is left out; product 6 compares as Null and is left
        // out too.
        QTest::newRow("a comparison with a Yes/No field")
            << "SELECT ProductID FROM Products WHERE (UnitPrice > 18) = Discontinued" << "1;2;3;4";
        // TOP
        QTest::newRow("TOP keeps the rows tied with the last")
            << "SELECT TOP 2 UnitPrice FROM Products ORDER BY UnitPrice DESC" << "22;19;19";
        // The second key tells products 2 and 5 apart, so no row ties with the last one and
        // exactly two remain.
        QTest::newRow("TOP without a tie") << "SELECT TOP 2 ProductID FROM Products ORDER BY UnitPrice DESC, ProductID"
                                           << "4;2";
        QTest::newRow("TOP of equal texts") << "SELECT TOP 1 CustomerID FROM Orders ORDER BY CustomerID DESC"
                                            << "BONAP;BONAP";
        // Equal rows are removed before TOP counts, so the two orders of BONAP are one row and
        // there is nothing left to tie.
        QTest::newRow("TOP of distinct rows") << "SELECT DISTINCT TOP 1 CustomerID FROM Orders ORDER BY CustomerID DESC"
                                              << "BONAP";
        QTest::newRow("TOP without ORDER BY") << "SELECT TOP 2 ProductID FROM Products" << "1;2";
        // 40 percent of six rows is 2.4, which becomes 3.
        QTest::newRow("TOP PERCENT rounds up") << "SELECT TOP 40 PERCENT ProductID FROM Products ORDER BY ProductID"
                                               << "1;2;3";
        // 20 percent of six is 1.2, rounded up to 2 rows, 22 and 19; the other product at 19 ties
        // with the last and is kept as well.
        QTest::newRow("TOP PERCENT with a tie")
            << "SELECT TOP 20 PERCENT UnitPrice FROM Products ORDER BY UnitPrice DESC" << "22;19;19";
        QTest::newRow("TOP PERCENT without ORDER BY") << "SELECT TOP 50 PERCENT ProductID FROM Products" << "1;2;3";
        // BONAP's freight is 65.75 + 41.25 = 107 against 43.5 for ALFKI. TOP counts the groups,
        // not the orders behind them.
        QTest::newRow("TOP of groups")
            << "SELECT TOP 1 CustomerID, Sum(Freight) AS Total FROM Orders GROUP BY CustomerID ORDER BY Sum(Freight) DESC"
            << "BONAP|107";
        QTest::newRow("TOP ordered by an alias")
            << "SELECT TOP 1 CustomerID, Sum(Freight) AS Total FROM Orders GROUP BY CustomerID ORDER BY Total"
            << "ALFKI|43.5";
        // TOP limits the first SELECT to BONAP, and the second adds ALFKI through order 10249.
        // Applied to the whole union, TOP 1 would leave only ALFKI. The ORDER BY at the end
        // belongs to the union.
        QTest::newRow("TOP inside a union keeps rows of its own SELECT")
            << "SELECT TOP 1 CustomerID FROM Customers WHERE Country <> 'Germany' UNION "
               "SELECT CustomerID FROM Orders WHERE Freight < 20 ORDER BY CustomerID"
            << "ALFKI;BONAP";
        // Top n per group: a subquery over an aliased table names the outer query's table by its own name.
        QTest::newRow("TOP in a correlated subquery")
            << "SELECT OrderID FROM Orders WHERE OrderID IN (SELECT TOP 1 O.OrderID FROM Orders AS O "
               "WHERE O.CustomerID = Orders.CustomerID ORDER BY O.Freight DESC) ORDER BY OrderID"
            << "10248;10250";
        // BONAP's two orders share the date 10 March, so both are kept, while ALFKI has a single
        // latest order. The tie has to be judged within each outer row's customer.
        QTest::newRow("TOP in a correlated subquery keeps the rows tied with the last")
            << "SELECT OrderID FROM Orders WHERE OrderID IN (SELECT TOP 1 O.OrderID FROM Orders AS O "
               "WHERE O.CustomerID = Orders.CustomerID ORDER BY O.OrderDate DESC) ORDER BY OrderID"
            << "10249;10250;10251";
        // The percentage is taken of each customer's own orders: half of two is one, the lowest
        // number for each.
        QTest::newRow("TOP PERCENT in a correlated subquery")
            << "SELECT OrderID FROM Orders WHERE OrderID IN (SELECT TOP 50 PERCENT O.OrderID FROM Orders AS O "
               "WHERE O.CustomerID = Orders.CustomerID ORDER BY O.OrderID) ORDER BY OrderID"
            << "10248;10250";
        // As a value the subquery gives its one row's freight, the lowest for the customer; CACTU
        // has no orders and gets Null.
        QTest::newRow("TOP in a correlated subquery as a value")
            << "SELECT CustomerID, (SELECT TOP 1 O.Freight FROM Orders AS O WHERE O.CustomerID = Customers.CustomerID "
               "ORDER BY O.Freight) FROM Customers"
            << "ALFKI|11;BONAP|41.25;CACTU|";
        // The unnamed third item must stay reachable from outside as Expr1002: numbering starts at
        // Expr1000 and counts each item's place, named or not. TOP picks 65.75 and 41.25, which
        // the outer ORDER BY then turns round.
        QTest::newRow("TOP in a subquery of the FROM clause keeps the items' names")
            << "SELECT T.F, T.OrderID, T.Expr1002 FROM (SELECT TOP 2 Freight AS F, OrderID, OrderID + 1 FROM Orders "
               "ORDER BY Freight DESC) AS T ORDER BY T.F"
            << "41.25|10251|10252;65.75|10250|10251";
        QTest::newRow("DISTINCTROW over one table keeps every row")
            << "SELECT DISTINCTROW CustomerID FROM Orders" << "ALFKI;ALFKI;BONAP;BONAP";
        // DISTINCTROW over a join: one row per set of rows of the tables whose fields are shown.
        const QString customersOrders =
            QStringLiteral(" FROM Customers INNER JOIN Orders ON Customers.CustomerID = Orders.CustomerID");
        QTest::newRow("DISTINCTROW: each customer with orders once")
            << "SELECT DISTINCTROW CompanyName" + customersOrders + " ORDER BY CompanyName" << "Alfreds;Bon app";
        QTest::newRow("DISTINCTROW: a table's star") << "SELECT DISTINCTROW Customers.*" + customersOrders
                                                     << "ALFKI|Alfreds|Germany;BONAP|Bon app|France";
        // Products 2 and 5 both cost 19, and each is joined with three customers. The six joined
        // rows shrink to one per product, two in all, where DISTINCT would leave a single row.
        QTest::newRow("DISTINCTROW: two rows alike in value stay two")
            << "SELECT DISTINCTROW UnitPrice FROM Products, Customers WHERE UnitPrice = 19" << "19;19";
        // Freight appears only inside an expression, yet that counts as showing a field of Orders,
        // so each order keeps its row even where the values are equal.
        QTest::newRow("DISTINCTROW: both tables shown keeps every joined row")
            << "SELECT DISTINCTROW CompanyName, Freight > 40" + customersOrders + " ORDER BY CompanyName"
            << "Alfreds|0;Alfreds|0;Bon app|-1;Bon app|-1";
        QTest::newRow("DISTINCTROW: groups stay groups")
            << "SELECT DISTINCTROW CompanyName, Count(*)" + customersOrders + " GROUP BY CompanyName" << "Alfreds|2;Bon app|2";
        // Count(*) sees the four joined rows; reducing them to one per customer beforehand would
        // give 2.
        QTest::newRow("DISTINCTROW: an aggregate counts every joined row") << "SELECT DISTINCTROW Count(*)" + customersOrders
                                                                           << "4";
        // Numbers standing alone
        QTest::newRow("ORDER BY a number orders nothing")
            << "SELECT ProductID, ProductName FROM Products ORDER BY 2"
            << "1|Chai;2|Chang;3|Aniseed;4|Cajun;5|Gumbo;6|Mystery";
        // The bare 2 and 1 are dropped, not read as column places; the keys left are the price and
        // then the number descending. That puts 18 (1) first, then the two at 19 as 5 and 2, then
        // 22 (4).
        QTest::newRow("ORDER BY a number among keys")
            << "SELECT ProductID FROM Products WHERE UnitPrice > 15 ORDER BY 2 DESC, UnitPrice, 1, ProductID DESC"
            << "1;5;2;4";
        // SQLite by itself reads a whole number in GROUP BY as the place of a result column; here
        // it must be a constant, which leaves all four orders in one group.
        QTest::newRow("GROUP BY a number groups nothing") << "SELECT Count(*) AS N FROM Orders GROUP BY 1" << "4";
        // Forms
        QTest::newRow("a semicolon at the end of a subquery")
            << "SELECT ProductID FROM Products WHERE ProductID IN (SELECT ProductID FROM Orders;);" << "1;2;4";
        // These add their rows to the table set up by this function, so they must be called after
        // the columns are declared and use the same two columns.
        AddFunctionRows();
        AddComputedDateRows();
        AddComputedTextRows();
        // A subquery's rows have no row ids of the table its fields come from: its result is read forward.
        QTest::newRow("the fields of a subquery in FROM")
            << "SELECT X.ProductName FROM (SELECT ProductName FROM Products WHERE UnitPrice > 18) AS X" << "Chang;Cajun;Gumbo";
        QTest::newRow("a star over a subquery's star, without an alias")
            << "SELECT * FROM (SELECT * FROM Customers WHERE Country <> 'France')" << "ALFKI|Alfreds|Germany;CACTU|Cactus|Argentina";
        // The outer ordering uses a field that the subquery supplies but the outer list does not
        // show. The tie at 19 is settled by the product's number.
        QTest::newRow("the fields of a subquery in FROM, with TOP and ORDER BY")
            << "SELECT TOP 2 X.ProductID FROM (SELECT ProductID, UnitPrice FROM Products) AS X ORDER BY X.UnitPrice DESC, X.ProductID"
            << "4;2";
        QTest::newRow("ORDER BY after a union orders the whole")
            << "SELECT CustomerID AS ID FROM Customers WHERE Country = 'Argentina' UNION SELECT CustomerID FROM Orders "
               "ORDER BY ID DESC"
            << "CACTU;BONAP;ALFKI";
        // The first SELECT gives products 1 and 2, the second 4 and 5: adding 3 to the ordered
        // products 1, 2 and 4 gives 4, 5 and 7, and there is no 7. ProductID occurs in both joined
        // tables, but after a union it means the result's column.
        QTest::newRow("ORDER BY after a union of joins names a field shown without an alias")
            << "SELECT O.ProductID FROM Orders AS O, Products AS P WHERE O.ProductID = P.ProductID AND P.ProductID < 3 "
               "UNION SELECT P.ProductID FROM Products AS P, Orders AS O WHERE P.ProductID = O.ProductID + 3 "
               "ORDER BY ProductID DESC"
            << "5;4;2;1";
    }
    void statements() {
        QFETCH(QString, jet);
        QFETCH(QString, rows);
        // An Error is caught so that the failure shows the engine's description instead of an
        // exception leaving the test.
        try {
            QCOMPARE(Rows(db_.OpenUserStatement(jet)), rows);
        } catch (const Error& e) {
            QFAIL(qPrintable(e.Description()));
        }
    }

    // Columns are named as the old engine names them: a computed item without an alias by its place in the list,
    // a field that two tables of a * share by its table.
    void names_data() {
        QTest::addColumn<QString>("jet");
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("rows");
        // The number in a name is 1000 plus the item's place counted from 0, fields included:
        // CustomerID is third and keeps its name, so the next computed item is Expr1003, not
        // Expr1002.
        QTest::newRow("computed items") << "SELECT Count(*), Max(OrderDate), CustomerID, Freight * 2, OrderID > 10248 "
                                           "FROM Orders WHERE OrderID < 10250 GROUP BY CustomerID, Freight, OrderID ORDER BY OrderID"
                                        << "Expr1000|Expr1001|CustomerID|Expr1003|Expr1004"
                                        << "1|01/03/2026|ALFKI|65|0;1|02/03/2026|ALFKI|22|-1";
        QTest::newRow("aliases and fields keep their names")
            << "SELECT Freight * 2 AS Twice, Orders.OrderID, [Freight] FROM Orders WHERE OrderID = 10249"
            << "Twice|OrderID|Freight" << "22|10249|11";
        // The alias N in the second SELECT has no effect on the name. The rows are 4 orders and 6
        // + 1 = 7.
        QTest::newRow("a union takes its first SELECT's names")
            << "SELECT Count(*) FROM Orders UNION SELECT Count(*) + 1 AS N FROM Products" << "Expr1000" << "4;7";
        // The inner column is found under the name it was given by its place, and the outer item,
        // again the first of its list, gets the same name. The latest order date, 10 March, must
        // still be a date to give 11 March.
        QTest::newRow("a subquery's computed column by its name")
            << "SELECT Expr1000 + 1 FROM (SELECT Max(OrderDate) FROM Orders)" << "Expr1000" << "11/03/2026";
        // Only CustomerID occurs in both tables, so only that name gets a table before it, at both
        // places.
        QTest::newRow("a star over a join: the shared field by its table")
            << "SELECT * FROM Customers INNER JOIN Orders ON Customers.CustomerID = Orders.CustomerID WHERE OrderID = 10248"
            << "Customers.CustomerID|CompanyName|Country|OrderID|Orders.CustomerID|OrderDate|ShippedDate|Freight|ProductID"
            << "ALFKI|Alfreds|Germany|10248|ALFKI|01/03/2026|05/03/2026|32.5|1";
        // A source with an alias is named by the alias and not by its table. CustomerID needs no
        // prefix, since the subquery does not give it.
        QTest::newRow("a star over aliased tables and a subquery")
            << "SELECT * FROM Orders AS O, (SELECT ProductID, ProductName & '' FROM Products) AS P "
               "WHERE O.ProductID = P.ProductID AND OrderID = 10250"
            << "OrderID|CustomerID|OrderDate|ShippedDate|Freight|O.ProductID|P.ProductID|Expr1001"
            << "10250|BONAP|10/03/2026|12/03/2026|65.75|4|4|Cajun";
        // The subquery has no name to put before its field, so both columns stay plain CustomerID,
        // the one from Customers too.
        QTest::newRow("a star over a subquery without an alias keeps the names")
            << "SELECT * FROM Customers, (SELECT CustomerID FROM Orders WHERE OrderID = 10248) WHERE Country = 'Germany'"
            << "CustomerID|CompanyName|Country|CustomerID" << "ALFKI|Alfreds|Germany|ALFKI";
        QTest::newRow("fields of one name from two sources: each by its source")
            << "SELECT O.CustomerID, C.CustomerID, OrderID FROM Orders AS O, Customers AS C WHERE OrderID = 10248 "
               "AND C.Country = 'France'"
            << "O.CustomerID|C.CustomerID|OrderID" << "ALFKI|BONAP|10248";
        // The prefix and the field take the spelling of the table's definition, whatever case the
        // statement uses.
        QTest::newRow("fields of one name from two tables without aliases")
            << "SELECT orders.customerid, Customers.CUSTOMERID FROM Orders, Customers WHERE OrderID = 10248 "
               "AND Country = 'France'"
            << "Orders.CustomerID|Customers.CustomerID" << "ALFKI|BONAP";
        // The alias removes the clash, so the remaining CustomerID needs no prefix.
        QTest::newRow("fields of one name, one with an alias")
            << "SELECT O.CustomerID AS Buyer, C.CustomerID FROM Orders AS O, Customers AS C WHERE OrderID = 10248 "
               "AND C.Country = 'France'"
            << "Buyer|CustomerID" << "ALFKI|BONAP";
        QTest::newRow("a union's fields named as their tables spell them")
            << "SELECT customerid, COUNTRY FROM Customers WHERE Country = 'France' UNION SELECT CustomerID, 'x' FROM Orders "
               "WHERE OrderID = 10248"
            << "CustomerID|Country" << "ALFKI|x;BONAP|France";
        QTest::newRow("a star over tables that share no field")
            << "SELECT * FROM Customers, Names WHERE CustomerID = 'CACTU' AND Surname = 'smith'"
            << "CustomerID|CompanyName|Country|Surname" << "CACTU|Cactus|Argentina|smith";
    }
    void names() {
        QFETCH(QString, jet);
        QFETCH(QString, names);
        QFETCH(QString, rows);
        try {
            Recordset rs = db_.OpenUserStatement(jet);
            // The names are compared before the rows, because Rows() reads the recordset to its
            // end and a wrong name is reported first.
            QCOMPARE(Names(rs), names);
            QCOMPARE(Rows(rs), rows);
        } catch (const Error& e) {
            QFAIL(qPrintable(e.Description()));
        }
    }

    // A union's column is a date where every SELECT gives a date or Null; where one gives text, the column is
    // text and its dates are shown in their text form.
    void union_column_types_data() {
        QTest::addColumn<QString>("jet");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("rows");
        QTest::newRow("a date field, then Null")
            << "SELECT OrderID, ShippedDate FROM Orders WHERE OrderID = 10248 UNION SELECT ProductID, Null FROM Products "
               "WHERE ProductID = 1"
            << int(dbDate) << "1|;10248|05/03/2026";
        // The Null comes in the first SELECT, so the column's type has to be found by looking at
        // the later one. UNION ALL leaves the SELECTs in the order written.
        QTest::newRow("Null, then a date field")
            << "SELECT OrderID, Null AS Shipped FROM Orders WHERE OrderID = 10249 UNION ALL SELECT OrderID, ShippedDate "
               "FROM Orders WHERE OrderID = 10248"
            << int(dbDate) << "10249|;10248|05/03/2026";
        // The expected text ends with a semicolon: the second row is a lone Null.
        QTest::newRow("a computed date, then Null")
            << "SELECT OrderDate + 1 FROM Orders WHERE OrderID = 10248 UNION ALL SELECT Null FROM Orders WHERE OrderID = 10249"
            << int(dbDate) << "02/03/2026;";
        // The column is text here, so Shown() does not format the date; 05/03/2026 must come from
        // the engine's own conversion.
        QTest::newRow("a date field, then text")
            << "SELECT OrderID, ShippedDate FROM Orders WHERE OrderID = 10248 UNION SELECT ProductID, 'none' FROM Products "
               "WHERE ProductID = 1"
            << int(dbText) << "1|none;10248|05/03/2026";
        // The one text in the first SELECT makes text of the stored date and the computed one
        // alike: 5 March, and 1 March less a day, 28 February.
        QTest::newRow("text, then a date field and a computed date")
            << "SELECT 'none' FROM Products WHERE ProductID = 1 UNION ALL SELECT ShippedDate FROM Orders WHERE OrderID = 10248 "
               "UNION ALL SELECT OrderDate - 1 FROM Orders WHERE OrderID = 10248"
            << int(dbText) << "none;05/03/2026;28/02/2026";
    }
    void union_column_types() {
        QFETCH(QString, jet);
        QFETCH(int, type);
        QFETCH(QString, rows);
        try {
            Recordset rs = db_.OpenUserStatement(jet);
            // The column under test is the last one in each statement; where there are two, the
            // first is a number that identifies the row.
            QCOMPARE(rs.Fields(rs.FieldCount() - 1).Type(), type);
            QCOMPARE(Rows(rs), rows);
        } catch (const Error& e) {
            QFAIL(qPrintable(e.Description()));
        }
    }

    void refused_data() {
        QTest::addColumn<QString>("jet");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("description");
        // A name that is neither a field nor an alias is taken as a parameter without a value,
        // which is why the error speaks of parameters and not of an unknown field.
        QTest::newRow("a bracketed name that is no field")
            << "SELECT OrderID, [NoSuchColumn] FROM Orders" << 3061 << "Too few parameters. Expected 1.";
        QTest::newRow("a bare name that is no field")
            << "SELECT OrderID FROM Orders WHERE Shipper = 1" << 3061 << "Too few parameters. Expected 1.";
        // 13 cannot be a month in either place, so both readings fail. The message quotes twenty
        // characters of the statement, beginning at the literal.
        QTest::newRow("a date that is no date either way")
            << "SELECT #13/13/2026# FROM Orders" << 3075
            << "Syntax error in query expression: invalid date #13/13/2026# near '#13/13/2026# FROM Or'.";
        // This character takes two UTF-16 units in a QString, and the message must show both, not
        // half of the pair. Positions count from 1: 46 characters stand before it.
        QTest::newRow("an emoji, named whole")
            << "SELECT OrderID FROM Orders WHERE CustomerID = " + QString::fromUcs4(U"\U0001F600") << 3075
            << "Invalid character '" + QString::fromUcs4(U"\U0001F600") + "' in query expression at position 47.";
        QTest::newRow("a function the engine lacks")
            << "SELECT OrderID, NoSuch(OrderID) FROM Orders" << 3085 << "Undefined function 'NoSuch' in expression.";
        QTest::newRow("Count(DISTINCT ...)")
            << "SELECT Count(DISTINCT CustomerID) FROM Orders" << 3075
            << "Syntax error (missing operator) in query expression 'Count(DISTINCT ...)'.";
        // DISTINCTROW works from the identity of table rows, which a subquery's result does not
        // have, so the statement is refused rather than answered by comparing values.
        QTest::newRow("DISTINCTROW showing a subquery's fields")
            << "SELECT DISTINCTROW O.CustomerID FROM (SELECT CustomerID FROM Orders) AS O, Customers" << 3251
            << "DISTINCTROW cannot tell apart the rows of a subquery whose fields are shown; use DISTINCT with the fields "
               "that tell the rows apart.";
        const QString onlyReading = QStringLiteral("Only a query that reads data can be run here.");
        QTest::newRow("update of two tables") << "UPDATE Orders, Customers SET Freight = 0" << 3219 << onlyReading;
        QTest::newRow("update of a join")
            << "UPDATE Orders INNER JOIN Products ON Orders.ProductID = Products.ProductID SET Freight = 0" << 3219
            << onlyReading;
        QTest::newRow("delete of several tables' rows")
            << "DELETE Orders.*, Customers.* FROM Orders, Customers" << 3219 << onlyReading;
        QTest::newRow("delete with a join")
            << "DELETE DISTINCTROW Orders.* FROM Orders INNER JOIN Customers ON Orders.CustomerID = Customers.CustomerID"
            << 3219 << onlyReading;
        QTest::newRow("insert of a select") << "INSERT INTO Orders SELECT * FROM Orders" << 3219 << onlyReading;
        // The PARAMETERS clause in front must not hide the INSERT that follows it.
        QTest::newRow("insert after parameters") << "PARAMETERS [n] Long; INSERT INTO Products (ProductID) VALUES ([n])"
                                                 << 3219 << onlyReading;
        QTest::newRow("a table dropped") << "DROP TABLE Orders" << 3219 << onlyReading;
    }
    void refused() {
        QFETCH(QString, jet);
        QFETCH(int, error);
        QFETCH(QString, description);
        try {
            db_.OpenUserStatement(jet);
            // QFAIL returns from the test without throwing, so the handler below sees only errors
            // raised by the statement.
            QFAIL("accepted");
        } catch (const Error& e) {
            QCOMPARE(e.Number(), error);
            QCOMPARE(e.Description(), description);
        }
        // After each refusal the connection must still answer and the table still hold its four
        // orders; the INSERT from Orders into itself, had it run, would have made eight.
        QCOMPARE(Rows(db_.OpenUserStatement(QStringLiteral("SELECT Count(*) FROM Orders"))), QStringLiteral("4"));
    }

    // Chains of one operator are no nesting, however long; nesting is refused past a depth, never a crash.
    void long_and_deep_data() {
        QTest::addColumn<QString>("jet");
        QTest::addColumn<QString>("rows");   // or the refusal's description
        const auto repeated = [](const QString& text, int times) { return text.repeated(times); };
        QStringList ors, ands;
        // The list runs from 1000 down to 1, and the six existing products still come out in the
        // table's order, not in that of the conditions.
        for (int id = 1000; id >= 1; --id) ors << QStringLiteral("ProductID = %1").arg(id);
        // The excluded numbers are 3 to 1002, so only products 1 and 2 remain.
        for (int n = 0; n < 1000; ++n) ands << QStringLiteral("ProductID <> %1").arg(n + 3);
        QTest::newRow("a thousand ORs (an IN list written out)")
            << "SELECT ProductID FROM Products WHERE " + ors.join(QStringLiteral(" OR ")) << "1;2;3;4;5;6";
        QTest::newRow("a thousand ANDs") << "SELECT ProductID FROM Products WHERE " + ands.join(QStringLiteral(" AND ")) << "1;2";
        QTest::newRow("a thousand + terms") << "SELECT 1" + repeated(QStringLiteral(" + 1"), 999) << "1000";
        // Null joined by & counts as empty text, so the second column is just the 300 letters;
        // with + between texts the first column simply grows by one letter a term.
        QTest::newRow("texts joined by + and &")
            << "SELECT 'a'" + repeated(QStringLiteral(" + 'b'"), 300) + ", Null" + repeated(QStringLiteral(" & 'c'"), 300)
            << "a" + repeated(QStringLiteral("b"), 300) + u'|' + repeated(QStringLiteral("c"), 300);
        // Each step decides its kind from what stands to the left: '1' + '2' is the text '12',
        // plus 3 is the number 15, plus 0.5 is 15.5. Adding from the right would end at 6.5.
        QTest::newRow("a sum that turns from whole numbers to text and back")
            << "SELECT '1' + '2' + 3 + 0.5, ProductID + 1 + 1 FROM Products WHERE ProductID = 1" << "15.5|3";
        // Subtraction must group from the left: grouped from the right, the 500 ones would cancel
        // in pairs and leave 1000.
        QTest::newRow("five hundred - terms") << "SELECT 1000" + repeated(QStringLiteral(" - 1"), 500) << "500";
        QTest::newRow("+ and - in turn") << "SELECT 10 + 5 - 3 + 2 - 1 - 1 + 4" << "16";
        QTest::newRow("forty parentheses") << "SELECT " + repeated(QStringLiteral("("), 40) + u'7' + repeated(QStringLiteral(")"), 40)
                                           << "7";
        const QString tooDeep = QStringLiteral("Query is too complex: parentheses, functions or subqueries are nested more than 100 deep.");
        QTest::newRow("2000 parentheses") << "SELECT " + repeated(QStringLiteral("("), 2000) + u'1' + repeated(QStringLiteral(")"), 2000)
                                          << tooDeep;
        // The depth has to be checked while the parentheses are being read; waiting for the
        // missing closing ones would first mean going 100 000 levels down.
        QTest::newRow("100 000 parentheses never closed") << "SELECT " + repeated(QStringLiteral("("), 100000) << tooDeep;
        QTest::newRow("5000 NOTs") << "SELECT ProductID FROM Products WHERE " + repeated(QStringLiteral("NOT "), 5000) + "True"
                                   << tooDeep;
        // The blank after each sign keeps two of them from forming --, which starts a comment in
        // SQL.
        QTest::newRow("5000 signs") << "SELECT " + repeated(QStringLiteral("- "), 5000) + u'1' << tooDeep;
        QTest::newRow("3000 functions in functions") << "SELECT " + repeated(QStringLiteral("Abs("), 3000) + u'1' + repeated(QStringLiteral(")"), 3000)
                                                     << tooDeep;
        // Each level is a SELECT inside parentheses, so this nests whole statements and not just
        // expressions; the same limit and message apply.
        QTest::newRow("1000 subqueries in subqueries")
            << repeated(QStringLiteral("SELECT ("), 1000) + u'1' + repeated(QStringLiteral(")"), 1000) << tooDeep;
        // Parentheses around a source in FROM count toward the depth like those in expressions.
        QTest::newRow("1000 sources in parentheses")
            << "SELECT * FROM " + repeated(QStringLiteral("("), 1000) + "Products" + repeated(QStringLiteral(")"), 1000) << tooDeep;
        // Within the translator's depth, SQLite's own limit on nesting gives the same number.
        QTest::newRow("95 parentheses") << "SELECT " + repeated(QStringLiteral("("), 95) + u'1' + repeated(QStringLiteral(")"), 95)
                                        << "Query is too complex.";
    }
    // The expected text is either rows or a refusal's description. A statement that should be
    // refused but runs fails on the comparison of rows, and one that should run but is refused
    // fails on the description, so neither needs a separate flag.
    void long_and_deep() {
        QFETCH(QString, jet);
        QFETCH(QString, rows);
        try {
            QCOMPARE(Rows(db_.OpenUserStatement(jet)), rows);
        } catch (const Error& e) {
            QCOMPARE(e.Number(), int(errQueryTooComplex));
            QCOMPARE(e.Description(), rows);
        }
    }
};

// The test needs no window system, so this main sets up only a core application. The moc file is
// included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestDaoUserDialect)
#include "tst_dao_user_dialect.moc"
