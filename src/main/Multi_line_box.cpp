#include "main/Multi_line_box.h"

#include "main/Multi_line_text.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <climits>

namespace sheld {

namespace {

// A line break is stored as carriage return and line feed, whichever way it came: the pair, either alone, or a
// line or paragraph separator (the selection marks each break as a paragraph separator).
bool Is_line_break(QChar character)
{
    return character == QLatin1Char('\r') || character == QLatin1Char('\n') || character == QChar::LineSeparator ||
           character == QChar::ParagraphSeparator;
}

// The characters of `text` that make one stored unit from `at` on: a carriage return and line feed pair is one
// line break.
qsizetype Unit_size(const QString& text, qsizetype at)
{
    return text.at(at) == QLatin1Char('\r') && at + 1 < text.size() && text.at(at + 1) == QLatin1Char('\n') ? 2 : 1;
}

int Stored_size(QChar unit_start)
{
    return Is_line_break(unit_start) ? 2 : 1;
}

int Stored_length(const QString& text)
{
    int length = 0;
    for (qsizetype at = 0; at < text.size(); at += Unit_size(text, at))
        length += Stored_size(text.at(at));
    return length;
}

}  // namespace

int Multi_line_box::Room() const
{
    if (max_length_ <= 0)
        return INT_MAX;
    return max_length_ - int(Box_text(this).size()) + Stored_length(textCursor().selectedText());
}

// The longest start of `text` that fits in the room left; a line break is kept whole or left out.
QString Multi_line_box::Fitted(const QString& text) const
{
    int room = Room();
    qsizetype kept = 0;
    while (kept < text.size()) {
        room -= Stored_size(text.at(kept));
        if (room < 0)
            break;
        kept += Unit_size(text, kept);
    }
    return text.left(kept);
}

void Multi_line_box::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly()) {
        const bool line_break = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const QString typed = line_break ? QStringLiteral("\n") : event->text();
        const bool types = line_break || (!typed.isEmpty() && typed.at(0).isPrint());
        if (types && Fitted(typed).size() < typed.size()) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void Multi_line_box::inputMethodEvent(QInputMethodEvent* event)
{
    if (isReadOnly() || event->commitString().isEmpty()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent fitted(event->preeditString(), event->attributes());
    fitted.setCommitString(Fitted(event->commitString()), event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&fitted);
}

void Multi_line_box::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData fitted;
    fitted.setText(Fitted(source->text()));
    QPlainTextEdit::insertFromMimeData(&fitted);
}

}  // namespace sheld
