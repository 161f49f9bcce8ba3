#pragma once

#include "platform/ui/scoped_test_hook.h"

#include <QList>

namespace ui {

// The runtime's mouse pointer values that the programs use.
inline constexpr int vbDefault = 0;
inline constexpr int vbHourglass = 11;

// Sounds the system beep.
void Beep();

// Sets the program-wide mouse pointer: vbHourglass shows the busy cursor over every window, vbDefault gives the
// windows their own cursors back.
void SetMousePointer(int pointer);
int MousePointer();

// The hourglass for the lifetime of the object; the pointer before it comes back at the end, even when the work
// in between throws.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    int previous_;
};

namespace testing {

// While it lives, beeps and mouse pointer changes are counted and recorded.
class RecordedFeedback : public ScopedTestHook<RecordedFeedback> {
public:
    int beeps = 0;
    QList<int> pointers;  // every change of the mouse pointer, in order
};

}  // namespace testing
}  // namespace ui
