#include "platform/ui/message_box_window.h"

#include "platform/ui/caption_width.h"
#include "platform/ui/font_scaled_twips.h"
#include "platform/ui/tabbed_text_label.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace ui {
namespace {

QMessageBox::StandardButton StandardButtonOf(int answer)
{
    switch (answer) {
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon IconOf(int icon)
{
    switch (icon) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// QMessageBox would let Esc pick "No" on a Yes/No box; the runtime's box has no escape there at all.
class RuntimeMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool escapeAllowed = true;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!escapeAllowed && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (!escapeAllowed) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

// A text that lines its columns up with tabs is shown in a label whose tab stops follow its font, in the place of
// the box's own label (whose stops are 80 pixels apart); the box's own keeps the text and is hidden.
void Show_tabs_by_font(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr || !label->text().contains(QLatin1Char('\t')))
        return;
    auto* tabbed = new Tabbed_text_label(label->text(), kInterfaceTabStopTwips, &box);
    tabbed->setObjectName(QStringLiteral("tabbed_message"));
    QLayoutItem* replaced = box.layout()->replaceWidget(label, tabbed);
    if (replaced == nullptr) {
        delete tabbed;
        return;
    }
    delete replaced;
    label->hide();
}

// The window manager's title bar sets the title beside its icon and buttons in its own font, and cuts a title
// that does not fit: the box is made at least as wide as that (a short text under a long title).
void Make_room_for_title(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    grid->addItem(new QSpacerItem(Width_for_caption(&box), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

int ShowMessageBoxWindow(const QString& prompt, const MessageBoxStyle& style, const QString& title)
{
    // The programs' texts are plain, with CR LF line ends; a "<" in them must not turn them into markup.
    QString text = prompt;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    RuntimeMessageBox box(IconOf(style.icon), title, text, QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    Show_tabs_by_font(box);
    for (int answer : style.answers) {
        QPushButton* button = box.addButton(StandardButtonOf(answer));
        button->setProperty("answer", answer);
        if (answer == style.defaultAnswer)
            box.setDefaultButton(button);
        if (answer == style.escapeAnswer)
            box.setEscapeButton(button);
    }
    box.escapeAllowed = style.escapeAnswer != 0;
    Make_room_for_title(box);
    box.exec();
    if (box.clickedButton() == nullptr)
        return style.escapeAnswer != 0 ? style.escapeAnswer : style.defaultAnswer;
    return box.clickedButton()->property("answer").toInt();
}

}  // namespace ui
