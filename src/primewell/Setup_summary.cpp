/*
 * Builds the read-only text of the wizard's entries, with a fixed phrase standing in for the
 * password.
 */
#include "Setup_summary.h"

#include "New_line.h"
#include "Tab_string.h"

namespace sheld {

namespace {

// The caller picks the tab count by label length: the longest, "Transaction DB Path", takes one
// and the others two.
QString Line(const QString& label, std::int16_t tabs, const QString& value)
{
    return label + Tab_string(tabs) + ": " + value + strNew_line;
}

} // namespace

QString Setup_summary(const Wizard_entries& entries)
{
    return Line("Licensed to", 2, entries.licensed_to) + Line("User1 name", 2, entries.name) +
           Line("User1 password", 2, "(Withheld by system)") + Line("Main DB Path", 2, entries.main_db) +
           Line("Transaction DB Path", 1, entries.transaction_db) + Line("Working DB Path", 2, entries.working_db) +
           Line("Subscriber ID Mask", 2, entries.subscriber_id);
}

} // namespace sheld
