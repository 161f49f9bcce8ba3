// What a rule or a service says to the user, as the box a window is to show. Code that opens no window (the
// circulation rules, the settings store) hands these back, so that its boxes are shown by the window that asked,
// once no transaction is open, and the code itself needs no widgets.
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

}  // namespace ui
