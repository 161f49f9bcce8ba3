// The application object of every program: an exception that escapes an event handler or a slot ends the
// program after a box and with a clean exit, never with an abort. Each case runs in a program of its own.
#include "platform/os/program_end.h"
#include "platform/ui/application.h"
#include "platform/ui/error_description.h"
#include "platform/ui/message_box_buttons.h"

#include <QFileInfo>
#include <QProcess>
#include <QtTest>

namespace {

const QString HELPER = QStringLiteral(APPLICATION_TEST_HELPER);
constexpr int ERROR_BOX = ui::vbCritical | ui::vbOKOnly;

}  // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void escapedExceptionEndsWithABoxAndACleanExit_data();
    void escapedExceptionEndsWithABoxAndACleanExit();
};

void ApplicationTest::escapedExceptionEndsWithABoxAndACleanExit_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("code");
    const QString program = QFileInfo(HELPER).fileName();
    const auto error_box = [&program](const QString& prompt) {
        return QStringLiteral("%1|%2|%3").arg(program, prompt).arg(ERROR_BOX);
    };
    const struct {
        const char* what;
        QString box;
        int code;
    } cases[] = {
        {"runtime", error_box(QStringLiteral("The database engine could not open the file.")),
         os::EXIT_AFTER_FAILURE},
        {"standard", error_box(QStringLiteral("The cryptographic library could not be started.")),
         os::EXIT_AFTER_FAILURE},
        // The runtime's words, never the C++ library's "std::bad_alloc".
        {"allocation", error_box(QStringLiteral("Out of memory")), os::EXIT_AFTER_FAILURE},
        {"unknown", error_box(ui::UnknownErrorDescription()), os::EXIT_AFTER_FAILURE},
        // A fatal verdict ends the program as it always does: its own box, and the status of a failure.
        {"fatal", QStringLiteral("Initialisation Error|Unable to determine LOGSCOPE_DB_PATH|%1").arg(ERROR_BOX),
         os::EXIT_AFTER_FAILURE},
    };
    for (const char* how : {"event", "slot"}) {
        for (const auto& each : cases)
            QTest::addRow("%s, %s", how, each.what) << QString::fromLatin1(how) + QLatin1Char(' ') + each.what
                                                    << each.box << each.code;
    }
}

void ApplicationTest::escapedExceptionEndsWithABoxAndACleanExit()
{
    QFETCH(QString, what);
    QFETCH(QString, box);
    QFETCH(int, code);
    QProcess program;
    program.start(HELPER, what.split(QLatin1Char(' ')));
    QVERIFY(program.waitForFinished(30000));
    const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(program.readAllStandardError()));
    QCOMPARE(program.exitCode(), code);
    QCOMPARE(output.split(QLatin1Char('\n'), Qt::SkipEmptyParts), (QStringList{box, QStringLiteral("end work ran")}));
}

QTEST_GUILESS_MAIN(ApplicationTest)
#include "tst_application.moc"
