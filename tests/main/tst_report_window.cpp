/*
 * Drives the report window through its buttons, menu items and keys, and checks what reaches the
 * disk, the printer and the screen. Each test builds a window over a common dialog and puts text
 * in it. File and printer choices and message box answers are queued in scripted objects before
 * the click or trigger, because the click runs the whole save or print before it returns. The test
 * then compares the file's bytes, the recorded dialogs and boxes, or the recorded printer items
 * with exact expected values. The line break that saving appends depends on a global set once
 * before the first test.
 */
#include "main/frmReport.h"

#include "New_line.h"

#include "platform/ui/common_dialog.h"
#include "platform/ui/help_window.h"
#include "platform/ui/message_box.h"
#include "platform/ui/recording_printer.h"
#include "platform/vb/runtime_error.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace sheld;
using ui::testing::PrintedItem;
using ui::testing::RecordingPrinter;
using ui::testing::ScriptedBoxes;
using ui::testing::ScriptedDialogs;

namespace {

// A report window on the screen, as a caller shows it, over the program's one common dialog.
struct Shown_report {
    frmReport window;

    // The window works on the caller's dialog rather than one of its own, so two reports built
    // over the same dialog share the file name chosen last.
    Shown_report(ui::CommonDialog& commonDialog, const QString& text) : window(commonDialog)
    {
        window.txtReport->setPlainText(text);
        window.show();
    }
};

QByteArray Contents(const QString& path)
{
    // Opened without text mode, so line breaks are compared byte for byte. A file that cannot be
    // opened gives a marker text, which makes a failed comparison say so instead of looking like
    // an empty file.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// A printer that fails on the second line of its first document, as a printer that runs out of paper.
class Failing_printer : public RecordingPrinter {
protected:
    void DrawText(double x, double y, const QString& line, const QFont& font) override
    {
        // The count runs on across documents and is never reset, so a single call fails: call 1
        // prints, call 2 throws before anything is recorded, and call 3 onwards prints. That is
        // what lets a retry on the same printer succeed.
        if (++lines_ == 2)
            throw vb::RuntimeError(482, QStringLiteral("Printer error"));
        RecordingPrinter::DrawText(x, y, line, font);
    }

private:
    int lines_ = 0;
};

const QString TWO_LINES = QStringLiteral("Books on loan:\t12\r\nRequests:\t3");

}  // namespace

class ReportWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests. The expected bytes below end in a carriage return and line feed,
    // so the global must hold that pair before the first save.
    void initTestCase() { strNew_line = CR_LF; }
    void controlsCarryTheirNames();
    void saveWritesTheTextAndOneLineBreak_data();
    void saveWritesTheTextAndOneLineBreak();
    void saveOffersTheLastFileAgainAndReplacesIt();
    void cancelledDialogsAreSilent();
    void saveDialogRefusesAMissingFolder();
    void failedSaveIsReportedAndCanBeCancelled();
    void printingReachesTheCanvas();
    void failedPrintingIsAbandonedAndRetriedWhole();
    void menuItemsDoWhatTheButtonsDo();
    void escapeClosesAndTabStaysInTheText();
    void opensInTheMiddleOfTheScreen();
};

void ReportWindowTest::controlsCarryTheirNames()
{
    ui::CommonDialog dialog;
    frmReport window(dialog);
    QCOMPARE(window.objectName(), QString("frmReport"));
    QCOMPARE(window.windowTitle(), QString("Report"));
    for (const char* name : {"txtReport", "SSPanel1", "cmdSave", "cmdPrint", "CmdClose", "mnuFile"})
        QVERIFY2(window.findChild<QObject*>(name) != nullptr, name);
    for (const char* name : {"mnuSave", "mnuPrint", "mnuHelp", "mnuClose"})
        QVERIFY2(window.findChild<QAction*>(name) != nullptr, name);
    QCOMPARE(window.txtReport->font().family(), QString("Arial"));
    // Ties the window's cancel button to the close button, which the Escape test near the end
    // checks by its effect.
    QCOMPARE(window.CancelButton(), window.CmdClose);
}

void ReportWindowTest::saveWritesTheTextAndOneLineBreak_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typedAtEnd");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("lines and tabs") << TWO_LINES << "" << QByteArray("Books on loan:\t12\r\nRequests:\t3\r\n");
    // The save adds its line break without looking at how the text ends: "Total" plus one break
    // becomes "Total" plus two.
    QTest::newRow("ending in a line break gets one more")
        << "Total\r\n" << "" << QByteArray("Total\r\n\r\n");
    QTest::newRow("empty report") << "" << "" << QByteArray("\r\n");
    // The typed text holds a bare line feed, yet the file must hold the pair, so this row also
    // covers the conversion of breaks made in the window.
    QTest::newRow("edits are saved") << "Total" << "\n(checked)" << QByteArray("Total\r\n(checked)\r\n");
}

void ReportWindowTest::saveWritesTheTextAndOneLineBreak()
{
    QFETCH(QString, text);
    QFETCH(QString, typedAtEnd);
    QFETCH(QByteArray, saved);
    QTemporaryDir folder;
    // Named without an extension on purpose; the file is later looked up under exactly this name.
    const QString path = folder.filePath("statistics");
    ui::CommonDialog SheldCommonDialog;
    Shown_report report(SheldCommonDialog, text);
    // Setting the text leaves the cursor at the start, so without this move the typed part would
    // land in front of the report.
    report.window.txtReport->moveCursor(QTextCursor::End);
    report.window.txtReport->insertPlainText(typedAtEnd);
    ScriptedDialogs dialogs;
    dialogs.ChooseFile(path);
    ScriptedBoxes boxes;

    report.window.cmdSave->click();

    QCOMPARE(dialogs.Last().kind, ui::testing::ShownDialog::Save);
    QCOMPARE(dialogs.Last().title, QString("Save Report"));
    QCOMPARE(dialogs.Last().filter, QString("Text Files (*.TXT)|*.txt"));
    QCOMPARE(dialogs.Last().flags, 2050L);  // ask before overwriting; the folder must exist
    QCOMPARE(Contents(path), saved);        // no extension added to the name typed
    QVERIFY(boxes.Shown().isEmpty());
    QVERIFY(report.window.isVisible());
}

void ReportWindowTest::saveOffersTheLastFileAgainAndReplacesIt()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("report.txt");
    ScriptedDialogs dialogs;
    // Declared outside the inner block so that it outlives the first window and carries the file
    // name over to the second.
    ui::CommonDialog SheldCommonDialog;
    {
        // The first file is 28 bytes and the second 7, so a save that overwrote without truncating
        // would leave a visible tail.
        Shown_report first(SheldCommonDialog, "a much longer first report");
        dialogs.ChooseFile(path);
        first.window.cmdSave->click();
    }
    // The next report's Save offers the file chosen last.
    Shown_report second(SheldCommonDialog, "short");
    // Accepts the dialog as it stands, without choosing a name, so the path can come only from
    // what the dialog already offers.
    dialogs.Accept();
    second.window.cmdSave->click();
    QCOMPARE(dialogs.Last().fileName, path);
    QCOMPARE(Contents(path), QByteArray("short\r\n"));
}

void ReportWindowTest::cancelledDialogsAreSilent()
{
    QTemporaryDir folder;
    ui::CommonDialog SheldCommonDialog;
    Shown_report report(SheldCommonDialog, TWO_LINES);
    ScriptedDialogs dialogs;
    // One answer for the save dialog and one for the printer dialog, used up in the order of the
    // clicks below.
    dialogs.Cancel();
    dialogs.Cancel();
    ScriptedBoxes boxes;
    RecordingPrinter printer;

    report.window.cmdSave->click();
    report.window.cmdPrint->click();

    // Without this count the checks that follow would also pass if neither click had opened a
    // dialog.
    QCOMPARE(dialogs.Shown().size(), 2);
    QVERIFY(boxes.Shown().isEmpty());
    QVERIFY(printer.Items().isEmpty());
    QVERIFY(QDir(folder.path()).isEmpty());
    QVERIFY(report.window.isVisible());
}

// The folder must exist: the dialog refuses a name in one that does not and stays open, so no error box follows and
// nothing is written; a name then chosen in the folder is saved.
void ReportWindowTest::saveDialogRefusesAMissingFolder()
{
    QTemporaryDir folder;
    const QString missing = folder.filePath("no such folder/report.txt");
    const QString path = folder.filePath("report.txt");
    ui::CommonDialog SheldCommonDialog;
    Shown_report report(SheldCommonDialog, TWO_LINES);
    ScriptedDialogs dialogs;
    dialogs.ChooseFile(missing);
    dialogs.ChooseFile(path);
    ScriptedBoxes boxes;

    report.window.cmdSave->click();

    QCOMPARE(boxes.Shown().size(), 1);
    QCOMPARE(boxes.Last().title, QString("Save Report"));
    QCOMPARE(boxes.Last().prompt, missing + "\nPath does not exist.\nCheck the path and try again.");
    QCOMPARE(boxes.Last().buttons, ui::vbOKOnly);
    QCOMPARE(boxes.Last().icon, ui::vbExclamation);
    // Both queued names were used up by one dialog, which shows that it stayed open after the
    // refusal and was not opened anew.
    QCOMPARE(dialogs.Shown().size(), 1);
    QCOMPARE(Contents(path), QByteArray("Books on loan:\t12\r\nRequests:\t3\r\n"));
    QVERIFY(!QFileInfo::exists(folder.filePath("no such folder")));
}

// A write that fails after the dialog (here a name longer than the file system takes) is reported in the error
// box; Retry tries the write again.
void ReportWindowTest::failedSaveIsReportedAndCanBeCancelled()
{
    QTemporaryDir folder;
    // The name is 304 characters long, while common file systems stop at 255. Its folder exists,
    // so the dialog lets it through and the failure comes from the write itself.
    const QString path = folder.filePath(QString(300, 'r') + ".txt");
    ui::CommonDialog SheldCommonDialog;
    Shown_report report(SheldCommonDialog, TWO_LINES);
    ScriptedDialogs dialogs;
    dialogs.ChooseFile(path);
    ScriptedBoxes boxes{ui::vbRetry, ui::vbCancel};

    report.window.cmdSave->click();

    QCOMPARE(boxes.Shown().size(), 2);  // the retried write failed again
    QCOMPARE(boxes.Last().title, QString("Error"));
    QCOMPARE(boxes.Last().prompt, QString("Path/File access error"));
    QCOMPARE(boxes.Last().buttons, ui::vbRetryCancel);
    QCOMPARE(boxes.Last().icon, ui::vbExclamation);
    QVERIFY(QDir(folder.path()).isEmpty());
    QVERIFY(report.window.isVisible());
}

void ReportWindowTest::printingReachesTheCanvas()
{
    ui::CommonDialog SheldCommonDialog;
    Shown_report report(SheldCommonDialog, TWO_LINES);
    // Appending starts a new paragraph, so the text becomes a third line even though the report
    // does not end in a break.
    report.window.txtReport->appendPlainText("Typed in the window");
    ScriptedDialogs dialogs;
    dialogs.Accept();
    RecordingPrinter printer;
    // Set to a known size before printing so that the check below can tell whether the report
    // changed it.
    printer.SetFontSize(12);

    report.window.cmdPrint->click();

    QCOMPARE(dialogs.Last().kind, ui::testing::ShownDialog::Printer);
    QCOMPARE(dialogs.Last().flags, 1048576L);  // no print-to-file box
    const QList<PrintedItem> lines = printer.Texts();
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].text, QString("Books on loan:\t12"));
    QCOMPARE(lines[1].text, QString("Requests:\t3"));
    QCOMPARE(lines[2].text, QString("Typed in the window"));
    QVERIFY(lines[1].at.y() > lines[0].at.y());
    QCOMPARE(lines[0].fontName, QString("Arial"));
    QCOMPARE(lines[0].fontSize, 12.0);  // the printer keeps its own size
    QCOMPARE(printer.CountOf(PrintedItem::EndDoc), 1);
    QCOMPARE(printer.Items().last().kind, PrintedItem::EndDoc);
}

void ReportWindowTest::failedPrintingIsAbandonedAndRetriedWhole()
{
    ui::CommonDialog SheldCommonDialog;
    Shown_report report(SheldCommonDialog, TWO_LINES);
    ScriptedDialogs dialogs;
    dialogs.Accept();
    Failing_printer printer;
    ScriptedBoxes boxes{ui::vbRetry};

    report.window.cmdPrint->click();

    QCOMPARE(boxes.Shown().size(), 1);
    QCOMPARE(boxes.Last().prompt, QString("Printer error"));
    QCOMPARE(boxes.Last().buttons, ui::vbRetryCancel);
    QList<PrintedItem::Kind> kinds;
    QStringList texts;
    for (const PrintedItem& item : printer.Items()) {
        kinds << item.kind;
        texts << item.text;
    }
    // The broken document is abandoned before the box appears; Retry prints the whole report once more.
    QCOMPARE(kinds, (QList<PrintedItem::Kind>{PrintedItem::Text, PrintedItem::KillDoc, PrintedItem::Text,
                                              PrintedItem::Text, PrintedItem::EndDoc}));
    QCOMPARE(texts[2], QString("Books on loan:\t12"));
    // The retry starts again at the position of the first attempt, not below the line already
    // printed.
    QCOMPARE(printer.Items()[2].at, printer.Items()[0].at);
}

void ReportWindowTest::menuItemsDoWhatTheButtonsDo()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("menu.txt");
    ui::CommonDialog SheldCommonDialog;
    Shown_report report(SheldCommonDialog, "Total");
    ScriptedDialogs dialogs;
    // Queued in the order of the triggers below: the file name answers Save and the plain
    // acceptance answers Print.
    dialogs.ChooseFile(path);
    dialogs.Accept();
    RecordingPrinter printer;

    report.window.mnuSave->trigger();
    report.window.mnuPrint->trigger();
    report.window.mnuHelp->trigger();

    QCOMPARE(Contents(path), QByteArray("Total\r\n"));
    QCOMPARE(printer.Texts().size(), 1);
    QVERIFY(ui::HelpWindow::Instance() != nullptr);
    QCOMPARE(ui::HelpWindow::Instance()->Context(), HELP_REPORT_WINDOW);
    QVERIFY(ui::HelpWindow::Instance()->Source().toString().endsWith("help/22200.html"));

    report.window.mnuClose->trigger();
    QVERIFY(!report.window.isVisible());
    QVERIFY(!report.window.IsLoaded());
}

void ReportWindowTest::escapeClosesAndTabStaysInTheText()
{
    ui::CommonDialog SheldCommonDialog;
    Shown_report report(SheldCommonDialog, "a");
    // Keyboard focus needs an active window, so the key tests wait for activation first.
    QVERIFY(QTest::qWaitForWindowActive(&report.window));
    report.window.txtReport->setFocus();
    report.window.txtReport->moveCursor(QTextCursor::End);

    QTest::keyClick(report.window.txtReport, Qt::Key_Tab);
    QVERIFY(report.window.txtReport->hasFocus());
    QCOMPARE(report.window.txtReport->toPlainText(), QString("a\t"));

    // Sent to the text box that has the focus, not to the window, so the key must get past the
    // editor to close the report.
    QTest::keyClick(report.window.txtReport, Qt::Key_Escape);
    QVERIFY(!report.window.isVisible());
}

// Not over its owner, the main window that lies along the top of the screen.
void ReportWindowTest::opensInTheMiddleOfTheScreen()
{
    QWidget main_window;
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    // Only 60 pixels high at the top edge, so a report centred over its owner would lie far from
    // the screen's centre and fail.
    main_window.setGeometry(screen.left(), screen.top(), screen.width(), 60);
    main_window.show();
    ui::CommonDialog SheldCommonDialog;
    frmReport window(SheldCommonDialog, &main_window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint centre = window.geometry().center();
    // The distance is the sum of the horizontal and vertical offsets: 2 and 2 passes, 3 and 2 does
    // not. The slack allows for rounding.
    QVERIFY2((centre - screen.center()).manhattanLength() <= 4,
             qPrintable(QStringLiteral("centre at %1, %2").arg(centre.x()).arg(centre.y())));
    window.close();
}

// The test class is defined in this source file, so its generated meta-object code has to be
// included at the end.
QTEST_MAIN(ReportWindowTest)
#include "tst_report_window.moc"
