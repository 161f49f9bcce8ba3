// The windows of the log viewer, the SQL console and the report writer at their default size with the fonts the
// programs use, filled the way a user sees them open (a Main log page with long dates, a six-digit amount and the
// longest type, a page label of five-digit numbers, a result page of the Main log, a report's fields): each label,
// button, check box, frame caption, grid header, cell in view and caption reads whole.
#include "Window_text_fit.h"

#include "Log_fixture.h"

#include "Log_types.h"
#include "Log_view.h"
#include "Report_fields.h"
#include "Schema_names.h"
#include "Shared_databases.h"
#include "Statement_run.h"
#include "frmLog_filter.h"
#include "frmLog_view.h"
#include "frmReport.h"
#include "frmSQL_results.h"
#include "frmTrim_fields.h"

#include "platform/ui/common_dialog.h"
#include "platform/ui/metric_compatible_fonts.h"

#include <QLabel>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

using test_support::Cut_text;

namespace {

// A view whose first activation (its first page) the test runs itself.
class Opened_view : public logscope::frmLog_view {
public:
    using frmLog_view::frmLog_view;
    bool Open() { return FirstActivation(); }
};

// A window as it opens, laid out but kept off the screen, so that no start-up of its own runs.
QList<Cut_text> Cut_in_laid_out(QWidget& window)
{
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    return test_support::Cut_texts(&window);
}

void Add_wide_main_log_row(logscope::testing::Log_fixture& fixture)
{
    namespace log = sheld::schema::main_log;
    fixture.Add(log::TABLE, {{log::DATE, QDateTime(QDate(2026, 12, 1), QTime(23, 58))},
                             {log::TYPE, sheld::LOG_FULFIL_REQUEST},
                             {log::SUBSCRIBER_ID, QStringLiteral("00001ABC")},
                             {log::BOOK_NUMBER, 1234567890},
                             {log::EXTRA_DATE, QDate(2026, 12, 31)},
                             {log::AMOUNT, 123456.75}});
}

QList<Cut_text> Cut_in_filter_dialog(const QString& view)
{
    logscope::frmLog_filter dialog(*logscope::testing::View_named(view));
    return Cut_in_laid_out(dialog);
}

using Opening = std::function<QList<Cut_text>(logscope::testing::Log_fixture&)>;

const QMap<QString, Opening>& Windows()
{
    static const QMap<QString, Opening> windows = {
        {QStringLiteral("Logscope's Main log"),
         [](logscope::testing::Log_fixture& fixture) {
             Add_wide_main_log_row(fixture);
             Opened_view window(logscope::Main_log_view());
             if (!window.Open())
                 return QList<Cut_text>{{QStringLiteral("(window)"), QStringLiteral("no first page"), 1, 0}};
             // As a page of a log of five-digit page numbers labels it.
             window.pnlPage->setText(QStringLiteral("Page  10000 of  10000"));
             window.pnlPage->adjustSize();
             return Cut_in_laid_out(window);
         }},
        {QStringLiteral("Logscope's Main log filter"),
         [](logscope::testing::Log_fixture&) { return Cut_in_filter_dialog(QStringLiteral("frmMain_Transaction_Log")); }},
        {QStringLiteral("Logscope's Books log filter"),
         [](logscope::testing::Log_fixture&) { return Cut_in_filter_dialog(QStringLiteral("frmBook_Transaction_Log")); }},
        {QStringLiteral("Logscope's Subscriber log filter"),
         [](logscope::testing::Log_fixture&) {
             return Cut_in_filter_dialog(QStringLiteral("frmSubscriber_Transaction_Log"));
         }},
        {QStringLiteral("Logscope's Users log filter"),
         [](logscope::testing::Log_fixture&) { return Cut_in_filter_dialog(QStringLiteral("frmUser_log")); }},
        {QStringLiteral("Querydesk's result page of the Main log"),
         [](logscope::testing::Log_fixture& fixture) {
             Add_wide_main_log_row(fixture);
             const ui::Ruling<bool> run = querydesk::Run_SQL(QStringLiteral(
                 "SELECT [BOOK NUMBER] AS N, [DATE], [TYPE], [EXTRA DATE], [AMOUNT], [SUBSCRIBER ID] AS S "
                 "FROM [MAIN LOG]"));
             if (!run.value)
                 return QList<Cut_text>{{QStringLiteral("(statement)"), run.verdict->prompt, 1, 0}};
             querydesk::frmSQL_results window;
             window.Load();
             return Cut_in_laid_out(window);
         }},
        {QStringLiteral("Report's main window"),
         [](logscope::testing::Log_fixture&) {
             report::frmReport window;
             return Cut_in_laid_out(window);
         }},
        {QStringLiteral("Report's Trim Report Fields"),
         [](logscope::testing::Log_fixture&) {
             report::Report_fields fields({{"Surname", dao::dbText, 10, false, 0},
                                           {"Home address", dao::dbText, 8, true, 0},
                                           {"Borrowing limit", dao::dbInteger, 5, true, 0},
                                           {"Expiry date", dao::dbDate, 16, true, 0},
                                           {"Remark", dao::dbText, 25, false, 0}});
             fields.Choose("Surname");
             ui::CommonDialog common;
             report::frmTrim_fields dialog(fields, common);
             return Cut_in_laid_out(dialog);
         }},
    };
    return windows;
}

}  // namespace

class ViewerWindowTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::Use_metric_compatible_fonts(); }
    void init() { fixture_.emplace(); }
    void cleanup() { fixture_.reset(); }

    void everyTextReadsWhole_data() { test_support::Add_window_rows(Windows().keys()); }
    void everyTextReadsWhole()
    {
        QFETCH(QString, window);
        const QList<Cut_text> cut = Windows().value(window)(*fixture_);
        QVERIFY2(cut.isEmpty(), qPrintable(test_support::Described(cut)));
    }

private:
    std::optional<logscope::testing::Log_fixture> fixture_;
};

QTEST_MAIN(ViewerWindowTextsTest)
#include "tst_viewer_window_texts.moc"
