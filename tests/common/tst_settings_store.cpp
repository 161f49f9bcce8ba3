/*
 * Checks the settings store, a table of scrambled key and value pairs in the main database.
 * Add_setup_value appends a row, and Read_setup_value finds one by key in any letter case and
 * leaves the shared recordset rsSetup on it, so a caller can go on to inspect or edit that row.
 * Delete_setup_values clears the table except for a few keys. Each test gets a new main database
 * from the fixture, and Stored_keys shows which rows are really there.
 */
#include "Database_building_routines.h"
#include "Fatal_verdicts.h"
#include "Schema_names.h"
#include "Scrambler.h"
#include "Settings_store.h"
#include "Shared_databases.h"
#include "Store_fixture.h"
#include "platform/vb/runtime_error.h"

#include <QTest>

using namespace sheld;

namespace {

// The keys of the rows in the store, unscrambled, in the order they were added.
QStringList Stored_keys()
{
    dao::Recordset rows = dbMain.OpenRecordset(schema::setup::TABLE);
    QStringList keys;
    for (; !rows.Eof(); rows.MoveNext())
        keys << Unscramble(rows[schema::setup::IDENTIFIER].Value().toString());
    return keys;
}

// The position in this list matters: one test stores it as the key's value, and another expects
// the surviving rows in this order.
const QStringList EVERY_KEY = {
    "subscriber id format", "Licensed to", "date", "borrowing limit as to", "fixed borrowing limit",
    "request limit as to", "fixed requisition limit", "loan duration as to", "fixed loan duration",
    "request valid for", "books charged as to", "fixed book charge", "fine per day", "User 1 name",
    "User 1 password", "User 2 name", "User 2 password", "User 3 name", "User 3 password", "Summary stats",
    "Confirm date", "User 2 access rights", "User 3 access rights"};

} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture.Open_new_main_database(); }
    void cleanup() { fixture.Close(); }

    void findsKeysInAnyCase()
    {
        Add_setup_value("Books charged as to", "3");
        QCOMPARE(Read_setup_value("books charged as to", true), QString("3"));
        QCOMPARE(Read_setup_value("BOOKS CHARGED AS TO", true), QString("3"));
        // Keys are stored in upper case, whatever case they were added in.
        QCOMPARE(Stored_keys(), QStringList{"BOOKS CHARGED AS TO"});
    }

    void everyKeyOfTheSystemReadsItsOwnRow()
    {
        // The store's text comparison ignores case: no two keys may scramble to texts that differ only in case.
        for (int i = 0; i < EVERY_KEY.size(); ++i)
            Add_setup_value(EVERY_KEY[i], QString::number(i));
        // Reading starts after all the rows are in, so two keys that collide would show up as one
        // returning the other's number.
        for (int i = 0; i < EVERY_KEY.size(); ++i)
            QCOMPARE(Read_setup_value(EVERY_KEY[i], true), QString::number(i));
    }

    void keepsValuesExactly_data()
    {
        QTest::addColumn<QString>("value");
        // Scrambling adds a frame character at both ends, so the stored length is the value's plus
        // 2: 0 gives 2, 14 gives 16 and 31 gives 33.
        QTest::addColumn<int>("stored_length");
        QTest::newRow("empty") << QString() << 2;
        QTest::newRow("blanks and case kept") << QString("  Mixed Case  ") << 16;
        QTest::newRow("31 characters") << QString(31, '~') << 33;
    }
    void keepsValuesExactly()
    {
        QFETCH(QString, value);
        QFETCH(int, stored_length);
        Add_setup_value("Licensed to", value);
        QCOMPARE(Read_setup_value("Licensed to", true), value);
        // The read above left rsSetup on the row, so this measures the text as stored.
        QCOMPARE(rsSetup[schema::setup::VARIABLE].Value().toString().size(), stored_length);
    }

    void refusesWhatItCannotKeepAndAddsNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("29-character key") << QString(29, 'K') << QString("v");
        QTest::newRow("32-character value") << QString("key") << QString(32, 'v');
        QTest::newRow("tab in the value") << QString("key") << QString("a\tb");
        QTest::newRow("accent in the key") << QString("caf\u00e9") << QString("v");
    }
    void refusesWhatItCannotKeepAndAddsNothing()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        // A key of 28 and a value of 31 characters are accepted; the rows above go one character
        // over each limit or use a character the scrambler cannot keep.
        Add_setup_value(QString(28, 'K'), QString(31, 'v'));   // the longest that fit
        bool refused = false;
        try {
            Add_setup_value(key, value);
        } catch (const dao::Error&) {
            // The refusal may come as a database error or as a runtime error; the test accepts
            // both.
            refused = true;
        } catch (const vb::RuntimeError&) {
            refused = true;
        }
        QVERIFY(refused);
        QCOMPARE(Stored_keys(), QStringList{QString(28, 'K')});
        Add_setup_value("after", "it");   // the recordset is usable again
        // A failed add that left a new row pending in the shared recordset could spoil this one,
        // so the count must be exactly 2.
        QCOMPARE(Stored_keys().size(), 2);
    }

    // A missing required setting is the "Setup Error" box, handed to the window code to show; the store shows none.
    void aMissingSettingIsEmptyOrTheSetupError()
    {
        QCOMPARE(Read_setup_value("Confirm date", false), QString());
        const auto fatal = testing::Fatal_verdict_of([] { Read_setup_value("Confirm date", true); });
        QVERIFY(fatal);
        QCOMPARE(*fatal, (ui::Verdict{"The setup file has been corrupted. The system \r\n"
                                      "is therefore as of this moment unstable. \r\n"
                                      "Please refer to the manual.",
                                      ui::vbCritical | ui::vbOKOnly, "Setup Error"}));
        QCOMPARE(fixture.boxes->Shown().size(), 0);
    }

    void theFoundRowCanBeEditedInPlace()
    {
        Add_setup_value("User 2 access rights", "0");
        Add_setup_value("User 3 access rights", "0");
        Read_setup_value("user 3 access rights", false);
        rsSetup.Edit();
        // Writing through rsSetup goes round Add_setup_value, so the value has to be scrambled
        // here for the later read to make sense of it.
        rsSetup[schema::setup::VARIABLE].SetValue(Scramble("11"));
        rsSetup.Update();
        QCOMPARE(Read_setup_value("User 3 access rights", true), QString("11"));
        // The neighbouring row keeps its "0", which shows that the edit hit the row found by the
        // read.
        QCOMPARE(Read_setup_value("User 2 access rights", true), QString("0"));
    }

    void deleteKeepsExactlyTheFourKeptRows()
    {
        // Deleting from an empty table must pass without an error.
        Delete_setup_values();   // an empty store
        for (const QString& key : EVERY_KEY)
            Add_setup_value(key, "x");
        // This key is already in the store in another letter case, and adding it again makes a
        // second row rather than replacing the first.
        Add_setup_value("user 2 ACCESS rights", "second row");
        Delete_setup_values();
        // Of the 24 rows five remain: one for each of the four kept keys, then the duplicate,
        // which was added last.
        QCOMPARE(Stored_keys(), (QStringList{"SUBSCRIBER ID FORMAT", "LICENSED TO", "USER 2 ACCESS RIGHTS",
                                             "USER 3 ACCESS RIGHTS", "USER 2 ACCESS RIGHTS"}));
    }

private:
    Store_fixture fixture;
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
