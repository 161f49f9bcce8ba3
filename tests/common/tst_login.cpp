/*
 * Follows a log-in from the typed password to the loaded rights. Check_password compares the entry
 * with the stored passwords and sets intUser_number and strUser_name; Load_access_rights then
 * reads the rights of that user number into blnAccess_rights. Prompt_for_password puts the modal
 * prompt in front of this, so a Prompt_typist has to exist before the call, which blocks until the
 * prompt is answered. The results are shared variables, so init resets them and builds new
 * databases for each test.
 */
#include "Access_rights.h"
#include "Fatal_verdicts.h"
#include "Initial_settings.h"
#include "Login.h"
#include "Login_context.h"
#include "Password_hash.h"
#include "Password_prompt.h"
#include "Program_ending.h"
#include "Prompt_typist.h"
#include "Schema_names.h"
#include "Scrambler.h"
#include "Store_fixture.h"
#include "Test_installation.h"

#include <QTest>

using namespace sheld;

namespace {

using testing::Set_setting;

// An empty password is stored as empty text and not as the hash of an empty text, so the user
// counts as having none.
void Add_user(int number, const QString& name, const QString& password)
{
    Set_setting(QString("User %1 name").arg(number), name);
    Set_setting(QString("User %1 password").arg(number), password.isEmpty() ? QString() : Hash_password(password));
}

QString Rights_flags()
{
    QString flags;
    // Rights count from 1, so character n - 1 of the result belongs to right n.
    for (int right = 1; right <= RIGHTS_COUNT; ++right)
        flags += blnAccess_rights[right] ? '1' : '0';
    return flags;
}

} // namespace

class TestLogin : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        fixture.Open_new_databases();
        Write_initial_settings("DDDDDLLL", "Town Library", "Ada", "Secret");
        intUser_number = 0;
        strUser_name.clear();
        blnAll_rights = false;
        blnAccess_rights.fill(false);
    }
    void cleanup() { fixture.Close(); }

    void checksTheTypedPasswordAgainstEachUser_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("user");
        QTest::addColumn<QString>("name");
        QTest::newRow("user 1") << "Secret" << 1 << "Ada";
        // Letter case is ignored in passwords.
        QTest::newRow("user 1, other case") << "sECRET" << 1 << "Ada";
        QTest::newRow("user 2") << "SECOND" << 2 << "Bea";
        QTest::newRow("user 3") << "third" << 3 << "Cy";
        QTest::newRow("wrong") << "Secrets" << 0 << "";
        QTest::newRow("empty") << "" << 0 << "";
    }
    void checksTheTypedPasswordAgainstEachUser()
    {
        QFETCH(QString, typed);
        QFETCH(int, user);
        QFETCH(QString, name);
        Add_user(2, "Bea", "Second");
        Add_user(3, "Cy", "Third");
        QCOMPARE(Check_password(typed, false), user != 0);
        // The number and name are checked after a refusal too: both must still be as init left
        // them, 0 and empty.
        QCOMPARE(int(intUser_number), user);
        QCOMPARE(strUser_name, name);
    }

    void usersWithTheSamePasswordLogInAsUser2()
    {
        Add_user(2, "Bea", "Shared");
        Add_user(3, "Cy", "Shared");
        QVERIFY(Check_password("shared", false));
        // The lower user number wins when two stored passwords match.
        QCOMPARE(int(intUser_number), 2);
    }

    void usersWithoutPasswordNeverLogIn()
    {
        Add_user(2, "Bea", "");
        // An empty entry must not match the empty stored password, nor may a single blank.
        QVERIFY(!Check_password("", false));
        QVERIFY(!Check_password(" ", false));
        QCOMPARE(int(intUser_number), 0);
    }

    void noStoredPasswordForUser1IsFatal()
    {
        Set_setting("User 1 password", "");
        // With no password stored for user 1 the check must end in a fatal verdict, not in an
        // ordinary refusal.
        const auto fatal = testing::Fatal_verdict_of([] { Check_password("Secret", false); });
        QVERIFY(fatal);
        QCOMPARE(*fatal, (ui::Verdict{"Unable to determine User 1. Please refer to the manual",
                                      ui::vbCritical | ui::vbOKOnly, "Security Failiure : Aborting "}));
    }

    void twoWrongEntriesEndTheProgramBeforeAnySession()
    {
        Prompt_typist typist({"wrong", "still wrong"});
        // The second wrong entry ends the program, which the fixture's hook turns into an
        // exception, so the test can go on and read the status.
        QCOMPARE(testing::Exit_status_of([] { Prompt_for_password(); }), os::EXIT_AFTER_FAILURE);
        QCOMPARE(typist.captions, QStringList(2, "Enter your User Password"));
        QCOMPARE(typist.texts_on_show, QStringList(2, ""));
        QCOMPARE(fixture.boxes->Shown().size(), 2);
        QCOMPARE(fixture.boxes->Shown()[0].prompt, QString("Incorrect password. Try again"));
        QCOMPARE(fixture.boxes->Shown()[1].prompt,
                 QString("You have violated system security. You are now being forced to exit."));
        for (const auto& box : fixture.boxes->Shown()) {
            QCOMPARE(box.title, QString("System Security"));
            QCOMPARE(box.icon, ui::vbCritical);
        }
        // No row in the user's log means that no session was begun.
        QCOMPARE(dbTransactions.OpenRecordset(schema::users_log::TABLE).RecordCount(), 0L);
    }

    void theSecondTryMayLogIn()
    {
        Prompt_typist typist({"wrong", "SECRET"});
        Prompt_for_password(false);
        // The box shows one asterisk for each character: five for "wrong", six for "SECRET".
        QCOMPARE(typist.displayed, (QStringList{"*****", "******"}));
        QCOMPARE(fixture.boxes->Shown().size(), 1);
        QCOMPARE(int(intUser_number), 1);
        QCOMPARE(strUser_name, QString("Ada"));
    }

    void thePromptStandsJustAboveTheWindowItBelongsTo()
    {
        QWidget start_up;
        // The window stands 400 pixels down the screen to leave room for the prompt above it.
        start_up.setGeometry(300, 400, 480, 200);
        start_up.show();
        Prompt_typist typist({"Secret"});
        Prompt_for_password(false, &start_up, Prompt_place::Just_above);
        QCOMPARE(typist.frames.size(), 1);
        const QRect prompt = typist.frames.first();
        const QRect window = start_up.frameGeometry();
        // The prompt's frame is drawn once it shows, so its bottom edge may sit a frame's width lower.
        QVERIFY(prompt.bottom() < window.top());
        QVERIFY(window.top() - prompt.bottom() <= 6);
        QVERIFY(qAbs(prompt.center().x() - window.center().x()) <= 6);
    }

    // The log-in hands its failure to the prompt as a fatal verdict; the prompt shows it and ends the program.
    void aUserWithoutNameIsStoppedBeforeAnySession()
    {
        // The password matches but the name is empty, so the failure comes only after the entry
        // was accepted.
        Add_user(2, "", "Second");
        Prompt_typist typist({"second"});
        QVERIFY_THROWS_EXCEPTION(os::ProgramEnded, Prompt_for_password());
        QCOMPARE(fixture.boxes->Shown().size(), 1);
        QCOMPARE(fixture.boxes->Last().title, QString("User Name Not Found : Aborting"));
        QCOMPARE(fixture.boxes->Last().prompt,
                 QString("Sheldara could not determine User 2's name.\r\nPlease have it set using setup."));
        QCOMPARE(fixture.boxes->Last().icon, ui::vbCritical);
        QCOMPARE(dbTransactions.OpenRecordset(schema::users_log::TABLE).RecordCount(), 0L);
    }

    void aUserWithoutRightsRowIsStopped()
    {
        Add_user(3, "Cy", "Third");
        // This sets intUser_number to 3, which Load_access_rights goes by; no rights were stored
        // for that user.
        QVERIFY(Check_password("third", false));
        const auto fatal = testing::Fatal_verdict_of([] { Load_access_rights(); });
        QVERIFY(fatal);
        QCOMPARE(*fatal, (ui::Verdict{"Unable to locate access priviledges' settings.Please refer to the person in "
                                      "charge of setting your access rights. \r\n\r\nSheldara will now shut down.",
                                      ui::vbCritical | ui::vbOKOnly, "System Security"}));
    }

    void loadsTheRightsOfTheUser_data()
    {
        QTest::addColumn<int>("user");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<bool>("all");
        QTest::newRow("user 1 holds all") << 1 << "" << QString(22, '1') << true;
        QTest::newRow("user 2, every right") << 2 << QString(22, '1') << QString(22, '1') << false;
        QTest::newRow("user 3, some") << 3 << "0100000000000000010001" << "0100000000000000010001" << false;
        // Three characters cover rights 1 to 3, and the other 19 of the 22 are withheld.
        QTest::newRow("short text withholds the rest") << 2 << "111" << "111" + QString(19, '0') << false;
        // Only the character 1 grants a right: of "1Y2 " just the first place counts.
        QTest::newRow("other characters withhold") << 2 << "1Y2 " + QString(18, '1') << "1000" + QString(18, '1')
                                                   << false;
    }
    void loadsTheRightsOfTheUser()
    {
        QFETCH(int, user);
        QFETCH(QString, rights);
        QFETCH(QString, flags);
        QFETCH(bool, all);
        if (!rights.isEmpty())
            Add_setup_value(QString("User %1 access rights").arg(user), rights);
        // Set to true beforehand, so the rows for users 2 and 3 show that loading clears it.
        blnAll_rights = true;
        intUser_number = static_cast<std::int16_t>(user);
        Load_access_rights();
        QCOMPARE(Rights_flags(), flags);
        QCOMPARE(blnAll_rights, all);
    }

private:
    Store_fixture fixture;
};

// The prompt is a widget, so this program needs a full QApplication.
QTEST_MAIN(TestLogin)
#include "tst_login.moc"
