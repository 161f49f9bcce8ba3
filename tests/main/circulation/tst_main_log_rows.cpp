/*
 * Writes four main log rows of different types through Add_main_log_row, reads them back through
 * the fixture and compares each field with a table in writing order. The moment of writing is not
 * an argument of the call, so it is bracketed by clock readings taken before and after the four
 * writes.
 */
#include "Circulation_fixture.h"

#include "Log_types.h"
#include "main/circulation/Borrow_Return_Requests_procedures.h"
#include "main/circulation/Main_log_rows.h"

#include "platform/vb/date_functions.h"

#include <QtTest>

using namespace sheld;
using sheld::testing::Days_from_today;

class MainLogRowsTest : public QObject {
    Q_OBJECT

private slots:
    void rowsKeepEveryFieldInTheOrderWritten();
};

void MainLogRowsTest::rowsKeepEveryFieldInTheOrderWritten()
{
    testing::Circulation_fixture fixture;
    const QDateTime before = vb::Now();
    Add_main_log_row(LOG_FULFIL_REQUEST, QStringLiteral("00001abc"), 2147483647, Cents_to_currency(0),
                     Days_from_today(14));
    // 2147483647 is the largest signed 32-bit value, so a book number narrowed on its way to the
    // table or back would show here.
    Add_main_log_row(LOG_BORROW, QStringLiteral("00001abc"), 2147483647, Cents_to_currency(150), Days_from_today(21));
    Add_main_log_row(LOG_CHANGE_DUE_DATE, QStringLiteral("00002ABC"), 8, vb::Currency::FromWhole(-7),
                     Days_from_today(3));
    Add_main_log_row(LOG_DELETE_REQUEST, QStringLiteral("00002ABC"), 9, Cents_to_currency(0), std::nullopt);
    const QDateTime after = vb::Now();

    const QList<testing::Main_log_row> rows = fixture.Main_log_rows();
    QCOMPARE(rows.size(), 4);
    // Amounts are given in units of 1/10000: 150 cents are 1.50, hence 15000, and the whole amount
    // -7 becomes -70000.
    const struct {
        std::int16_t type;
        QString id;
        std::int32_t book;
        qint64 amount_units;
        std::optional<QDateTime> extra;
    } expected[] = {{LOG_FULFIL_REQUEST, "00001abc", 2147483647, 0, Days_from_today(14)},
                    {LOG_BORROW, "00001abc", 2147483647, 15000, Days_from_today(21)},
                    {LOG_CHANGE_DUE_DATE, "00002ABC", 8, -70000, Days_from_today(3)},
                    {LOG_DELETE_REQUEST, "00002ABC", 9, 0, std::nullopt}};
    // A failed size check above leaves the function, so i stays within the four expected entries.
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].type, expected[i].type);
        QCOMPARE(rows[i].subscriber_id, expected[i].id);
        QCOMPARE(rows[i].book_number, expected[i].book);
        QCOMPARE(rows[i].amount.units, expected[i].amount_units);
        QCOMPARE(rows[i].extra_date, expected[i].extra);
        // Date is the moment of writing, with the time of day (held to the second).
        QVERIFY2(rows[i].date >= before.addSecs(-1) && rows[i].date <= after.addSecs(1),
                 qPrintable(rows[i].date.toString(Qt::ISODate)));
    }
}

QTEST_MAIN(MainLogRowsTest)
#include "tst_main_log_rows.moc"
