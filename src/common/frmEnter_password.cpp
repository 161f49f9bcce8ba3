/*
 * Shows a modal window with a single password box. Key presses for the box go through eventFilter
 * first, which turns either Enter key into code 13 for txtPassword_KeyPress, and that ends the
 * entry by hiding the window. The typed text stays in txtPassword after the window is hidden.
 */
#include "frmEnter_password.h"

#include "platform/ui/controls.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/title_bar_without_buttons.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace sheld {

frmEnter_password::frmEnter_password(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      txtPassword(ui::New_control<QLineEdit>(this, "txtPassword"))
{
    setObjectName("frmEnter_password");
    setWindowTitle("Enter Password");
    setModal(true);
    ui::Keep_title_bar_to_flags(*this);
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setStyleSheet("lineedit-password-character: 42");   // "*"
    // Without this filter Enter would never reach txtPassword_KeyPress, and as reject() does
    // nothing, the window would have no way to end.
    txtPassword->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtPassword);
    setMinimumWidth(280);
}

void frmEnter_password::txtPassword_KeyPress(int key_ascii)
{
    // Cancel in the error box leaves the program: the prompt cannot go on without its window.
    if (key_ascii == 13)
        ui::TrapOrEndProgram([this] { End_entry(); });
}

void frmEnter_password::End_entry()
{
    hide();
}

bool frmEnter_password::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtPassword && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            txtPassword_KeyPress(13);
            // Consumes the key, so neither the box nor the dialog acts on Enter a second time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace sheld
