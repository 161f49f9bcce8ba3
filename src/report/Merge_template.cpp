/*
 * Checks a letter template, cuts it into segments and joins them into letters. Check_merge_text
 * comes first, as Split_merge_text reports no errors and simply cuts at each brace. The segments
 * hold positions and no text, so Merge_letter must get the same text they were cut from. One split
 * can then serve the letters of all rows.
 */
#include "Merge_template.h"

#include "platform/ui/message_box_buttons.h"

namespace report {

namespace {

ui::Verdict Field_error(const QString& prompt)
{
    return {prompt, ui::vbExclamation, QStringLiteral("Error")};
}

// The name after the "{" at `open` (0-based), or the box that refuses it.
struct Name_read {
    QString name;
    std::optional<ui::Verdict> refusal;
    qsizetype close = -1;   // the "}" that ends it
};

// Gives either a refusal or a name with its closing place. Without a refusal, close is set and the
// name has at least one character.
Name_read Read_merge_field_name(const QString& text, qsizetype open)
{
    Name_read read;
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('}')) {
            read.name = text.mid(open + 1, i - open - 1);
            read.close = i;
            break;
        }
        if (text[i] == QLatin1Char('{')) {
            read.refusal = Field_error(QStringLiteral("New field encountered before the end of previous field"));
            return read;
        }
        // Tested after the "}" case, so a brace that is the text's last character still closes the
        // name.
        if (i == text.size() - 1) {
            read.refusal = Field_error(QStringLiteral("End of field name not found"));
            return read;
        }
    }
    // Catches "{}" and also a "{" that ends the text, for which the loop above never runs.
    if (read.name.isEmpty())
        read.refusal = Field_error(QStringLiteral("Field name not specified."));
    return read;
}

bool Is_field_name(const QString& name, const QStringList& field_names)
{
    return std::any_of(field_names.begin(), field_names.end(), [&](const QString& field) {
        return field.compare(name, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

std::optional<Merge_refusal> Check_merge_text(const QString& text, const QStringList& field_names)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('{'))
            continue;
        const Name_read read = Read_merge_field_name(text, i);
        // In "Dear {Nme}" the "{" is at index 5, so the caret is 6, between the brace and the N.
        const int caret = static_cast<int>(i) + 1;
        if (read.refusal)
            return Merge_refusal{*read.refusal, caret};
        if (!Is_field_name(read.name, field_names))
            return Merge_refusal{{QStringLiteral("The field name you specified is invalid"), ui::vbExclamation,
                                  QStringLiteral("Checking Merge letter")},
                                 caret};
        // The scan goes on after the name's first character, as the name holds no brace.
        i = read.close;
    }
    return std::nullopt;
}

// "Hi {A}!" gives literal 1 to 3, field 5 to 5 and literal 7 to 7; the braces at 4 and 6 belong to
// no segment.
QList<Merge_segment> Split_merge_text(const QString& text)
{
    QList<Merge_segment> segments{{Merge_segment::Literal, 1, 0}};
    const auto length = static_cast<int>(text.size());
    for (int p = 1; p <= length; ++p) {
        const QChar character = text[p - 1];
        if (character != QLatin1Char('{') && character != QLatin1Char('}'))
            continue;
        segments.last().end = p - 1;
        segments.append({character == QLatin1Char('{') ? Merge_segment::Field : Merge_segment::Literal, p + 1, p});
    }
    // After a final "}" the literal just opened would begin past the text, so it is dropped. An
    // empty text keeps its one empty literal.
    if (length > 0 && text.back() == QLatin1Char('}'))
        segments.removeLast();
    else
        segments.last().end = length;
    return segments;
}

QString Merge_letter(const QString& text, const QList<Merge_segment>& segments,
                     const std::function<QString(const QString&)>& value_of)
{
    QString letter;
    for (const Merge_segment& segment : segments) {
        // mid() counts from 0 and takes a negative length as "to the end", hence the shift by 1
        // and the floor of 0.
        const QString part = text.mid(segment.start - 1, std::max(segment.end - segment.start + 1, 0));
        // A value is not scanned again, so braces inside it reach the letter unchanged.
        letter += segment.kind == Merge_segment::Field ? value_of(part) : part;
    }
    return letter;
}

} // namespace report
