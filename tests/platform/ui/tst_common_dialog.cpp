/*
 * Tests CommonDialog both with scripted answers and with the real Qt dialogs. A test sets the
 * properties, calls a Show method, which returns true for OK and false for a cancel, and compares
 * the properties afterwards. For the real dialogs a zero timer is started first; it fires inside
 * the modal event loop, plays the user and closes the dialog so that Show can return. What it sees
 * is kept in local variables, because a failing QCOMPARE inside a lambda would leave only the
 * lambda. The refusal of file names is tested at three levels: the bare check, the scripted dialog
 * and the real one.
 */
#include "platform/ui/common_dialog.h"
#include "platform/ui/file_name_refusal.h"
#include "platform/ui/message_box.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <unistd.h>

using namespace ui;
using ui::testing::ScriptedBoxes;
using ui::testing::ScriptedDialogs;
using ui::testing::ShownDialog;

namespace {

// The strictest set: the tests expect a read-only file to be refused under it, but not under
// kTextSave.
constexpr long kDatabaseSave = cdlOFNOverwritePrompt | cdlOFNHideReadOnly | cdlOFNPathMustExist | cdlOFNNoReadOnlyReturn;
constexpr long kTextSave = cdlOFNOverwritePrompt | cdlOFNPathMustExist;
// There is no flag for the path here, yet a missing folder is expected to be refused as such,
// because a file that must exist needs its folder too.
constexpr long kTextOpen = cdlOFNFileMustExist | cdlOFNHideReadOnly;

// These texts are the second part of a refusal's prompt. The tests put the full name and a line
// break before them.
const QString NOT_VALID = QStringLiteral("The file name is not valid.\nA file name may not contain the character \".");
const QString NO_PATH = QStringLiteral("Path does not exist.\nCheck the path and try again.");
const QString NO_FILE = QStringLiteral("File not found.\nCheck the file name and try again.");
const QString READ_ONLY = QStringLiteral("This file is read-only.\nTry again with a different file name.");
const QString WRITE_PROTECTED = QStringLiteral("The folder is write-protected.\nTry again with a different folder.");
const QString DANGLING_LINK =
    QStringLiteral("This file is a link to a file that does not exist.\nTry again with a different file name.");

// A folder with what the refusals tell apart: a folder, a writable file, a read-only file, a folder that may not
// be written to, and symbolic links to a file and to no file.
class Files {
public:
    Files()
    {
        QDir(dir_.path()).mkdir("reports");
        // Both files hold the four bytes "kept", so a later size of 4 shows that a file was not
        // truncated.
        for (const char* name : {"kept.mdb", "locked.mdb"}) {
            QFile file(Path(name));
            file.open(QIODevice::WriteOnly);
            file.write("kept");
        }
        QFile::setPermissions(Path("locked.mdb"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        // The target comes first, then the name of the link.
        QFile::link(Path("kept.mdb"), Path("linked.mdb"));
        // Nothing creates gone.mdb, so this link leads nowhere.
        QFile::link(Path("gone.mdb"), Path("dangling.mdb"));
        QDir(dir_.path()).mkdir("sealed");
        // The folder can be listed and entered, but nothing can be created in it.
        QFile::setPermissions(Path("sealed"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    // This body runs before dir_ is destroyed, so the folder is writable again when the temporary
    // tree is removed.
    ~Files()
    {
        QFile::setPermissions(Path("sealed"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // An empty name stays empty instead of turning into the path of the folder; the row "nothing
    // typed" depends on it.
    QString Path(const QString& name) const { return name.isEmpty() ? QString() : dir_.filePath(name); }
    QString Dir() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

}  // namespace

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
    void fileNameRefusals_data();
    void fileNameRefusals();
    void scriptedDialogRefusesAndStaysOpen();
    void realFileDialogRefusesAndKeepsTheName_data();
    void realFileDialogRefusesAndKeepsTheName();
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
    // The pattern in the parentheses comes from the part after the bar, which is why *.TXT turns
    // into *.txt.
    QTest::newRow("one pair") << "Text Files (*.TXT)|*.txt" << QStringList{"Text Files (*.txt)"};
    QTest::newRow("two pairs") << "SQL Files (*.sql)|*.sql|Text Files (*.TXT)|*.txt"
                               << QStringList{"SQL Files (*.sql)", "Text Files (*.txt)"};
    // As a wildcard, *.* matches only names with a dot, so "any file" has to become a plain *.
    QTest::newRow("any file") << "All Files (*.*)|*.*" << QStringList{"All Files (*)"};
    // Semicolons become blanks, and a description without parentheses gets them.
    QTest::newRow("several patterns") << "Pictures|*.bmp;*.ico" << QStringList{"Pictures (*.bmp *.ico)"};
    QTest::newRow("description alone") << "Text Files" << QStringList{"Text Files (*)"};
    // An empty filter gives an empty list, not a list with one blank entry.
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
    // The default extension goes only to a name without one: "query" becomes "query.sql", while
    // "query.txt" in the next row stays as it is. FileTitle is the final name without its folder.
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
    // The second argument is the filter the user picks. It must come back in FilterIndex, which
    // starts at 1 below so that the change shows. No flags are set, so the folder /data need not
    // exist.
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
    // Neither the cancelled Open nor the cancelled printer dialog touches the name.
    QCOMPARE(dialog.FileName, QStringLiteral("/data/last.txt"));
}

void CommonDialogTest::dialogsAreRecorded()
{
    QTemporaryDir folder;
    // Accept takes the name already in FileName, and the flags below ask for an existing folder,
    // so the name lies in a real one.
    const QString report = folder.filePath("report.txt");
    ScriptedDialogs dialogs;
    dialogs.Accept();
    dialogs.Accept();
    CommonDialog dialog;
    dialog.DialogTitle = "Save Report";
    dialog.Filter = "Text Files (*.TXT)|*.txt";
    dialog.Flags = cdlOFNOverwritePrompt | cdlOFNPathMustExist;
    dialog.FileName = report;
    QVERIFY(dialog.ShowSave());
    // The same object now serves the printer dialog, so the file flags are replaced as a whole,
    // not added to.
    dialog.Flags = cdlPDHidePrintToFile | cdlPDDisablePrintToFile | cdlPDUseDevModeCopies | cdlPDNoPageNums;
    QVERIFY(dialog.ShowPrinter());

    QCOMPARE(dialogs.Shown().size(), 2);
    const ShownDialog& save = dialogs.Shown()[0];
    QCOMPARE(save.kind, ShownDialog::Save);
    QCOMPARE(save.title, QStringLiteral("Save Report"));
    QCOMPARE(save.filter, QStringLiteral("Text Files (*.TXT)|*.txt"));
    // The plain numbers here and below pin the values of the flag constants: a changed constant
    // would fail the test. The printer value, 1835016, is the one realPrinterDialogOptions_data
    // passes as a literal.
    QCOMPARE(save.flags, 2050L);
    QCOMPARE(save.fileName, report);
    QCOMPARE(dialogs.Last().kind, ShownDialog::Printer);
    QCOMPARE(dialogs.Last().flags, 1835016L);
}

void CommonDialogTest::scriptedFont()
{
    ScriptedDialogs dialogs;
    // The name is compared as it was asked for, so the font need not be installed.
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
    // QFont::family returns the name that was requested, while QFontInfo tells the family really
    // used. The starting font must already carry the latter.
    QCOMPARE(start.family(), QFontInfo(QFont(QStringLiteral("Times New Roman"))).family());
    // The fraction of the size must survive; a whole point size would lose the .25.
    QCOMPARE(start.pointSizeF(), 11.25);
    QVERIFY(start.italic());
    QVERIFY(!start.bold());
}

// The three answers are taken in order, one by each call. The first call uses up its answer
// although it throws: were the file answer still in front, the first ShowOpen would accept it.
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

void CommonDialogTest::fileNameRefusals_data()
{
    QTest::addColumn<long>("flags");
    QTest::addColumn<QString>("name");     // in the test's folder
    QTest::addColumn<QString>("reason");   // empty: the dialog returns the name
    QTest::newRow("save into a missing folder") << kTextSave << "no such folder/report.txt" << NO_PATH;
    QTest::newRow("open from a missing folder") << kTextOpen << "no such folder/query.sql" << NO_PATH;
    QTest::newRow("missing folder, no flag asks") << cdlOFNOverwritePrompt << "no such folder/report.txt" << "";
    // A file standing where a folder is needed counts as a missing path.
    QTest::newRow("folder that is a file") << kDatabaseSave << "kept.mdb/main.mdb" << NO_PATH;
    QTest::newRow("open a missing file") << kTextOpen << "absent.sql" << NO_FILE;
    QTest::newRow("save a new file") << kTextSave << "absent.txt" << "";
    QTest::newRow("open an existing file") << kTextOpen << "kept.mdb" << "";
    // The same file passes in the next row, where the flags do not ask for a writable one.
    QTest::newRow("read-only file refused") << kDatabaseSave << "locked.mdb" << READ_ONLY;
    QTest::newRow("read-only file, no flag asks") << kTextSave << "locked.mdb" << "";
    QTest::newRow("writable file") << kDatabaseSave << "kept.mdb" << "";
    // The link itself exists but its target does not, which has a text of its own. With only the
    // path flag the same name passes in the next row.
    QTest::newRow("link to a missing file, save") << kDatabaseSave << "dangling.mdb" << DANGLING_LINK;
    QTest::newRow("link to a missing file, no flag asks") << cdlOFNPathMustExist << "dangling.mdb" << "";
    QTest::newRow("link to a file, save") << kDatabaseSave << "linked.mdb" << "";
    QTest::newRow("new file in a write-protected folder") << kDatabaseSave << "sealed/main.mdb" << WRITE_PROTECTED;
    // A double quote is refused whatever the flags are, here with none set.
    QTest::newRow("double quote, no flag") << 0L << "say \"when\".txt" << NOT_VALID;
    QTest::newRow("name in double quotes") << kTextSave << "\"report.txt\"" << NOT_VALID;
    // Blanks are part of the name and no reason to refuse it.
    QTest::newRow("blanks in and around the name") << kDatabaseSave << " new main .mdb " << "";
    // A folder is not refused although the flags ask for an existing file.
    QTest::newRow("a folder opens") << kTextOpen << "reports" << "";
    QTest::newRow("nothing typed") << kTextOpen << "" << "";
}

void CommonDialogTest::fileNameRefusals()
{
    QFETCH(long, flags);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    // Permission bits do not hold back the superuser, so this refusal would not come.
    if (name.startsWith("sealed/") && ::geteuid() == 0)
        QSKIP("the superuser may write into a folder without write permission");
    // Each row gets a fresh folder, removed again at its end.
    const Files files;
    const QString path = files.Path(name);
    const std::optional<Verdict> refusal = FileNameRefusal(flags, path, "Save Report");
    if (reason.isEmpty()) {
        // Should there be a refusal after all, its text goes into the failure message.
        QVERIFY2(!refusal, qPrintable(refusal ? refusal->prompt : QString()));
        return;
    }
    QVERIFY(refusal);
    QCOMPARE(refusal->prompt, path + "\n" + reason);   // the name whole, then why
    QCOMPARE(refusal->title, QStringLiteral("Save Report"));
    QCOMPARE(refusal->buttons, vbExclamation | vbOKOnly);
}

// A refused name leaves the scripted dialog open: the box is shown, Accept tries the name in the box again, and a
// good name is taken whole.
void CommonDialogTest::scriptedDialogRefusesAndStaysOpen()
{
    const Files files;
    const QString missing = files.Path("no such folder/report.txt");
    // The blanks at the front and before the extension must come back unchanged in FileName.
    const QString good = files.Path(" my report .txt");
    ScriptedDialogs dialogs;
    // The answers play one user in one dialog: a refused name, OK pressed again on that same name,
    // then a good name. That makes two boxes but only one dialog shown.
    dialogs.ChooseFile(missing);
    dialogs.Accept();
    dialogs.ChooseFile(good);
    ScriptedBoxes boxes;
    CommonDialog dialog;
    dialog.DialogTitle = "Save Report";
    dialog.Flags = kTextSave;
    QVERIFY(dialog.ShowSave());
    QCOMPARE(dialog.FileName, good);
    QCOMPARE(dialogs.Shown().size(), 1);
    QCOMPARE(boxes.Shown().size(), 2);
    for (const auto& box : boxes.Shown()) {
        QCOMPARE(box.prompt, missing + "\n" + NO_PATH);
        QCOMPARE(box.title, QStringLiteral("Save Report"));
        QCOMPARE(box.icon, vbExclamation);
    }

    // With no answer left after a refusal the user has cancelled: the properties stay as they were.
    dialogs.ChooseFile(files.Path("locked.mdb"));
    // Under kTextSave the read-only file would be accepted, so the stricter flags are needed for
    // this refusal.
    dialog.Flags = kDatabaseSave;
    QVERIFY(!dialog.ShowSave());
    // The name is still the one from the first Show, not the refused one.
    QCOMPARE(dialog.FileName, good);
    QCOMPARE(boxes.Last().prompt, files.Path("locked.mdb") + "\n" + READ_ONLY);
}

void CommonDialogTest::realFileDialogRefusesAndKeepsTheName_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<long>("flags");
    QTest::addColumn<QString>("typed");    // absolute when it names a folder
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("good");
    QTest::newRow("save into a missing folder") << true << kTextSave << "no such folder/report.txt" << NO_PATH
                                                << "report.txt";
    // This name has no folder part, so it is typed as it stands and the box is expected to show it
    // the same way.
    QTest::newRow("double quotes") << true << kTextSave << "my \"best\" report.txt" << NOT_VALID << "report.txt";
    // The file exists and the flags ask before overwriting, so both boxes are possible; the
    // refusal has to come first and the question not at all. The good names of the save rows do
    // not exist yet, so they raise no question either.
    QTest::newRow("read-only file, before the replace question") << true << kDatabaseSave << "locked.mdb"
                                                                 << READ_ONLY << "new main.mdb";
    QTest::newRow("open a missing file") << false << kTextOpen << "absent.sql" << NO_FILE << "kept.mdb";
}

// The real dialog: OK with a name that the flags refuse shows the box and leaves the dialog open with the name
// in its box; a good name then closes it.
void CommonDialogTest::realFileDialogRefusesAndKeepsTheName()
{
    QFETCH(bool, save);
    QFETCH(long, flags);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    QFETCH(QString, good);
    const Files files;
    const bool typedWithFolder = typed.contains('/');
    const QString typedText = typedWithFolder ? files.Path(typed) : typed;
    CommonDialog dialog;
    dialog.DialogTitle = "Choose";
    dialog.Filter = "All Files (*.*)|*.*";
    dialog.Flags = flags;
    // A bare name typed into the dialog is looked up in this folder, so the box shows it with the
    // folder in front.
    dialog.InitDir = files.Dir();
    // The refusals are recorded here, which keeps them apart from the boxes of Qt's own that the
    // inner timer looks for.
    ScriptedBoxes boxes;
    // Noted while the dialog is up, compared once it has closed.
    bool openAfterRefusal = false, askedToReplace = false;
    QString keptText;
    // The timer fires once Show has entered the dialog's event loop. If no dialog is found,
    // openAfterRefusal stays false and the test fails after Show returns.
    QTimer::singleShot(0, this, [&] {
        auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // This is the object name of the name box in Qt's own file dialog; a dialog of the
        // platform has no such child.
        auto* name = shown ? shown->findChild<QLineEdit*>("fileNameEdit") : nullptr;
        if (name == nullptr)
            return;
        // A box of Qt's own would come up inside OK (the replace question, or its "File not found"): say No to the
        // question, close the other. (Tied to the dialog, so that it never outlives this row.)
        QTimer::singleShot(0, shown, [&] {
            // Such a box would run its own event loop inside accept(), and this timer would fire
            // there. Without a click the call would not return.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                QAbstractButton* no = box->button(QMessageBox::No);
                askedToReplace = no != nullptr;
                no != nullptr ? no->click() : box->reject();
            }
        });
        name->setText(typedText);
        // QFileDialog makes accept() protected while it is public in QDialog. The call is virtual,
        // so the cast still reaches the file dialog's own handling.
        static_cast<QDialog*>(shown)->accept();  // OK, as the user presses it
        // An accepted dialog is hidden when accept() returns, so a visible one means that the name
        // was refused.
        openAfterRefusal = shown->isVisible();
        if (!openAfterRefusal)
            return;
        // Copied before selectFile puts the good name into the same box.
        keptText = name->text();
        shown->selectFile(good);   // picked in the list, as the user may do instead of typing
        static_cast<QDialog*>(shown)->accept();
    });
    QVERIFY(save ? dialog.ShowSave() : dialog.ShowOpen());
    QVERIFY(openAfterRefusal);
    QCOMPARE(keptText, typedText);
    QVERIFY(!askedToReplace);
    QCOMPARE(boxes.Shown().size(), 1);
    // A name with a folder or a double quote is expected as it was typed, any other with the
    // starting folder in front: "absent.sql" becomes the path of absent.sql in the test folder.
    const QString shownName = typedWithFolder || typed.contains('"') ? typedText : files.Path(typed);
    QCOMPARE(boxes.Last().prompt, QFileInfo(shownName).filePath() + "\n" + reason);
    QCOMPARE(boxes.Last().title, QStringLiteral("Choose"));
    // Comparing QFileInfo objects compares the files they stand for, not the spelling of the
    // paths.
    QCOMPARE(QFileInfo(dialog.FileName), QFileInfo(files.Path(good)));
    // Still the four bytes of "kept": choosing a name must not have emptied the read-only file.
    QCOMPARE(QFile(files.Path("locked.mdb")).size(), 4);
}

// The real file dialog, driven once it is up.
void CommonDialogTest::realOpenDialogIsSetUpFromTheProperties()
{
    QTemporaryDir dir;
    // The flags ask for an existing file, so an empty one is made. The unnamed QFile closes it
    // again at the end of the statement.
    QFile(dir.filePath("query.sql")).open(QIODevice::WriteOnly);
    CommonDialog dialog;
    dialog.DialogTitle = "Set Query Text File";
    dialog.Filter = "SQL Files (*.sql)|*.sql|Text Files (*.TXT)|*.txt";
    // The index counts from 1, so 2 starts the dialog on the text files. The timer picks the SQL
    // filter instead, and FilterIndex must then be 1.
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
        // The cast is needed because accept() is protected in QFileDialog; the virtual call still
        // runs the file dialog's own version.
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
    // The file has to exist already, or there would be nothing to ask about.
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
        // Started before OK is pressed, because the question runs its own event loop inside
        // accept() and only a waiting timer can answer it. Answering Yes lets the save go on.
        QTimer::singleShot(0, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                sawPrompt = true;
                box->button(QMessageBox::Yes)->click();
            }
        });
        static_cast<QDialog*>(files)->accept();  // OK, as the user presses it
    });
    QVERIFY(dialog.ShowSave());
    // Without a question the inner timer may still be waiting. It holds references to local
    // variables and is tied to the test object, so it is run here, before they go out of scope.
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
    // The columns after the flags say whether the set-up dialog comes up, whether printing to a
    // file, a selection and a page range are offered, and whether the user presses OK.
    QTest::newRow("report text: selection allowed, no pages, no file")
        << 1835016L << false << false << true << false << true;
    QTest::newRow("SQL console text: selection allowed, no pages, no file")
        << (cdlPDHidePrintToFile | cdlPDReturnDC | cdlPDNoPageNums) << false << false << true << false << true;
    // The two numbers combine to 1835020, which is the 1835016 of the first row plus 4. That one
    // added bit is what takes the selection away.
    QTest::newRow("search results: no selection either") << (1310728L | 524292L) << false << false << false << false
                                                         << true;
    // With no flags all three choices are offered. The cancel must make ShowPrinter return false.
    QTest::newRow("plain dialog, cancelled") << 0L << false << true << true << true << false;
    // The set-up flag brings up another dialog, so the print options are not read and stay false.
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
    QString title;
    // A title left by an Open is the file dialogs' own.
    dialog.DialogTitle = QStringLiteral("Open SQL Text");
    QTimer::singleShot(0, this, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        auto* printDialog = qobject_cast<QPrintDialog*>(shown);
        printDialogShown = printDialog != nullptr;
        setupDialogShown = qobject_cast<QPageSetupDialog*>(shown) != nullptr;
        if (printDialog != nullptr) {
            shownToFile = printDialog->testOption(QAbstractPrintDialog::PrintToFile);
            shownSelection = printDialog->testOption(QAbstractPrintDialog::PrintSelection);
            shownPageRange = printDialog->testOption(QAbstractPrintDialog::PrintPageRange);
            // Nor is a list of pages offered without the option.
            for (const char* name : {"pagesRadioButton", "pagesLineEdit"}) {
                // These are object names inside Qt's print dialog. isVisibleTo tells whether the
                // widget would show along with the dialog, so a hidden one does not count as
                // offered.
                if (auto* pages = printDialog->findChild<QWidget*>(QLatin1String(name)))
                    shownPageRange = shownPageRange || pages->isVisibleTo(printDialog);
            }
            title = printDialog->windowTitle();
        }
        // Closes whichever of the two dialogs came up, so that ShowPrinter returns.
        if (auto* modal = qobject_cast<QDialog*>(shown))
            accept ? modal->accept() : modal->reject();
    });
    QCOMPARE(dialog.ShowPrinter(), accept);
    QCOMPARE(setupDialogShown, setUp);
    QCOMPARE(printDialogShown, !setUp);
    QCOMPARE(shownToFile, toFile);
    QCOMPARE(shownSelection, selection);
    QCOMPARE(shownPageRange, pageRange);
    // The title is read from a print dialog only; for the set-up row it stays empty.
    QVERIFY2(!title.contains(QStringLiteral("Open SQL Text")), qPrintable(title));
}

// The dialogs are widgets and need a QApplication, which this macro creates.
QTEST_MAIN(CommonDialogTest)
#include "tst_common_dialog.moc"
