/*
 * Checks the rules for three users' names and passwords, and how one password is compared, stored
 * and shown, without opening a window. Table rows write passwords in a short code, which a helper
 * turns into typed or stored password objects. The first test fills a set of entries from them and
 * expects a single message, empty when the entries pass; the others work on password objects
 * alone. Cheap hashing is switched on before the tables are built, as many rows hash a password.
 */
#include "main/options/User_password.h"
#include "main/options/Users_check.h"

#include "Password_hash.h"
#include "Password_hash_testing.h"

#include <QtTest>

using namespace sheld;

namespace {

// "" no password, "=text" a password typed now, "#text" a password stored as its hash.
User_password Password(const QString& code)
{
    // No password at all, a default object. The code "=" differs: it is a password typed as empty
    // text, and the tests expect both to count as blank.
    if (code.isEmpty())
        return {};
    if (code.startsWith(QLatin1Char('#')))
        return User_password::Stored(Hash_password(code.mid(1)));
    // Any first character other than '#' is dropped unseen, so a row that forgets its mark, such
    // as "abc", would test the typed password "bc".
    return User_password::Typed(code.mid(1));
}

} // namespace

class UsersCheckTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests and stays on for the whole program.
    void initTestCase() { testing::Use_cheap_password_hashing(true); }

    void firstFailingTestGivesItsMessage_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("passwords");
        QTest::addColumn<QString>("message");
        const QString no_name_2 = "You have supplied a password for User 2 but no name. Please supply the name or "
                                  "change the password to a blank";
        const QString no_password_2 = "You have supplied a name for User 2 but no password. Please supply the "
                                      "password or change the name to a blank";
        // Bob lacks a password here too, but user 1's message has to come first. The next three
        // rows also hold a second fault, in a later user, to fix the order of the tests.
        QTest::newRow("user 1 without a name") << QStringList{"", "Bob", ""} << QStringList{"#pw1", "", ""}
                                               << "Enter User 1's name";
        QTest::newRow("user 1 without a password") << QStringList{"Ada", "", ""} << QStringList{"", "=x", ""}
                                                   << "Enter User 1's password";
        QTest::newRow("user 2 password without a name") << QStringList{"Ada", "", "Cy"}
                                                        << QStringList{"#pw1", "=pw2", ""} << no_name_2;
        QTest::newRow("user 2 name without a password") << QStringList{"Ada", "Bob", ""}
                                                        << QStringList{"#pw1", "", "=pw3"} << no_password_2;
        QTest::newRow("user 3 password without a name")
            << QStringList{"Ada", "Bob", ""} << QStringList{"#pw1", "#pw2", "=pw3"}
            << "You have supplied a password for User 3 but no name. Please supply the name or change the password "
               "to a blank";
        QTest::newRow("user 3 name without a password")
            << QStringList{"Ada", "", "Cy"} << QStringList{"#pw1", "", ""}
            << "You have supplied a name for User 3 but no password. Please supply the password or change the name "
               "to a blank";
        // All three passwords are equal apart from case, so three pairs clash and the pair 1 and 2
        // is reported. Its message ends with a request to change one; those of the other pairs do
        // not.
        QTest::newRow("users 1 and 2, typed against stored, other case")
            << QStringList{"Ada", "Bob", "Cy"} << QStringList{"#Secret", "=SECRET", "=SECRET"}
            << "The password for users 1 and 2 are the same. The system requires that they be different. Please "
               "change one of them.";
        QTest::newRow("users 1 and 3, both typed")
            << QStringList{"Ada", "Bob", "Cy"} << QStringList{"=abc", "=def", "=ABC"}
            << "The password for users 1 and 3 are the same. The system requires that they be different.";
        QTest::newRow("users 2 and 3, stored against typed")
            << QStringList{"Ada", "Bob", "Cy"} << QStringList{"#abc", "#def", "=Def"}
            << "The password for users 2 and 3 are the same. The system requires that they be different.";
        // User 1 has no name either, so the length test must run ahead of the tests for missing
        // entries. The row below shows that exactly 30 characters pass.
        QTest::newRow("a name over 30 characters comes first")
            << QStringList{"", "", QString(31, QLatin1Char('n'))} << QStringList{"", "", ""}
            << "The name of User 3 is longer than 30 characters. Please shorten it.";
        QTest::newRow("a name of 30 characters") << QStringList{QString(30, QLatin1Char('n')), "", ""}
                                                 << QStringList{"#abc", "", ""} << "";
        // Two blank passwords are equal text but no clash, or removing two users at once would be
        // refused.
        QTest::newRow("users 2 and 3 both removed") << QStringList{"Ada", "", ""} << QStringList{"#abc", "=", "="}
                                                    << "";
        // Ada appears twice: names may repeat, only passwords must differ.
        QTest::newRow("three different passwords") << QStringList{"Ada", "Bob", "Ada"}
                                                   << QStringList{"#abc", "#abd", "=abe"} << "";
    }
    void firstFailingTestGivesItsMessage()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, passwords);
        QFETCH(QString, message);
        Users_entries users;
        // Each row has to list three names and three passwords, blanks included, as the lists are
        // indexed without a check.
        for (int index = 0; index < 3; ++index) {
            users.names[index] = names[index];
            users.passwords[index] = Password(passwords[index]);
        }
        QCOMPARE(Users_check_message(users), message);
    }

    void samePasswordInAnyCaseButNeverEmpty_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("typed, other case") << "=abc" << "=ABC" << true;
        QTest::newRow("typed, blanks at the ends do not count") << "= abc " << "=abc" << true;
        // This row and the next compare a typed and a stored password in both orders, since the
        // test calls Same_as() in one direction only.
        QTest::newRow("typed against stored") << "=SECRET" << "#secret" << true;
        QTest::newRow("stored against typed") << "#secret" << "=Secret" << true;
        QTest::newRow("typed against another stored") << "=secret" << "#secrets" << false;
        QTest::newRow("two empty passwords") << "=" << "" << false;
        // Trimming comes before the test for empty, so three blanks equal no password and match
        // nothing.
        QTest::newRow("blanks only are no password") << "=   " << "=" << false;
        // The same text hashed twice still gives false: a match needs at least one side whose
        // plain text is known.
        QTest::newRow("two stored hashes") << "#abc" << "#abc" << false;
    }
    void samePasswordInAnyCaseButNeverEmpty()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        QCOMPARE(Password(first).Same_as(Password(second)), same);
    }

    void valueToStoreIsAHashOfTheTrimmedPassword()
    {
        const QString stored = User_password::Typed(" Open Sesame ").Value_to_store();
        QCOMPARE(stored.size(), PASSWORD_HASH_LENGTH);
        QVERIFY(Password_matches("open sesame", stored));
        // The tidying happened before hashing, and Password_matches() does not do all of it by
        // itself. Code that checks an entry against a stored value has to prepare the entry first.
        QVERIFY(!Password_matches(" Open Sesame ", stored));
        // A value that is already a hash passes through unchanged; hashing it again would lock the
        // user out.
        QCOMPARE(User_password::Stored(stored).Value_to_store(), stored);
        // Blanks alone are stored as an empty string, not as the hash of an empty password.
        QCOMPARE(User_password::Typed("  ").Value_to_store(), QString());
        // One typed letter and a stored hash look alike on screen, so the shown text does not give
        // away the length. Only an empty password shows as empty.
        QCOMPARE(User_password::Typed("x").Shown_text(), User_password::Stored(stored).Shown_text());
        QCOMPARE(User_password::Typed("").Shown_text(), QString());
    }
};

QTEST_MAIN(UsersCheckTest)
#include "tst_users_check.moc"
