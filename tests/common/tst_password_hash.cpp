/*
 * Checks that a password hash fits the scrambled settings store, ignores letter case, differs from
 * one call to the next through its salt, and matches nothing when the stored text is malformed.
 * The tests run at the cheap hashing cost set in initTestCase(); the last one switches to full
 * cost for a while and must switch back.
 */
#include "Password_hash.h"
#include "Password_hash_testing.h"
#include "Scrambler.h"

#include <QTest>

using namespace sheld;

class TestPasswordHash : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::Use_cheap_password_hashing(true); }

    void fitsTheSettingsStore()
    {
        const QString hash = Hash_password(QStringLiteral("Opensesame"));
        QCOMPARE(hash.size(), PASSWORD_HASH_LENGTH);
        QVERIFY(Scrambler_keeps(hash));
        // The hash has to survive scrambling unchanged, because a character outside the
        // scrambler's range would read back as another one.
        QCOMPARE(Unscramble(Scramble(hash)), hash);
        QVERIFY(!hash.contains(QStringLiteral("Opensesame"), Qt::CaseInsensitive));
    }

    void matchesThePasswordInAnyCaseOnly()
    {
        const QString hash = Hash_password(QStringLiteral("Opensesame"));
        QVERIFY(Password_matches(QStringLiteral("OPENSESAME"), hash));
        QVERIFY(Password_matches(QStringLiteral("opensesame"), hash));
        QVERIFY(!Password_matches(QStringLiteral("opensesam"), hash));
        QVERIFY(!Password_matches(QString(), hash));
    }

    void saltsEachHash()
    {
        const QString first = Hash_password(QStringLiteral("same"));
        const QString second = Hash_password(QStringLiteral("same"));
        QVERIFY(first != second);
        // Under the other hash's salt the same password gives that very hash.
        QCOMPARE(Hash_password_with_salt_of(QStringLiteral("SAME"), first), first);
        QVERIFY(Hash_password_with_salt_of(QStringLiteral("other"), first) != first);
    }

    void malformedStoredValueNeverMatches_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << QString();
        QTest::newRow("clear text") << QStringLiteral("secret");
        // The right length alone is not enough: this value lacks the "$" that stands between salt
        // and hash.
        QTest::newRow("no separator") << QString(PASSWORD_HASH_LENGTH, QLatin1Char('A'));
        QTest::newRow("bad salt") << QStringLiteral("!!!!!!!!!!!$AAAAAAAAAAAAAAAAAAA");
    }
    void malformedStoredValueNeverMatches()
    {
        QFETCH(QString, stored);
        // The stored text serves as its own password, so a fallback to plain comparison would show
        // up: "secret" typed against a stored "secret" must still be refused.
        QVERIFY(!Password_matches(stored, stored));
        QVERIFY(!Password_matches(QString(), stored));
        QCOMPARE(Hash_password_with_salt_of(stored, stored), QString());
    }

    void fullCostHashesMatchToo()
    {
        testing::Use_cheap_password_hashing(false);
        const QString hash = Hash_password(QStringLiteral("Opensesame"));
        QVERIFY(Password_matches(QStringLiteral("opensesame"), hash));
        testing::Use_cheap_password_hashing(true);
        // The hash does not match under the other cost, so hashing and matching must run with the
        // same setting.
        QVERIFY(!Password_matches(QStringLiteral("opensesame"), hash));
    }
};

QTEST_GUILESS_MAIN(TestPasswordHash)
#include "tst_password_hash.moc"
