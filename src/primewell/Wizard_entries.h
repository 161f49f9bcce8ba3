// What the set-up wizard gathers, page by page, before Finish writes it.
#pragma once

#include <QString>

namespace sheld {

struct Wizard_entries {
    QString licensed_to;      // page 1: the owner's display name
    QString name;             // page 2: user 1's name
    QString password;         // page 2: user 1's password
    QString password2;        // page 2: the password typed again
    QString main_db;          // page 3: main database path
    QString transaction_db;   // page 4: transactions database path
    QString working_db;       // page 5: working database path (only recorded)
    QString subscriber_id;    // page 6: the subscriber ID mask
};

} // namespace sheld
