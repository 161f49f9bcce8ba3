// Whether every text that a window shows as it opens can be read whole: each label, button, check box, option
// button, frame caption, grid header or fixed cell, grid cell in view, text box and the window's caption is
// measured in its own font against the room its widget gives it (the contents rectangle, less what the style draws
// around the text, and no more than the part of the widget that its parents leave in view).
#pragma once

#include <QList>
#include <QStringList>
#include <QString>

class QWidget;

namespace test_support {

struct Cut_text {
    QString widget;  // the object name, or the class name where the widget has none
    QString text;
    int needed;      // pixels
    int room;        // pixels
};

QList<Cut_text> Cut_texts(const QWidget* window);

// One line per cut text, for a test's failure message.
QString Described(const QList<Cut_text>& cut);

// A table of windows for a test's _data function: a column "window", a row for each name.
void Add_window_rows(const QStringList& windows);

}  // namespace test_support
