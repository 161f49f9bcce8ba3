#include "Login.h"

#include "Login_context.h"
#include "Maintenance_code.h"
#include "New_line.h"
#include "Password_hash.h"
#include "Settings_store.h"
#include "platform/ui/verdict.h"

namespace sheld {

namespace {

// Logs in as the user whose stored password the text is.
bool Log_in_as(std::int16_t user_number, const QString& typed, const QString& stored_hash)
{
    if (stored_hash.isEmpty() || !Password_matches(typed, stored_hash))
        return false;
    intUser_number = user_number;
    Load_user_name(QStringLiteral("User %1").arg(user_number));
    return true;
}

} // namespace

bool Check_password(const QString& typed, bool maintenance_mode)
{
    if (maintenance_mode)
        return Maintenance_code_matches(typed);

    const QString user_1_password = Read_setup_value("User 1 password", false);
    if (user_1_password.isEmpty())
        throw ui::Fatal("Unable to determine User 1. Please refer to the manual", "Security Failiure : Aborting ");
    // An empty stored password of user 2 or 3 means that user does not exist: it never matches.
    return Log_in_as(1, typed, user_1_password) || Log_in_as(2, typed, Read_setup_value("User 2 password", false)) ||
           Log_in_as(3, typed, Read_setup_value("User 3 password", false));
}

void Load_user_name(const QString& label)
{
    const QString name = Read_setup_value(label + " name", false);
    if (name.isEmpty())
        throw ui::Fatal("Sheldara could not determine " + label + "'s name." + CR_LF + "Please have it set using setup.",
                        "User Name Not Found : Aborting");
    strUser_name = name;
}

} // namespace sheld
