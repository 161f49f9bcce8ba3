/*
 * Admits user 1 and then starts the session. Log_in_user_1 passes User_1_password_matches to the
 * prompt as its check, and that check reads the settings store, so the databases must be open
 * first.
 */
#include "User_1_login.h"

#include "Area_codes.h"
#include "Login.h"
#include "Password_hash.h"
#include "Password_prompt.h"
#include "Sessions.h"
#include "Settings_store.h"
#include "frmEnter_password.h"

#include "platform/os/program_end.h"
#include "platform/ui/message_box.h"

#include <QWidget>

namespace sheld {

namespace {

// The prompt's frame centred on the window's frame.
void Centre_on(QWidget& prompt, const QWidget& window)
{
    // Sized before it is measured: a prompt 300 wide over a window at 100 and 700 wide goes to 100
    // + 350 - 150 = 300.
    prompt.adjustSize();
    const QRect frame = window.frameGeometry();
    const QRect own = prompt.frameGeometry();
    prompt.move(frame.left() + frame.width() / 2 - own.width() / 2, frame.top() + frame.height() / 2 - own.height() / 2);
}

QString Read_user_1_password()
{
    const QString stored = Read_setup_value(QStringLiteral("User 1 password"), false);
    // A missing row and an empty value are treated alike.
    if (stored.isEmpty()) {
        ui::MsgBox(QStringLiteral("Unable to locate User 1 access data. Initialise setup."),
                   ui::vbExclamation | ui::vbOKOnly, QStringLiteral("System Error"));
        os::EndProgram(os::EXIT_AFTER_FAILURE);
    }
    return stored;
}

} // namespace

bool User_1_password_matches(const QString& typed)
{
    return Password_matches(typed, Read_user_1_password());
}

void Log_in_user_1(QWidget* window)
{
    bool accepted = false;
    {
        // The inner block destroys the prompt before a refusal ends the program.
        frmEnter_password prompt(window);
        if (window != nullptr)
            Centre_on(prompt, *window);
        accepted = Accepted_within_two_tries(prompt, User_1_password_matches,
                                             QStringLiteral("You have violated system security and you are now "
                                                            "being forced to exit."));
    }
    if (!accepted)
        os::EndProgram(os::EXIT_AFTER_FAILURE);
}

void Start_user_1_session()
{
    // Comes first, so that no session row is written when user 1 has no name.
    Load_user_name(QStringLiteral("User 1"));
    Log_session_start(AREA_SECURITY);
}

} // namespace sheld
