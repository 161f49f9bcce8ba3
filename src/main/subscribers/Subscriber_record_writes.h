// What Save of the subscriber record form writes, without the window: the ID check, the subscriber's record in
// Subscriber table and its row of the Subscriber log. Shows nothing: a refusal is handed back as the box to show
// once the write step's transaction has ended.
#pragma once

#include "platform/dao/dao.h"
#include "platform/ui/verdict.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace sheld {

// A subscription as the entry boxes hold it once Save's checks have rewritten them.
struct Subscriber_entry {
    QString subscriber_id;
    QString national_id;
    QDateTime registered_on;
    QString surname;
    QString initials;
    QString title;
    QDateTime expiry_date;
    QString home_address;  // lines separated by carriage return and line feed
    QString home_phone;
    QString contact_address;
    QString contact_phone;
    std::int16_t borrowing_limit = 0;
    std::int16_t borrowing_fee = 0;  // whole hundredths
    QString loan_period;             // MMDD
    QString remark;
};

// The box refusing an ID that a current subscriber or a terminated subscription holds, in any letter case.
// Leaves rsSubscriber on "SubscriberID index" and both recordsets where their seeks left them.
std::optional<ui::Verdict> Subscriber_id_refusal(const QString& subscriber_id);

// Copies the entry into the record being added or edited; the caller updates it.
void Assign_data(dao::Recordset& subscriber, const Subscriber_entry& entry);

// "1" where the text, trimmed of blanks at both ends, differs from its snapshot (letter case counting), else "0".
QString Text_changed_flag(const QString& snapshot, const QString& text);
// The edit mask: Text_changed_flag of each field's text, in the order of the mask's positions.
QString Build_subscriber_edit_mask(const QStringList& snapshot, const QStringList& texts);

// Adds one row to the Subscriber log with the entry's fields (the edit mask for an edit row, else nothing).
void Write_subscriber_log_entry(std::int16_t type, const Subscriber_entry& entry, const QString& edit_mask = {});

// What a store ended in: the refusal to show, an edited record no longer found, or the bookmark of the record
// stored.
struct Subscriber_store {
    std::optional<ui::Verdict> refusal;
    bool found = true;
    QByteArray stored;
};

// A registration: the ID is checked again, then the record and its LOG_NEW_SUBSCRIBER row are written. Run in
// one write step, so that the check holds until the add and no ID is given out twice.
Subscriber_store Add_subscriber_record(const Subscriber_entry& entry);

// An edit: the record of the entry's ID is found and changed, and a LOG_EDIT_SUBSCRIBER row with the edit mask
// written. `found` is false, and nothing written, when no subscriber holds the ID any more.
Subscriber_store Update_subscriber_record(const Subscriber_entry& entry, const QString& edit_mask);

}  // namespace sheld
