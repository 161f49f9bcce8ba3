/*
 * Checks how the settings and program folders are found: an environment variable decides when it
 * is set, otherwise a default applies, and the result ends in exactly one slash. The tests change
 * the variables of their own process, so cleanup puts the saved values back.
 */
#include "platform/os/program_dir.h"
#include "platform/os/system_settings_dir.h"

#include <QtTest>

class TestOsFolders : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void settingsDirFromEnvironmentIsCreated();
    void settingsDirDefaultsToConfigFolder();
    void programDir();

private:
    QTemporaryDir temporary_;
    // Read when the test object is built, before any test has changed the variables.
    const QByteArray savedSystemDir_ = qgetenv("SHELDARA_SYSTEM_DIR");
    const QByteArray savedProgramDir_ = qgetenv("SHELDARA_PROGRAM_DIR");
};

// Qt Test calls this after each test function, also after a failed one.
void TestOsFolders::cleanup()
{
    qputenv("SHELDARA_SYSTEM_DIR", savedSystemDir_);
    qputenv("SHELDARA_PROGRAM_DIR", savedProgramDir_);
}

void TestOsFolders::settingsDirFromEnvironmentIsCreated()
{
    const QString folder = temporary_.filePath(QStringLiteral("system/nested"));
    qputenv("SHELDARA_SYSTEM_DIR", QFile::encodeName(folder));
    QCOMPARE(os::SystemSettingsDir(), folder + u'/');
    QVERIFY(QFileInfo(folder).isDir());
    // Qt gives each class of user one hexadecimal digit, so the mask is 0x0077 and not the octal
    // 077.
    QCOMPARE(QFile::permissions(folder) & 0x0077, QFileDevice::Permissions());  // no group or other rights
    // A trailing slash in the variable is not doubled.
    qputenv("SHELDARA_SYSTEM_DIR", QFile::encodeName(folder + u'/'));
    QCOMPARE(os::SystemSettingsDir(), folder + u'/');
}

void TestOsFolders::settingsDirDefaultsToConfigFolder()
{
    const QByteArray savedConfigHome = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("SHELDARA_SYSTEM_DIR");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(temporary_.path()));
    const QString folder = os::SystemSettingsDir();
    // Put back before the comparisons, since a failed one leaves the function and cleanup does not
    // restore this variable.
    qputenv("XDG_CONFIG_HOME", savedConfigHome);
    QCOMPARE(folder, temporary_.path() + QStringLiteral("/Sheldara/"));
    QVERIFY(QFileInfo(folder).isDir());
}

void TestOsFolders::programDir()
{
    qunsetenv("SHELDARA_PROGRAM_DIR");
    QCOMPARE(os::ProgramDir(), QCoreApplication::applicationDirPath() + u'/');
    qputenv("SHELDARA_PROGRAM_DIR", QFile::encodeName(temporary_.path()));
    QCOMPARE(os::ProgramDir(), temporary_.path() + u'/');
}

QTEST_GUILESS_MAIN(TestOsFolders)
#include "tst_os_folders.moc"
