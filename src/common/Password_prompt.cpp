/*
 * Runs the log-in: it places a modal prompt against a window, passes each entry to a checking
 * function and returns to the caller only after an accepted one. Otherwise the program is ended
 * from here, after a box that says why. The prompt window is destroyed before either kind of
 * ending that follows the tries.
 */
#include "Password_prompt.h"

#include "Login.h"
#include "Maintenance_code.h"
#include "frmEnter_password.h"
#include "platform/os/program_end.h"
#include "platform/ui/fatal_verdict.h"
#include "platform/ui/message_box.h"

#include <QLineEdit>
#include <QRect>
#include <memory>

namespace sheld {

namespace {
const QString SECURITY_TITLE = QStringLiteral("System Security");
constexpr int TRIES = 2;

// Centred across the window, bottom edge 5 pixels above its top (the prompt's own frame, drawn once it shows,
// may add a few pixels).
void Place_just_above(QWidget& prompt, const QWidget& window)
{
    // The prompt takes its final size first, because the position is worked out from its width and
    // height.
    prompt.adjustSize();
    const QRect frame = window.frameGeometry();
    // For a window at left 100, top 300 and 400 wide, a prompt of 200 by 120 goes to x = 100 + 200
    // - 100 = 200 and y = 300 - 125 = 175.
    prompt.move(frame.left() + frame.width() / 2 - prompt.frameGeometry().width() / 2,
                frame.top() - (prompt.frameGeometry().height() + 5));
}

// Centred across the window, its top at the window's bottom edge.
void Place_just_below(QWidget& prompt, const QWidget& window)
{
    prompt.adjustSize();
    const QRect frame = window.frameGeometry();
    // QRect's bottom is the last row inside the window: with top 0 and height 40 it is 39, so the
    // prompt starts at row 40.
    prompt.move(frame.left() + frame.width() / 2 - prompt.frameGeometry().width() / 2, frame.bottom() + 1);
}

} // namespace

bool Accepted_within_two_tries(frmEnter_password& window, const std::function<bool(const QString&)>& accepts,
                               const QString& last_refusal)
{
    for (int attempt = 1; attempt <= TRIES; ++attempt) {
        // The dialog's result is not looked at, so closing the prompt also uses up a try, with
        // whatever text the box holds.
        window.exec();
        const QString typed = window.txtPassword->text();
        window.txtPassword->clear();   // the entry stays in the box no longer than needed
        if (accepts(typed))
            return true;
        ui::MsgBox(attempt < TRIES ? QStringLiteral("Incorrect password. Try again") : last_refusal, ui::vbCritical,
                   SECURITY_TITLE);
    }
    return false;
}

void Prompt_for_password(bool maintenance_mode, QWidget* place_over, Prompt_place place)
{
    // Tested before any prompt, since without a stored code no entry could be accepted.
    if (maintenance_mode && !Maintenance_code_is_set())
        ui::EndWithVerdict(ui::Fatal("No maintenance access code has been set for this installation. Set one with "
                                     "\"Primewell --set-maintenance-code\", then start this program again.",
                                     SECURITY_TITLE));

    auto window = std::make_unique<frmEnter_password>(place_over);
    window->setWindowTitle(maintenance_mode ? "Enter your Product ID Password" : "Enter your User Password");
    if (place_over != nullptr && place == Prompt_place::Just_above)
        Place_just_above(*window, *place_over);
    else if (place_over != nullptr && place == Prompt_place::Just_below)
        Place_just_below(*window, *place_over);

    bool accepted = false;
    try {
        accepted = Accepted_within_two_tries(
            *window, [maintenance_mode](const QString& typed) { return Check_password(typed, maintenance_mode); },
            "You have violated system security. You are now being forced to exit.");
    } catch (const ui::FatalVerdict& fatal) {
        // The prompt goes first, so it does not stand behind the verdict's box.
        window.reset();
        ui::EndWithVerdict(fatal);
    }
    window.reset();
    if (!accepted)
        os::EndProgram(os::EXIT_AFTER_FAILURE);
}

} // namespace sheld
