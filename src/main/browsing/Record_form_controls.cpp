/*
 * Creates the boxes, buttons and labels of the record forms with their shared settings, and
 * empties the boxes of a whole window.
 */
#include "main/browsing/Record_form_controls.h"

#include "main/Multi_line_box.h"

#include "platform/ui/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace sheld {

namespace {

template <typename Control>
Control* Made_bold(Control* control)
{
    QFont bold = control->font();
    bold.setBold(true);
    control->setFont(bold);
    return control;
}

}  // namespace

QLineEdit* Locked_box(QWidget* parent, const QString& name, int max_length)
{
    auto* box = ui::New_control<QLineEdit>(parent, name);
    box->setReadOnly(true);
    // QLineEdit would take a limit of 0 literally and hold no text, so its default limit is left
    // in place.
    if (max_length > 0)
        box->setMaxLength(max_length);
    return box;
}

QPlainTextEdit* Locked_multi_line_box(QWidget* parent, const QString& name, int lines, int max_length)
{
    auto* box = ui::New_control<Multi_line_box>(parent, name);
    box->setMaxLength(max_length);
    box->setReadOnly(true);
    box->setTabChangesFocus(true);
    // The height allows for the text lines, the frame above and below, and 8 pixels more: 3 lines
    // of 16 with a frame of 1 give 48 + 2 + 8 = 58.
    box->setFixedHeight(box->fontMetrics().lineSpacing() * lines + 2 * box->frameWidth() + 8);
    return box;
}

void Clear_text_boxes(QWidget* window)
{
    // The search goes through nested containers too, and read-only boxes are emptied because the
    // lock stops only typing.
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        box->clear();
    for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>())
        box->clear();
}

QPushButton* Bold_button(QWidget* parent, const QString& name, const QString& caption)
{
    return Made_bold(ui::New_button(parent, name, caption));
}

QLabel* Bold_label(QWidget* parent, const QString& caption)
{
    return Made_bold(new QLabel(caption, parent));
}

}  // namespace sheld
