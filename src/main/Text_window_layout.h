// The layout that the windows showing a text share (the report, the search results): a File menu of Save, Print,
// Help and Close; a text box, not wrapped, filling the window above a raised panel of three centred buttons, the
// last of them Close, which the menu's Close clicks.
#pragma once

#include <QString>

class QAction;
class QFrame;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace sheld {

struct Text_window_button {
    QString name;
    QString caption;
};

struct Text_window_controls {
    QPlainTextEdit* text_box;
    QFrame* SSPanel1;
    QPushButton* first_button;
    QPushButton* second_button;
    QPushButton* CmdClose;
    QMenu* mnuFile;
    QAction* mnuSave;
    QAction* mnuPrint;
    QAction* mnuHelp;
    QAction* mnuClose;
};

// Makes the controls in window, each with its objectName; the text box is named text_box_name.
Text_window_controls Build_text_window(QWidget* window, const QString& text_box_name,
                                       const Text_window_button& first, const Text_window_button& second);

// The text as it stands in the box, lines separated by carriage return and line feed.
QString Text_with_CR_LF(const QPlainTextEdit* text_box);

}  // namespace sheld
