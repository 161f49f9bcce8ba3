#include "main/Quick_statistics.h"

#include "New_line.h"
#include "Display_formats.h"
#include "Tab_string.h"
#include "main/frmReport.h"

#include "platform/ui/beep_and_cursor.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/format.h"
#include "platform/vb/number_conversion.h"

#include <QPlainTextEdit>
#include <QStringList>

namespace sheld {

namespace {

// Runs one count through the scratch query and reads its whole number. A statement with a date parameter gets
// today's date (midnight), so only dates before today compare as earlier.
std::int32_t Count_through_query(dao::QueryDef& qdQuery_obj, const QString& statement, const QString& field,
                                 const QString& dateParameter = {})
{
    qdQuery_obj.SetSQL(statement);
    if (!dateParameter.isEmpty())
        qdQuery_obj.Parameters(dateParameter).SetValue(vb::Date());
    dao::Recordset rsQuery_result = qdQuery_obj.OpenRecordset();
    return std::int32_t(rsQuery_result.Fields(field).Value().toLongLong());
}

// A label, the fixed number of tabs after it, and the count in sign-place text (a blank before the number).
QString Count_line(const QString& label, std::int16_t tabs, std::int32_t count)
{
    return label + Tab_string(tabs) + vb::Str(qint64(count));
}

}  // namespace

std::int32_t Total_subscribers(dao::QueryDef& qdQuery_obj)
{
    return Count_through_query(qdQuery_obj, QStringLiteral("Select count(*) as [Result] from [subscriber table] "),
                               QStringLiteral("Result"));
}

std::int32_t Total_expired_subscriptions(dao::QueryDef& qdQuery_obj)
{
    return Count_through_query(qdQuery_obj,
                               QStringLiteral("Parameters  [myDate] Datetime ;"
                                              "Select count(*) as [Result] "
                                              "From [subscriber table] "
                                              "Where [expiry date] < [mydate]"),
                               QStringLiteral("Result"), QStringLiteral("mydate"));
}

std::int32_t Total_terminated_subscriptions(dao::QueryDef& qdQuery_obj)
{
    return Count_through_query(qdQuery_obj,
                               QStringLiteral("Select count(*) as [Result] "
                                              "From [terminated subscriptions table] "),
                               QStringLiteral("Result"));
}

std::int32_t Total_books(dao::QueryDef& qdQuery_obj)
{
    return Count_through_query(qdQuery_obj, QStringLiteral("Select count(*) as [Result] from [books table]"),
                               QStringLiteral("Result"));
}

std::int32_t Total_books_on_loan(dao::QueryDef& qdQuery_obj)
{
    return Count_through_query(qdQuery_obj, QStringLiteral("Select count(*) as [Result] from [books borrowed table]"),
                               QStringLiteral("Result"));
}

std::int32_t Total_overdue_loans(dao::QueryDef& qdQuery_obj)
{
    return Count_through_query(qdQuery_obj,
                               QStringLiteral("Parameters  [myDate] Datetime ;"
                                              " Select count(*) as [Books overdue]"
                                              " From [books borrowed table] "
                                              " Where ([date due] < [myDate] ) "),
                               QStringLiteral("Books overdue"), QStringLiteral("myDate"));
}

std::int32_t Total_requests(dao::QueryDef& qdQuery_obj)
{
    return Count_through_query(qdQuery_obj, QStringLiteral("Select count(*) as [Result] from [books requested table]"),
                               QStringLiteral("Result"));
}

std::int32_t Total_expired_requests(dao::QueryDef& qdQuery_obj)
{
    return Count_through_query(qdQuery_obj,
                               QStringLiteral("Parameters  [myDate] Datetime ;"
                                              " Select count(*) as [Requests overdue]"
                                              " From [books requested table] "
                                              " Where ([expiry date] < [myDate] ) "),
                               QStringLiteral("Requests overdue"), QStringLiteral("myDate"));
}

std::int32_t Total_deregistered_books(dao::QueryDef& qdQuery_obj)
{
    return Count_through_query(qdQuery_obj, QStringLiteral("Select count(*) as [Result] from [Deregistered books]"),
                               QStringLiteral("Result"));
}

QString Summary_statistics_text(dao::QueryDef& qdQuery_obj)
{
    const QDateTime now = vb::Now();
    QStringList lines;
    lines << QStringLiteral("Summary stats") << QString()
          << vb::Format(now, strDate_format) + QStringLiteral("  ") + vb::Format(now, QStringLiteral("hh mm "))
                 + QStringLiteral("hrs")
          << QString();
    // The tabs are fixed per line, not worked out from the label lengths.
    lines << Count_line(QStringLiteral("Current subscriptions"), 1, Total_subscribers(qdQuery_obj));
    lines << Count_line(QStringLiteral("Expired subscriptions"), 1, Total_expired_subscriptions(qdQuery_obj));
    lines << Count_line(QStringLiteral("Deregistered subscriptions"), 1, Total_terminated_subscriptions(qdQuery_obj));
    lines << QString();
    lines << Count_line(QStringLiteral("Current books"), 2, Total_books(qdQuery_obj));
    lines << Count_line(QStringLiteral("Books on loan"), 2, Total_books_on_loan(qdQuery_obj));
    lines << Count_line(QStringLiteral("Overdue loans"), 2, Total_overdue_loans(qdQuery_obj));
    lines << Count_line(QStringLiteral("Requests"), 3, Total_requests(qdQuery_obj));
    lines << Count_line(QStringLiteral("Expired requests"), 2, Total_expired_requests(qdQuery_obj));
    lines << Count_line(QStringLiteral("Deregistered books"), 1, Total_deregistered_books(qdQuery_obj));
    return lines.join(strNew_line);
}

void Show_summary_statistics(dao::QueryDef& qdQuery_obj, ui::CommonDialog& SheldCommonDialog, QWidget* parent)
{
    QString report;
    {
        ui::Hourglass hourglass;
        report = Summary_statistics_text(qdQuery_obj);
    }
    frmReport window(SheldCommonDialog, parent);
    window.txtReport->setPlainText(report);
    window.exec();
}

}  // namespace sheld
