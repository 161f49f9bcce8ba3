/*
 * Keeps one program-wide pointer value and mirrors it in Qt's stack of override cursors: entering
 * vbHourglass pushes one wait cursor, leaving it pops that one.
 */
#include "platform/ui/beep_and_cursor.h"

#include <QApplication>
#include <QCursor>

namespace ui {
namespace {
int currentPointer = vbDefault;
}

void Beep()
{
    if (auto* record = testing::RecordedFeedback::Active())
        ++record->beeps;
    QApplication::beep();
}

void SetMousePointer(int pointer)
{
    // Repeating a value changes and records nothing, so nested Hourglass objects push a single
    // cursor: the inner one restores vbHourglass, and the outer one brings the earlier pointer
    // back.
    if (pointer == currentPointer)
        return;
    if (auto* record = testing::RecordedFeedback::Active())
        record->pointers.append(pointer);
    if (currentPointer == vbHourglass)
        QApplication::restoreOverrideCursor();
    if (pointer == vbHourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    currentPointer = pointer;
}

int MousePointer()
{
    return currentPointer;
}

Hourglass::Hourglass() : previous_(currentPointer)
{
    SetMousePointer(vbHourglass);
}

Hourglass::~Hourglass()
{
    SetMousePointer(previous_);
}

}  // namespace ui
