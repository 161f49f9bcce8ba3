/*
 * Drives a real password dialog with key presses, clicks and pastes, then checks its result, its
 * visibility and the message boxes it raised. A new password takes two rounds of typing and OK:
 * the first is answered by a request to confirm, the second ends the dialog or reports a mismatch
 * and starts over. The recorded boxes and the dialog are built anew before each test row and
 * shared by the test functions, most of which go through the typing helpers. The window has to be
 * active before keys and focus mean anything, so setup waits for that.
 */
#include "main/options/frmChange_Password.h"
#include "main/options/Options_help_contexts.h"

#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/caption_width.h"
#include "platform/ui/help_window.h"
#include "platform/ui/message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <optional>

using namespace sheld;

namespace {

// Spelled out here instead of taken from the dialog, so a change of wording there fails these
// tests.
const QString CONFIRM_PROMPT = QStringLiteral("Please enter the password again for confirmation purposes.");
const QString MISMATCH_PROMPT = QStringLiteral(
    "The password you just entered did not match the one which you first entered. Please try again");

// Types the text key by key, as a keyboard would, letters beyond ASCII included.
void Type(QWidget* box, const QString& text)
{
    // The letter travels in the event's text, which is what a line edit inserts, so the key code
    // can stay unknown. The loop goes by UTF-16 units: a character outside the basic plane would
    // arrive as two events.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

} // namespace

class PasswordChangeTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The boxes come before the dialog, so that whatever the dialog raises is already
        // recorded.
        boxes.emplace();
        dialog.emplace();
        dialog->SetTag(QStringLiteral(" 1"));
        dialog->show();
        dialog->activateWindow();
        // Without an active window QApplication::focusWidget() gives null and the focus test would
        // fail for the wrong reason.
        QVERIFY(QTest::qWaitForWindowActive(dialog.operator->()));
    }
    void cleanup()
    {
        // Reverse of the order in init(): the dialog goes while the boxes still exist.
        dialog.reset();
        boxes.reset();
    }

    void matchingEntriesGiveTheSecondAsTyped_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("other letter case") << "abc" << "ABC";
        // An empty first entry counts as an entry: the second empty OK has to finish, not ask for
        // confirmation again. The dialog therefore can't take an empty first password as a sign
        // that none was entered.
        QTest::newRow("empty twice") << "" << "";
        // Blanks and letter case come back untouched: " pw " then " PW " gives " PW ".
        QTest::newRow("blanks at the ends are handed back") << " pw " << " PW ";
    }
    void matchingEntriesGiveTheSecondAsTyped()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        Enter(first);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->txtPassword->text(), QString());
        QCOMPARE(boxes->Shown().size(), 1);
        QCOMPARE(boxes->Last().title, QStringLiteral("Enter Password"));
        QCOMPARE(boxes->Last().prompt, CONFIRM_PROMPT);
        QCOMPARE(boxes->Last().icon, ui::vbInformation);

        Enter(second);
        QCOMPARE(dialog->Result(), second);
        QVERIFY(!dialog->isVisible());
        QVERIFY(!dialog->IsLoaded());
        // Still the one box from the first entry: a match ends the dialog without a message.
        QCOMPARE(boxes->Shown().size(), 1);
    }

    void mismatchStartsAgainWithAFirstEntry()
    {
        Enter("abc");
        Enter("abd");
        QCOMPARE(boxes->Last().title, QStringLiteral("Password Mismatch"));
        QCOMPARE(boxes->Last().prompt, MISMATCH_PROMPT);
        QCOMPARE(boxes->Last().icon, ui::vbExclamation);
        QCOMPARE(dialog->txtPassword->text(), QString());
        QVERIFY(dialog->isVisible());

        // The next OK takes a new first entry, not a confirmation of "abc".
        Enter("abc");
        QCOMPARE(boxes->Last().prompt, CONFIRM_PROMPT);
        Enter("xyz");
        QCOMPARE(boxes->Last().title, QStringLiteral("Password Mismatch"));
        Enter("xyz");
        Enter("XYZ");
        QCOMPARE(dialog->Result(), QStringLiteral("XYZ"));
        // The six entries raise five boxes: abc confirm, abd mismatch, abc confirm, xyz mismatch,
        // xyz confirm, and XYZ is accepted silently. Had the mismatched xyz been kept as a first
        // entry, the next xyz would have ended the dialog with only four.
        QCOMPARE(boxes->Shown().size(), 5);
    }

    void cancelGivesTheCancelMarkInEitherState_data()
    {
        QTest::addColumn<bool>("confirming");
        QTest::addColumn<bool>("by_escape");
        QTest::newRow("first entry, Cancel button") << false << false;
        QTest::newRow("confirmation, Cancel button") << true << false;
        QTest::newRow("confirmation, Esc") << true << true;
    }
    void cancelGivesTheCancelMarkInEitherState()
    {
        QFETCH(bool, confirming);
        QFETCH(bool, by_escape);
        if (confirming)
            Enter("abc");
        // Leaves text in the box, so that the check for an empty box below proves something. When
        // confirming, this text even matches the first entry, yet cancelling must still win.
        Type(dialog->txtPassword, "abc");
        if (by_escape)
            QTest::keyClick(dialog->txtPassword, Qt::Key_Escape);
        else
            dialog->cmdCancel->click();
        QCOMPARE(dialog->Result(), PASSWORD_CHANGE_CANCELLED);
        // Pins the constant to the pilcrow, U+00B6. The password box refuses that character, so no
        // entered password can be mistaken for a cancel.
        QCOMPARE(dialog->Result(), QString::fromUtf8("\xC2\xB6"));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->txtPassword->text(), QString());
    }

    // OK clicked with the mouse takes the focus; after each box the next entry is typed in the password box.
    void focusGoesBackToThePasswordAfterEachBox_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("last_box");
        QTest::newRow("asked to confirm") << QStringList{"abc"} << CONFIRM_PROMPT;
        QTest::newRow("mismatch") << QStringList{"abc", "abd"} << MISMATCH_PROMPT;
    }
    void focusGoesBackToThePasswordAfterEachBox()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, last_box);
        for (const QString& entry : entries) {
            Type(dialog->txtPassword, entry);
            // A real mouse click, because click() leaves the focus where it is and the test would
            // then pass even if the dialog never gave it back.
            QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        }
        QCOMPARE(boxes->Last().prompt, last_box);
        QCOMPARE(QApplication::focusWidget(), dialog->txtPassword);
    }

    void enterPressesOk()
    {
        Type(dialog->txtPassword, "abc");
        // Return is pressed in the line edit, not on the button, so OK has to react as the
        // dialog's default.
        QTest::keyClick(dialog->txtPassword, Qt::Key_Return);
        QCOMPARE(boxes->Last().prompt, CONFIRM_PROMPT);
    }

    void closeBoxDoesNotEndTheEntry()
    {
        // close() asks the dialog first, and it has to turn the request down: ending is left to OK
        // and Cancel.
        dialog->close();
        QVERIFY(dialog->isVisible());
    }

    void refusedCharactersAddNothingAndBeep_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("beeps");
        QTest::newRow("question mark typed") << "a?b" << "" << "ab" << 1;
        QTest::newRow("accented letter typed") << QString::fromUtf8("a\xC3\xA9" "b") << "" << "ab" << 1;
        QTest::newRow("pilcrow typed") << QString::fromUtf8("\xC2\xB6" "x") << "" << "x" << 1;
        QTest::newRow("plain keys") << "a b~{" << "" << "a b~{" << 0;
        // A paste is taken whole or not at all: "x?y" leaves "ab", not "abxy". It also beeps once
        // however many characters are bad, as the next row shows with two accented letters.
        QTest::newRow("question mark pasted") << "ab" << "x?y" << "ab" << 1;
        QTest::newRow("accented letter pasted") << "ab" << QString::fromUtf8("\xC3\xA9t\xC3\xA9") << "ab" << 1;
        QTest::newRow("tab pasted") << "ab" << "x\ty" << "ab" << 1;
        QTest::newRow("plain text pasted") << "ab" << "cd" << "abcd" << 0;
        // Thirty characters fit; the 31st key is dropped with one beep.
        QTest::newRow("31st character") << QString(31, QLatin1Char('k')) << "" << QString(30, QLatin1Char('k')) << 1;
    }
    void refusedCharactersAddNothingAndBeep()
    {
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QFETCH(int, beeps);
        // Counts the beeps from here to the end of the row, so it must exist before the first key.
        ui::testing::RecordedFeedback feedback;
        Type(dialog->txtPassword, typed);
        // An empty column means that nothing is pasted. The clipboard belongs to the whole desktop
        // and keeps the row's text afterwards.
        if (!pasted.isEmpty()) {
            QGuiApplication::clipboard()->setText(pasted);
            dialog->txtPassword->paste();
        }
        QCOMPARE(dialog->txtPassword->text(), kept);
        QCOMPARE(feedback.beeps, beeps);
    }

    // The dialog is laid out as it is made: no size is ever set from a layout that is not there yet.
    void opensWithoutASizeWarning()
    {
        // Has to be set before the dialog is made, since the warning would come from its
        // construction.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Negative sizes")));
        frmChange_Password another;
        another.setWindowTitle(QStringLiteral("Change Password : Ada"));
        QVERIFY(another.width() > 0);
    }

    // The longest user name is read whole in the title bar: the caption in the bold face of title bars, beside the
    // bar's icon and buttons.
    void captionIsReadWholeForTheLongestName()
    {
        // Thirty of a very wide letter stand for the worst case. The width is read right after the
        // title is set, with no events run in between, so it must fit by then.
        dialog->setWindowTitle(QStringLiteral("Change Password : ") + QString(30, u'W'));
        QFont title_font = QApplication::font();
        title_font.setBold(true);
        QVERIFY(dialog->width() >=
                QFontMetrics(title_font).horizontalAdvance(dialog->windowTitle()) + ui::kTitle_bar_furniture);
    }

    void helpOpensTheUsersTopic_data()
    {
        QTest::addColumn<bool>("by_f1");
        QTest::newRow("Help button") << false;
        QTest::newRow("F1") << true;
    }
    void helpOpensTheUsersTopic()
    {
        QFETCH(bool, by_f1);
        if (by_f1)
            QTest::keyClick(dialog->txtPassword, Qt::Key_F1);
        else
            dialog->cmdHelp->click();
        // QVERIFY leaves the function on failure, which keeps the lines below from using a null
        // pointer.
        QVERIFY(ui::HelpWindow::Instance() != nullptr);
        QCOMPARE(ui::HelpWindow::Instance()->Context(), HELP_OPTIONS_USERS);
        QVERIFY(ui::HelpWindow::Instance()->Source().toString().endsWith("help/12350.html"));
        // cleanup() drops just the dialog and the boxes, so the help window is closed here, before
        // the next row opens it.
        ui::HelpWindow::Instance()->close();
    }

private:
    // One round of the dialog. click() runs the OK handler before it returns, so callers can check
    // the outcome on their next line.
    void Enter(const QString& text)
    {
        Type(dialog->txtPassword, text);
        dialog->cmdOK->click();
    }

    // Optionals let init() and cleanup() rebuild both for each row. Declared in this order, they
    // are also destroyed dialog first if cleanup() has not run.
    std::optional<ui::testing::ScriptedBoxes> boxes;
    std::optional<frmChange_Password> dialog;
};

QTEST_MAIN(PasswordChangeTest)
#include "tst_password_change.moc"
