#include "platform/ui/common_dialog.h"
#include "platform/ui/message_box.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace ui;
using ui::testing::ScriptedDialogs;
using ui::testing::ShownDialog;

class CommonDialogTest : public QObject {
    Q_OBJECT

private slots:
    void filterConversion_data();
    void filterConversion();
    void scriptedFileChoice_data();
    void scriptedFileChoice();
    void cancelKeepsTheProperties();
    void dialogsAreRecorded();
    void scriptedFont();
    void fontDialogStartsOnAnInstalledFamily();
    void answerThatDoesNotFitTheDialogIsRefused();
    void realOpenDialogIsSetUpFromTheProperties();
    void realSaveDialogOverwritePrompt_data();
    void realSaveDialogOverwritePrompt();
    void realPrinterDialogOptions_data();
    void realPrinterDialogOptions();
};

void CommonDialogTest::filterConversion_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("nameFilters");
    QTest::newRow("one pair") << "Text Files (*.TXT)|*.txt" << QStringList{"Text Files (*.txt)"};
    QTest::newRow("two pairs") << "SQL Files (*.sql)|*.sql|Text Files (*.TXT)|*.txt"
                               << QStringList{"SQL Files (*.sql)", "Text Files (*.txt)"};
    QTest::newRow("any file") << "All Files (*.*)|*.*" << QStringList{"All Files (*)"};
    QTest::newRow("several patterns") << "Pictures|*.bmp;*.ico" << QStringList{"Pictures (*.bmp *.ico)"};
    QTest::newRow("description alone") << "Text Files" << QStringList{"Text Files (*)"};
    QTest::newRow("no filter") << "" << QStringList{};
}

void CommonDialogTest::filterConversion()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, nameFilters);
    QCOMPARE(NameFiltersOf(filter), nameFilters);
}

void CommonDialogTest::scriptedFileChoice_data()
{
    QTest::addColumn<QString>("defaultExt");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("fileTitle");
    QTest::newRow("as typed") << "" << "/data/report.txt" << "/data/report.txt" << "report.txt";
    QTest::newRow("default extension added") << "sql" << "/data/query" << "/data/query.sql" << "query.sql";
    QTest::newRow("own extension kept") << "sql" << "/data/query.txt" << "/data/query.txt" << "query.txt";
}

void CommonDialogTest::scriptedFileChoice()
{
    QFETCH(QString, defaultExt);
    QFETCH(QString, typed);
    QFETCH(QString, fileName);
    QFETCH(QString, fileTitle);
    ScriptedDialogs dialogs;
    dialogs.ChooseFile(typed, 2);
    CommonDialog dialog;
    dialog.Filter = "SQL Files (*.sql)|*.sql|Text Files (*.TXT)|*.txt";
    dialog.FilterIndex = 1;
    dialog.DefaultExt = defaultExt;
    QVERIFY(dialog.ShowSave());
    QCOMPARE(dialog.FileName, fileName);
    QCOMPARE(dialog.FileTitle, fileTitle);
    QCOMPARE(dialog.FilterIndex, 2);
}

void CommonDialogTest::cancelKeepsTheProperties()
{
    ScriptedDialogs dialogs;
    dialogs.Cancel();
    CommonDialog dialog;
    dialog.FileName = "/data/last.txt";
    QVERIFY(!dialog.ShowOpen());
    QVERIFY(!dialog.ShowPrinter());  // nothing queued: cancelled
    QCOMPARE(dialog.FileName, QStringLiteral("/data/last.txt"));
}

void CommonDialogTest::dialogsAreRecorded()
{
    ScriptedDialogs dialogs;
    dialogs.Accept();
    dialogs.Accept();
    CommonDialog dialog;
    dialog.DialogTitle = "Save Report";
    dialog.Filter = "Text Files (*.TXT)|*.txt";
    dialog.Flags = cdlOFNOverwritePrompt | cdlOFNPathMustExist;
    dialog.FileName = "/data/report.txt";
    QVERIFY(dialog.ShowSave());
    dialog.Flags = cdlPDHidePrintToFile | cdlPDDisablePrintToFile | cdlPDUseDevModeCopies | cdlPDNoPageNums;
    QVERIFY(dialog.ShowPrinter());

    QCOMPARE(dialogs.Shown().size(), 2);
    const ShownDialog& save = dialogs.Shown()[0];
    QCOMPARE(save.kind, ShownDialog::Save);
    QCOMPARE(save.title, QStringLiteral("Save Report"));
    QCOMPARE(save.filter, QStringLiteral("Text Files (*.TXT)|*.txt"));
    QCOMPARE(save.flags, 2050L);
    QCOMPARE(save.fileName, QStringLiteral("/data/report.txt"));
    QCOMPARE(dialogs.Last().kind, ShownDialog::Printer);
    QCOMPARE(dialogs.Last().flags, 1835016L);
}

void CommonDialogTest::scriptedFont()
{
    ScriptedDialogs dialogs;
    QFont chosen("Courier New", 14);
    chosen.setItalic(true);
    dialogs.ChooseFont(chosen);
    CommonDialog dialog;
    dialog.Flags = cdlCFBoth | cdlCFScalableOnly;
    QVERIFY(dialog.ShowFont());
    QCOMPARE(dialog.FontName, QStringLiteral("Courier New"));
    QCOMPARE(dialog.FontSize, 14.0);
    QVERIFY(dialog.FontItalic);
    QVERIFY(!dialog.FontBold);
}

// A font name that is not installed (the editors' "Times New Roman") starts the dialog on the family that stands
// in for it, in the size and styles set, not on the dialog's default font.
void CommonDialogTest::fontDialogStartsOnAnInstalledFamily()
{
    CommonDialog dialog;
    dialog.FontName = QStringLiteral("Times New Roman");
    dialog.FontSize = 11.25;
    dialog.FontItalic = true;
    const QFont start = dialog.StartingFont();
    QVERIFY2(QFontDatabase::families().contains(start.family()), qPrintable(start.family()));
    QCOMPARE(start.family(), QFontInfo(QFont(QStringLiteral("Times New Roman"))).family());
    QCOMPARE(start.pointSizeF(), 11.25);
    QVERIFY(start.italic());
    QVERIFY(!start.bold());
}

void CommonDialogTest::answerThatDoesNotFitTheDialogIsRefused()
{
    ScriptedDialogs dialogs;
    dialogs.ChooseFile("/data/x.txt");
    dialogs.ChooseFont(QFont("Arial", 10));
    dialogs.Accept();
    CommonDialog dialog;
    QVERIFY_THROWS_EXCEPTION(testing::ScriptError, dialog.ShowPrinter());
    QVERIFY_THROWS_EXCEPTION(testing::ScriptError, dialog.ShowOpen());
    QVERIFY_THROWS_EXCEPTION(testing::ScriptError, dialog.ShowOpen());  // accepted with no name offered
}

// The real file dialog, driven once it is up.
void CommonDialogTest::realOpenDialogIsSetUpFromTheProperties()
{
    QTemporaryDir dir;
    QFile(dir.filePath("query.sql")).open(QIODevice::WriteOnly);
    CommonDialog dialog;
    dialog.DialogTitle = "Set Query Text File";
    dialog.Filter = "SQL Files (*.sql)|*.sql|Text Files (*.TXT)|*.txt";
    dialog.FilterIndex = 2;
    dialog.Flags = cdlOFNFileMustExist | cdlOFNHideReadOnly;
    dialog.InitDir = dir.path();
    // Noted while the dialog is up, compared once it has closed.
    QString title, selectedFilter;
    QStringList nameFilters;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    QTimer::singleShot(0, this, [&] {
        auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (files == nullptr)
            return;
        title = files->windowTitle();
        nameFilters = files->nameFilters();
        selectedFilter = files->selectedNameFilter();
        mode = files->fileMode();
        files->selectNameFilter("SQL Files (*.sql)");
        files->selectFile(dir.filePath("query.sql"));
        static_cast<QDialog*>(files)->accept();  // OK, as the user presses it
    });
    QVERIFY(dialog.ShowOpen());
    QCOMPARE(title, QStringLiteral("Set Query Text File"));
    QCOMPARE(nameFilters, (QStringList{"SQL Files (*.sql)", "Text Files (*.txt)"}));
    QCOMPARE(selectedFilter, QStringLiteral("Text Files (*.txt)"));
    QCOMPARE(mode, QFileDialog::ExistingFile);
    QCOMPARE(QFileInfo(dialog.FileName), QFileInfo(dir.filePath("query.sql")));
    QCOMPARE(dialog.FileTitle, QStringLiteral("query.sql"));
    QCOMPARE(dialog.FilterIndex, 1);
}

void CommonDialogTest::realSaveDialogOverwritePrompt_data()
{
    QTest::addColumn<long>("flags");
    QTest::addColumn<bool>("prompted");
    QTest::newRow("asks before overwriting") << (cdlOFNOverwritePrompt | cdlOFNPathMustExist) << true;
    QTest::newRow("overwrites without asking") << cdlOFNPathMustExist << false;
}

void CommonDialogTest::realSaveDialogOverwritePrompt()
{
    QFETCH(long, flags);
    QFETCH(bool, prompted);
    QTemporaryDir dir;
    const QString existing = dir.filePath("report.txt");
    QFile(existing).open(QIODevice::WriteOnly);
    CommonDialog dialog;
    dialog.Filter = "Text Files (*.TXT)|*.txt";
    dialog.Flags = flags;
    dialog.FileName = existing;
    bool sawPrompt = false;
    QTimer::singleShot(0, this, [&] {
        auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (files == nullptr)
            return;
        QTimer::singleShot(0, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                sawPrompt = true;
                box->button(QMessageBox::Yes)->click();
            }
        });
        static_cast<QDialog*>(files)->accept();  // OK, as the user presses it
    });
    QVERIFY(dialog.ShowSave());
    QCoreApplication::processEvents();
    QCOMPARE(sawPrompt, prompted);
    QCOMPARE(QFileInfo(dialog.FileName), QFileInfo(existing));
}

void CommonDialogTest::realPrinterDialogOptions_data()
{
    QTest::addColumn<long>("flags");
    QTest::addColumn<bool>("setUp");
    QTest::addColumn<bool>("toFile");
    QTest::addColumn<bool>("selection");
    QTest::addColumn<bool>("pageRange");
    QTest::addColumn<bool>("accept");
    QTest::newRow("report text: selection allowed, no pages, no file")
        << 1835016L << false << false << true << false << true;
    QTest::newRow("search results: no selection either") << (1310728L | 524292L) << false << false << false << false
                                                         << true;
    QTest::newRow("plain dialog, cancelled") << 0L << false << true << true << true << false;
    QTest::newRow("print set-up") << cdlPDPrintSetup << true << false << false << false << true;
}

void CommonDialogTest::realPrinterDialogOptions()
{
    QFETCH(long, flags);
    QFETCH(bool, setUp);
    QFETCH(bool, toFile);
    QFETCH(bool, selection);
    QFETCH(bool, pageRange);
    QFETCH(bool, accept);
    CommonDialog dialog;
    dialog.Flags = flags;
    // Noted while the dialog is up, compared once it has closed.
    bool printDialogShown = false, setupDialogShown = false;
    bool shownToFile = false, shownSelection = false, shownPageRange = false;
    QTimer::singleShot(0, this, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        auto* printDialog = qobject_cast<QPrintDialog*>(shown);
        printDialogShown = printDialog != nullptr;
        setupDialogShown = qobject_cast<QPageSetupDialog*>(shown) != nullptr;
        if (printDialog != nullptr) {
            shownToFile = printDialog->testOption(QAbstractPrintDialog::PrintToFile);
            shownSelection = printDialog->testOption(QAbstractPrintDialog::PrintSelection);
            shownPageRange = printDialog->testOption(QAbstractPrintDialog::PrintPageRange);
        }
        if (auto* modal = qobject_cast<QDialog*>(shown))
            accept ? modal->accept() : modal->reject();
    });
    QCOMPARE(dialog.ShowPrinter(), accept);
    QCOMPARE(setupDialogShown, setUp);
    QCOMPARE(printDialogShown, !setUp);
    QCOMPARE(shownToFile, toFile);
    QCOMPARE(shownSelection, selection);
    QCOMPARE(shownPageRange, pageRange);
}

QTEST_MAIN(CommonDialogTest)
#include "tst_common_dialog.moc"
