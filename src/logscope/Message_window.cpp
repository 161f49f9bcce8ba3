#include "Message_window.h"

#include "frmMessage.h"

#include "platform/ui/font_scaled_twips.h"
#include "platform/ui/painted_window.h"
#include "platform/ui/single_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

namespace logscope {

namespace {

// Short work brings the window up once it has lasted this long; a page read at once never waits for the window
// system to put the window on the screen.
constexpr qint64 SHORT_WORK_SHOWN_AFTER_MS = 300;
// The bar is painted at most this often: a paint at each of a page's hundred rows cost more than the page.
constexpr qint64 BAR_PAINTED_EVERY_MS = 50;

QPointer<frmMessage> message_window;
QElapsedTimer since_shown;
QElapsedTimer since_bar_painted;
bool waiting_to_show = false;   // short work whose window is not on the screen yet

frmMessage& The_message_window()
{
    if (message_window.isNull()) {
        message_window = new frmMessage;
        ui::Destroy_at_application_end(message_window);
    }
    return *message_window;
}

// Centred on the window the user works in, then on the screen and painted.
void Bring_up(frmMessage& window)
{
    if (const QWidget* owner = QApplication::activeWindow(); owner != nullptr && owner != &window)
        window.move(owner->geometry().center() - window.rect().center());
    ui::Show_painted(window);
    waiting_to_show = false;
    since_bar_painted.start();
}

}  // namespace

void Show_message(const QString& text, bool with_progress, Work_length length)
{
    frmMessage& window = The_message_window();
    window.lblMsg->setText(text);
    const int height = ui::Pixels_down(&window, with_progress ? 1080 : 685);
    const int bar_height = ui::Pixels_down(&window, 330);
    window.pnlProgress->setVisible(with_progress);
    window.pnlProgress->setGeometry(0, height - bar_height, window.width(), bar_height);
    window.pnlProgress->setValue(0);
    window.setFixedHeight(height);
    since_shown.start();
    if (length == Work_length::Long) {
        Bring_up(window);
    } else if (window.isVisible()) {
        // Already on the screen for the work before: only its new text to paint.
        window.repaint();
        since_bar_painted.start();
    } else {
        waiting_to_show = true;
    }
}

// The bar is given its value only when it may be painted: a progress bar repaints itself at once whenever its
// value moves it by a pixel.
void Set_progress(int value)
{
    frmMessage& window = The_message_window();
    if (waiting_to_show) {
        if (since_shown.elapsed() < SHORT_WORK_SHOWN_AFTER_MS)
            return;
        window.pnlProgress->setValue(value);
        Bring_up(window);
        return;
    }
    if (window.isVisible() && since_bar_painted.elapsed() >= BAR_PAINTED_EVERY_MS) {
        window.pnlProgress->setValue(value);
        since_bar_painted.start();
    }
}

void Hide_message()
{
    waiting_to_show = false;
    if (!message_window.isNull())
        message_window->hide();
}

QWidget* Message_window()
{
    return message_window.data();
}

}  // namespace logscope
