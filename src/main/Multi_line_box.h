// A box of several lines (an address) that, like a one-line box, takes at most a set number of characters from
// the user: keys, pasted and dropped text stop at the limit, a line break counting two (its stored carriage
// return and line feed) however it came. Text the program puts in is shown whole.
#pragma once

#include <QPlainTextEdit>

namespace sheld {

class Multi_line_box : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

    // 0 is no limit.
    void setMaxLength(int max_length) { max_length_ = max_length; }
    int maxLength() const { return max_length_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How many characters the user may still bring in, the selection they would replace counted as room.
    int Room() const;
    QString Fitted(const QString& text) const;

    int max_length_ = 0;
};

}  // namespace sheld
