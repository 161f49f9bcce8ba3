/*
 * Fills a new settings store with its starting rows through Add_setup_value, as plain pairs of
 * name and text.
 */
#include "Initial_settings.h"

#include "Password_hash.h"
#include "Settings_store.h"

namespace sheld {

// The store must be open before the call, as Create_new_installation does by opening rsSetup just
// before. Nothing is undone on an error, so rows added before it stay.
void Write_initial_settings(const QString& subscriber_id_format, const QString& licensed_to,
                            const QString& user_1_name, const QString& user_1_password)
{
    Add_setup_value("subscriber id format", subscriber_id_format);
    Add_setup_value("Licensed to", licensed_to);
    Add_setup_value("date", "12113");
    Add_setup_value("borrowing limit as to", "1");
    Add_setup_value("fixed borrowing limit", "0");
    Add_setup_value("request limit as to", "1");
    Add_setup_value("fixed requisition limit", "0");
    Add_setup_value("loan duration as to", "1");
    Add_setup_value("fixed loan duration", "0000");
    Add_setup_value("request valid for", "0000");
    Add_setup_value("books charged as to", "1");
    Add_setup_value("fixed book charge", "0");
    Add_setup_value("fine per day", "0");
    Add_setup_value("User 1 name", user_1_name);
    // The other typed values are stored as entered; this one passes through Hash_password first,
    // so the entered text is not what gets stored.
    Add_setup_value("User 1 password", Hash_password(user_1_password));
    Add_setup_value("User 2 name", "");
    Add_setup_value("User 2 password", "");
    Add_setup_value("User 3 name", "");
    Add_setup_value("User 3 password", "");
    Add_setup_value("Summary stats", "1");
    Add_setup_value("Confirm date", "1");
}

} // namespace sheld
