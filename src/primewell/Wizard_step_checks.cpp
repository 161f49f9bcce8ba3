/*
 * Tests the wizard's entries one step at a time. Check_step picks the check for a step; each check
 * tidies its own fields in place, then tests them in a fixed order and returns the first message,
 * or an empty string for success. The path checks also read the paths of earlier steps, so they
 * count on the steps being passed in order.
 */
#include "Wizard_step_checks.h"

#include "platform/vb/number_conversion.h"
#include "platform/vb/string_functions.h"

namespace sheld {

namespace {

constexpr int MASK_LENGTH = 8;

QString Same_path_message(const QString& this_database, const QString& other_database)
{
    return "The name you gave for the " + this_database + " database is the same as the one you gave for the " +
           other_database + " database. Sheldara requires that they be different. Please change one of them.";
}

// Paths are told apart without regard to case, as the installation's other programs expect.
bool Same_path(const QString& a, const QString& b)
{
    return vb::UCase(a) == vb::UCase(b);
}

QString Check_owner(Wizard_entries& entries)
{
    entries.licensed_to = vb::Trim(entries.licensed_to);
    if (entries.licensed_to.isEmpty())
        return "You must enter the name into the box just below the decription.";
    return {};
}

// The second password is compared only after the first has passed its own tests, so the user hears
// of the more basic fault first.
QString Check_user_1(Wizard_entries& entries)
{
    entries.name = vb::Trim(entries.name);
    if (entries.name.isEmpty())
        return "You must enter the name for User 1 in the space provided.";
    // The password is refused rather than trimmed, so the user is never left with a password other
    // than the one typed. One made only of blanks fails here too, as its trimmed form is empty.
    if (entries.password != vb::Trim(entries.password))
        return "Your password cannot begin or end with a space";
    if (entries.password.isEmpty())
        return "You must specify a password.";
    if (entries.password != entries.password2)
        return "The passwords you entered are different. Please renter both passwords.";
    return {};
}

QString Check_main_path(Wizard_entries& entries)
{
    entries.main_db = vb::Trim(entries.main_db);
    if (entries.main_db.isEmpty())
        return "You must specify a location for your main database by clicking on the text box";
    return {};
}

// Comparing with the earlier path alone is enough. If the user goes back and changes the main
// path, Next must pass this page again before Finish can be reached.
QString Check_transaction_path(Wizard_entries& entries)
{
    entries.transaction_db = vb::Trim(entries.transaction_db);
    if (entries.transaction_db.isEmpty())
        return "You must specify a location for your transaction database by clicking on the text box";
    if (Same_path(entries.transaction_db, entries.main_db))
        return Same_path_message("transaction", "main");
    return {};
}

QString Check_working_path(Wizard_entries& entries)
{
    entries.working_db = vb::Trim(entries.working_db);
    if (entries.working_db.isEmpty())
        return "You must specify a location for your working database by clicking on the text box";
    if (Same_path(entries.working_db, entries.main_db))
        return Same_path_message("working", "main");
    if (Same_path(entries.working_db, entries.transaction_db))
        return Same_path_message("working", "transaction");
    return {};
}

// Upper-casing comes first, so "dddddlll" is accepted and stored as "DDDDDLLL".
QString Check_mask(Wizard_entries& entries)
{
    entries.subscriber_id = vb::UCase(vb::Trim(entries.subscriber_id));
    // The length test must precede the loop, which reads eight characters without further checks.
    if (entries.subscriber_id.size() != MASK_LENGTH)
        return "The subscriber ID mask should be 8 characters long.";
    // Positions count from 1 for the message's sake. Str puts a blank before a positive number,
    // which is why the text "in position" has none: "DDDDXLLL" gives "in position 5".
    for (int position = 1; position <= MASK_LENGTH; ++position) {
        const QChar character = entries.subscriber_id.at(position - 1);
        if (character != u'L' && character != u'D')
            return "The character in position" + vb::Str(position) + " should be an L or D.";
    }
    return {};
}

} // namespace

QString Check_step(int step, Wizard_entries& entries)
{
    switch (step) {
    case 1:
        return Check_owner(entries);
    case 2: {
        QString message = Check_user_1(entries);
        if (!message.isEmpty()) {
            entries.password.clear();
            entries.password2.clear();
        }
        return message;
    }
    case 3:
        return Check_main_path(entries);
    case 4:
        return Check_transaction_path(entries);
    case 5:
        return Check_working_path(entries);
    case 6:
        return Check_mask(entries);
    // Steps 0 and 7 have nothing to enter and pass.
    default:
        return {};
    }
}

} // namespace sheld
