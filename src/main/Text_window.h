// The window that the text windows share (the report, the search results): a File menu of Save, Print, Help and
// Close; a text box, not wrapped, filling the window above a raised panel of three centred buttons, the last of
// them Close, which the menu's Close clicks. The windows give the text box and the first two buttons their names
// and connect the rest.
#pragma once

#include "platform/ui/form.h"

class QAction;
class QFrame;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace sheld {

struct Text_window_button {
    QString name;
    QString caption;
};

class Text_window : public ui::Form {
    Q_OBJECT

public:
    QFrame* SSPanel1 = nullptr;
    QPushButton* CmdClose = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuHelp = nullptr;
    QAction* mnuClose = nullptr;

protected:
    Text_window(const QString& form_name, const QString& text_box_name, const Text_window_button& first,
                const Text_window_button& second, QWidget* parent);

    // The text as it stands in the box, lines separated by carriage return and line feed.
    QString Text_with_CR_LF() const;

    QPlainTextEdit* text_box_ = nullptr;
    QPushButton* first_button_ = nullptr;
    QPushButton* second_button_ = nullptr;
};

}  // namespace sheld
