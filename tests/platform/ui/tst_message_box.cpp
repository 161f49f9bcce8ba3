/*
 * Checks MsgBox in two ways. While a ScriptedBoxes object is alive, MsgBox takes its answer from
 * that object's queue, or else the box's default, and records the box there. Without one it opens
 * a real modal QMessageBox and blocks, so those tests queue a zero-delay timer first, which finds
 * the box, reads it and presses a key. Buttons, icon and default button travel together as one sum
 * of flags.
 */
#include "platform/ui/message_box.h"
#include "platform/ui/caption_width.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace ui;
using ui::testing::ScriptedBoxes;

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void scriptedBoxTakesQueuedAnswerOrDefault_data();
    void scriptedBoxTakesQueuedAnswerOrDefault();
    void scriptedBoxesRecordEveryBox();
    void answerThatIsNoButtonOfTheBoxIsRefused();
    void innerScriptHidesOuterUntilItEnds();
    void realBoxButtonsDefaultAndEscape_data();
    void realBoxButtonsDefaultAndEscape();
    void realBoxShowsPlainTextLines();
    void realBoxIsWideEnoughForItsTitle();
};

void MessageBoxTest::scriptedBoxTakesQueuedAnswerOrDefault_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QList<int>>("queued");
    QTest::addColumn<int>("expected");

    QTest::newRow("queued answer") << (vbYesNo + vbQuestion) << QList<int>{vbNo} << vbNo;
    QTest::newRow("OK only, nothing queued") << vbOKOnly << QList<int>{} << vbOK;
    // No default flag means the first button, here Retry.
    QTest::newRow("first button is the default") << vbRetryCancel << QList<int>{} << vbRetry;
    QTest::newRow("second button default") << (vbYesNo + vbDefaultButton2) << QList<int>{} << vbNo;
    QTest::newRow("third button default") << (vbYesNoCancel + vbDefaultButton3) << QList<int>{} << vbCancel;
    // OK Cancel has two buttons, so a third default points past the end and the answer is OK, not
    // the last button.
    QTest::newRow("default past the last button is the first")
        << (vbOKCancel + vbDefaultButton3) << QList<int>{} << vbOK;
    QTest::newRow("abort retry ignore") << vbAbortRetryIgnore << QList<int>{vbIgnore} << vbIgnore;
}

void MessageBoxTest::scriptedBoxTakesQueuedAnswerOrDefault()
{
    QFETCH(int, buttons);
    QFETCH(QList<int>, queued);
    QFETCH(int, expected);

    // The script has to exist before MsgBox is called and stay in scope during the call; otherwise
    // a real box would open and wait.
    ScriptedBoxes boxes;
    for (int answer : queued)
        boxes.Answer(answer);
    QCOMPARE(MsgBox(QStringLiteral("Go on?"), buttons, QStringLiteral("Question")), expected);
    QCOMPARE(boxes.Last().answer, expected);
    // Shows that a queued answer was really used up and did not merely happen to equal the
    // default.
    QCOMPARE(boxes.UnusedAnswers(), 0);
}

void MessageBoxTest::scriptedBoxesRecordEveryBox()
{
    QCoreApplication::setApplicationName(QStringLiteral("Sheld"));
    // One answer for two boxes: the first takes Cancel, and the second finds the queue empty and
    // gets its default, OK.
    ScriptedBoxes boxes{vbCancel};
    MsgBox(QStringLiteral("Disk not ready"), vbExclamation + vbRetryCancel, QStringLiteral("Error"));
    MsgBox(QStringLiteral("Saved."));

    QCOMPARE(boxes.Shown().size(), 2);
    const auto& error = boxes.Shown()[0];
    QCOMPARE(error.title, QStringLiteral("Error"));
    QCOMPARE(error.prompt, QStringLiteral("Disk not ready"));
    // The sum passed to MsgBox is recorded in separate parts, the icon here and the button set
    // below.
    QCOMPARE(error.icon, vbExclamation);
    QCOMPARE(error.buttons, vbRetryCancel);
    // The default is recorded apart from the answer: Retry would have been chosen, but the script
    // said Cancel.
    QCOMPARE(error.defaultAnswer, vbRetry);
    QCOMPARE(error.answer, vbCancel);
    const auto& plain = boxes.Shown()[1];
    QCOMPARE(plain.title, QStringLiteral("Sheld"));  // no title: the program's name
    QCOMPARE(plain.icon, 0);
    QCOMPARE(plain.buttons, vbOKOnly);
    QCOMPARE(plain.answer, vbOK);
}

void MessageBoxTest::answerThatIsNoButtonOfTheBoxIsRefused()
{
    // Yes is not a button of an OK box. MsgBox throws instead of returning an answer that its
    // caller could never get from a real box.
    ScriptedBoxes boxes{vbYes};
    QVERIFY_THROWS_EXCEPTION(ui::testing::ScriptError, MsgBox(QStringLiteral("Done."), vbOKOnly));
}

void MessageBoxTest::innerScriptHidesOuterUntilItEnds()
{
    ScriptedBoxes outer{vbNo};
    {
        // While this script lives it takes the boxes, and the outer queue is left alone. When the
        // block ends the outer script applies again with its No still queued, and its record holds
        // just the one box it answered.
        ScriptedBoxes inner{vbYes};
        QCOMPARE(MsgBox(QStringLiteral("inner"), vbYesNo), vbYes);
    }
    QCOMPARE(MsgBox(QStringLiteral("outer"), vbYesNo), vbNo);
    QCOMPARE(outer.Shown().size(), 1);
    QCOMPARE(outer.Last().prompt, QStringLiteral("outer"));
}

void MessageBoxTest::realBoxButtonsDefaultAndEscape_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keyCloses");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<int>("expected");

    QTest::newRow("OK only: Esc is OK") << vbOKOnly << int(Qt::Key_Escape) << true << QMessageBox::NoIcon << vbOK;
    QTest::newRow("OK Cancel: Esc is Cancel")
        << (vbOKCancel + vbInformation) << int(Qt::Key_Escape) << true << QMessageBox::Information << vbCancel;
    QTest::newRow("Retry Cancel: Enter is Retry")
        << (vbRetryCancel + vbExclamation) << int(Qt::Key_Return) << true << QMessageBox::Warning << vbRetry;
    QTest::newRow("Yes No, second default: Enter is No")
        << (vbYesNo + vbQuestion + vbDefaultButton2) << int(Qt::Key_Return) << true << QMessageBox::Question
        << vbNo;
    // Esc leaves this box up, so the test then presses Enter, and the expected value is the
    // default button: Yes here, Abort in the next row.
    QTest::newRow("Yes No: Esc does nothing")
        << (vbYesNo + vbCritical) << int(Qt::Key_Escape) << false << QMessageBox::Critical << vbYes;
    QTest::newRow("Abort Retry Ignore: Esc does nothing")
        << vbAbortRetryIgnore << int(Qt::Key_Escape) << false << QMessageBox::NoIcon << vbAbort;
}

// A real box, driven by key presses once it is up.
void MessageBoxTest::realBoxButtonsDefaultAndEscape()
{
    QFETCH(int, buttons);
    QFETCH(int, key);
    QFETCH(bool, keyCloses);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(int, expected);

    // What the box shows is noted while it is up and compared once it has closed, so a mismatch fails the
    // test instead of leaving the box waiting.
    QMessageBox* box = nullptr;
    QString title, text;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    qsizetype buttonCount = 0;
    bool stillUpAfterKey = false;
    // MsgBox does not return until the box closes, so this is queued before the call and runs in
    // the box's own event loop.
    QTimer::singleShot(0, this, [&] {
        // Null when no message box is up; the check after MsgBox then fails the test.
        box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        title = box->windowTitle();
        text = box->text();
        shownIcon = box->icon();
        buttonCount = box->buttons().size();
        QTest::keyClick(box, Qt::Key(key));
        stillUpAfterKey = box->isVisible();
        // Without this second key a box that ignored the first would stay open and MsgBox would
        // not return.
        if (stillUpAfterKey)
            QTest::keyClick(box, Qt::Key_Return);
    });
    QCOMPARE(MsgBox(QStringLiteral("Prompt"), buttons, QStringLiteral("Title")), expected);
    // The box has closed by now, so the pointer is compared with null but not followed.
    QVERIFY(box != nullptr);
    QCOMPARE(title, QStringLiteral("Title"));
    QCOMPARE(text, QStringLiteral("Prompt"));
    QCOMPARE(shownIcon, icon);
    // The expected count comes from the style worked out of the same flags, one button per
    // possible answer.
    QCOMPARE(buttonCount, MessageBoxStyle::FromButtons(buttons).answers.size());
    QCOMPARE(stillUpAfterKey, !keyCloses);
}

void MessageBoxTest::realBoxShowsPlainTextLines()
{
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        // Copied out while the box is up, as it cannot be relied on after MsgBox returns.
        shown = box->text();
        format = box->textFormat();
        QTest::keyClick(box, Qt::Key_Return);
    });
    MsgBox(QStringLiteral("<b>Table</b> not found.\r\nPlease refer to the manual"), vbCritical,
           QStringLiteral("Setup Error"));
    // The tags come through as ordinary characters, and the carriage return and line feed pair
    // becomes a single line feed.
    QCOMPARE(shown, QStringLiteral("<b>Table</b> not found.\nPlease refer to the manual"));
    QCOMPARE(format, Qt::PlainText);
}

// A short text under a long title: the window manager's title bar, with its icon and buttons, reads the title whole.
void MessageBoxTest::realBoxIsWideEnoughForItsTitle()
{
    int width = 0;
    int needed = 0;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        width = box->width();
        // Measured on the box itself while it is shown, so the title and the width belong to the
        // same window.
        needed = Width_for_caption(box);
        QTest::keyClick(box, Qt::Key_Return);
    });
    MsgBox(QStringLiteral("The Subscriber log is empty."), vbInformation, QStringLiteral("Subscriber Transaction Log"));
    // If no box was found both numbers are still 0 and the comparison below would pass, so this
    // check has to come first.
    QVERIFY(needed > 0);
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
}

QTEST_MAIN(MessageBoxTest)
#include "tst_message_box.moc"
