// The report writer's main window: the single copy, the log-in and its right, the sessions and their fall-back,
// the files and their limits, the save question, the captions, printing, the merge and the report commands.
#include "Query_source.h"
#include "Search_dialogs.h"
#include "frmPrint_progress.h"
#include "frmReport.h"
#include "frmSession.h"

#include "../common/Prompt_typist.h"
#include "../main/Modal_watcher.h"

#include "Access_rights_constants.h"
#include "Display_formats.h"
#include "File_bytes.h"
#include "Login_context.h"
#include "Program_ending.h"
#include "Sample_rows.h"
#include "Schema_names.h"
#include "Sessions.h"
#include "Settings_store.h"
#include "Shared_databases.h"
#include "Test_installation.h"

#include "platform/os/program_end.h"
#include "platform/os/single_instance.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/recording_printer.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/format.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

using namespace report;
using namespace sheld;
using namespace sheld::testing;
using ui::testing::PrintedItem;

namespace {

// The time-out of each row in the users' log, in table order. A session still open gives a null
// value, so the list's size counts the sessions and its nulls the open ones. An empty table
// returns early, because MoveFirst on a recordset without rows is an error in DAO.
QList<QVariant> Session_times_out()
{
    QList<QVariant> times;
    dao::Recordset log = dbTransactions.OpenRecordset(schema::users_log::TABLE);
    if (log.RecordCount() == 0)
        return times;
    for (log.MoveFirst(); !log.Eof(); log.MoveNext())
        times.append(log[schema::users_log::TIME_OUT].Value());
    return times;
}

} // namespace

// Each test drives a real frmReport against an installation built anew in a temporary folder.
// Passwords, dialogs, boxes and the printer are scripted: answers are queued before the command
// that will ask for them, and what was shown or printed is compared afterwards. Most tests go
// through Start, which logs in and picks the session.
class TestReportMaker : public QObject {
    Q_OBJECT

private:
    // A started window in the session of that option, its statement file (if any) chosen in the file dialog.
    void Start(frmReport& window, const QString& option, const QString& statement_file = {})
    {
        window.Load();
        // The typist and the watcher have to exist before Run_start_up, which opens the log-in and
        // the session dialog while it runs. Both are gone when Start returns, so a later session
        // dialog needs a watcher of its own.
        Prompt_typist typist({INSTALLATION_PASSWORD});
        Modal_watcher session(QStringLiteral("frmSession"), [&](QWidget& dialog) {
            dialog.findChild<QRadioButton*>(option)->setChecked(true);
        });
        // The answer is queued ahead, because the file dialog opens inside Run_start_up. With no
        // statement file nothing is queued, and the file dialog then counts as cancelled.
        if (!statement_file.isEmpty())
            dialogs_->ChooseFile(statement_file);
        window.Run_start_up();
    }

    // Plain statements are written as UTF-8; a test about other encodings gives its bytes to
    // File_of_bytes.
    QString Statement_file(const QString& name, const QString& statement)
    {
        return File_of_bytes(name, statement.toUtf8());
    }
    QString File_of_bytes(const QString& name, const QByteArray& bytes)
    {
        // The file lies in the test's temporary folder and goes when cleanup removes it.
        const QString path = folder_->filePath(name);
        Write_bytes(path, bytes);
        return path;
    }

private slots:
    // The folder comes first, since the installation is created in it. The two subscribers, Banda
    // and Phiri, are the rows that the statements, letters and reports below count on. The
    // databases are closed again so that the window under test opens them itself.
    void init()
    {
        folder_.emplace();
        installation_.emplace(Create_installation(folder_->path()));
        Add_subscriber(dbMain, "12345ABC", "Mr", "J", "Banda", Days_from_today(100), 3, 0, "0014");
        Add_subscriber(dbMain, "12346ABC", "Ms", "K", "Phiri", Days_from_today(100), 3, 0, "0014");
        Close_installation();
        // Ending the program becomes an exception, which Ends_program catches; otherwise the end
        // of the report writer would end the test run.
        os::SetEndProgramHook(os::ThrowProgramEnded);
        boxes_.emplace();
        dialogs_.emplace();
    }
    // Undone in the reverse order of init. The two recordsets are closed before their databases,
    // and the folder goes last, when no database file in it is still open.
    void cleanup()
    {
        dialogs_.reset();
        boxes_.reset();
        os::SetEndProgramHook({});
        rsReport_query.Close();
        rsUsers_log.Close();
        Close_installation();
        installation_.reset();
        folder_.reset();
    }

    void aSecondCopyIsRefused()
    {
        // Holding this name for the length of the test plays the running copy; Load finds it taken
        // and ends the program.
        os::SingleInstance running(QStringLiteral("Report"));
        frmReport window;
        QVERIFY(Ends_program([&] { window.Load(); }));
        QCOMPARE(boxes_->Last().prompt, QStringLiteral("Another copy of Sheldara Report Maker is already running."));
        QCOMPARE(boxes_->Last().icon, ui::vbCritical);
    }

    void aUserWithoutTheRightEndsWithoutASessionRow()
    {
        // The user can log in but lacks the one right, so the refusal comes from the check of
        // rights and not from the password.
        Add_user(*installation_, 2, "Bo", "Other", Rights_without(RIGHT_REPORT_MAKING));
        frmReport window;
        window.Load();
        Prompt_typist typist({QStringLiteral("Other")});
        QVERIFY(Ends_program([&] { window.Run_start_up(); }));
        QCOMPARE(boxes_->Last().prompt, QStringLiteral("You are not authorised to use this report writing utility."));
        QCOMPARE(boxes_->Last().title, QStringLiteral("Security Violation"));
        // The right is checked before the users' log is written, so a refused user leaves no row
        // there.
        QVERIFY(Session_times_out().isEmpty());
    }

    // One row for each way a session can start. The boxes column lists all the prompts expected,
    // in order. A session that can't get its rows, for whatever reason, falls back to text
    // editing, with both menus hidden and the fall-back message as the last box.
    void startsTheSessionChosen_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("merge_menu");
        QTest::addColumn<bool>("report_menu");
        QTest::addColumn<QStringList>("boxes");
        const QString fallback = QStringLiteral("Loading default Text Editing session");
        QTest::newRow("untouched") << "optText_editing" << "" << "Text editing    " << false << false << QStringList{};
        // The small letters of "select" are deliberate: the test for the first word has to ignore
        // case.
        QTest::newRow("merge") << "optMail_merge" << "select [Surname], [Expiry date] from [Subscriber table]"
                               << "Merge letter Session    " << true << false << QStringList{};
        QTest::newRow("report") << "optReport" << "SELECT * FROM [Subscriber table]" << "Report Session    "
                                << false << true << QStringList{};
        // The empty statement makes Start queue no file, which is how the cancelled dialog comes
        // about.
        QTest::newRow("report, dialog cancelled") << "optReport" << "" << "Text editing    " << false << false
                                                  << QStringList{fallback};
        // The condition 1 = 0 holds for no row, so the statement is valid and the query opens, but
        // empty.
        QTest::newRow("merge, no rows") << "optMail_merge" << "SELECT * FROM [Subscriber table] WHERE 1 = 0"
                                        << "Text editing    " << false << false
                                        << QStringList{"This Query did not return any records.", fallback};
        // Refused for its first word, so the statement isn't run and the subscribers stay.
        QTest::newRow("report, not a select") << "optReport" << "DELETE FROM [Subscriber table]" << "Text editing    "
                                              << false << false
                                              << QStringList{"SQL must start with SELECT", fallback};
    }
    void startsTheSessionChosen()
    {
        QFETCH(QString, option);
        QFETCH(QString, statement);
        QFETCH(QString, status);
        QFETCH(bool, merge_menu);
        QFETCH(bool, report_menu);
        QFETCH(QStringList, boxes);
        frmReport window;
        Start(window, option, statement.isEmpty() ? QString() : Statement_file("query.sql", statement));
        QCOMPARE(window.pnlSession->text(), status);
        QCOMPARE(window.mnuMail_merge->menuAction()->isVisible(), merge_menu);
        QCOMPARE(window.mnuReport->menuAction()->isVisible(), report_menu);
        // The whole list is compared, so a box too many fails the test as surely as a missing one.
        QStringList shown;
        for (const auto& box : boxes_->Shown())
            shown << box.prompt;
        QCOMPARE(shown, boxes);
        QCOMPARE(window.windowTitle(), QStringLiteral("Sheldara' Report Maker"));
        // One row in the log, its time-out still null: the session counts as open, after a
        // fall-back too.
        QCOMPARE(Session_times_out(), QList<QVariant>{QVariant()});
        if (merge_menu) {
            // The merge menu has one item for each column, in the statement's order and not the
            // table's.
            QStringList items;
            for (const QAction* item : window.mnuField_name)
                items << item->text();
            QCOMPARE(items, (QStringList{"Surname", "Expiry date"}));
        }
    }

    void aLaterMergeSessionLeavesNoItemOfTheEarlierQuery()
    {
        frmReport window;
        // The first query gives two menu items, the second one; a leftover from the first would
        // show in the counts below.
        Start(window, "optMail_merge", Statement_file("two.sql", "SELECT [Surname], [Initials] FROM [Subscriber table]"));
        QCOMPARE(window.mnuField_name.size(), 2);
        // The New command opens the session dialog again, after the watcher made in Start has
        // gone.
        Modal_watcher session(QStringLiteral("frmSession"), [](QWidget& dialog) {
            dialog.findChild<QRadioButton*>("optMail_merge")->setChecked(true);
        });
        dialogs_->ChooseFile(Statement_file("one.sql", "SELECT [Surname] FROM [Subscriber table]"));
        window.mnuNew_Click();
        QCOMPARE(window.mnuField_name.size(), 1);
        // The list of items and the menu itself are counted separately: an action dropped from the
        // list could still hang in the menu.
        QCOMPARE(window.mnuInsert_merge_field->actions().size(), 1);
        // The item that is left has to work as well: it puts its field's name in braces at the
        // cursor.
        window.mnuField_name[0]->trigger();
        QCOMPARE(window.Editor_text(), QStringLiteral("{Surname}"));
    }

    void exitInTheSessionDialogClosesTheSessionRow()
    {
        frmReport window;
        // The log-in comes before the session dialog, so a row has been written by the time Exit
        // is chosen, and ending the program has to fill in its time-out.
        QVERIFY(Ends_program([&] { Start(window, "optExit"); }));
        QVERIFY(boxes_->Shown().isEmpty());
        const QList<QVariant> times = Session_times_out();
        QCOMPARE(times.size(), 1);
        QVERIFY(!times[0].isNull());
    }

    void opensFilesUpTo30000Bytes()
    {
        frmReport window;
        Start(window, "optText_editing");
        const QString over = folder_->filePath("over.txt");
        const QString exact = folder_->filePath("exact.txt");
        // One byte over the limit, and exactly on it: 29998 letters and the two bytes of CR LF
        // make 30000.
        Write_bytes(over, QByteArray(30001, 'x'));
        Write_bytes(exact, QByteArray(29998, 'x') + "\r\n");
        dialogs_->ChooseFile(over);
        window.mnuOpen_Click();
        QCOMPARE(boxes_->Last().prompt, QStringLiteral("This file is too long to be opened in report."));
        QCOMPARE(boxes_->Last().title, QStringLiteral("Open SQL File"));
        // A file refused leaves the window as it was, with no text and no current file.
        QVERIFY(window.Editor_text().isEmpty());
        QVERIFY(window.Current_file().isEmpty());
        dialogs_->ChooseFile(exact);
        window.mnuOpen_Click();
        QCOMPARE(window.Editor_text(), QString(29998, 'x') + "\r\n");
        // Only the caption is upper-cased; the current file keeps the path as it was chosen.
        QCOMPARE(window.windowTitle(), "Sheldara' Report Maker : " + exact.toUpper());
        QCOMPARE(window.Current_file(), exact);
        QCOMPARE(dialogs_->Last().title, QStringLiteral("Open"));
        QCOMPARE(dialogs_->Last().filterIndex, 2);
    }

    void aCancelledSaveCancelsTheCommand()
    {
        frmReport window;
        Start(window, "optText_editing");
        window.Set_editor_text("Dear reader");
        // Yes to the save question and then Cancel in the save dialog: Close has to stop there, or
        // the text would be lost.
        boxes_->Answer(ui::vbYes);
        dialogs_->Cancel();
        window.mnuClose_Click();
        QCOMPARE(boxes_->Last().prompt, QStringLiteral("Save displayed text"));
        QCOMPARE(boxes_->Last().title, QStringLiteral("Save"));
        QCOMPARE(window.Editor_text(), QStringLiteral("Dear reader"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Sheldara' Report Maker"));

        // Saved: the text and one CR LF; the caption shows the path upper-cased.
        const QString path = folder_->filePath("letter.txt");
        boxes_->Answer(ui::vbYes);
        dialogs_->ChooseFile(path);
        window.mnuClose_Click();
        QVERIFY(window.Editor_text().isEmpty());
        QCOMPARE(Saved_bytes(path), QByteArray("Dear reader\r\n"));
        QCOMPARE(dialogs_->Last().title, QStringLiteral("Save Text Results"));

        // Each save and open adds one CR LF more at the end.
        dialogs_->ChooseFile(path);
        // The editor is empty after Close, so Open asks no save question and takes the file
        // straight away.
        window.mnuOpen_Click();
        QCOMPARE(window.Editor_text(), QStringLiteral("Dear reader\r\n"));
        // Save asks its question even though the file is known, but then writes to that file
        // without a file dialog.
        boxes_->Answer(ui::vbYes);
        window.mnuSave_Click();
        // The text read back already ends in CR LF, and the save puts another behind it.
        QCOMPARE(Saved_bytes(path), QByteArray("Dear reader\r\n\r\n"));
        QCOMPARE(window.windowTitle(), "Sheldara' Report Maker : " + path.toUpper());

        // Save As shows the path as the dialog gave it.
        dialogs_->ChooseFile(path);
        window.mnuSave_As_Click();
        QCOMPARE(window.windowTitle(), "Sheldara' Report Maker : " + path);
    }

    // The save dialog refuses a folder that is not there and the open dialog a file that is not there, each with
    // its own box and no "Error" box after it; the dialog stays open, and the next name chosen is used.
    void theFileDialogsRefuseWhatTheirFlagsRefuse()
    {
        frmReport window;
        Start(window, "optText_editing");
        window.Set_editor_text("Dear reader");
        const QString missing_folder = folder_->filePath("no such folder/letter.txt");
        const QString path = folder_->filePath("letter.txt");
        // Two answers for one command: the first is refused with a box, and the dialog, still
        // open, takes the second.
        dialogs_->ChooseFile(missing_folder);
        dialogs_->ChooseFile(path);
        window.mnuSave_As_Click();
        // One box in all, so the refusal wasn't reported a second time as an error of the save.
        QCOMPARE(boxes_->Shown().size(), 1);
        QCOMPARE(boxes_->Last().prompt, missing_folder + "\nPath does not exist.\nCheck the path and try again.");
        QCOMPARE(boxes_->Last().title, QStringLiteral("Save Text Results"));
        QCOMPARE(Saved_bytes(path), QByteArray("Dear reader\r\n"));
        QCOMPARE(window.Current_file(), path);

        const QString missing_file = folder_->filePath("no such letter.txt");
        dialogs_->ChooseFile(missing_file);
        dialogs_->ChooseFile(path);
        boxes_->Answer(ui::vbNo);   // the text is not saved again
        window.mnuOpen_Click();
        // The count runs on from the save above: its one box, then the save question and the
        // refusal of the missing file.
        QCOMPARE(boxes_->Shown().size(), 3);
        QCOMPARE(boxes_->Last().prompt, missing_file + "\nFile not found.\nCheck the file name and try again.");
        QCOMPARE(boxes_->Last().title, QStringLiteral("Open"));
        QCOMPARE(window.Editor_text(), QStringLiteral("Dear reader\r\n"));
        // Both names were used up by the one Open, which shows that the dialog stayed open after
        // the refusal.
        QCOMPARE(dialogs_->UnusedAnswers(), 0);
    }

    // A library's older letters and statements are in the old platform's code page: they are read with their
    // letters and saved back in that code page; a text that no file was read into is saved in UTF-8.
    void keepsTheEncodingAFileWasReadIn()
    {
        frmReport window;
        Start(window, "optMail_merge",
              File_of_bytes("old.sql", QByteArray("SELECT [Surname] AS [Pr\xe9nom] FROM [Subscriber table]")));
        // The byte E9 is é in Windows-1252 and no valid UTF-8 in this place. The menu gives the
        // alias in capitals, so the letter has to be decoded properly before it can become É.
        QCOMPARE(window.mnuField_name.value(0)->text(), QStringLiteral("PRÉNOM"));

        const QString letter = folder_->filePath("letter.txt");
        Write_bytes(letter, "caf\xe9 cr\xe8me\r\n");
        // Bytes 93 and 94 are the curly quotes of Windows-1252. In Latin-1 they are control
        // characters, so these two tell the code pages apart where é can't.
        Write_bytes(folder_->filePath("name.txt"), "\x93Ng\xf3ma\x94");
        dialogs_->ChooseFile(letter);
        window.mnuOpen_Click();
        QCOMPARE(window.Editor_text(), QStringLiteral("café crème\r\n"));
        // A file is inserted at the cursor, which is therefore moved behind the text.
        QTextCursor cursor = window.txtReport->textCursor();
        cursor.movePosition(QTextCursor::End);
        window.txtReport->setTextCursor(cursor);
        dialogs_->ChooseFile(folder_->filePath("name.txt"));
        window.mnuInsert_Text_file_Click();
        // The inserted text gets one CR LF before it and two after it. The letter's own line end
        // comes first, hence the empty line between the two.
        QCOMPARE(window.Editor_text(), QStringLiteral("café crème\r\n\r\n“Ngóma”\r\n\r\n"));
        boxes_->Answer(ui::vbYes);
        window.mnuSave_Click();
        // All letters go back as single bytes, the inserted ones too. Of the three CR LF at the
        // end, two come from the insertion and one from the save.
        QCOMPARE(Saved_bytes(letter), QByteArray("caf\xe9 cr\xe8me\r\n\r\n\x93Ng\xf3ma\x94\r\n\r\n\r\n"));

        // Closed, the next text is a new one.
        boxes_->Answer(ui::vbNo);
        window.mnuClose_Click();
        // The same é as in the letter, but Close has forgotten that file's code page, so it is now
        // saved as the two bytes C3 A9.
        window.Set_editor_text("café");
        const QString fresh = folder_->filePath("fresh.txt");
        boxes_->Answer(ui::vbYes);
        dialogs_->ChooseFile(fresh);
        window.mnuSave_Click();
        QCOMPARE(Saved_bytes(fresh), QByteArray("caf\xc3\xa9\r\n"));
    }

    // A byte order mark marks a file's encoding and is no text: a statement file's statement begins after it, and
    // a file inserted into a text read in the old code page adds its letters only, so the save keeps that code page.
    void aByteOrderMarkIsNoText()
    {
        frmReport window;
        // Were the mark taken as text, the statement would not begin with SELECT and the session
        // would fall back with a box.
        Start(window, "optReport",
              File_of_bytes("marked.sql", QByteArray("\xef\xbb\xbfSELECT [Surname] FROM [Subscriber table]\r\n")));
        // The message asks for the last box only if there is one.
        QVERIFY2(boxes_->Shown().isEmpty(), qPrintable(boxes_->Shown().isEmpty() ? QString() : boxes_->Last().prompt));
        QCOMPARE(rsReport_query.RecordCount(), 2L);

        const QString letter = folder_->filePath("letter.txt");
        Write_bytes(letter, "caf\xe9\r\n");
        // The inserted file is UTF-8 with a mark, the letter Windows-1252. The mark has no byte in
        // that code page, so if it got into the text the letter could not be saved as it was read.
        Write_bytes(folder_->filePath("marked.txt"), "\xef\xbb\xbfth\xc3\xa9");
        dialogs_->ChooseFile(letter);
        window.mnuOpen_Click();
        QTextCursor cursor = window.txtReport->textCursor();
        cursor.movePosition(QTextCursor::End);
        window.txtReport->setTextCursor(cursor);
        dialogs_->ChooseFile(folder_->filePath("marked.txt"));
        window.mnuInsert_Text_file_Click();
        QCOMPARE(window.Editor_text(), QStringLiteral("café\r\n\r\nthé\r\n\r\n"));
        boxes_->Answer(ui::vbYes);
        window.mnuSave_Click();
        // The é that came in as two bytes of UTF-8 goes out as the one byte E9, like the letter's
        // own.
        QCOMPARE(Saved_bytes(letter), QByteArray("caf\xe9\r\n\r\nth\xe9\r\n\r\n\r\n"));
    }

    void anEmptyEditorAsksNothing()
    {
        frmReport window;
        Start(window, "optText_editing");
        // With no text there is nothing to lose: neither command shows the save question or a file
        // dialog.
        window.mnuClose_Click();
        window.mnuSave_Click();
        QVERIFY(boxes_->Shown().isEmpty());
        QVERIFY(dialogs_->Shown().isEmpty());
    }

    void insertsAFileIntoTheRoomLeft()
    {
        frmReport window;
        Start(window, "optText_editing");
        const QString current = folder_->filePath("current.txt");
        // 29988 letters and CR LF make 29990, which leaves room for 10 of the 30000.
        Write_bytes(current, QByteArray(29988, 'a') + "\r\n");
        dialogs_->ChooseFile(current);
        window.mnuOpen_Click();
        QCOMPARE(window.Editor_text().size(), 29990);
        // Eleven bytes are one too many, ten fit exactly. The room is measured against the file
        // alone: the three CR LF put around it come on top and take the text to 30006.
        Write_bytes(folder_->filePath("eleven.txt"), "bbbbbbbbbbb");
        Write_bytes(folder_->filePath("ten.txt"), "bbbbbbbbbb");
        dialogs_->ChooseFile(folder_->filePath("eleven.txt"));
        window.mnuInsert_Text_file_Click();
        QCOMPARE(boxes_->Last().prompt, QStringLiteral("This file is too long to be inserted in the report."));
        QCOMPARE(window.Editor_text().size(), 29990);
        QTextCursor cursor = window.txtReport->textCursor();
        // At the very start, so the inserted text and its line breaks can be seen in front of the
        // first letters.
        cursor.setPosition(0);
        window.txtReport->setTextCursor(cursor);
        dialogs_->ChooseFile(folder_->filePath("ten.txt"));
        window.mnuInsert_Text_file_Click();
        QVERIFY(window.Editor_text().startsWith("\r\nbbbbbbbbbb\r\n\r\naaa"));
        // Inserting doesn't change the current file: Save would still write to the one opened.
        QCOMPARE(window.Current_file(), current);
    }

    void printsTheTextOrTheSelection()
    {
        frmReport window;
        Start(window, "optText_editing");
        // While this object lives, it takes what is printed and keeps it for the checks.
        ui::testing::RecordingPrinter printer;
        // Blanks alone count as no text, and the command ends before a print dialog is needed.
        window.Set_editor_text("   ");
        window.mnuPrint_Click();
        QCOMPARE(boxes_->Last().prompt, QStringLiteral("There is nothing to print."));
        QCOMPARE(boxes_->Last().title, QStringLiteral("Print"));

        window.Set_editor_text("First line\r\nSecond line");
        // The dialog is told to print the selection although nothing is selected: the command
        // reports it and prints nothing.
        dialogs_->ChoosePrintSelection();
        window.mnuPrint_Click();
        QCOMPARE(boxes_->Last().prompt, QStringLiteral("No text has been selected for printing."));
        QCOMPARE(boxes_->Last().title, QStringLiteral("Print SQL"));
        QCOMPARE(printer.Items().size(), 0);

        QFont font(QStringLiteral("Courier New"));
        font.setPointSizeF(14);
        font.setBold(true);
        // The underline is set in the editor to show that the print leaves it out, while the name
        // and the bold are carried over.
        font.setUnderline(true);
        window.txtReport->setFont(font);
        dialogs_->Accept();
        window.mnuPrint_Click();
        // One printed text for each line; the CR LF itself isn't printed.
        QCOMPARE(printer.Texts().size(), 2);
        QCOMPARE(printer.Texts()[1].text, QStringLiteral("Second line"));
        QCOMPARE(printer.Texts()[1].fontName, QStringLiteral("Courier New"));
        QVERIFY(printer.Texts()[1].bold);
        QVERIFY(!printer.FontUnderline());
        QCOMPARE(printer.CountOf(PrintedItem::EndDoc), 1);

        QTextCursor cursor = window.txtReport->textCursor();
        // The editor's document counts a line break as one character, so "Second" begins at 11.
        // From 6 to 16 the selection takes "line", the break and "Secon", stopping before the d.
        cursor.setPosition(6);
        cursor.setPosition(16, QTextCursor::KeepAnchor);
        window.txtReport->setTextCursor(cursor);
        dialogs_->ChoosePrintSelection();
        window.mnuPrint_Click();
        // The recording runs on: two texts from the first print and two from this one, which are
        // therefore items 2 and 3.
        QCOMPARE(printer.Texts().size(), 4);
        QCOMPARE(printer.Texts()[2].text, QStringLiteral("line"));
        QCOMPARE(printer.Texts()[3].text, QStringLiteral("Secon"));
    }

    void editsTheSelection()
    {
        frmReport window;
        Start(window, "optText_editing");
        window.Set_editor_text("one Two three");
        // Equal ends set the cursor without selecting anything.
        const auto select = [&](int from, int to) {
            QTextCursor cursor = window.txtReport->textCursor();
            cursor.setPosition(from);
            cursor.setPosition(to, QTextCursor::KeepAnchor);
            window.txtReport->setTextCursor(cursor);
        };
        // A known text on the clipboard shows whether Copy and Cut touch it when nothing is
        // selected.
        QApplication::clipboard()->setText("kept");
        select(3, 3);
        window.mnuCopy_Click();
        window.mnuCut_Click();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
        select(0, 7);
        window.mnuTo_upper_Click();
        QCOMPARE(window.Editor_text(), QStringLiteral("ONE TWO three"));
        // From 4 to 13 is "TWO three"; the ONE before it keeps its capitals.
        select(4, 13);
        window.mnuTo_lower_Click();
        QCOMPARE(window.Editor_text(), QStringLiteral("ONE two three"));
        select(0, 4);
        window.mnuCut_Click();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ONE "));
        // The blank between "two" and "three" is selected, and the paste replaces it with "ONE ".
        select(3, 4);
        window.mnuPaste_Click();
        QCOMPARE(window.Editor_text(), QStringLiteral("twoONE three"));
        // With an empty clipboard the paste still replaces the selection, by nothing: "two" goes.
        QApplication::clipboard()->clear();
        select(0, 3);
        window.mnuPaste_Click();
        QCOMPARE(window.Editor_text(), QStringLiteral("ONE three"));
        select(0, 0);
        window.mnuDate_Click();
        // The date goes in at the cursor with a blank on either side.
        QVERIFY(window.Editor_text().startsWith(" " + vb::Format(vb::Date(), strDate_format) + " ONE"));
        select(0, 0);
        window.mnuTime_Click();
        // Hours and minutes as two digits each with a blank between them, such as " 14 05 hrs  ".
        // The pattern is used because the clock moves on while the test runs.
        QVERIFY(QRegularExpression("^ \\d\\d \\d\\d hrs  ").match(window.Editor_text()).hasMatch());
    }

    void findsAndReplacesInTheEditor()
    {
        frmReport window;
        Start(window, "optText_editing");
        window.Set_editor_text("a cat\r\nthe cat sat");
        frmFind_text& find = window.Find_dialog();
        {
            // The selection fills the search text; Cancel searches nothing.
            QTextCursor selection = window.txtReport->textCursor();
            // From 6 to 9 is "the", the first word of the second line, as the break before it
            // counts as one position.
            selection.setPosition(6);
            selection.setPosition(9, QTextCursor::KeepAnchor);
            window.txtReport->setTextCursor(selection);
            Modal_watcher cancel(QStringLiteral("frmFind_text"), [](QWidget& dialog) {
                QCOMPARE(dialog.findChild<QLineEdit*>("txtFind_Text")->text(), QStringLiteral("the"));
                dialog.findChild<QPushButton*>("cmdCancel")->click();
            });
            window.mnuNew_Search_Click();
            QCOMPARE(cancel.shown, 1);
            QCOMPARE(window.txtReport->textCursor().selectionStart(), 6);
            // Search_start counts from 1, unlike the cursor's positions; 1 means that the next
            // search begins at the start of the text.
            QCOMPARE(window.Search_start(), 1);
            QVERIFY(find.Tag().isEmpty());
            QVERIFY(boxes_->Shown().isEmpty());
        }
        {
            // The close box is Cancel too: the text typed is kept and not searched.
            Modal_watcher close(QStringLiteral("frmFind_text"), [](QWidget& dialog) {
                dialog.findChild<QLineEdit*>("txtFind_Text")->setText("sat");
                dialog.close();
            });
            window.mnuNew_Search_Click();
            QCOMPARE(close.shown, 1);
            QCOMPARE(window.txtReport->textCursor().selectionStart(), 6);
            QCOMPARE(window.Search_start(), 1);
            QVERIFY(find.Tag().isEmpty());
            // The dialog object outlives its closing, so the text typed is there for the next
            // search.
            QCOMPARE(find.txtFind_Text->text(), QStringLiteral("sat"));
            QVERIFY(boxes_->Shown().isEmpty());
        }
        Modal_watcher finder(QStringLiteral("frmFind_text"), [](QWidget& dialog) {
            dialog.findChild<QLineEdit*>("txtFind_Text")->setText("cat");
            dialog.findChild<QPushButton*>("cmdOK")->click();
        });
        window.mnuNew_Search_Click();
        // The search begins at the start of the text, not at the selection, and so finds the "cat"
        // in the first line.
        QCOMPARE(window.txtReport->textCursor().selectionStart(), 2);
        // The match begins at 3, counted from 1, and is three long, so the next search begins at
        // 6, just behind it.
        QCOMPARE(window.Search_start(), 6);
        window.mnuFindNext_Click();
        // The search runs over text with CR LF, where this match is one place further on, at 11.
        // The selection has to be moved back by one for the line break, to 10.
        QCOMPARE(window.txtReport->textCursor().selectionStart(), 10);
        window.mnuFindNext_Click();
        QCOMPARE(boxes_->Last().prompt, QStringLiteral("Match not found"));
        QCOMPARE(boxes_->Last().title, QStringLiteral("Find Text"));
        QCOMPARE(find.txtFind_Text->text(), QStringLiteral("cat"));

        QTextCursor cursor = window.txtReport->textCursor();
        // The cursor is put right before the a of the first "cat". Replacing starts there, so the
        // "a" at the very beginning stays and three are changed: in "cat", "cat" and "sat".
        cursor.setPosition(3);
        window.txtReport->setTextCursor(cursor);
        frmSearch_and_replace& replace = window.Replace_dialog();
        // The dialog is loaded but not shown, so its boxes can be filled and OK clicked without a
        // watcher.
        replace.Load();
        replace.txtFind_Text->setText("a");
        replace.txtReplacement->setText("o");
        replace.cmdOK->click();
        QCOMPARE(window.Editor_text(), QStringLiteral("a cot\r\nthe cot sot"));
        QCOMPARE(boxes_->Last().prompt, QStringLiteral(" 3 replacements made."));
        QCOMPARE(boxes_->Last().title, QStringLiteral("Search and replace"));
        // The text has changed, so the place kept for Find Next no longer holds and goes back to
        // the start.
        QCOMPARE(window.Search_start(), 1);
    }

    void aMergeStopsAtAFailingReferenceAndOtherwisePrintsALetterARow()
    {
        frmReport window;
        Start(window, "optMail_merge",
              Statement_file("merge.sql", "SELECT [Surname], [Expiry date] FROM [Subscriber table]"));
        ui::testing::RecordingPrinter printer;
        window.mnuBegin_Mail_Merge_Click();
        QCOMPARE(boxes_->Last().prompt, QStringLiteral("Enter the merge text first"));
        QCOMPARE(boxes_->Last().title, QStringLiteral("Missing Merge Text"));

        // The first reference is misspelt and the second is right: one bad name is enough to stop
        // the merge.
        window.Set_editor_text("Dear\r\n{Surnme}, {Surname}");
        window.mnuBegin_Mail_Merge_Click();
        QCOMPARE(boxes_->Last().prompt, QStringLiteral("The field name you specified is invalid"));
        // The cursor is put at the failing reference, just behind its opening brace: four letters,
        // one line break and the brace make 6.
        QCOMPARE(window.txtReport->textCursor().position(), 6);
        // The references are checked before any printing, so no half letter comes out.
        QCOMPARE(printer.Items().size(), 0);

        window.Set_editor_text("Dear {Surname}, by {Expiry date}");
        dialogs_->Accept();
        window.mnuBegin_Mail_Merge_Click();
        const QString expiry = vb::Format(Days_from_today(100), strDate_format);
        QCOMPARE(printer.Texts().size(), 2);
        QCOMPARE(printer.Texts()[0].text, "Dear Banda, by " + expiry);
        QCOMPARE(printer.Texts()[1].text, "Dear Phiri, by " + expiry);
        // Each row's letter starts on a page of its own, so the second row is on page 2.
        QCOMPARE(printer.Texts()[1].page, 2);
    }

    void buildReportChecksTheWidthAgainstThePaper()
    {
        frmReport window;
        Start(window, "optReport", Statement_file("report.sql", "SELECT [Surname], [Home address] FROM [Subscriber table]"));
        ui::testing::RecordingPrinter printer;
        dialogs_->Accept();
        // No field has been chosen in the new session yet, so there is no report to build.
        window.mnuBuild_report_Click();
        QCOMPARE(boxes_->Last().prompt, QStringLiteral("There are no fields to be printed."));
        QCOMPARE(boxes_->Last().title, QStringLiteral("Build Report"));

        Session_fields().Choose_all();
        // One field is set to 100 and the other takes 5: 105 characters, and with a separator for
        // each field 107. The paper set next holds 100, at 120 twips a character.
        Session_fields().Apply_trim(1, 100);
        printer.SetPrintableArea(100 * 120, 10 * 1440);
        dialogs_->Accept();
        window.mnuBuild_report_Click();
        QVERIFY2(boxes_->Last().prompt.contains("Your fields will take up  107 characters made up of  2 field "
                                                "separators and  105 characters"),
                 qPrintable(boxes_->Last().prompt));
        // The width is checked before anything goes to the printer.
        QCOMPARE(printer.Items().size(), 0);

        // 93 and 5 and the two separators make exactly 100: a report as wide as the paper is still
        // printed.
        Session_fields().Apply_trim(1, 93);
        window.Set_editor_text("Members");
        dialogs_->Accept();
        window.mnuBuild_report_Click();
        // The editor's text is printed first, as the heading above the rows.
        QCOMPARE(printer.Texts()[0].text, QStringLiteral("Members"));
        QCOMPARE(printer.CountOf(PrintedItem::EndDoc), 1);
    }

    // A report or a merge shows its progress window (painted before the work, as the log viewer's message window
    // is) before it prints; Cancel there abandons the document, and no box is shown.
    void cancellingTheProgressAbandonsTheDocument_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("editor");
        QTest::newRow("report") << "optReport" << "Members";
        QTest::newRow("merge") << "optMail_merge" << "Dear {Surname},";
    }
    void cancellingTheProgressAbandonsTheDocument()
    {
        QFETCH(QString, option);
        QFETCH(QString, editor);
        frmReport window;
        Start(window, option, Statement_file("rows.sql", "SELECT [Surname] FROM [Subscriber table]"));
        Session_fields().Choose_all();
        window.Set_editor_text(editor);
        ui::testing::RecordingPrinter printer;
        dialogs_->Accept();
        bool shown = false;
        // The first turn of the events comes once the window is shown, before the first row prints.
        QMetaObject::invokeMethod(
            &window,
            [&window, &shown] {
                // The call was queued before the command started, so it runs inside the command,
                // when that lets events through. The progress window is found as a child of the
                // report's window.
                auto* progress = window.findChild<frmPrint_progress*>();
                // A failed check leaves just this function, not the test; shown then stays false
                // and fails the test further down.
                QVERIFY(progress != nullptr);
                shown = progress->isVisible();
                progress->cmdCancel->click();
            },
            Qt::QueuedConnection);
        if (option == QStringLiteral("optReport"))
            window.mnuBuild_report_Click();
        else
            window.mnuBegin_Mail_Merge_Click();
        QVERIFY(shown);
        // The document is dropped, not ended: ending it as well would send the pages so far to the
        // printer.
        QCOMPARE(printer.CountOf(PrintedItem::KillDoc), 1);
        QCOMPARE(printer.CountOf(PrintedItem::EndDoc), 0);
        QVERIFY(boxes_->Shown().isEmpty());
        // The progress window is gone when the command returns, so the next print makes a new one.
        QVERIFY(window.findChild<frmPrint_progress*>() == nullptr);
    }

    // A row another station deletes after the session opened is left out of the fields' measure, the report and
    // the letters: no "Record is deleted." box whose Retry could never succeed.
    void aRowDeletedElsewhereIsLeftOut_data()
    {
        // The flag sets when the row goes: before the fields are measured or between measuring and
        // printing. The two moments meet different readings of the rows, and each has to pass over
        // the deleted one.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<bool>("deleted_before_the_fields");
        QTest::newRow("report, deleted before the fields are chosen") << "optReport" << "Members" << true;
        QTest::newRow("report, deleted after the fields are chosen") << "optReport" << "Members" << false;
        QTest::newRow("merge") << "optMail_merge" << "Dear {Surname}," << false;
    }
    void aRowDeletedElsewhereIsLeftOut()
    {
        QFETCH(QString, option);
        QFETCH(QString, editor);
        QFETCH(bool, deleted_before_the_fields);
        frmReport window;
        Start(window, option, Statement_file("rows.sql", "SELECT [Surname] FROM [Subscriber table]"));
        // The row is deleted by a statement on the database and not through the session's open
        // recordset, which is how a deletion at another station looks to it.
        const auto delete_elsewhere = [] {
            dbMain.Execute(QStringLiteral("DELETE FROM [Subscriber table] WHERE [Surname] = 'Banda'"));
        };
        if (deleted_before_the_fields)
            delete_elsewhere();
        Session_fields().Choose_all();
        if (!deleted_before_the_fields)
            delete_elsewhere();
        window.Set_editor_text(editor);
        ui::testing::RecordingPrinter printer;
        dialogs_->Accept();
        if (option == QStringLiteral("optReport"))
            window.mnuBuild_report_Click();
        else
            window.mnuBegin_Mail_Merge_Click();
        QVERIFY2(boxes_->Shown().isEmpty(), qPrintable(boxes_->Shown().isEmpty() ? QString() : boxes_->Last().prompt));
        QStringList printed;
        for (const auto& item : printer.Texts())
            printed << item.text;
        // The texts are joined so that the name is found in whatever item it might be printed, and
        // the message shows all of them.
        QVERIFY2(!printed.join(u'|').contains(QStringLiteral("Banda")), qPrintable(printed.join(u'|')));
        QCOMPARE(printed.filter(QStringLiteral("Phiri")).size(), 1);
        QCOMPARE(printer.CountOf(PrintedItem::EndDoc), 1);
        // The deleted row takes no page either: the one row left fits on the first page, and no
        // blank letter is put out before it.
        QCOMPARE(printer.CountOf(PrintedItem::NewPage), 0);
    }

    void closingAsksToSaveAndClosesTheSessionRow()
    {
        frmReport window;
        Start(window, "optText_editing");
        window.Set_editor_text("Unsaved");
        // Yes and then a cancelled save dialog: Unload returns false, the window stays and the
        // session's row stays open.
        boxes_->Answer(ui::vbYes);
        dialogs_->Cancel();
        QVERIFY(!window.Unload());
        QCOMPARE(Session_times_out(), QList<QVariant>{QVariant()});
        // No gives the text up. The window may now close, and that is when the time-out is
        // written.
        boxes_->Answer(ui::vbNo);
        QVERIFY(window.Unload());
        QVERIFY(!Session_times_out()[0].isNull());
    }

private:
    // Optional, so that init can build each one anew and cleanup can end them in its own order,
    // with the folder outliving the installation inside it.
    std::optional<QTemporaryDir> folder_;
    std::optional<Installation> installation_;
    std::optional<ui::testing::ScriptedBoxes> boxes_;
    std::optional<ui::testing::ScriptedDialogs> dialogs_;
};

// This makes the program's main, which runs the private slots as tests with init and cleanup
// around each. The moc output follows, since the class with Q_OBJECT stands in this .cpp file.
QTEST_MAIN(TestReportMaker)
#include "tst_report_maker.moc"
