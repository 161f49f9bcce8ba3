/*
 * Checks how a new library database gets its first settings and how lines are added to the
 * settings file. Before each test init opens a fresh main database and clears the settings path;
 * cleanup removes the whole folder and closes the database. The first test reads the setup table
 * back both raw and through Read_setup_value; the others call Write_settings_line and look at the
 * file's bytes, the error thrown or the fatal verdict.
 */
#include "Fatal_verdicts.h"
#include "Initial_settings.h"
#include "Password_hash.h"
#include "Schema_names.h"
#include "Scrambler.h"
#include "Settings_file.h"
#include "Store_fixture.h"
#include "System_settings_folder.h"
#include "platform/vb/runtime_error.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <optional>

using namespace sheld;

namespace {

// The order is that of the rows in the table. The first test addresses rows by index: 14 is user
// 1's password, 15 to 18 are the names and passwords of users 2 and 3.
const QStringList INITIAL_KEYS = {
    "subscriber id format", "Licensed to", "date", "borrowing limit as to", "fixed borrowing limit",
    "request limit as to", "fixed requisition limit", "loan duration as to", "fixed loan duration",
    "request valid for", "books charged as to", "fixed book charge", "fine per day", "User 1 name",
    "User 1 password", "User 2 name", "User 2 password", "User 3 name", "User 3 password", "Summary stats",
    "Confirm date"};

// The marker text keeps a file that cannot be opened apart from an empty one when a comparison
// fails.
QByteArray Settings_file_contents()
{
    QFile file(Settings_file_path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

class TestInitialSettings : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        fixture.Open_new_main_database();
        QDir().mkpath(Get_windows_directory());
        // One test puts a folder where the file belongs. QFile::remove cannot delete a folder, so
        // both kinds are cleared.
        QDir(Settings_file_path()).removeRecursively();
        QFile::remove(Settings_file_path());
    }
    void cleanup()
    {
        QDir(Get_windows_directory()).removeRecursively();
        fixture.Close();
    }

    void writesTheTwentyOneRowsInOrder()
    {
        Write_initial_settings("DDDDDLLL", "Town Library", "Ada", "Secret");
        QStringList keys;
        QStringList raw_values;
        // Reads the rows as stored: only the identifier is unscrambled, while the values stay raw
        // for the check of the frames.
        for (dao::Recordset rows = dbMain.OpenRecordset(schema::setup::TABLE); !rows.Eof(); rows.MoveNext()) {
            keys << Unscramble(rows[schema::setup::IDENTIFIER].Value().toString());
            raw_values << rows[schema::setup::VARIABLE].Value().toString();
        }
        QStringList upper_keys;
        for (const QString& key : INITIAL_KEYS)
            upper_keys << key.toUpper();
        QCOMPARE(keys, upper_keys);
        // The empty names and passwords of users 2 and 3 are stored framed, never as empty fields.
        for (int row = 15; row <= 18; ++row)
            QCOMPARE(raw_values[row], QString(2, SCRAMBLE_FRAME));

        const QStringList values = {"DDDDDLLL", "Town Library", "12113", "1", "0", "1", "0", "1", "0000", "0000",
                                    "1", "0", "0", "Ada", "", "", "", "", "", "1", "1"};
        // The lookup uses lower-case names though the keys are stored in capitals, so it has to
        // ignore case. Row 14 is the password hash, checked below.
        for (int row = 0; row < INITIAL_KEYS.size(); ++row)
            if (row != 14)
                QCOMPARE(Read_setup_value(INITIAL_KEYS[row].toLower(), true), values[row]);
        // User 1's password is kept only as its hash.
        const QString stored_password = Read_setup_value("USER 1 PASSWORD", true);
        QVERIFY(stored_password != "Secret");
        // The password was given as Secret, yet it has to match in capitals.
        QVERIFY(Password_matches("SECRET", stored_password));
    }

    void appendsSettingsLines()
    {
        // Writing appends rather than replaces, so the key written twice has two lines, and
        // reading returns the first of them.
        QVERIFY(Write_settings_line("Sheld_db_path", "/srv/lib/main.db"));
        QVERIFY(Write_settings_line("Working_path", ""));
        QVERIFY(Write_settings_line("Sheld_db_path", "/srv/other.db"));
        QCOMPARE(Settings_file_contents(),
                 QByteArray("Sheld_db_path=/srv/lib/main.db\r\nWorking_path=\r\nSheld_db_path=/srv/other.db\r\n"));
        QCOMPARE(Read_config_value("sheld_db_path"), QString("/srv/lib/main.db"));
        QCOMPARE(Read_config_value("Working_path", true), QString());
        QCOMPARE(fixture.boxes->Shown().size(), 0);
    }

    void aFileThatCannotBeWrittenIsPassedOnWithItsBox()
    {
        // Root writes read-only files anyway, so a folder stands in the file's place.
        QVERIFY(QDir().mkpath(Settings_file_path()));
        // The copy outlives the catch block, and an empty optional shows that nothing was thrown.
        std::optional<Settings_line_error> failure;
        try {
            Write_settings_line("Sheld_db_path", "/srv/main.db");
        } catch (const Settings_line_error& error) {
            failure = error;
        }
        QVERIFY(failure);
        QCOMPARE(failure->Number(), vb::err::PathFileAccessError);
        QCOMPARE(failure->verdict, (ui::Verdict{"Error updating paths.", ui::vbExclamation | ui::vbOKOnly, "Restore"}));
        // The window that asked shows it.
        QCOMPARE(fixture.boxes->Shown().size(), 0);
    }

    void aMissingSettingsFolderIsFatal()
    {
        // A settings folder that cannot exist: its parent is a plain file.
        QFile blocker(fixture.folder.filePath("plain file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QByteArray saved_folder = qgetenv("SHELDARA_SYSTEM_DIR");
        // The old folder is saved before the variable changes and put back on leaving the scope,
        // even when a failed check returns early; otherwise the changed variable would carry over
        // into cleanup and later tests.
        const auto restore = qScopeGuard([&] { qputenv("SHELDARA_SYSTEM_DIR", saved_folder); });
        qputenv("SHELDARA_SYSTEM_DIR", QFile::encodeName(fixture.folder.filePath("plain file/system")));
        const auto fatal = testing::Fatal_verdict_of([] { Write_settings_line("Sheld_db_path", "/srv/main.db"); });
        QVERIFY(fatal);
        QCOMPARE(*fatal, (ui::Verdict{"Could not find Sheldara's initialisation file. Please ensure that it is in "
                                      "the Windows directory.",
                                      ui::vbCritical | ui::vbOKOnly, "System Error"}));
    }

private:
    Store_fixture fixture;
};

QTEST_GUILESS_MAIN(TestInitialSettings)
#include "tst_initial_settings.moc"
