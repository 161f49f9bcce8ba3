/*
 * Checks a user's password first and name second, and hands the message back instead of showing
 * it, so the caller decides what a missing user means.
 */
#include "User_existence.h"

#include "Settings_store.h"

namespace sheld {

namespace {

// A single carriage return, as the messages have always been laid out.
const QString CR = QStringLiteral("\r");
const QString ENTER_DETAILS = QStringLiteral("Please enter all details using setup.");

ui::Verdict Missing_user_message(int user, const QString& prompt)
{
    // Any number other than 2 gets user 3's warning.
    if (user == 2)
        return {prompt, ui::vbCritical | ui::vbOKOnly, QStringLiteral("User 2 : Data")};
    return {prompt, ui::vbExclamation | ui::vbOKOnly, QStringLiteral("User 3 : data ")};
}

} // namespace

ui::Ruling<QString> Verify_user(int user)
{
    const QString label = QStringLiteral("User %1").arg(user);
    // The first gap ends the check: a user with neither password nor name is reported for the
    // password alone.
    if (Read_setup_value(label + QStringLiteral(" password"), false).isEmpty()) {
        const QString prompt = user == 2 ? QStringLiteral("Unable to determine user 2's existence. ") + CR + ENTER_DETAILS
                                         : QStringLiteral("User 3 not found. ");
        return {QString(), Missing_user_message(user, prompt)};
    }
    const QString name = Read_setup_value(label + QStringLiteral(" name"), false);
    if (name.isEmpty())
        return {QString(), Missing_user_message(user, QStringLiteral("Unable to determine user %1's name. ").arg(user) +
                                                           CR + ENTER_DETAILS)};
    // The empty verdict is what marks an existing user; the window tests it before it uses the
    // name.
    return {name, std::nullopt};
}

} // namespace sheld
