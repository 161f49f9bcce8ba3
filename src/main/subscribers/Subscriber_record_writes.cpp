/*
 * Checks a subscriber's ID, stores the subscriber's record and logs the change, all through the
 * shared recordsets. A store first seeks the ID, then writes the record, takes its bookmark and
 * last adds the log row. An error in any write goes on to the caller, so the record and its log
 * row stand or fall together only inside the caller's transaction.
 */
#include "main/subscribers/Subscriber_record_writes.h"

#include "Log_types.h"
#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"

#include "platform/vb/date_functions.h"
#include "platform/vb/format.h"
#include "platform/vb/number_conversion.h"
#include "platform/vb/string_functions.h"

#include <cmath>

namespace sheld {

namespace {

const QString ID_ERROR_TITLE = QStringLiteral("Subscriber ID Related Error");

// A pending add or edit of the recordset is dropped when the write fails part way, so that the recordset is
// left as it was when the step's transaction is rolled back.
template <typename Write>
void Write_record(dao::Recordset& recordset, bool adding, const Write& write)
{
    // Edit works on the current record, so a caller that passes false must have sought the record
    // first; AddNew needs no position.
    if (adding)
        recordset.AddNew();
    else
        recordset.Edit();
    try {
        write();
        recordset.Update();
    } catch (...) {
        recordset.CancelUpdate();
        throw;
    }
}

// The fields that the record and its log rows share.
void Assign_fields(dao::Recordset& row, const Subscriber_entry& entry)
{
    using namespace schema::subscribers;
    // The row must already be in AddNew or Edit. The log is addressed by the subscriber table's
    // field names, so these must stay the same in both tables.
    row[SUBSCRIBER_ID].SetValue(entry.subscriber_id);
    row[NATIONAL_ID].SetValue(entry.national_id);
    row[REGISTERED_ON].SetValue(entry.registered_on);
    row[SURNAME].SetValue(entry.surname);
    row[INITIALS].SetValue(entry.initials);
    row[SUBSCRIBER_TITLE].SetValue(entry.title);
    row[EXPIRY_DATE].SetValue(entry.expiry_date);
    row[HOME_ADDRESS].SetValue(entry.home_address);
    row[HOME_PHONE_NUMBER].SetValue(entry.home_phone);
    row[CONTACT_ADDRESS].SetValue(entry.contact_address);
    row[CONTACT_PHONE_NUMBER].SetValue(entry.contact_phone);
    row[BORROWING_LIMIT].SetValue(entry.borrowing_limit);
    row[BORROWING_FEE].SetValue(entry.borrowing_fee);
    row[LOAN_PERIOD].SetValue(entry.loan_period);
    row[REMARK].SetValue(entry.remark);
}

bool Seek_subscriber(dao::Recordset& table, const QString& subscriber_id)
{
    // Seek needs an index set and moves the current record. After a miss there is no record to
    // rely on, so callers must go by the returned value before they read or edit.
    table.SetIndex(schema::subscribers::SUBSCRIBER_ID_INDEX);
    table.Seek(QStringLiteral("="), subscriber_id);
    return !table.NoMatch();
}

}  // namespace

std::optional<ui::Verdict> Subscriber_id_refusal(const QString& subscriber_id)
{
    // Both tables are sought before either answer is given, so both recordsets move even when the
    // first one matches. An ID found in both gets the message about the current subscriber.
    const bool current = Seek_subscriber(rsSubscriber, subscriber_id);
    const bool terminated = Seek_subscriber(rsTerminated_subscriptions, subscriber_id);
    if (current)
        return ui::Verdict{QStringLiteral("The subscriber's ID has already been allocated to someone else."),
                           ui::vbOKOnly, ID_ERROR_TITLE};
    if (terminated)
        return ui::Verdict{QStringLiteral("This ID was allocated to a subscriber who has since been deregistered"),
                           ui::vbOKOnly, ID_ERROR_TITLE};
    return std::nullopt;
}

void Assign_data(dao::Recordset& subscriber, const Subscriber_entry& entry)
{
    Assign_fields(subscriber, entry);
}

QString Text_changed_flag(const QString& snapshot, const QString& text)
{
    return vb::Trim(snapshot) == vb::Trim(text) ? QStringLiteral("0") : QStringLiteral("1");
}

QString Build_subscriber_edit_mask(const QStringList& snapshot, const QStringList& texts)
{
    QString mask;
    // The texts set the mask's length; a position missing from the snapshot compares as empty
    // text. For example, a snapshot of "A12", "Smith" against "A12 ", "Smyth" gives "01", as the
    // trailing blank does not count.
    for (qsizetype position = 0; position < texts.size(); ++position)
        mask += Text_changed_flag(snapshot.value(position), texts.at(position));
    return mask;
}

void Write_subscriber_log_entry(std::int16_t type, const Subscriber_entry& entry, const QString& edit_mask)
{
    // The log's Initials are narrower than the record's: the row gets what it can hold.
    Subscriber_entry logged = entry;
    logged.initials = vb::Left(entry.initials, rsSubscriber_log[schema::subscriber_log::INITIALS].Size());
    Write_record(rsSubscriber_log, true, [&] {
        rsSubscriber_log[schema::subscriber_log::DATE].SetValue(vb::Now());
        rsSubscriber_log[schema::subscriber_log::TYPE].SetValue(type);
        Assign_fields(rsSubscriber_log, logged);
        if (type == LOG_EDIT_SUBSCRIBER)
            rsSubscriber_log[schema::subscriber_log::EDITED].SetValue(edit_mask);
    });
}

Subscriber_store Add_subscriber_record(const Subscriber_entry& entry)
{
    if (std::optional<ui::Verdict> refusal = Subscriber_id_refusal(entry.subscriber_id))
        return {refusal, true, {}};
    Write_record(rsSubscriber, true, [&] { Assign_data(rsSubscriber, entry); });
    // Update after AddNew does not make the new record the current one, so its bookmark comes from
    // LastModified, before anything else is written to rsSubscriber.
    const QByteArray stored = rsSubscriber.LastModified();
    Write_subscriber_log_entry(LOG_NEW_SUBSCRIBER, entry);
    return {std::nullopt, true, stored};
}

Subscriber_store Update_subscriber_record(const Subscriber_entry& entry, const QString& edit_mask)
{
    // The seek also places rsSubscriber on the record that Edit then changes, so nothing may move
    // the recordset in between.
    if (!Seek_subscriber(rsSubscriber, entry.subscriber_id))
        return {std::nullopt, false, {}};
    Write_record(rsSubscriber, false, [&] { Assign_data(rsSubscriber, entry); });
    const QByteArray stored = rsSubscriber.LastModified();
    Write_subscriber_log_entry(LOG_EDIT_SUBSCRIBER, entry, edit_mask);
    return {std::nullopt, true, stored};
}

}  // namespace sheld
