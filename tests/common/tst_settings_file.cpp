/*
 * Checks how one value is read from the settings file by its key, and which failures are fatal. A
 * test writes the whole file through Write_settings_file and reads it back with Read_config_value.
 * A missing file or required key comes back as a fatal verdict, a missing optional key as empty
 * text, and a path that cannot be read as a runtime error for the caller.
 */
#include "Settings_file.h"
#include "System_settings_folder.h"
#include "Fatal_verdicts.h"
#include "platform/vb/runtime_error.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace sheld;

namespace {

void Write_settings_file(const QByteArray& contents)
{
    QFile file(Settings_file_path());
    // A failed QVERIFY returns from this helper only; the calling test goes on, although it is
    // already marked as failed.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

} // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QDir().mkpath(Get_windows_directory());
        // The last test leaves a folder at the file's path, which QFile::remove would not delete,
        // so both kinds of leftover are cleared.
        QDir(Settings_file_path()).removeRecursively();
        QFile::remove(Settings_file_path());
    }

    void findsTheSettingsFolder()
    {
        QVERIFY(Get_windows_directory().endsWith('/'));
        QCOMPARE(Settings_file_path(), Get_windows_directory() + "Sheldcfg.ini");
    }

    void readsTheValueOfAKey_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        const QByteArray written = "Sheld_db_path=/srv/lib/main.db\r\nLogscope_db_path=/srv/lib/logs.db\r\n"
                                   "Working_path=/srv/lib/work.db\r\n";
        QTest::newRow("as written") << written << "Logscope_db_path" << "/srv/lib/logs.db";
        QTest::newRow("key in any case") << written << "WORKING_PATH" << "/srv/lib/work.db";
        QTest::newRow("LF line ends") << QByteArray("Working_path=/a\nSheld_db_path=/b\n") << "Sheld_db_path" << "/b";
        // A lone CR ends a line too, and the last line needs no line end at all.
        QTest::newRow("CR line ends") << QByteArray("Working_path=/a\rSheld_db_path=/b") << "Sheld_db_path" << "/b";
        QTest::newRow("blanks around, lower-case key")
            << QByteArray("   sheld_db_path=/srv/main.db   \r\n") << "Sheld_db_path" << "/srv/main.db";
        // The first blank after the key already separates it from the value, so the equals sign
        // becomes part of the value: "=/srv/main.db".
        QTest::newRow("blank before the equals sign takes the blank as separator")
            << QByteArray("Sheld_db_path =/srv/main.db\r\n") << "Sheld_db_path" << "=/srv/main.db";
        QTest::newRow("first of two lines wins")
            << QByteArray("Sheld_db_path=/first.db\r\nSheld_db_path=/second.db\r\n") << "Sheld_db_path"
            << "/first.db";
        QTest::newRow("blanks inside the path kept")
            << QByteArray("Sheld_db_path=/srv/my library/main.db\r\n") << "Sheld_db_path" << "/srv/my library/main.db";
        // The literal is split after \xbc because a hex escape takes in all hex digits that
        // follow, and the "c" of "cher" is one.
        QTest::newRow("UTF-8 path") << QByteArray("Sheld_db_path=/srv/b\xc3\xbc" "cher.db") << "Sheld_db_path"
                                    << "/srv/b\u00fccher.db";
    }
    void readsTheValueOfAKey()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, key);
        QFETCH(QString, value);
        Write_settings_file(contents);
        QCOMPARE(Read_config_value(key), value);
    }

    void aMissingOptionalKeyGivesTheEmptyText_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("no such line") << QByteArray("Sheld_db_path=/a\r\n");
        // A key with nothing after the equals sign counts as missing, just like an absent line.
        QTest::newRow("empty value") << QByteArray("Working_path=\r\n");
        QTest::newRow("empty file") << QByteArray();
    }
    void aMissingOptionalKeyGivesTheEmptyText()
    {
        QFETCH(QByteArray, contents);
        Write_settings_file(contents);
        QCOMPARE(Read_config_value("Working_path", true), QString());
    }

    // The failures that end the program come back as their boxes, for the window code to show.
    void aMissingRequiredKeyIsFatal_data() { aMissingOptionalKeyGivesTheEmptyText_data(); }
    void aMissingRequiredKeyIsFatal()
    {
        QFETCH(QByteArray, contents);
        Write_settings_file(contents);
        // Without the second argument the key is required, so the same three contents that gave
        // empty text above are now fatal.
        const auto fatal = testing::Fatal_verdict_of([] { Read_config_value("Working_path"); });
        QVERIFY(fatal);
        // The box names the key in upper case, however the caller wrote it.
        QCOMPARE(*fatal, (ui::Verdict{"Unable to determine WORKING_PATH", ui::vbCritical | ui::vbOKOnly,
                                      "Initialisation Error"}));
    }

    void aMissingFileIsFatalEvenForAnOptionalKey()
    {
        // init() has removed the file and nothing is written here. The optional flag excuses a
        // missing key, not a missing file.
        for (const bool optional : {false, true}) {
            const auto fatal = testing::Fatal_verdict_of([=] { Read_config_value("Sheld_db_path", optional); });
            QVERIFY(fatal);
            QCOMPARE(*fatal, (ui::Verdict{"Could not find Sheldara's initialisation file. Please ensure that you have "
                                          "run the Database Inititialisation utility and that the file is in the "
                                          "Windows directory.",
                                          ui::vbCritical | ui::vbOKOnly, "System Error"}));
        }
    }

    void anUnreadableFileIsTheCallersError()
    {
        QVERIFY(QDir().mkpath(Settings_file_path()));   // a folder where the file should be
        // The path exists, so this is not the missing-file verdict: the failure to read arrives as
        // an exception that the caller has to handle.
        QVERIFY_THROWS_EXCEPTION(vb::RuntimeError, Read_config_value("Sheld_db_path"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settings_file.moc"
