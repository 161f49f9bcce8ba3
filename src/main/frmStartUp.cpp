/*
 * Shows a frameless window with the product's name in the middle of the primary screen and runs
 * the start-up sequence from its own first activation. FirstActivation paints the window, hands
 * the main window and itself to the sequence, and unloads when that returns, which lets the main
 * window's exec() call end.
 */
#include "main/frmStartUp.h"

#include "main/Help_contexts.h"
#include "main/Start_up_sequence.h"
#include "main/frmSheldmain.h"

#include "platform/ui/controls.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/font_scaled_twips.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace sheld {

namespace {
// A twip is 1/1440 inch, so 6720 by 3570 is about 4.67 by 2.48 inches before the conversion to
// pixels.
constexpr double WIDTH_TWIPS = 6720;
constexpr double HEIGHT_TWIPS = 3570;
} // namespace

frmStartUp::frmStartUp(frmSheldmain& main_window)
    : ui::Form(QStringLiteral("frmStartUp"), &main_window), main_window_(main_window)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    SetControlBox(false);
    SetHelpContext(HELP_START_UP);
    setWindowTitle(QStringLiteral("Sheldara"));
    setFixedSize(ui::Pixels_across(this, WIDTH_TWIPS), ui::Pixels_down(this, HEIGHT_TWIPS));
    // The selector is this window's object name, so the gradient and the border do not spread to
    // the label inside it.
    setStyleSheet(QStringLiteral("#frmStartUp { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                                 "stop:0 #1f3a5f, stop:1 #7a9cc6); border: 2px solid #102030; }"));

    lblProduct = ui::New_control<QLabel>(this, QStringLiteral("lblProduct"), QStringLiteral("Sheldara"));
    lblProduct->setAlignment(Qt::AlignCenter);
    QFont large(QStringLiteral("Times New Roman"));
    large.setPointSize(36);
    large.setItalic(true);
    lblProduct->setFont(large);
    lblProduct->setStyleSheet(QStringLiteral("color: white;"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblProduct);
}

void frmStartUp::Form_Load()
{
    ui::TrapOrEndProgram([this] {
        const QScreen* screen = QApplication::primaryScreen();
        if (screen != nullptr) {
            QRect frame = geometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    });
}

bool frmStartUp::FirstActivation()
{
    // Shown and painted before the steps run, which take a moment.
    repaint();
    // Unload() has to wait for this call to return, as the sequence is given this window to work
    // with.
    Run_start_up_sequence(main_window_, this);
    Unload();
    return true;
}

} // namespace sheld
