#include "main/Quick_statistics.h"

#include "New_line.h"
#include "Schema_names.h"
#include "Display_formats.h"
#include "Tab_string.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/frmReport.h"

#include "platform/ui/beep_and_cursor.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/format.h"
#include "platform/vb/number_conversion.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QStringList>

namespace sheld {

namespace {

// Runs one count through the scratch query and reads its whole number. A statement with a date parameter gets
// today's date (midnight), so only dates before today compare as earlier.
std::int32_t Count_through_query(const QString& statement, const QString& field, const QString& dateParameter = {})
{
    strLast_SQL = statement;
    qdQuery_obj.SetSQL(strLast_SQL);
    if (!dateParameter.isEmpty())
        qdQuery_obj.Parameters(dateParameter).SetValue(vb::Date());
    rsQuery_result = qdQuery_obj.OpenRecordset();
    return std::int32_t(rsQuery_result.Fields(field).Value().toLongLong());
}

// A label, the fixed number of tabs after it, and the count in sign-place text (a blank before the number).
QString Count_line(const QString& label, std::int16_t tabs, std::int32_t count)
{
    return label + Tab_string(tabs) + vb::Str(qint64(count));
}

// The report's lines, each count taken just before its line is written.
QString Report_text()
{
    const QDateTime now = vb::Now();
    QStringList lines;
    lines << QStringLiteral("Summary stats") << QString()
          << vb::Format(now, strDate_format) + QStringLiteral("  ") + vb::Format(now, QStringLiteral("hh mm "))
                 + QStringLiteral("hrs")
          << QString();
    // The tabs are fixed per line, not worked out from the label lengths.
    lines << Count_line(QStringLiteral("Current subscriptions"), 1, Total_subscribers());
    lines << Count_line(QStringLiteral("Expired subscriptions"), 1, Total_expired_subscriptions());
    lines << Count_line(QStringLiteral("Deregistered subscriptions"), 1, Total_terminated_subscriptions());
    lines << QString();
    lines << Count_line(QStringLiteral("Current books"), 2, Total_books());
    lines << Count_line(QStringLiteral("Books on loan"), 2, Total_books_on_loan());
    lines << Count_line(QStringLiteral("Overdue loans"), 2, Total_overdue_loans());
    lines << Count_line(QStringLiteral("Requests"), 3, Total_requests());
    lines << Count_line(QStringLiteral("Expired requests"), 2, Total_expired_requests());
    lines << Count_line(QStringLiteral("Deregistered books"), 1, Total_deregistered_books());
    return lines.join(strNew_line);
}

}  // namespace

std::int32_t Total_subscribers()
{
    return Count_through_query(QStringLiteral("Select count(*) as [Result] from [subscriber table] "),
                               QStringLiteral("Result"));
}

std::int32_t Total_expired_subscriptions()
{
    return Count_through_query(QStringLiteral("Parameters  [myDate] Datetime ;"
                                              "Select count(*) as [Result] "
                                              "From [subscriber table] "
                                              "Where [expiry date] < [mydate]"),
                               QStringLiteral("Result"), schema::parameters::MY_DATE);
}

std::int32_t Total_terminated_subscriptions()
{
    return Count_through_query(QStringLiteral("Select count(*) as [Result] "
                                              "From [terminated subscriptions table] "),
                               QStringLiteral("Result"));
}

std::int32_t Total_books()
{
    return Count_through_query(QStringLiteral("Select count(*) as [Result] from [books table]"),
                               QStringLiteral("Result"));
}

std::int32_t Total_books_on_loan()
{
    return Count_through_query(QStringLiteral("Select count(*) as [Result] from [books borrowed table]"),
                               QStringLiteral("Result"));
}

std::int32_t Total_overdue_loans()
{
    return Count_through_query(QStringLiteral("Parameters  [myDate] Datetime ;"
                                              " Select count(*) as [Books overdue]"
                                              " From [books borrowed table] "
                                              " Where ([date due] < [myDate] ) "),
                               QStringLiteral("Books overdue"), schema::parameters::MY_DATE);
}

std::int32_t Total_requests()
{
    return Count_through_query(QStringLiteral("Select count(*) as [Result] from [books requested table]"),
                               QStringLiteral("Result"));
}

std::int32_t Total_expired_requests()
{
    return Count_through_query(QStringLiteral("Parameters  [myDate] Datetime ;"
                                              " Select count(*) as [Requests overdue]"
                                              " From [books requested table] "
                                              " Where ([expiry date] < [myDate] ) "),
                               QStringLiteral("Requests overdue"), schema::parameters::MY_DATE);
}

std::int32_t Total_deregistered_books()
{
    return Count_through_query(QStringLiteral("Select count(*) as [Result] from [Deregistered books]"),
                               QStringLiteral("Result"));
}

QString Summary_statistics_text()
{
    // The counts run in one transaction. Each rewrites the scratch query's stored text and only the last one
    // stays; when the file already held that text (as after every report but the first) the transaction changes
    // nothing, so it is rolled back rather than committed, which spares the disk write of a commit.
    dao::Workspace& workspace = *wsDefault;
    workspace.BeginTrans();
    try {
        const QString stored = dbMain.QueryDefs(qdQuery_obj.Name()).SQL();
        const QString report = Report_text();
        if (strLast_SQL == stored)
            workspace.Rollback();
        else
            workspace.CommitTrans();
        return report;
    } catch (...) {
        workspace.Rollback();
        throw;
    }
}

QString Build_summary_statistics()
{
    ui::Hourglass hourglass;
    if (QWidget* active = QApplication::activeWindow())
        active->repaint();
    return Summary_statistics_text();
}

void Show_summary_statistics(ui::CommonDialog& SheldCommonDialog, QWidget* parent)
{
    Show_report(Build_summary_statistics(), SheldCommonDialog, parent);
}

}  // namespace sheld
