/*
 * Checks two text helpers that need no database: the run of tabs made by Tab_string and the date
 * format built from a five-digit code.
 */
#include "Date_format_code.h"
#include "Tab_string.h"

#include <QTest>

using namespace sheld;

class TestHelpers : public QObject {
    Q_OBJECT
private slots:
    void tabString_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("negative") << -2 << QString();
        QTest::newRow("zero") << 0 << QString();
        QTest::newRow("one") << 1 << QStringLiteral("\t");
        QTest::newRow("three") << 3 << QStringLiteral("\t\t\t");
    }
    void tabString()
    {
        QFETCH(int, count);
        QFETCH(QString, expected);
        QCOMPARE(Tab_string(static_cast<std::int16_t>(count)), expected);
    }

    void dateFormatFromCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("format");
        // The digits choose, in order, weekday, day, month, year and separator: 1, 2, 1, 1, 3 give
        // dddd, d, mmmm, yyyy and a blank between them.
        QTest::newRow("initial") << "12113" << "dddd d mmmm yyyy";
        QTest::newRow("numeric") << "31311" << "dd/mm/yyyy";
        QTest::newRow("dashes") << "31422" << "dd-m-yy";
        QTest::newRow("short names") << "22213" << "ddd d mmm yyyy";
        QTest::newRow("no day choice") << "33311" << "/mm/yyyy";
        // A 9 adds nothing for day or month, but the blanks around them stay, hence three in a
        // row.
        QTest::newRow("digit out of range") << "19913" << "dddd   yyyy";
        // Without a fourth and fifth digit there is neither year nor separator, so day and month
        // run together.
        QTest::newRow("short code") << "121" << "dddd dmmmm";
        QTest::newRow("not digits") << "x1a13" << "dd  yyyy";
    }
    void dateFormatFromCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, format);
        QCOMPARE(Date_format_from_code(code), format);
    }
};

QTEST_GUILESS_MAIN(TestHelpers)
#include "tst_helpers.moc"
