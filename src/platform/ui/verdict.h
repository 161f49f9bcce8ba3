// What a rule or a service says to the user, as the box a window is to show. Code that opens no window (the
// circulation rules, the settings store) hands these back, or throws them when the program cannot go on, so that
// its boxes are shown by the window that asked, once no transaction is open, and the code itself needs no widgets.
#pragma once

#include "platform/ui/message_box_buttons.h"

#include <QList>
#include <QString>
#include <optional>

namespace ui {

// One message box: its text, its buttons and icon as MsgBox takes them, and its title.
struct Verdict {
    QString prompt;
    int buttons = vbOKOnly;
    QString title;

    bool operator==(const Verdict&) const = default;
};

// Boxes to show one after the other.
using Verdicts = QList<Verdict>;

// A rule's answer and the box, if any, that the window shows with it.
template <typename T>
struct Ruling {
    T value{};
    std::optional<Verdict> verdict;
};

// The box of a failure that the program cannot go on after (a required setting missing from the store or the
// settings file, a user without a name). Code without windows throws it where the program is to end; the window
// code that catches it (the error trap, a program's start-up) shows the box and ends the program
// (ui::EndWithVerdict). Deliberately neither a std::exception nor a vb::RuntimeError, so that no error trap
// offers Retry on it and no handler takes it for an error it may report and go on after.
struct FatalVerdict {
    Verdict verdict;
};

// The critical box, OK alone, that such a failure shows.
inline FatalVerdict Fatal(const QString& prompt, const QString& title)
{
    return FatalVerdict{Verdict{prompt, vbCritical | vbOKOnly, title}};
}

}  // namespace ui
