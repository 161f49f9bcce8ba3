/*
 * Checks how the maintenance code is stored, matched and asked for. init() removes the code file
 * before a test, so a test that needs a code sets one itself, directly or by running the setter on
 * in-memory input through Run_setter. Results are read back through Check_password,
 * Maintenance_code_matches or the prompt. Typed entries and message boxes are scripted and the end
 * of the program becomes an exception, so no test waits for a user.
 */
#include "Login.h"
#include "Maintenance_code.h"
#include "Maintenance_code_setter.h"
#include "Password_hash_testing.h"
#include "Password_prompt.h"
#include "Prompt_typist.h"
#include "platform/os/program_end.h"
#include "platform/ui/message_box.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <cstdio>

using namespace sheld;

namespace {

// Runs the setter on the given input; returns its exit status and what it printed.
int Run_setter(const QByteArray& input, QString* printed = nullptr)
{
    QByteArray in = input;
    // fmemopen wants a writable buffer, hence the copy, and some C libraries refuse a size of 0.
    // Empty input is therefore opened as one byte, QByteArray's terminating null, which is then
    // read away.
    std::FILE* in_file = fmemopen(in.data(), in.size() == 0 ? 1 : in.size(), "r");
    if (in.isEmpty())
        std::fgetc(in_file);   // an empty stream: at its end from the start
    char* out_buffer = nullptr;
    size_t out_size = 0;
    std::FILE* out_file = open_memstream(&out_buffer, &out_size);
    const int status = Set_maintenance_code_from_input(in_file, out_file);
    std::fclose(in_file);
    // open_memstream brings out_buffer and out_size up to date on a flush or close, so the stream
    // is closed before they are read. The buffer is then the caller's to free.
    std::fclose(out_file);
    if (printed)
        *printed = QString::fromUtf8(out_buffer, static_cast<int>(out_size));
    std::free(out_buffer);
    return status;
}

} // namespace

class TestMaintenanceCode : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        testing::Use_cheap_password_hashing(true);
        os::SetEndProgramHook(os::ThrowProgramEnded);
    }
    void init()
    {
        QDir().mkpath(QFileInfo(Maintenance_code_file()).path());
        QFile::remove(Maintenance_code_file());
    }

    void withNoCodeSetTheMaintenanceModeRefuses()
    {
        QVERIFY(!Maintenance_code_is_set());
        QVERIFY(!Check_password("", true));
        ui::testing::ScriptedBoxes boxes;
        Prompt_typist typist({});
        QVERIFY_THROWS_EXCEPTION(os::ProgramEnded, Prompt_for_password(true));
        // The refusal comes before any prompt: no caption is recorded, and the one box names the
        // command that sets a code.
        QCOMPARE(typist.captions.size(), 0);
        QCOMPARE(boxes.Shown().size(), 1);
        QVERIFY(boxes.Last().prompt.contains("Primewell --set-maintenance-code"));
    }

    void acceptsTheCodeInAnyCaseAndNothingElse_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("as set") << "Abc-123" << true;
        QTest::newRow("upper case") << "ABC-123" << true;
        QTest::newRow("lower case") << "abc-123" << true;
        QTest::newRow("shorter") << "abc-12" << false;
        QTest::newRow("longer") << "abc-1234" << false;
        QTest::newRow("empty") << "" << false;
    }
    void acceptsTheCodeInAnyCaseAndNothingElse()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        Set_maintenance_code("Abc-123");
        QCOMPARE(Check_password(typed, true), accepted);
    }

    void thePromptAsksForTheCode()
    {
        Set_maintenance_code("Abc-123");
        ui::testing::ScriptedBoxes boxes;
        Prompt_typist typist({"nope", "abc-123"});
        Prompt_for_password(true);
        // "nope" brings one box and a second prompt, which "abc-123" satisfies, so the same
        // caption is recorded twice.
        QCOMPARE(typist.captions, QStringList(2, "Enter your Product ID Password"));
        QCOMPARE(boxes.Shown().size(), 1);
    }

    void theSetterStoresOnlyAnOwnerReadableHash()
    {
        QString printed;
        QCOMPARE(Run_setter("Open Sesame\nOpen Sesame\n", &printed), 0);
        QVERIFY(Maintenance_code_matches("open sesame"));
        QFile file(Maintenance_code_file());
        // With the owner's read and write bits masked out, any bit left would be an execute right
        // or a right of the group or others.
        QCOMPARE(file.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
                 QFile::Permissions());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().toUpper().contains("OPEN SESAME"));
        QVERIFY(!printed.contains("Open Sesame"));
    }

    void theSetterChangesNothingOnBadInput_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("entries differ") << QByteArray("first\nsecond\n");
        // The two entries agree here, so it is the emptiness itself that must be refused.
        QTest::newRow("empty code") << QByteArray("\n\n");
        QTest::newRow("no input") << QByteArray();
        QTest::newRow("no second entry") << QByteArray("first\n");
    }
    void theSetterChangesNothingOnBadInput()
    {
        QFETCH(QByteArray, input);
        // A code set beforehand lets the last check tell an untouched file from one overwritten or
        // removed.
        Set_maintenance_code("Earlier");
        QCOMPARE(Run_setter(input), 1);
        QVERIFY(Maintenance_code_matches("earlier"));
    }
};

QTEST_MAIN(TestMaintenanceCode)
#include "tst_maintenance_code.moc"
