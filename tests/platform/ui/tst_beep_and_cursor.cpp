/*
 * Tests the beep, the mouse pointer and the scoped hourglass. Each test keeps a RecordedFeedback
 * alive while it calls the ui functions, then compares what was recorded with Qt's override
 * cursor. Qt stacks override cursors, so one left over or set twice would show after the pointer
 * is restored.
 */
#include "platform/ui/beep_and_cursor.h"

#include <QApplication>
#include <QtTest>
#include <stdexcept>

using namespace ui;
using ui::testing::RecordedFeedback;

class BeepAndCursorTest : public QObject {
    Q_OBJECT

private slots:
    void beepsAreCounted();
    void mousePointerShowsAndRestoresTheBusyCursor();
    void hourglassComesBackEvenAfterAnError();
};

void BeepAndCursorTest::beepsAreCounted()
{
    RecordedFeedback feedback;
    Beep();
    Beep();
    QCOMPARE(feedback.beeps, 2);
}

void BeepAndCursorTest::mousePointerShowsAndRestoresTheBusyCursor()
{
    RecordedFeedback feedback;
    SetMousePointer(vbHourglass);
    SetMousePointer(vbHourglass);  // already shown: one busy cursor, not two
    QVERIFY(QApplication::overrideCursor() != nullptr);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    SetMousePointer(vbDefault);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // The repeated hourglass is not recorded, since it changed nothing.
    QCOMPARE(feedback.pointers, (QList<int>{vbHourglass, vbDefault}));
}

void BeepAndCursorTest::hourglassComesBackEvenAfterAnError()
{
    RecordedFeedback feedback;
    try {
        // Unwinding destroys this object before the handler runs, which restores the pointer. The
        // inner one leaves no entry in the record.
        Hourglass busy;
        {
            Hourglass inner;  // the pointer was already the hourglass: it stays so
        }
        QCOMPARE(MousePointer(), vbHourglass);
        throw std::runtime_error("failed");
    } catch (const std::runtime_error&) {
    }
    QCOMPARE(MousePointer(), vbDefault);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(feedback.pointers, (QList<int>{vbHourglass, vbDefault}));
}

QTEST_MAIN(BeepAndCursorTest)
#include "tst_beep_and_cursor.moc"
