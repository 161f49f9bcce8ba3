// The filter of the boxes that take a whole number typed digit by digit (the subscriber's fee and borrowing
// limit): it does all the editing itself, so the text only grows or shrinks at its end, and it never lets the
// number pass its limit.
#pragma once

#include "platform/ui/verdict.h"

#include <QChar>
#include <QString>
#include <optional>

namespace sheld {

struct Digit_key_outcome {
    QString text;                           // the box's text afterwards
    bool beep = false;                      // a key that is not a digit
    std::optional<ui::Verdict> refusal;     // a digit that would pass the limit
};

// The outcome of one typed character (Backspace included) in a box holding `text`. Backspace in an empty box
// changes nothing.
Digit_key_outcome Filter_digit_key(const QString& text, QChar key, int limit, const QString& over_limit_message);

}  // namespace sheld
