// The controls that the record forms and viewers are made of: locked boxes that show a record's fields, and the
// bold buttons and labels of their layout.
#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace sheld {

// A named box that shows a field and takes no typing until it is unlocked; a limit of 0 is none.
QLineEdit* Locked_box(QWidget* parent, const QString& name, int max_length = 0);

// A named locked box of several lines (an address); Tab leaves it. Unlocked, it takes at most `max_length`
// characters as they are stored, a line break counting two; 0 is no limit.
QPlainTextEdit* Locked_multi_line_box(QWidget* parent, const QString& name, int lines, int max_length = 0);

// Empties every text box of the window, of one line or several.
void Clear_text_boxes(QWidget* window);

QPushButton* Bold_button(QWidget* parent, const QString& name, const QString& caption);
QLabel* Bold_label(QWidget* parent, const QString& caption);

}  // namespace sheld
