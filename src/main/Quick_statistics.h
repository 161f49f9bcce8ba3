// Quick statistics: a one-page summary of the catalogue, the register and the circulation, counted with nine
// small queries and shown in the text report window.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace ui {
class CommonDialog;
}

namespace sheld {

// Each count copies its statement into strLast_SQL, makes it the text of the scratch query qdQuery_obj (the text
// stays stored in the main database), opens the result into rsQuery_result and answers the whole number in its
// one row. The counts that compare with a date take today's date, with no time: a loan due today is not
// overdue, a request or subscription expiring today has not expired. Errors reach the caller.
std::int32_t Total_subscribers();
std::int32_t Total_expired_subscriptions();
std::int32_t Total_terminated_subscriptions();
std::int32_t Total_books();
std::int32_t Total_books_on_loan();
std::int32_t Total_overdue_loans();
std::int32_t Total_requests();
std::int32_t Total_expired_requests();
std::int32_t Total_deregistered_books();

// The report: "Summary stats", the date (in strDate_format) and time, then one line per count, label and count
// apart by tabs, lines joined by strNew_line. Each count is taken just before its line is written; the nine run
// in one transaction of the workspace (a savepoint when the caller has one open), ended before this returns.
QString Summary_statistics_text();

// The report built under the hourglass, with the active window redrawn first so the user sees the wait.
// An error in a count reaches the caller.
QString Build_summary_statistics();

// Builds the report and shows it. An error in a count ends the building, shows no window and reaches the
// caller (at start-up it ends the program).
void Show_summary_statistics(ui::CommonDialog& SheldCommonDialog, QWidget* parent = nullptr);

}  // namespace sheld
