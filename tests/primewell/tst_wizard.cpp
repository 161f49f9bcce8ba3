/*
 * Drives the database wizard from its introduction to a finished installation and compares pages,
 * messages, files and exit status with fixed expectations. Entries go in as "box=value" texts,
 * Next is pressed until the wanted page is reached, and the step under test then runs with
 * scripted message boxes and file dialogs standing in for the user. An end of the program arrives
 * as an exception, so refusals, quitting and failures can be checked inside one process. The tests
 * share one temporary folder, one settings file, one maintenance code and the global database
 * objects, so a test that changes or opens one of these has to put it back or close it.
 */
#include "Maintenance_code.h"
#include "New_installation.h"
#include "New_line.h"
#include "Pair_replacement.h"
#include "Password_hash.h"
#include "Password_hash_testing.h"
#include "Program_ending.h"
#include "Prompt_typist.h"
#include "Schema_names.h"
#include "Set_new_line.h"
#include "Settings_file.h"
#include "Settings_store.h"
#include "Settings_text_box.h"
#include "Shared_databases.h"
#include "frmDB_Initialisation.h"

#include "platform/os/program_end.h"
#include "platform/os/single_instance.h"
#include "platform/os/text_file.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/help_window.h"
#include "platform/ui/message_box.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace sheld;
using ui::testing::ScriptedBoxes;
using ui::testing::ScriptedDialogs;

namespace {

const QString INVALID_TITLE = QStringLiteral("Error : Invalid Information");
// Written in mixed case on purpose of the prompt test, which types it in lower case and expects it
// to be accepted. It is stored once before the tests start, and stored again by the test that
// deletes the code's file.
const QString MAINTENANCE_CODE = QStringLiteral("Opal-42");

// A wizard whose Form_Load has run, so that it holds the one-copy lock and shows its introduction.
std::unique_ptr<frmDB_Initialisation> Loaded_wizard()
{
    // The caller owns the wizard, and its lifetime matters: a second holder of the one-copy lock
    // is refused even within the same process. Two loaded wizards therefore cannot stand side by
    // side, and each test lets its own go before the next one loads.
    auto wizard = std::make_unique<frmDB_Initialisation>();
    wizard->Load();
    return wizard;
}

// Finds a text box by its object name, so that data rows can name boxes as plain text. A wrong
// name is a mistake in the test itself and stops the whole run; QVERIFY is no use here, because it
// returns without a value and this function must return a pointer.
QLineEdit* Box(frmDB_Initialisation& wizard, const QString& name)
{
    auto* box = wizard.findChild<QLineEdit*>(name);
    if (box == nullptr)
        qFatal("no box %s", qPrintable(name));
    return box;
}

// Sets boxes from "txtName=value" assignments (the value may hold further "=").
void Assign(frmDB_Initialisation& wizard, const QStringList& assignments)
{
    for (const QString& assignment : assignments) {
        // Only the first "=" separates name from value. "txtLicensed_to=" splits at 14, so the
        // name is the 14 characters before it and the value is empty, which is how rows clear a
        // box. Each assignment needs its "=". setText also works on the path boxes, which are
        // read-only for the user.
        const qsizetype split = assignment.indexOf('=');
        Box(wizard, assignment.left(split))->setText(assignment.mid(split + 1));
    }
}

// The names of the wizard's boxes and labels that are not hidden.
QStringList Shown_controls(frmDB_Initialisation& wizard)
{
    QStringList shown;
    // isHidden reflects a control's own show and hide calls, whereas isVisible would be false for
    // everything as long as the window is not on screen, and many tests never show it. The prefix
    // "lblPassword" covers the label of the confirmation too. Other labels and the buttons are
    // left out of the list.
    for (QWidget* control : wizard.findChildren<QWidget*>()) {
        if ((qobject_cast<QLineEdit*>(control) || control->objectName().startsWith("lblName") ||
             control->objectName().startsWith("lblPassword") || control == wizard.imgComplete) &&
            !control->isHidden())
            shown << control->objectName();
    }
    // The order in which children are found says nothing about the page, so the names are sorted.
    // Expected lists must be written in the same order, with "lbl" names before "txt" names.
    shown.sort();
    return shown;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, on one object. The folder lives
// as long as that object, so databases made by one Finish are still there when a later test
// finishes to the same paths, and Finish has to cope with them.
class TestWizard : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    QString Path(const QString& name) const { return folder.filePath(name); }

    // Entries that pass every step.
    QStringList Good_entries() const
    {
        // The three paths must differ, or steps 4 and 5 refuse them, and the mask needs eight
        // characters of L and D. Tests start from this set and overwrite just the entry they are
        // about, so a refusal can only come from that entry.
        return {"txtLicensed_to=Town Library", "txtName=Ada",      "txtPassword=Secret",
                "txtPassword2=Secret",         "txtMain_DB=" + Path("main.mdb"),
                "txtTransaction_DB=" + Path("logs.mdb"), "txtWorking_DB=" + Path("work.mdb"),
                "txtSubscriberID=DDDDDLLL"};
    }

    // Fills every page with good entries and goes to the step with Next.
    void Go_to_step(frmDB_Initialisation& wizard, int step)
    {
        // All pages are filled at once, because the boxes can be set whichever page is showing.
        // The loop only goes forward and ends only if each step on the way accepts its entries, so
        // bad values are assigned after this call. Callers create their ScriptedBoxes afterwards
        // as well, which keeps the count of shown boxes to the step under test.
        Assign(wizard, Good_entries());
        while (wizard.Step_number() < step)
            wizard.cmdNext_Click();
    }

private slots:
    void initTestCase()
    {
        testing::Use_cheap_password_hashing(true);
        // With this hook the end of the program is thrown as os::ProgramEnded instead of ending
        // the process. The checks for refusal, Exit and failure depend on it, and without it the
        // first of them would take the remaining tests down too.
        os::SetEndProgramHook(os::ThrowProgramEnded);
        Set_maintenance_code(MAINTENANCE_CODE);
        Set_new_line();
    }

    // Each row names the step, the entries that replace good ones, the expected message, and one
    // box with the text it must hold after Next. For most refusals on the user page that text is
    // empty, since the password boxes are cleared, while a refused path or mask stays for the user
    // to correct.
    void eachStepChecksItsEntriesWithItsMessage_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");   // empty: the step passes
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("kept");      // the box's text after Next

        const QString same_as_main = "The name you gave for the %1 database is the same as the one you gave for the "
                                     "main database. Sheldara requires that they be different. Please change one "
                                     "of them.";
        const QString main_path = Path("main.mdb");
        QTest::newRow("owner's name empty")
            << 1 << QStringList{"txtLicensed_to="}
            << "You must enter the name into the box just below the decription." << "txtLicensed_to" << "";
        QTest::newRow("owner's name of blanks")
            << 1 << QStringList{"txtLicensed_to=   "}
            << "You must enter the name into the box just below the decription." << "txtLicensed_to" << "";
        // A name is trimmed before it is judged and the trimmed text is written back to the box.
        // The same rule turns the three blanks of the row above into an empty name, which is
        // refused.
        QTest::newRow("owner's name kept trimmed")
            << 1 << QStringList{"txtLicensed_to=  Town Library "} << "" << "txtLicensed_to" << "Town Library";
        QTest::newRow("user 1's name empty")
            << 2 << QStringList{"txtName=  "} << "You must enter the name for User 1 in the space provided."
            << "txtName" << "";
        // Unlike a name, a password is not trimmed but refused for a blank at either end. Both
        // boxes get the same text in this row and the next, so the comparison of the two cannot be
        // the cause of the refusal.
        QTest::newRow("password begins with a blank")
            << 2 << QStringList{"txtPassword= Secret", "txtPassword2= Secret"}
            << "Your password cannot begin or end with a space" << "txtPassword" << "";
        QTest::newRow("password ends with a blank")
            << 2 << QStringList{"txtPassword=Secret ", "txtPassword2=Secret "}
            << "Your password cannot begin or end with a space" << "txtPassword2" << "";
        QTest::newRow("password empty")
            << 2 << QStringList{"txtPassword=", "txtPassword2="} << "You must specify a password." << "txtPassword"
            << "";
        // The confirmation must match letter for letter: "Secret" and "secret" differ. This is
        // stricter than the later check of the stored password, which accepts "SECRET" for a
        // password typed as "Secret".
        QTest::newRow("confirmation differs in case")
            << 2 << QStringList{"txtPassword2=secret"}
            << "The passwords you entered are different. Please renter both passwords." << "txtPassword" << "";
        QTest::newRow("user 1's name kept trimmed, password as typed")
            << 2 << QStringList{"txtName= Ada ", "txtPassword=Se cret", "txtPassword2=Se cret"} << "" << "txtName"
            << "Ada";
        QTest::newRow("main path empty")
            << 3 << QStringList{"txtMain_DB="}
            << "You must specify a location for your main database by clicking on the text box" << "txtMain_DB" << "";
        QTest::newRow("transactions path empty")
            << 4 << QStringList{"txtTransaction_DB="}
            << "You must specify a location for your transaction database by clicking on the text box"
            << "txtTransaction_DB" << "";
        // Paths are compared without regard to case, and here even the folder part is upper-cased.
        // The refused path is left in the box exactly as it was given.
        QTest::newRow("transactions path is the main path in other case")
            << 4 << QStringList{"txtTransaction_DB=" + main_path.toUpper()} << same_as_main.arg("transaction")
            << "txtTransaction_DB" << main_path.toUpper();
        QTest::newRow("working path empty")
            << 5 << QStringList{"txtWorking_DB="}
            << "You must specify a location for your working database by clicking on the text box" << "txtWorking_DB"
            << "";
        QTest::newRow("working path is the main path")
            << 5 << QStringList{"txtWorking_DB=" + main_path} << same_as_main.arg("working") << "txtWorking_DB"
            << main_path;
        QTest::newRow("working path is the transactions path")
            << 5 << QStringList{"txtWorking_DB=" + Path("LOGS.mdb")}
            << "The name you gave for the working database is the same as the one you gave for the transaction "
               "database. Sheldara requires that they be different. Please change one of them."
            << "txtWorking_DB" << Path("LOGS.mdb");
        // Lower case is accepted and changed rather than refused: "dddddlll" passes and the box
        // then holds "DDDDDLLL".
        QTest::newRow("mask in lower case kept upper-cased")
            << 6 << QStringList{"txtSubscriberID=dddddlll"} << "" << "txtSubscriberID" << "DDDDDLLL";
        QTest::newRow("mask of 7 characters")
            << 6 << QStringList{"txtSubscriberID=DDDDDLL"} << "The subscriber ID mask should be 8 characters long."
            << "txtSubscriberID" << "DDDDDLL";
        // Eight characters are typed, which fits the box, but a blank at each end leaves six. The
        // length is therefore tested after trimming, and the box keeps the trimmed, upper-cased
        // "LDLDLD" although the step is refused.
        QTest::newRow("mask trimmed to 7 characters")
            << 6 << QStringList{"txtSubscriberID= ldldld "} << "The subscriber ID mask should be 8 characters long."
            << "txtSubscriberID" << "LDLDLD";
        QTest::newRow("mask with X last")
            << 6 << QStringList{"txtSubscriberID=DDDDDLLX"} << "The character in position 8 should be an L or D."
            << "txtSubscriberID" << "DDDDDLLX";
        // Positions count from 1 and are checked from the left. In "D1DDDLLX" both position 2 and
        // position 8 are wrong, yet a single message about position 2 is expected, because
        // checking stops at the first wrong one.
        QTest::newRow("only the first wrong position")
            << 6 << QStringList{"txtSubscriberID=D1DDDLLX"} << "The character in position 2 should be an L or D."
            << "txtSubscriberID" << "D1DDDLLX";
    }
    void eachStepChecksItsEntriesWithItsMessage()
    {
        QFETCH(int, step);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(QString, box);
        QFETCH(QString, kept);
        // The function runs once for each row with a fresh wizard, so neither text nor page
        // carries over from the row before. The bad entries go in only after the steps before this
        // one have passed with good ones.
        auto wizard = Loaded_wizard();
        Go_to_step(*wizard, step);
        Assign(*wizard, typed);
        ScriptedBoxes boxes;

        wizard->cmdNext_Click();

        // Checked for both outcomes, since trimming and upper-casing are written back to the box
        // whether the step passes or is refused.
        QCOMPARE(Box(*wizard, box)->text(), kept);
        if (message.isEmpty()) {
            QCOMPARE(boxes.Shown().size(), 0);
            QCOMPARE(int(wizard->Step_number()), step + 1);
            return;
        }
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Last().title, INVALID_TITLE);
        QCOMPARE(boxes.Last().prompt, message);
        QCOMPARE(boxes.Last().icon, ui::vbExclamation);
        QCOMPARE(int(wizard->Step_number()), step);
        if (step == 2) {   // any failure on the user 1 page empties both password boxes
            QCOMPARE(wizard->txtPassword->text(), QString());
            QCOMPARE(wizard->txtPassword2->text(), QString());
        }
    }

    void eachPageShowsItsTitleAndBoxes()
    {
        // The index in this list is the step number, from 0 for the introduction to 7 for the last
        // page. An empty list means that the page shows none of the controls that Shown_controls
        // looks for.
        const QList<QPair<QString, QStringList>> pages = {
            {"Introduction", {}},
            {"Step 1 : Register Product", {"txtLicensed_to"}},
            {"Step 2 : User 1 Profile", {"lblName", "lblPassword", "lblPassword2", "txtName", "txtPassword",
                                         "txtPassword2"}},
            {"Step 3 : Main Database's Location", {"txtMain_DB"}},
            {"Step 4 : Transaction Database's Location", {"txtTransaction_DB"}},
            {"Step 5 : Working Database's Location", {"txtWorking_DB"}},
            {"Step 6 : The Subscriber ID mask", {"txtSubscriberID"}},
            {"Step 7 : Finishing up", {"txtCurrentSpecifications"}},
        };
        auto wizard = Loaded_wizard();
        QCOMPARE(wizard->windowTitle(), QString("Database Initialisation"));
        QCOMPARE(wizard->txtSubscriberID->text(), QString("DDDDDLLL"));
        Assign(*wizard, Good_entries());
        // The first pass checks the page as Load left it, and the other seven each press Next
        // once. The loop stops on step 7 with its button reading "Finish" but not pressed, so no
        // database is made here.
        for (int step = 0; step < pages.size(); ++step) {
            if (step > 0)
                wizard->cmdNext_Click();
            QCOMPARE(int(wizard->Step_number()), step);
            QCOMPARE(wizard->lblStep->text(), pages[step].first);
            QCOMPARE(Shown_controls(*wizard), pages[step].second);
            QCOMPARE(wizard->cmdNext->text(), QString(step == 7 ? "Finish" : "Next >>"));
            QCOMPARE(wizard->cmdPrevious->isEnabled(), step != 0);
        }
        QVERIFY(wizard->lblDescription->text().endsWith("\n\n3. To save your settings choose FINISH"));
        QVERIFY(wizard->txtMain_DB->isReadOnly());
        wizard->txtPassword->setText("abc");
        // displayText gives what is drawn and text gives what is held. Three stars for "abc" show
        // that the box masks its content.
        QCOMPARE(wizard->txtPassword->displayText(), QString("***"));
        QCOMPARE(wizard->txtName->maxLength(), 30);
        QCOMPARE(wizard->txtSubscriberID->maxLength(), 8);
    }

    void previousNeverChecksAndKeepsEntries()
    {
        auto wizard = Loaded_wizard();
        Go_to_step(*wizard, 7);
        wizard->txtMain_DB->clear();   // an entry that Next would refuse now
        ScriptedBoxes boxes;
        // Starts on page 7, so seven presses lead to page 0. The emptied main path lies on the way
        // and must raise no message, as entries are checked only when going forward.
        for (int step = 6; step >= 0; --step) {
            wizard->cmdPrevious_Click();
            QCOMPARE(int(wizard->Step_number()), step);
        }
        QCOMPARE(boxes.Shown().size(), 0);
        QCOMPARE(wizard->lblStep->text(), QString("Introduction"));
        QVERIFY(!wizard->cmdPrevious->isEnabled());
        QCOMPARE(wizard->txtLicensed_to->text(), QString("Town Library"));
        QCOMPARE(wizard->txtPassword->text(), QString("Secret"));
        QCOMPARE(wizard->txtPassword2->text(), QString("Secret"));
        QCOMPARE(wizard->txtTransaction_DB->text(), Path("logs.mdb"));
        QCOMPARE(wizard->txtSubscriberID->text(), QString("DDDDDLLL"));
        // Going forward again, the emptied main path stops Next on its page.
        while (wizard->Step_number() < 3)
            wizard->cmdNext_Click();
        // The loop above ends on arriving at step 3 without pressing Next there. This further
        // press is the one that is refused, which takes the count of boxes from 0 to 1 and leaves
        // the step at 3.
        wizard->cmdNext_Click();
        QCOMPARE(int(wizard->Step_number()), 3);
        QCOMPARE(boxes.Shown().size(), 1);
    }

    void aPathBoxTakesTheFileChosenInItsDialog_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("title");
        QTest::newRow("main") << "txtMain_DB" << "Specify the location for the  Main database";
        QTest::newRow("transactions") << "txtTransaction_DB" << "Specify the location for the  Transactions database";
        QTest::newRow("working") << "txtWorking_DB" << "Specify the location for the  Working database";
    }
    void aPathBoxTakesTheFileChosenInItsDialog()
    {
        QFETCH(QString, box);
        QFETCH(QString, title);
        QTemporaryDir program_dir;
        // The environment variable belongs to the whole process, so its value is kept and put back
        // at the end for the tests that follow.
        const QByteArray real_program_dir = qgetenv("SHELDARA_PROGRAM_DIR");
        qputenv("SHELDARA_PROGRAM_DIR", program_dir.path().toUtf8());
        auto wizard = Loaded_wizard();
        wizard->show();
        QLineEdit* path_box = Box(*wizard, box);
        // The wizard still shows its introduction, where the path boxes are hidden. The box is
        // shown by hand so that it can take a real mouse click without going through the pages.
        path_box->show();
        ScriptedDialogs dialogs;
        dialogs.ChooseFile(Path("chosen.mdb"));
        QTest::mouseClick(path_box, Qt::LeftButton);   // the click opens the dialog
        QCOMPARE(path_box->text(), Path("chosen.mdb"));
        QCOMPARE(dialogs.Last().kind, ui::testing::ShownDialog::Save);
        QCOMPARE(dialogs.Last().title, title);
        QCOMPARE(dialogs.Last().filter, QString("Databases (*.mdb)|*.mdb"));
        QCOMPARE(dialogs.Last().fileName, QString());
        QCOMPARE(dialogs.Last().flags, ui::cdlOFNOverwritePrompt | ui::cdlOFNHideReadOnly | ui::cdlOFNPathMustExist |
                                           ui::cdlOFNNoReadOnlyReturn);
        // Compared as QDir values, so that two spellings of the same folder, such as one with a
        // slash at its end, count as equal. The starting folder is worked out at each click: the
        // second dialog finds the "database" folder that was made after the first.
        QCOMPARE(QDir(dialogs.Last().initDir), QDir(program_dir.path()));

        // With a "database" folder in the program's folder, the dialog starts there; Cancel empties the box.
        QDir(program_dir.path()).mkdir("database");
        dialogs.Cancel();
        QTest::mouseClick(path_box, Qt::LeftButton);
        QCOMPARE(QDir(dialogs.Last().initDir), QDir(program_dir.filePath("database")));
        QCOMPARE(path_box->text(), QString());
        wizard->hide();
        qputenv("SHELDARA_PROGRAM_DIR", real_program_dir);
    }

    // The path dialog refuses, with its box, a path that Finish could not use, and stays open: the page never takes
    // it, and a read-only file is left as it was.
    void aPathDialogRefusesWhatFinishCouldNotUse_data()
    {
        QTest::addColumn<QString>("refused");   // in the test's folder
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder not there") << "no such folder/main.mdb" << "Path does not exist.";
        QTest::newRow("read-only file") << "read only.mdb" << "This file is read-only.";
        QTest::newRow("double quotes") << "\"main\".mdb" << "The file name is not valid.";
    }
    void aPathDialogRefusesWhatFinishCouldNotUse()
    {
        QFETCH(QString, refused);
        QFETCH(QString, reason);
        // Made for each row, though only one row chooses it. Its four bytes "kept" serve as the
        // proof further down: had the file been opened for writing and emptied, its size would be
        // 0.
        QFile read_only(Path("read only.mdb"));
        QVERIFY(read_only.open(QIODevice::WriteOnly));
        read_only.write("kept");
        read_only.close();
        QVERIFY(read_only.setPermissions(QFileDevice::ReadOwner));
        auto wizard = Loaded_wizard();
        Go_to_step(*wizard, 3);
        wizard->txtMain_DB->clear();
        ScriptedDialogs dialogs;
        // Two choices are queued for one dialog. The first is refused with a message and the
        // second is taken by the same dialog, which is why one message box and one dialog are
        // counted.
        dialogs.ChooseFile(Path(refused));
        dialogs.ChooseFile(Path("chosen.mdb"));
        ScriptedBoxes boxes;

        wizard->txtMain_DB_Click();

        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Last().title, QString("Specify the location for the  Main database"));
        QCOMPARE(boxes.Last().icon, ui::vbExclamation);
        QVERIFY2(boxes.Last().prompt.startsWith(Path(refused) + "\n" + reason), qPrintable(boxes.Last().prompt));
        QCOMPARE(wizard->txtMain_DB->text(), Path("chosen.mdb"));
        QCOMPARE(dialogs.Shown().size(), 1);   // one dialog, kept open
        QCOMPARE(read_only.size(), 4);
        // Some platforms do not delete a read-only file, so it is made writable first. It has to
        // go, because the next row creates a file of the same name and could not open a read-only
        // one for writing.
        read_only.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        read_only.remove();
    }

    void theSummaryWithholdsThePassword()
    {
        auto wizard = Loaded_wizard();
        Go_to_step(*wizard, 7);
        ScriptedBoxes boxes;
        wizard->txtCurrentSpecifications_Click();
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Last().title, QString("Current Specifications"));
        QCOMPARE(boxes.Last().icon, ui::vbInformation);
        // The whole text is compared, with its tabs and CR LF line ends. "Transaction DB Path" is
        // followed by one tab and the other labels by two. The password line holds fixed words, so
        // neither the password nor its length can be read from it.
        QCOMPARE(boxes.Last().prompt, "Licensed to\t\t: Town Library\r\n"
                                      "User1 name\t\t: Ada\r\n"
                                      "User1 password\t\t: (Withheld by system)\r\n"
                                      "Main DB Path\t\t: " + Path("main.mdb") + "\r\n"
                                      "Transaction DB Path\t: " + Path("logs.mdb") + "\r\n"
                                      "Working DB Path\t\t: " + Path("work.mdb") + "\r\n"
                                      "Subscriber ID Mask\t\t: DDDDDLLL\r\n");
    }

    void finishMakesTheInstallation()
    {
        // An earlier settings file is replaced, not added to.
        os::ReplaceTextFile(Settings_file_path(), "Sheld_db_path=/old/main.mdb\r\nExtra=1\r\n");
        auto wizard = Loaded_wizard();
        Go_to_step(*wizard, 7);
        ScriptedBoxes boxes;

        wizard->cmdNext_Click();

        QCOMPARE(boxes.Shown().size(), 0);
        // The exact list of three lines also proves the replacement: neither the old main path nor
        // the "Extra" line has survived. The working database is only recorded here by its path,
        // and its file must not exist yet.
        QCOMPARE(os::ReadTextLines(Settings_file_path()),
                 QStringList({"Sheld_db_path=" + Path("main.mdb"), "Logscope_db_path=" + Path("logs.mdb"),
                              "Working_path=" + Path("work.mdb")}));
        QVERIFY(!QFile::exists(Path("work.mdb")));
        QCOMPARE(wizard->lblStep->text(), QString("Initialisation Complete"));
        QVERIFY(wizard->lblDescription->text().startsWith("You have successfully created the basic databases"));
        QCOMPARE(Shown_controls(*wizard), QStringList{"imgComplete"});
        QCOMPARE(wizard->cmdNext->text(), QString("Exit"));
        QVERIFY(!wizard->cmdPrevious->isEnabled());
        QVERIFY(!wizard->cmdQuit->isEnabled());

        // Both databases stand closed, with their tables and queries.
        dao::Workspace& workspace = dao::DBEngine::Workspaces(0);
        dbMain = workspace.OpenDatabase(Path("main.mdb"));
        dbTransactions = workspace.OpenDatabase(Path("logs.mdb"));
        // Gives the names of the tables, sorted without regard to case, followed by those of the
        // queries. The 10 expected for each database is thus the sum of tables and queries.
        auto names = [](dao::Database& database) {
            QStringList names;
            for (int t = 0; t < database.TableDefs().Count(); ++t)
                names << database.TableDefs()[t].Name();
            names.sort(Qt::CaseInsensitive);
            return names + database.QueryDefNames();
        };
        QCOMPARE(names(dbMain).size(), 10);
        QVERIFY(names(dbMain).contains("Books requested table"));
        QCOMPARE(names(dbTransactions).size(), 10);
        QVERIFY(names(dbTransactions).contains("User's log"));

        // 21 rows, the typed ones among them; user 1 logs in with the password typed.
        rsSetup = dbMain.OpenRecordset(schema::setup::TABLE);
        QCOMPARE(rsSetup.RecordCount(), 21);
        QCOMPARE(Read_setup_value("licensed to", true), QString("Town Library"));
        QCOMPARE(Read_setup_value("SUBSCRIBER ID FORMAT", true), QString("DDDDDLLL"));
        QCOMPARE(Read_setup_value("User 1 name", true), QString("Ada"));
        // The password was typed as "Secret", so a match with "SECRET" shows that case is ignored
        // at login. The stored value is handed to Password_matches and never compared as text.
        QVERIFY(Password_matches("SECRET", Read_setup_value("User 1 password", true)));
        rsSetup.Close();
        dbMain.Close();
        dbTransactions.Close();

        // Once complete, the close box and Exit end the program without a question.
        int cancel = 0;
        QVERIFY_THROWS_EXCEPTION(os::ProgramEnded, wizard->Form_QueryUnload(cancel, ui::vbFormControlMenu));
        QVERIFY_THROWS_EXCEPTION(os::ProgramEnded, wizard->cmdNext_Click());
        QCOMPARE(boxes.Shown().size(), 0);
    }

    void finishDropsAnUnfinishedReplacementOfTheOldInstallation()
    {
        // A restore of the old installation, killed before its first rename, left its record and a new file.
        os::ReplaceTextFile(Path("old restored.mdb"), "not a database");
        // The record pairs the restored file with the main database it was to replace, and carries
        // the settings text that was to go with it. That text names /old/logs.mdb, a path the new
        // installation does not use, so its turning up later would betray that the old replacement
        // was carried out.
        Record_pair_replacement({{{Path("old restored.mdb"), Path("main.mdb")}},
                                 "Sheld_db_path=" + Path("main.mdb") + "\r\nLogscope_db_path=/old/logs.mdb\r\n"});
        auto wizard = Loaded_wizard();
        Go_to_step(*wizard, 7);
        ScriptedBoxes boxes;
        wizard->cmdNext_Click();
        QCOMPARE(boxes.Shown().size(), 0);
        Close_new_installation();

        // The next program's start finds nothing to finish: the new installation stands as the wizard made it.
        Finish_pair_replacement();
        QCOMPARE(os::ReadTextLines(Settings_file_path()),
                 QStringList({"Sheld_db_path=" + Path("main.mdb"), "Logscope_db_path=" + Path("logs.mdb"),
                              "Working_path=" + Path("work.mdb")}));
        // The restored file holds the words "not a database". If it had been moved over main.mdb,
        // the new database could not be opened and would have no tables to count.
        dbMain = dao::DBEngine::Workspaces(0).OpenDatabase(Path("main.mdb"));
        QVERIFY(dbMain.TableDefs().Count() > 0);
        dbMain.Close();
    }

    void aFailedFinishEndsTheProgramWithTheError()
    {
        auto wizard = Loaded_wizard();
        Go_to_step(*wizard, 7);
        // Set on the last page, after step 3 has already accepted a good path. The missing folder
        // is thus met only when Finish tries to create the database, which is the failure wanted
        // here.
        wizard->txtMain_DB->setText(Path("no such folder/main.mdb"));
        ScriptedBoxes boxes;
        // A script that runs the wizard learns that it failed.
        QCOMPARE(sheld::testing::Exit_status_of([&] { wizard->cmdNext_Click(); }), os::EXIT_AFTER_FAILURE);
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Last().icon, ui::vbCritical);
        QVERIFY2(boxes.Last().prompt.contains("no such folder"), qPrintable(boxes.Last().prompt));
        QVERIFY(!wizard->Completed());
    }

    void finishNeverReplacesTheNewMainDatabaseReachedByAnotherName()
    {
        // The same file through a link to its folder: the paths differ, so the page checks let it through.
        QVERIFY(QFile::link(folder.path(), Path("alias")));
        auto wizard = Loaded_wizard();
        Go_to_step(*wizard, 7);
        wizard->txtTransaction_DB->setText(Path("alias/main.mdb"));
        ScriptedBoxes boxes;
        QVERIFY_THROWS_EXCEPTION(os::ProgramEnded, wizard->cmdNext_Click());
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Last().icon, ui::vbCritical);
        dbMain = dao::DBEngine::Workspaces(0).OpenDatabase(Path("main.mdb"));
        QVERIFY(dbMain.TableDefs().Count() > 0);
        dbMain.Close();
        // Removes the link itself and leaves the folder it points to alone.
        QFile::remove(Path("alias"));
    }

    void quitBeforeCompletionAsksAndExplains()
    {
        auto wizard = Loaded_wizard();
        Go_to_step(*wizard, 3);
        {
            // Each case has its own block, so its scripted answer and its count of boxes start
            // afresh and end with it. After No the wizard must still be loaded and on page 3,
            // which the next case relies on.
            ScriptedBoxes boxes{ui::vbNo};
            wizard->cmdQuit_Click();
            QVERIFY(wizard->IsLoaded());
            QCOMPARE(boxes.Shown().size(), 1);
            QCOMPARE(boxes.Last().title, QString("Database Initialisation"));
            QCOMPARE(boxes.Last().prompt,
                     QString("You have not yet completed setting up your databases. Quit anyway?"));
            QCOMPARE(boxes.Last().icon, ui::vbCritical);
            QCOMPARE(boxes.Last().buttons, ui::vbYesNo);
        }
        {
            // The close box asks the same question; No keeps the window and its page.
            ScriptedBoxes boxes{ui::vbNo};
            wizard->show();
            // close() returns false when the window refuses the close event, which is how the
            // answer No shows itself here.
            QVERIFY(!wizard->close());
            QCOMPARE(boxes.Shown().size(), 1);
            QCOMPARE(int(wizard->Step_number()), 3);
            wizard->hide();
        }
        ScriptedBoxes boxes{ui::vbYes};
        // Quitting is the user's choice, not a failure.
        QCOMPARE(sheld::testing::Exit_status_of([&] { wizard->cmdQuit_Click(); }), os::EXIT_NORMAL);
        // Yes leads to two boxes: the question, then the explanation that the wizard can be
        // resumed later. Last() is therefore the explanation.
        QCOMPARE(boxes.Shown().size(), 2);
        QCOMPARE(boxes.Last().title, QString("Database Initialisation"));
        QCOMPARE(boxes.Last().prompt, QString("You can return to this wizard later to finish up database "
                                              "initialisation.\r\n Until then, you will be unable to use the rest "
                                              "of Sheldara."));
        QCOMPARE(boxes.Last().icon, ui::vbInformation);
    }

    void aSecondCopyIsRefused()
    {
        // The lock is taken here under the wizard's own name, which makes this process the first
        // copy. The wizard is built directly because its Load is expected to throw. first_copy is
        // declared first and so released last, after the wizard is gone.
        os::SingleInstance first_copy("Primewell");
        QVERIFY(first_copy.IsFirst());
        ScriptedBoxes boxes;
        frmDB_Initialisation wizard;
        QVERIFY_THROWS_EXCEPTION(os::ProgramEnded, wizard.Load());
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Last().title, QString("Aborting"));
        QCOMPARE(boxes.Last().prompt, QString("Another copy of this initialisation is already running."));
        QCOMPARE(boxes.Last().icon, ui::vbCritical);
    }

    void theMaintenanceCodeIsAskedForAtFirstShowing()
    {
        frmDB_Initialisation wizard;
        ScriptedBoxes boxes;
        // The typist must be in place before the window is shown, since the prompts come up while
        // events are processed. It answers the first prompt wrongly and the second with the code
        // in lower case, so two prompts and one message are expected.
        Prompt_typist typist({"wrong", MAINTENANCE_CODE.toLower()});
        wizard.show();
        QTRY_COMPARE(typist.captions.size(), 2);
        // Waits until the last prompt has closed as well. The number of captions reaches 2 when
        // the second prompt is seen, which can be before its answer has been taken.
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(typist.captions.first(), QString("Enter your Product ID Password"));
        QCOMPARE(boxes.Shown().size(), 1);   // "Incorrect password. Try again"
        QCOMPARE(int(wizard.Step_number()), 0);
        // Later activations ask nothing.
        wizard.Form_Activate();
        QCOMPARE(typist.captions.size(), 2);
        wizard.hide();
    }

    // After a refused entry of user 1, the caret stands where the user must type again: the passwords, which the
    // refusal emptied, or the missing name.
    void aRefusedUser1EntryPutsTheCaretBackInItsBox_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("focused");
        QTest::newRow("passwords that differ") << QStringList{"txtPassword2=Secrets"} << "txtPassword";
        // Although the blank is at the end of both texts, the caret goes to the first password
        // box: both boxes have been emptied, so typing starts again there.
        QTest::newRow("a password ending in a blank")
            << QStringList{"txtPassword=Secret ", "txtPassword2=Secret "} << "txtPassword";
        QTest::newRow("no password") << QStringList{"txtPassword=", "txtPassword2="} << "txtPassword";
        QTest::newRow("no name") << QStringList{"txtName= "} << "txtName";
    }
    void aRefusedUser1EntryPutsTheCaretBackInItsBox()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, focused);
        auto wizard = Loaded_wizard();
        // The first showing asks for the maintenance code, and while that prompt is open the
        // wizard cannot become the active window. The prompt is answered and gone before the
        // window is activated, because there is a focus widget only while a window of the program
        // is active.
        Prompt_typist typist({MAINTENANCE_CODE});
        wizard->show();
        QTRY_COMPARE(typist.captions.size(), 1);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        wizard->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(wizard.get()));
        Go_to_step(*wizard, 2);
        Assign(*wizard, typed);
        ScriptedBoxes boxes;

        // A real click instead of a call of the handler: the click may move the focus to the
        // button, so the caret is back in the box only if the wizard puts it there.
        QTest::mouseClick(wizard->cmdNext, Qt::LeftButton);

        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(int(wizard->Step_number()), 2);
        QVERIFY(QApplication::focusWidget() != nullptr);
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        wizard->hide();
    }

    void withNoMaintenanceCodeTheWizardRefusesToRun()
    {
        QFile::remove(Maintenance_code_file());
        auto wizard = Loaded_wizard();
        ScriptedBoxes boxes;
        QVERIFY_THROWS_EXCEPTION(os::ProgramEnded, wizard->Form_Activate());
        // Stored again before anything is compared, because a failed comparison leaves the
        // function at once and the tests that follow need the code.
        Set_maintenance_code(MAINTENANCE_CODE);
        QCOMPARE(boxes.Shown().size(), 1);
        QVERIFY(boxes.Last().prompt.contains("Primewell --set-maintenance-code"));
    }

    void settingsTextRefusesCharactersTheStoreCannotKeep_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("owner's name") << "txtLicensed_to";
        QTest::newRow("user 1's name") << "txtName";
        QTest::newRow("mask") << "txtSubscriberID";
    }
    void settingsTextRefusesCharactersTheStoreCannotKeep()
    {
        QFETCH(QString, box);
        auto wizard = Loaded_wizard();
        QLineEdit* text_box = Box(*wizard, box);
        // The mask box starts with eight characters, which is its limit, and would refuse the
        // first "D" for want of room. Emptying it makes sure that the refusals below are about the
        // character alone.
        text_box->clear();
        ScriptedBoxes boxes;

        QTest::keyClicks(text_box, "D");
        // Built by hand with its text and no known key, as the accented letter has no plain key of
        // its own. It must leave the "D" as it is and bring up one message.
        QKeyEvent accented(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("é"));
        QApplication::sendEvent(text_box, &accented);
        QCoreApplication::processEvents();
        QCOMPARE(text_box->text(), QString("D"));
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Last().title, UNKEPT_CHARACTER_TITLE);

        // A paste is refused as a whole: the tab in the middle keeps out the acceptable L and D
        // around it, and the message appears once for the paste, not once for each character.
        QGuiApplication::clipboard()->setText("L\tD");
        text_box->paste();
        QCoreApplication::processEvents();
        QCOMPARE(text_box->text(), QString("D"));
        QCOMPARE(boxes.Shown().size(), 2);

        // A box that is full refuses more without this message.
        text_box->setText(QString(text_box->maxLength(), 'L'));
        QTest::keyClicks(text_box, "D");
        QCoreApplication::processEvents();
        QCOMPARE(boxes.Shown().size(), 2);
    }

    void helpOpensTheWizardsTopic()
    {
        auto wizard = Loaded_wizard();
        wizard->cmdHelp->click();
        QVERIFY(ui::HelpWindow::Instance() != nullptr);
        // The same number must appear as the window's context and in the name of the page it
        // loaded, so both the request and the page found for it are checked. The help window is
        // reached through a shared instance and is closed so that it does not stay open for later
        // tests.
        QCOMPARE(ui::HelpWindow::Instance()->Context(), 11100L);
        QVERIFY(ui::HelpWindow::Instance()->Source().toString().endsWith("11100.html"));
        ui::HelpWindow::Instance()->close();
    }
};

// Builds the QApplication that the widgets need and runs the slots. The generated code is included
// below the class because a Q_OBJECT class declared in a source file must be complete before that
// code is compiled.
QTEST_MAIN(TestWizard)
#include "tst_wizard.moc"
