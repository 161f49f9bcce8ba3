/*
 * Checks how Load_display_formats turns the stored date code and subscriber id format into the
 * shared strDate_format and strSubscriber_id_format. Each test gets a new main database from the
 * fixture, stores its settings and only then loads them, as the shared values are filled at
 * loading.
 */
#include "Fatal_verdicts.h"
#include "Display_formats.h"
#include "Store_fixture.h"
#include "platform/vb/format_date.h"

#include <QTest>

using namespace sheld;

class TestDisplayFormats : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture.Open_new_main_database(); }
    void cleanup() { fixture.Close(); }

    void showsADateInTheChosenFormat_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shown");
        QTest::newRow("initial code") << "12113" << "Monday 5 March 2001";
        QTest::newRow("short names") << "22213" << "Mon 5 Mar 2001";
        QTest::newRow("digits and slashes") << "31311" << "05/03/2001";
        QTest::newRow("dashes, short year") << "31422" << "05-3-01";
        // The second digit picks the day's form and 3 stands for none, so the day is left out but
        // its slash remains.
        QTest::newRow("no day choice") << "33311" << "/03/2001";
    }
    void showsADateInTheChosenFormat()
    {
        QFETCH(QString, code);
        QFETCH(QString, shown);
        Add_setup_value("subscriber id format", "DDDDDLLL");
        Add_setup_value("date", code);
        Load_display_formats();
        QCOMPARE(vb::FormatDate(QDateTime(QDate(2001, 3, 5), QTime(0, 0)), strDate_format), shown);
    }

    void fillsTheSubscriberIdMask()
    {
        Add_setup_value("subscriber id format", "DLD");
        Add_setup_value("date", "12113");
        Load_display_formats();
        // Places count from 1, so element 0 is skipped. "DLD" fills the first three of eight
        // places and the rest must be empty.
        QCOMPARE(QStringList(strSubscriber_id_format.begin() + 1, strSubscriber_id_format.end()),
                 (QStringList{"D", "L", "D", "", "", "", "", ""}));
    }

    void aMissingFormatIsFatal()
    {
        Add_setup_value("subscriber id format", "DDDDDLLL");
        // Only the date code has been left out here.
        const auto fatal = testing::Fatal_verdict_of([] { Load_display_formats(); });
        QVERIFY(fatal);
        QCOMPARE(fatal->title, QString("Setup Error"));
    }

private:
    Store_fixture fixture;
};

QTEST_GUILESS_MAIN(TestDisplayFormats)
#include "tst_display_formats.moc"
