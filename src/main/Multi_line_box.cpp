#include "main/Multi_line_box.h"

#include "main/Multi_line_text.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <climits>

namespace sheld {

namespace {

// Each line break is stored as carriage return and line feed; the selection marks one as a paragraph separator.
int Stored_length(const QString& text)
{
    int length = 0;
    for (const QChar character : text)
        length += character == QLatin1Char('\n') || character == QChar::ParagraphSeparator ? 2 : 1;
    return length;
}

}  // namespace

int Multi_line_box::Room() const
{
    if (max_length_ <= 0)
        return INT_MAX;
    return max_length_ - int(Box_text(this).size()) + Stored_length(textCursor().selectedText());
}

// The longest start of `text` that fits in the room left.
QString Multi_line_box::Fitted(const QString& text) const
{
    int room = Room();
    qsizetype kept = 0;
    for (; kept < text.size(); ++kept) {
        room -= Stored_length(text.mid(kept, 1));
        if (room < 0)
            break;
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
