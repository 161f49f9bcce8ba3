// The one-record text reports of the subscriber record form and of the terminated subscriptions viewer: the
// record's fields a tab stop or two after their labels, the addresses line by line, and the subscriber's loans
// and requests as they stand now. Every line ends with strNew_line.
#pragma once

#include <QString>

namespace sheld {

// The report of the current record of rsSubscriber. Leaves rsSubscriber on "SubscriberID index" (the name is
// looked up there) at the same subscriber: the form sets its own order back. Runs the listings through
// qdQuery_obj.
QString Subscriber_report_text();

// The report of the current row of rsTerminated_subscriptions, whose index and current row are left as they
// were.
QString Terminated_subscription_report_text();

// "Title Initials Surname" of the terminated subscription with the ID, or "(Not Found)"; the index and the
// current row of rsTerminated_subscriptions are left as they were (through strCurrent_index and
// strSaved_bookmark), or, when another station has deleted that row, the first row is current.
QString Get_terminated_subscriber_name(const QString& subscriber_id);

}  // namespace sheld
