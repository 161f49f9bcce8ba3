// Quick statistics: a one-page summary of the catalogue, the register and the circulation, counted with nine
// small queries and shown in the text report window.
#pragma once

#include "platform/dao/dao.h"

#include <QString>
#include <cstdint>

class QWidget;

namespace ui {
class CommonDialog;
}

namespace sheld {

// Each count runs its statement through the main program's scratch query ("query obj" of the main database,
// whose text stays set to the statement) and answers the whole number in its one row. The counts that compare
// with a date take today's date, with no time: a loan due today is not overdue, a request or subscription
// expiring today has not expired. Errors reach the caller.
std::int32_t Total_subscribers(dao::QueryDef& qdQuery_obj);
std::int32_t Total_expired_subscriptions(dao::QueryDef& qdQuery_obj);
std::int32_t Total_terminated_subscriptions(dao::QueryDef& qdQuery_obj);
std::int32_t Total_books(dao::QueryDef& qdQuery_obj);
std::int32_t Total_books_on_loan(dao::QueryDef& qdQuery_obj);
std::int32_t Total_overdue_loans(dao::QueryDef& qdQuery_obj);
std::int32_t Total_requests(dao::QueryDef& qdQuery_obj);
std::int32_t Total_expired_requests(dao::QueryDef& qdQuery_obj);
std::int32_t Total_deregistered_books(dao::QueryDef& qdQuery_obj);

// The report: "Summary stats", the date (in strDate_format) and time, then one line per count, label and count
// apart by tabs, lines joined by strNew_line. Each count is taken just before its line is written.
QString Summary_statistics_text(dao::QueryDef& qdQuery_obj);

// Builds the report under the hourglass and shows it in a text report window over parent, modally; returns
// when the user closes the window. An error in a count ends the building, shows no window and reaches the
// caller (the Tools menu traps it; at start-up it ends the program).
void Show_summary_statistics(dao::QueryDef& qdQuery_obj, ui::CommonDialog& SheldCommonDialog,
                             QWidget* parent = nullptr);

}  // namespace sheld
