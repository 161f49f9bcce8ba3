// The letter template of a mail merge: literal text and field references, a field name between "{" and "}".
// A "}" that no "{" opened ends the literal before it and is left out; there is no way to print a brace.
#pragma once

#include "platform/ui/verdict.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace report {

// Why a template is refused, and the caret (0-based) that puts the user just after the failing "{".
struct Merge_refusal {
    ui::Verdict verdict;
    int caret = 0;
};

// Checks every reference: complete and naming one of the fields (in any case, blanks counting). The first
// failing reference gives its refusal.
std::optional<Merge_refusal> Check_merge_text(const QString& text, const QStringList& field_names);

struct Merge_segment {
    enum Kind { Literal = 0, Field = 1 };
    Kind kind = Literal;
    int start = 1;   // the first character, counted from 1
    int end = 0;     // the last character; start - 1 for an empty segment

    bool operator==(const Merge_segment&) const = default;
};

// The template cut into segments in text order; a field segment covers the name without its braces.
QList<Merge_segment> Split_merge_text(const QString& text);

// One letter: the literals as they stand and each field's value as `value_of` gives it for the field's name.
QString Merge_letter(const QString& text, const QList<Merge_segment>& segments,
                     const std::function<QString(const QString&)>& value_of);

} // namespace report
