/*
 * Tests the replacing, appending and reading of text files on real files, checking the raw bytes,
 * the permissions and the number of the raised error. A test writes its starting bytes with
 * WriteBytes, calls the os function, and looks at the result with Contents, so the code under test
 * is not what checks its own output. Most tests share the temporary folder of the test object and
 * use a file name of their own there. The two tests of a failed replacement make a folder each,
 * because they compare its whole listing.
 */
#include "platform/os/text_file.h"
#include "../vb/raised_error.h"

#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A file that cannot be opened gives a marker text, so a failed comparison tells a missing file
// from an empty one.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Opening for writing truncates, so a data row replaces what the row before it left. The file is
// closed, and so flushed, when the function returns. A failing QVERIFY leaves only this helper;
// the calling test is marked as failed but runs on.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The owner, group and other bits of a file's permissions.
QFileDevice::Permissions UnixPermissions(const QString& path) { return QFile::permissions(path) & 0x7077; }

// No file but the given ones in the folder: a failed replacement leaves no temporary file behind.
QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

}  // namespace

class TestOsTextFile : public QObject {
    Q_OBJECT

private slots:
    void replaceWritesUtf8AndPermissions();
    void failedReplacementKeepsTheOldFile();
    void readOnlyFolderKeepsTheOldFile();
    void appendCreatesAndAddsCrLf();
    void readSplitsAnyLineBreak_data();
    void readSplitsAnyLineBreak();
    void aFileKeepsTheEncodingItWasReadIn_data();
    void aFileKeepsTheEncodingItWasReadIn();
    void aCharacterTheCodePageLacksIsWrittenInUtf8();
    void errors();

private:
    // Removed with its contents when the test object is destroyed.
    QTemporaryDir temporary_;
};

void TestOsTextFile::replaceWritesUtf8AndPermissions()
{
    const QString path = temporary_.filePath(QStringLiteral("new.ini"));
    os::ReplaceTextFile(path, QStringLiteral("a=é\r\n"));
    QCOMPARE(Contents(path), QByteArray("a=\xc3\xa9\r\n"));
    // A new file is open to its owner alone. Qt also reports the current user's own bits, which
    // UnixPermissions masks out, so only the owner flags are named here.
    QCOMPARE(UnixPermissions(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // Group read is added so that the second replacement can show that it keeps the permissions of
    // the existing file and does not go back to those of a new one.
    const QFileDevice::Permissions shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(path, shared));
    os::ReplaceTextFile(path, QStringLiteral("b=2\r\n"));
    QCOMPARE(Contents(path), QByteArray("b=2\r\n"));
    QCOMPARE(UnixPermissions(path), shared);
}

void TestOsTextFile::failedReplacementKeepsTheOldFile()
{
    // A file size limit makes the write itself fail, as a full disk would, whoever runs the test.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.ini"));
    WriteBytes(path, "old\r\n");
    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write beyond the limit return an
    // error, which can then be raised.
    const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so it can be raised again without privileges. The text below
    // takes 4096 bytes in UTF-8, well over 1024.
    small.rlim_cur = 1024;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    const int error = RaisedErrorNumber([&] { os::ReplaceTextFile(path, QString(4096, u'x')); });
    // The limit and the handler belong to the whole process and are put back before the first
    // comparison, because a failing QCOMPARE returns at once and would leave them to the later
    // tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);
    QCOMPARE(error, 75);
    QCOMPARE(Contents(path), QByteArray("old\r\n"));
    QCOMPARE(FilesIn(folder.path()), QStringList{QStringLiteral("settings.ini")});
}

void TestOsTextFile::readOnlyFolderKeepsTheOldFile()
{
    // Permission bits do not hold back the superuser, so the replacement would succeed.
    if (geteuid() == 0)
        QSKIP("the superuser writes into read-only folders; failedReplacementKeepsTheOldFile covers the failure");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.ini"));
    WriteBytes(path, "old\r\n");
    // The folder can still be listed and entered, but no entry in it can be created or renamed.
    // The file itself stays writable, so the error comes from the folder.
    QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const int error = RaisedErrorNumber([&] { os::ReplaceTextFile(path, QStringLiteral("new\r\n")); });
    // Restored before the comparisons, so that the temporary folder can be removed even when one
    // of them fails and returns.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(error, 70);
    QCOMPARE(Contents(path), QByteArray("old\r\n"));
    QCOMPARE(FilesIn(folder.path()), QStringList{QStringLiteral("settings.ini")});
}

void TestOsTextFile::appendCreatesAndAddsCrLf()
{
    const QString path = temporary_.filePath(QStringLiteral("list.txt"));
    os::AppendTextLine(path, QStringLiteral("one"));
    // A null string still adds its line break, which gives the empty second line.
    os::AppendTextLine(path, QString());
    os::AppendTextLine(path, QStringLiteral("three"));
    QCOMPARE(Contents(path), QByteArray("one\r\n\r\nthree\r\n"));
    QCOMPARE(UnixPermissions(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The break after "three" ends that line and starts no fourth one.
    QCOMPARE(os::ReadTextLines(path), (QStringList{QStringLiteral("one"), QString(), QStringLiteral("three")}));
}

void TestOsTextFile::readSplitsAnyLineBreak_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF") << QByteArray("a=1\r\nb=2\r\n") << QStringList{"a=1", "b=2"};
    QTest::newRow("LF") << QByteArray("a=1\nb=2") << QStringList{"a=1", "b=2"};
    QTest::newRow("CR") << QByteArray("a=1\rb=2\r") << QStringList{"a=1", "b=2"};
    // CR LF ends "a", the lone LF ends an empty line, the first CR ends "b", the second CR ends
    // another empty line, and "c" ends with the file: five lines.
    QTest::newRow("mixed and empty lines") << QByteArray("a\r\n\nb\r\rc") << QStringList{"a", "", "b", "", "c"};
    QTest::newRow("empty file") << QByteArray() << QStringList();
    // One break makes one empty line, whereas the empty file above has no line at all.
    QTest::newRow("one line break") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("UTF-8") << QByteArray("\xc3\xa9t\xc3\xa9") << QStringList{QStringLiteral("été")};
}

void TestOsTextFile::readSplitsAnyLineBreak()
{
    QFETCH(QByteArray, bytes);
    const QString path = temporary_.filePath(QStringLiteral("read.txt"));
    WriteBytes(path, bytes);
    QTEST(os::ReadTextLines(path), "lines");
}

// A file that is not UTF-8 is read in the old platform's code page, and writing its lines back with the line breaks
// they had gives the very same bytes.
void TestOsTextFile::aFileKeepsTheEncodingItWasReadIn_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("first_line");
    QTest::addColumn<os::TextEncoding>("encoding");
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 cr\xc3\xa8me\r\n") << QStringLiteral("café crème")
                           << os::TextEncoding::Utf8;
    // The mark is kept as the first character of the first line, which is how it gets back into
    // the file when the lines are written.
    QTest::newRow("UTF-8 with a byte order mark")
        << QByteArray("\xef\xbb\xbfna\xc3\xafve\r\n") << QStringLiteral("\uFEFFnaïve") << os::TextEncoding::Utf8;
    // The byte E9 followed by a blank is not valid UTF-8, so the whole file is taken to be in the
    // code page.
    QTest::newRow("Windows-1252") << QByteArray("caf\xe9 cr\xe8me\r\n") << QStringLiteral("café crème")
                                  << os::TextEncoding::Windows1252;
    QTest::newRow("Windows-1252 quotes and euro")
        << QByteArray("\x93Ng\xf3ma\x94 \x80 5\r\n") << QStringLiteral("“Ngóma” € 5") << os::TextEncoding::Windows1252;
    // CR and LF are left out because they would split the line, which leaves 254 bytes. The stray
    // 80 after 7F already rules out UTF-8.
    QByteArray everyByte;
    for (int byte = 0; byte < 256; ++byte)
        if (byte != '\r' && byte != '\n')
            everyByte.append(static_cast<char>(byte));
    QTest::newRow("every byte of the code page")
        << everyByte + "\r\n" << QString() << os::TextEncoding::Windows1252;
}

void TestOsTextFile::aFileKeepsTheEncodingItWasReadIn()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, first_line);
    QFETCH(os::TextEncoding, encoding);
    const QString path = temporary_.filePath(QStringLiteral("letter.txt"));
    WriteBytes(path, bytes);
    const os::TextLines read = os::ReadTextFile(path);
    QCOMPARE(read.encoding, encoding);
    // The row with every byte expects no particular text, only the encoding and the round trip.
    if (!first_line.isEmpty())
        QCOMPARE(read.lines.value(0), first_line);
    // The returned value is the encoding really used. Reading drops the line breaks, so they are
    // put back between the lines and after the last one.
    QCOMPARE(os::ReplaceTextFile(path, read.lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), read.encoding),
             encoding);
    QCOMPARE(Contents(path), bytes);
}

// Rather than lose a letter typed into a file of the code page, the file is written in UTF-8.
void TestOsTextFile::aCharacterTheCodePageLacksIsWrittenInUtf8()
{
    const QString path = temporary_.filePath(QStringLiteral("polish.txt"));
    // U+0142 has no place in Windows-1252, so the whole text changes encoding: the é too becomes
    // two bytes, C3 A9.
    QCOMPARE(os::ReplaceTextFile(path, QStringLiteral("é\u0142"), os::TextEncoding::Windows1252),
             os::TextEncoding::Utf8);
    QCOMPARE(Contents(path), QByteArray("\xc3\xa9\xc5\x82"));
    // The file on disk is now UTF-8, yet the encoding asked for is used, as it can hold every
    // character of this text.
    QCOMPARE(os::ReplaceTextFile(path, QStringLiteral("é"), os::TextEncoding::Windows1252),
             os::TextEncoding::Windows1252);
    QCOMPARE(Contents(path), QByteArray("\xe9"));
}

void TestOsTextFile::errors()
{
    // A missing folder gives 76 for both ways of writing; a missing file in an existing folder
    // gives 53 on reading.
    const QString missingFolder = temporary_.filePath(QStringLiteral("no/such/folder/file.ini"));
    QCOMPARE(RaisedErrorNumber([&] { os::ReplaceTextFile(missingFolder, QStringLiteral("x")); }), 76);
    QCOMPARE(RaisedErrorNumber([&] { os::AppendTextLine(missingFolder, QStringLiteral("x")); }), 76);
    QCOMPARE(RaisedErrorNumber([&] { os::ReadTextLines(temporary_.filePath(QStringLiteral("absent"))); }), 53);
    // A folder in the place of the file.
    QCOMPARE(RaisedErrorNumber([&] { os::ReplaceTextFile(temporary_.path(), QStringLiteral("x")); }), 75);
}

QTEST_GUILESS_MAIN(TestOsTextFile)
#include "tst_os_text_file.moc"
