// The rights rows of users 2 and 3 in the settings store, the conversions between a rights text and the check
// boxes, and the check that users 2 and 3 exist.
#include "Rights_rows.h"
#include "Rights_text.h"
#include "User_existence.h"

#include "Stored_rights_rows.h"

#include "../common/Store_fixture.h"

#include <QTest>

using namespace sheld;

// Checks the rights-row functions against a main database that init opens anew and cleanup closes
// around each test function and each data row. Rows are written through Add_setup_value,
// Create_rights_row and Update_rights_row, then read back with Rows_of, which scans the whole
// table and so would show a duplicate that Read_rights could hide. The conversions between text,
// number and tick are tested on plain values, with no row involved. Verify_user is tested from a
// table of password and name pairs stored just before the call.
class TestRightsRows : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture.Open_new_main_database(); }
    void cleanup() { fixture.Close(); }

    void charactersOfARightsText_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("value");
        // Positions count from 1, so position 2 of "0100" is its second character.
        QTest::newRow("granted") << "0100" << 2 << 1;
        QTest::newRow("withheld") << "0100" << 1 << 0;
        // The digit comes back as it stands, 3 here; turning it into ticked or unticked is left to
        // Check_box_state.
        QTest::newRow("another digit") << "0300" << 2 << 3;
        QTest::newRow("no digit") << "0x00" << 2 << 0;
        // A text shorter than the position asked for gives 0, so a short text withholds the rights
        // it does not reach.
        QTest::newRow("past the end") << "11" << 3 << 0;
        QTest::newRow("empty text") << "" << 1 << 0;
    }
    void charactersOfARightsText()
    {
        QFETCH(QString, rights);
        QFETCH(int, position);
        QFETCH(int, value);
        QCOMPARE(Rights_character_value(rights, position), value);
    }

    void onlyOneTicksAndIsWrittenAsOne()
    {
        QCOMPARE(Check_box_state(1), 1);
        QCOMPARE(Check_box_state(3), 0);
        QCOMPARE(Check_box_state(0), 0);
        QCOMPARE(Rights_flag(1), QStringLiteral("1"));
        QCOMPARE(Rights_flag(0), QStringLiteral("0"));
        QCOMPARE(Rights_flag(2), QStringLiteral("0"));
    }

    void updateFindsTheRowOrWritesNothing()
    {
        // The false result is how a caller learns that there is no row; nothing may have been
        // added by then.
        QVERIFY(!Update_rights_row(2, "1"));
        QCOMPARE(Rows_of(2), QStringList());

        Create_rights_row(2, "10");
        QCOMPARE(Rows_of(2), QStringList{"10"});
        QVERIFY(Update_rights_row(2, "01"));
        // An update that added a row instead would give "10" and "01" here.
        QCOMPARE(Rows_of(2), QStringList{"01"});
        QCOMPARE(Rows_of(3), QStringList());
        QCOMPARE(Read_rights(2), QStringLiteral("01"));
    }

    void aRowWhoseValueReadsEmptyIsEditedInPlace()
    {
        // Such a row reads as "no rights"; adding a second row beside it would leave the readers on this one.
        Add_setup_value(Rights_key(3), "");
        // The text read cannot show that a row is there, so the result of Update_rights_row has to
        // decide whether one must be created.
        QCOMPARE(Read_rights(3), QString());
        QVERIFY(Update_rights_row(3, "11"));
        QCOMPARE(Rows_of(3), QStringList{"11"});
    }

    void creatingARowThatAppearedMeanwhileOverwritesIt()
    {
        Add_setup_value(Rights_key(2), "1");
        Create_rights_row(2, "0");
        // A plain insert would leave "1" and "0" side by side.
        QCOMPARE(Rows_of(2), QStringList{"0"});
    }

    void usersTwoAndThreeExistWithAPasswordAndAName_data()
    {
        QTest::addColumn<int>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("title");
        const QString details = "\rPlease enter all details using setup.";
        QTest::newRow("user 2 complete") << 2 << "hash" << "Bob" << QString() << 0 << QString();
        QTest::newRow("user 2 without password") << 2 << "" << "Bob"
                                                 << "Unable to determine user 2's existence. " + details
                                                 << ui::vbCritical << "User 2 : Data";
        QTest::newRow("user 2 without name") << 2 << "hash" << ""
                                             << "Unable to determine user 2's name. " + details << ui::vbCritical
                                             << "User 2 : Data";
        QTest::newRow("user 3 complete") << 3 << "hash" << "Cy" << QString() << 0 << QString();
        QTest::newRow("user 3 with neither") << 3 << "" << "" << "User 3 not found. " << ui::vbExclamation
                                             << "User 3 : data ";
        // The password is checked before the name, so a lone name still gives "not found", just as
        // having neither does.
        QTest::newRow("user 3 with a name only") << 3 << "" << "Cy" << "User 3 not found. " << ui::vbExclamation
                                                 << "User 3 : data ";
        QTest::newRow("user 3 with a password only") << 3 << "hash" << ""
                                                     << "Unable to determine user 3's name. " + details
                                                     << ui::vbExclamation << "User 3 : data ";
    }
    void usersTwoAndThreeExistWithAPasswordAndAName()
    {
        QFETCH(int, user);
        QFETCH(QString, password);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(int, icon);
        QFETCH(QString, title);
        const QString label = QStringLiteral("User %1").arg(user);
        Add_setup_value(label + " password", password);
        Add_setup_value(label + " name", name);

        const ui::Ruling<QString> existence = Verify_user(user);
        // An empty expected message marks a complete user: the ruling then carries the name and no
        // verdict.
        if (message.isEmpty()) {
            QCOMPARE(existence.value, name);
            QVERIFY(!existence.verdict);
            return;
        }
        QVERIFY(existence.value.isEmpty());
        // QVERIFY leaves the function on failure, so the verdict is not dereferenced below when it
        // is absent.
        QVERIFY(existence.verdict);
        QCOMPARE(existence.verdict->prompt, message);
        QCOMPARE(existence.verdict->buttons, icon | ui::vbOKOnly);
        QCOMPARE(existence.verdict->title, title);
    }

private:
    QStringList Rows_of(int user) { return testing::Stored_rights_rows(dbMain, user); }

    Store_fixture fixture;
};

QTEST_MAIN(TestRightsRows)
#include "tst_rights_rows.moc"
