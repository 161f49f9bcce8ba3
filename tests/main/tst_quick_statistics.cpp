/*
 * Checks the summary report in three ways: as plain text, as laid out in its window, and by the
 * state it leaves behind. Tests that need data install a new library in a temporary folder, add
 * rows dated around today, and read the counts back by their labels. The report works through
 * shared globals, namely the main database, the scratch query and its result, so cleanup has to
 * release these before the folder goes. One test uses a bare database instead, to make the first
 * count fail.
 */
#include "main/Quick_statistics.h"

#include "Display_formats.h"
#include "New_line.h"
#include "Schema_names.h"
#include "Shared_databases.h"
#include "Test_installation.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/frmReport.h"

#include "platform/dao/dao.h"
#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/metric_compatible_fonts.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/format.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace sheld;

namespace {

// The date and time line as it reads at `now`: the installation's date format ("12113"), two blanks, hours and
// minutes, "hrs".
QString Date_line(const QDateTime& now)
{
    // Hours and minutes are padded to two digits, so five past nine reads "09 05 hrs".
    return vb::Format(now, QStringLiteral("dddd d mmmm yyyy")) + QStringLiteral("  ")
           + QString::asprintf("%02d %02d ", now.time().hour(), now.time().minute()) + QStringLiteral("hrs");
}

// Counts from midnight at the start of today: -1 is yesterday, 0 today and 1 tomorrow.
QDateTime Days_from_today(int days) { return vb::Date().addDays(days); }

// Adds one record with the given fields and leaves the others unset. The record is stored by
// Update; without it the new row would be dropped on closing.
void Add_row(const QString& table, const QVariantMap& fields)
{
    dao::Recordset rows = dbMain.OpenRecordset(table);
    rows.AddNew();
    for (auto field = fields.begin(); field != fields.end(); ++field)
        rows[field.key()].SetValue(field.value());
    rows.Update();
    rows.Close();
}

void Add_subscriber(const QString& table, const QString& id, const QDateTime& expiry)
{
    using namespace schema::subscribers;   // the terminated subscriptions name them alike
    Add_row(table, {{SUBSCRIBER_ID, id}, {SURNAME, "Banda"}, {EXPIRY_DATE, expiry}});
}

// Loans and requests differ here in the date that matters, due date or expiry date, so the caller
// names the field.
void Add_loan_or_request(const QString& table, const QString& dateField, int bookNumber, const QDateTime& date)
{
    using namespace schema::books_borrowed;   // the requests name them alike
    Add_row(table, {{SUBSCRIBER_ID, "00001ABC"}, {BOOK_NUMBER, bookNumber}, {dateField, date}});
}

// The count on a report line, found by its label: "label", tabs, a blank and the number.
QString Count_on_line(const QString& report, const QString& label)
{
    // The label must start its line and be followed by tabs, a blank and digits, so that part of a
    // longer label cannot match: "Overdue loans\t\t 1" gives "1". The label is escaped because it
    // is put into a pattern.
    const QRegularExpression line(QStringLiteral("(^|\r\n)%1\t+ (\\d+)(\r\n|$)").arg(QRegularExpression::escape(label)));
    const QRegularExpressionMatch match = line.match(report);
    // The text for a missing line differs from any number, so a lost line cannot pass for a count
    // of zero.
    return match.hasMatch() ? match.captured(2) : QStringLiteral("(no line)");
}

}  // namespace

class QuickStatisticsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The report's line breaks come from this global, which no start-up has set here.
        strNew_line = CR_LF;
        // The column test measures text widths, which depend on the font in use.
        ui::Use_metric_compatible_fonts();
    }
    void cleanup();
    void emptyInstallationShowsTheExactLayout();
    void countsCompareWithToday();
    void reportIsShownInTheReportWindow();
    void countsStandInOneColumn();
    void scratchQueryKeepsTheLastStatement();
    void failedCountShowsNoWindow();

private:
    void Install();
    // An optional, so that each test gets an empty folder and cleanup decides when it is deleted.
    std::optional<QTemporaryDir> folder_;
};

// A new installation for each test, as the start-up leaves it: display formats loaded, the scratch query taken.
void QuickStatisticsTest::Install()
{
    folder_.emplace();
    testing::Create_installation(folder_->path());
    Load_display_formats();
    qdQuery_obj = dbMain.QueryDefs(schema::queries::QUERY_OBJ);
}

void QuickStatisticsTest::cleanup()
{
    // The order matters: the result and the query belong to the database, so they are let go
    // before it is closed, and the files are removed last.
    rsQuery_result.Close();
    qdQuery_obj = dao::QueryDef();
    testing::Close_installation();
    folder_.reset();
}

void QuickStatisticsTest::emptyInstallationShowsTheExactLayout()
{
    Install();
    // The clock is read on both sides of the report, as the minute may change while it runs.
    const QDateTime before = vb::Now();
    const QString report = Summary_statistics_text();
    const QDateTime after = vb::Now();

    // The number of tabs is fixed per line; every count stands after a blank.
    const QString counts = QStringLiteral("Current subscriptions\t 0\r\n"
                                          "Expired subscriptions\t 0\r\n"
                                          "Deregistered subscriptions\t 0\r\n"
                                          "\r\n"
                                          "Current books\t\t 0\r\n"
                                          "Books on loan\t\t 0\r\n"
                                          "Overdue loans\t\t 0\r\n"
                                          "Requests\t\t\t 0\r\n"
                                          "Expired requests\t\t 0\r\n"
                                          "Deregistered books\t 0");
    const QString heading = QStringLiteral("Summary stats\r\n\r\n");
    // The later time is tried first. If it does not match, the earlier one has to, and QCOMPARE
    // then shows the two texts.
    if (report != heading + Date_line(after) + "\r\n\r\n" + counts)
        QCOMPARE(report, heading + Date_line(before) + "\r\n\r\n" + counts);
}

void QuickStatisticsTest::countsCompareWithToday()
{
    Install();
    const QString& subscribers = schema::subscribers::TABLE;
    const QString& terminated = schema::terminated_subscriptions::TABLE;
    // All rows go in as one transaction, committed before the report counts them.
    wsDefault->BeginTrans();
    // Yesterday, today and tomorrow stand on both sides of the limit and on it, so a comparison
    // that is off by one day changes the count.
    Add_subscriber(subscribers, "00001ABC", Days_from_today(-1));
    Add_subscriber(subscribers, "00002ABC", Days_from_today(0));
    Add_subscriber(subscribers, "00003ABC", Days_from_today(1));
    // One expiry long past and one still to come: both count as deregistered, and the past one
    // must not add to the expired subscriptions.
    Add_subscriber(terminated, "00004ABC", Days_from_today(-400));
    Add_subscriber(terminated, "00005ABC", Days_from_today(30));
    for (int book = 1; book <= 4; ++book)
        Add_row(schema::books::TABLE, {{schema::books::BOOK_NUMBER, book}, {schema::books::BOOK_TITLE, "Tides"}});
    Add_row(schema::deregistered_books::TABLE,
            {{schema::deregistered_books::BOOK_NUMBER, 5},
             {schema::deregistered_books::DEREGISTERED, Days_from_today(-2)}});
    // Days -1, 0 and 1 become books 1, 2 and 3, giving three loans of which one is overdue.
    for (int day = -1; day <= 1; ++day)
        Add_loan_or_request(schema::books_borrowed::TABLE, schema::books_borrowed::DATE_DUE, day + 2,
                            Days_from_today(day));
    // Yesterday and today, for books 1 and 2: two requests, one of them expired.
    for (int day = -1; day <= 0; ++day)
        Add_loan_or_request(schema::books_requested::TABLE, schema::books_requested::EXPIRY_DATE, day + 2,
                            Days_from_today(day));
    wsDefault->CommitTrans();

    const QString report = Summary_statistics_text();

    const QList<std::pair<QString, QString>> expected{
        {"Current subscriptions", "3"},        // expired ones included, terminated ones not
        {"Expired subscriptions", "1"},        // expiring today has not expired
        {"Deregistered subscriptions", "2"},
        {"Current books", "4"},
        {"Books on loan", "3"},
        {"Overdue loans", "1"},                // due today is not overdue
        {"Requests", "2"},
        {"Expired requests", "1"},             // expiring today has not expired
        {"Deregistered books", "1"},
    };
    for (const auto& [label, count] : expected)
        QVERIFY2(Count_on_line(report, label) == count, qPrintable(label + " in:\n" + report));
}

void QuickStatisticsTest::reportIsShownInTheReportWindow()
{
    Install();
    Add_row(schema::books::TABLE, {{schema::books::BOOK_NUMBER, 1}, {schema::books::BOOK_TITLE, "Tides"}});
    ui::testing::RecordedFeedback feedback;
    ui::CommonDialog SheldCommonDialog;
    QString shown;
    QList<int> pointersWhileShown;
    bool modal = false;
    // Showing the report blocks until its window closes, so the checks run from a timer that fires
    // inside the window's own event loop.
    QTimer::singleShot(0, [&] {
        if (auto* window = qobject_cast<frmReport*>(QApplication::activeModalWidget())) {
            shown = window->Report_text();
            modal = window->isModal();
            // Copied while the window is up, since pointer changes made after it closes would blur
            // the order.
            pointersWhileShown = feedback.pointers;
            // Closes the window so that the call below can return.
            window->CmdClose->click();
        }
    });

    Show_summary_statistics(SheldCommonDialog);

    QVERIFY(modal);
    QVERIFY(shown.startsWith("Summary stats\r\n"));
    QCOMPARE(Count_on_line(shown, "Current books"), QString("1"));
    // The hourglass shows while the counts run and is gone before the window shows.
    QCOMPARE(pointersWhileShown, (QList<int>{ui::vbHourglass, ui::vbDefault}));
}

// The fixed tab counts put all nine counts at one tab stop in the report window.
void QuickStatisticsTest::countsStandInOneColumn()
{
    Install();
    ui::CommonDialog SheldCommonDialog;
    frmReport window(SheldCommonDialog);
    window.txtReport->setPlainText(Summary_statistics_text());
    window.show();
    // Positions on screen are reliable once the window has been laid out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Keyed by the horizontal pixel position at which a count begins. One key in the end means one
    // column.
    QMap<int, QStringList> labels_by_count_place;
    for (QTextBlock line = window.txtReport->document()->begin(); line.isValid(); line = line.next()) {
        // Labels are followed by one to three tabs, and the count stands after the last. In
        // "Requests\t\t\t 0" that tab is at 10, so the place measured is 11. The heading, the date
        // and blank lines have no tab and are passed over.
        const qsizetype tab = line.text().lastIndexOf(QLatin1Char('\t'));
        if (tab < 0)
            continue;
        QTextCursor count(line);
        count.setPosition(line.position() + int(tab) + 1);
        labels_by_count_place[window.txtReport->cursorRect(count).left()] << line.text().left(line.text().indexOf('\t'));
    }
    QVERIFY2(labels_by_count_place.size() == 1, qPrintable(QDebug::toString(labels_by_count_place)));
    // Guards against lines lost from the report, which a single column alone would not reveal.
    QCOMPARE(labels_by_count_place.first().size(), 9);
}

void QuickStatisticsTest::scratchQueryKeepsTheLastStatement()
{
    Install();
    // The statement of the report's last line, and so the one left in the scratch query.
    const QString last = "Select count(*) as [Result] from [Deregistered books]";
    // Stored before the report: nothing (a new installation), the same statement (a second report), another
    // program's statement.
    for (const QString& before : {QString(), last, QString("Select * from [Books Table]")}) {
        dbMain.QueryDefs(schema::queries::QUERY_OBJ).SetSQL(before);

        Summary_statistics_text();

        // Fetched anew from the database, which shows that the statement was stored and not just
        // set on the shared object.
        QCOMPARE(dbMain.QueryDefs(schema::queries::QUERY_OBJ).SQL(), last);
        QCOMPARE(strLast_SQL, last);
        // The last result stays open for reading after the report; a new installation has no
        // deregistered books.
        QCOMPARE(rsQuery_result["Result"].Value().toInt(), 0);
        QCOMPARE(wsDefault->TransactionLevel(), 0);
    }
}

void QuickStatisticsTest::failedCountShowsNoWindow()
{
    // A main database without the catalogue: the first count fails.
    folder_.emplace();
    dbMain = dao::DefaultWorkspace().CreateDatabase(folder_->filePath("bare.db"));
    // The scratch query does exist, so the failure comes from the missing tables and not from the
    // query.
    dbMain.CreateQueryDef(schema::queries::QUERY_OBJ);
    qdQuery_obj = dbMain.QueryDefs(schema::queries::QUERY_OBJ);
    ui::CommonDialog SheldCommonDialog;
    bool windowShown = false;
    // If a window did come up, this would record it and close it, so that the test fails instead
    // of hanging.
    QTimer::singleShot(0, [&] {
        if (auto* window = QApplication::activeModalWidget()) {
            windowShown = true;
            window->close();
        }
    });

    try {
        Show_summary_statistics(SheldCommonDialog);
        QFAIL("the count did not fail");
    } catch (const dao::Error& error) {
        QCOMPARE(error.Number(), int(dao::errTableNotFound));
    }
    // With no modal loop the timer above has not fired yet. It must run now, while the local
    // variables it refers to still exist.
    QCoreApplication::processEvents();
    QVERIFY(!windowShown);
    // The error passes through the report, yet the pointer must be back to normal and no
    // transaction left open.
    QCOMPARE(ui::MousePointer(), ui::vbDefault);
    QCOMPARE(wsDefault->TransactionLevel(), 0);
}

QTEST_MAIN(QuickStatisticsTest)
#include "tst_quick_statistics.moc"
