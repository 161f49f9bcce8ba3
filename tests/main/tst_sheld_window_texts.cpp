// The main program's windows at their default size with the fonts the programs use, filled the way a user sees
// them open (long dates, a long subscriber name, six-digit amounts): each label, button, check box, frame caption,
// grid header, fixed cell, filled box and caption reads whole.
#include "Window_text_fit.h"

#include "loans_list/Modal_driver.h"
#include "subscribers/Subscribers_fixture.h"

#include "Display_formats.h"
#include "Sample_rows.h"
#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/books/FrmBooks_deregistered.h"
#include "main/books/frmBooks.h"
#include "main/browsing/Record_browser_indexes.h"
#include "main/browsing/frmLocate.h"
#include "main/browsing/frmSort.h"
#include "main/deregistration/frmDeregister_book_or_subscriber.h"
#include "main/desks/borrow/frmBorrow.h"
#include "main/desks/request/frmRequests.h"
#include "main/desks/return/frmReturn.h"
#include "main/frmReport.h"
#include "main/frmSheldmain.h"
#include "main/loans_list/Open_loans_or_requests_list.h"
#include "main/options/frmChange_Password.h"
#include "main/options/frmSetup.h"
#include "main/search/frmSearch.h"
#include "main/search/frmSearch_results.h"

#include "platform/ui/metric_compatible_fonts.h"
#include "platform/vb/date_functions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <optional>

using namespace sheld;
using test_support::Cut_text;

namespace {

// A global date format that spells out day and month names, so WIDE_DAY reads "Wednesday 30
// September 2026", 27 characters.
const QString LONG_DATES = QStringLiteral("dddd d mmmm yyyy");
const QString SUBSCRIBER = QStringLiteral("00123ABC");
const QString LONG_SURNAME = QStringLiteral("Mwale-Kamanga");
// Wednesday and September are the longest English day and month names by letters, and the day has
// two digits, so the date is close to the longest the format can give.
const QDateTime WIDE_DAY = vb::DateSerial(2026, 9, 30);  // a Wednesday in September
const QDateTime WIDE_DAY_TO_COME = vb::DateSerial(2030, 9, 25);  // the subscription's expiry, a Wednesday too
constexpr std::int32_t BOOK = 7;
const QString LONG_TITLE = QStringLiteral("Things Fall Apart");
const QString LONG_AUTHOR = QStringLiteral("Chinua Achebe");

// A window shown and active, as its opener leaves it; the check runs on it then.
QList<Cut_text> Cut_in_shown(ui::Form& window, const std::function<void()>& fill = {})
{
    // The order matters: the fill runs once the window is active, since its key presses need
    // focus, and the texts are measured before the window is unloaded.
    window.show();
    window.activateWindow();
    // A window that fails to activate comes back as an entry in the list of cut texts, so the
    // caller's check for an empty list fails with a readable reason.
    if (!QTest::qWaitForWindowActive(&window))
        return {{QStringLiteral("(window)"), QStringLiteral("never became active"), 1, 0}};
    if (fill)
        fill();
    QCoreApplication::processEvents();  // the layout that the activation and the filling asked for
    QList<Cut_text> cut = test_support::Cut_texts(&window);
    window.Unload();
    return cut;
}

// A modal window that a call opens: checked once active, then closed.
QList<Cut_text> Cut_in_modal(const QString& name, const std::function<void()>& open)
{
    QList<Cut_text> cut;
    // The driver has to exist before the window is opened, because the opening call does not
    // return until the modal window is closed. The callback measures first and then closes, which
    // lets that call return.
    testing::Modal_driver driver(name, [&](QWidget& window) {
        cut = test_support::Cut_texts(&window);
        window.close();
    });
    open();
    // Without this entry a window that did not appear would leave the list empty and count as a
    // pass.
    if (driver.shown != 1)
        cut.append({name, QStringLiteral("never shown"), 1, 0});
    return cut;
}

// A window of pages: each page in turn is the one shown and checked.
QList<Cut_text> Cut_on_every_page(QTabWidget& pages)
{
    QList<Cut_text> cut;
    for (int page = 0; page < pages.count(); ++page) {
        pages.setCurrentIndex(page);
        // Measures the whole window that holds the pages, so a cut text outside them is listed
        // once per page.
        cut += test_support::Cut_texts(pages.window());
    }
    return cut;
}

// A subscription as long as they come: a long surname, registered and expiring on wide days.
QVariantMap Wide_subscription()
{
    namespace subscribers = schema::subscribers;
    // Serves both the live subscriber added before each row and the terminated one, which adds its
    // own deregistration date to the returned copy.
    return {{subscribers::SURNAME, LONG_SURNAME},
            {subscribers::INITIALS, QStringLiteral("A.N.")},
            {subscribers::SUBSCRIBER_TITLE, QStringLiteral("Prof")},
            {subscribers::REGISTERED_ON, WIDE_DAY},
            {subscribers::EXPIRY_DATE, WIDE_DAY_TO_COME}};
}

void Add_book_registered_on_a_wide_day(std::int32_t number)
{
    // Starts from the usual book fields and then overwrites the registration date, so the form has
    // a long date to show.
    QVariantMap book = testing::Book_fields(number, LONG_TITLE, LONG_AUTHOR, 15000, true, QStringLiteral("0114"));
    book[schema::books::DATE_REGISTERED] = WIDE_DAY;
    testing::Add_row(dbMain, schema::books::TABLE, book);
}

// A desk serving the subscriber with the long name, a book held on its first Enter.
template <class Desk>
QList<Cut_text> Cut_in_desk(std::int32_t book)
{
    // Any desk type fits that has the txtSubscriberID and txtBooks boxes. The subscriber is
    // entered first and the book second, each finished with Enter, so the desk is measured with
    // both filled in.
    Desk desk;
    return Cut_in_shown(desk, [&] {
        desk.txtSubscriberID->setFocus();
        QTest::keyClicks(desk.txtSubscriberID, SUBSCRIBER);
        QTest::keyClick(desk.txtSubscriberID, Qt::Key_Return);
        desk.txtBooks->setFocus();
        QTest::keyClicks(desk.txtBooks, QString::number(book));
        QTest::keyClick(desk.txtBooks, Qt::Key_Return);
    });
}

// The main window as its first activation leaves it, the fixture's user logged in without the start-up (the
// log-in prompt) run again.
class Main_window_logged_in : public frmSheldmain {
protected:
    bool FirstActivation() override
    {
        Fit_to_screen_width();
        Show_owner_and_user();
        return true;
    }
};

using Opening = std::function<QList<Cut_text>(testing::Subscribers_fixture&)>;

const QMap<QString, Opening>& Windows()
{
    // Built once and used twice: the keys name the test rows, and the test looks the opening up
    // again by that name. A new window needs just one entry here.
    static const QMap<QString, Opening> windows = {
        {QStringLiteral("main window"),
         [](testing::Subscribers_fixture&) {
             Main_window_logged_in window;
             // Called directly, so that what the timer shows is in place without waiting for it to
             // fire.
             return Cut_in_shown(window, [&] { window.Timer1_Timer(); });
         }},
        {QStringLiteral("book form"),
         [](testing::Subscribers_fixture&) {
             // The row is added before the form is built, so there is a book to show when it
             // opens.
             Add_book_registered_on_a_wide_day(BOOK);
             ui::CommonDialog common_dialog;
             frmBooks form(common_dialog);
             return Cut_in_shown(form);
         }},
        {QStringLiteral("deregistered books"),
         [](testing::Subscribers_fixture&) {
             QVariantMap book = testing::Book_fields(BOOK, LONG_TITLE, LONG_AUTHOR, 15000, true, QStringLiteral("0114"));
             book[schema::books::DATE_REGISTERED] = WIDE_DAY;
             // A deregistered book is stored as the ordinary book fields plus the date and reason
             // of its removal.
             book[schema::deregistered_books::DEREGISTERED] = WIDE_DAY;
             book[schema::deregistered_books::REASON] = QStringLiteral("Damaged");
             testing::Add_row(dbMain, schema::deregistered_books::TABLE, book);
             ui::CommonDialog common_dialog;
             FrmBooks_deregistered viewer(common_dialog);
             return Cut_in_shown(viewer);
         }},
        {QStringLiteral("subscriber form"),
         [](testing::Subscribers_fixture& fixture) {
             auto form = fixture.Open_form();
             QList<Cut_text> cut = test_support::Cut_texts(form.get());
             form->Unload();
             return cut;
         }},
        {QStringLiteral("terminated subscriptions"),
         [](testing::Subscribers_fixture& fixture) {
             // Stored under another number than the subscriber that is set up before each row.
             QVariantMap terminated = Wide_subscription();
             terminated[schema::terminated_subscriptions::DEREGISTERED] = WIDE_DAY;
             fixture.Add_terminated(QStringLiteral("00124ABD"), terminated);
             auto viewer = fixture.Open_viewer();
             QList<Cut_text> cut = test_support::Cut_texts(viewer.get());
             viewer->Unload();
             return cut;
         }},
        {QStringLiteral("loans list"),
         [](testing::Subscribers_fixture& fixture) {
             // Five rows, each with both dates on the wide day, give the grid long texts in
             // several lines.
             for (std::int32_t book = 1; book <= 5; ++book) {
                 fixture.Add_book(book);
                 fixture.Add_loan(book, SUBSCRIBER, WIDE_DAY, WIDE_DAY);
             }
             return Cut_in_modal(QStringLiteral("frmBooks_borrowed_or_requested"), [] {
                 Show_books_borrowed(nullptr, SUBSCRIBER, QStringLiteral("Prof A.N. ") + LONG_SURNAME);
             });
         }},
        {QStringLiteral("requests list"),
         [](testing::Subscribers_fixture& fixture) {
             // The same window as the loans list, filled from requests instead, so the driver
             // waits for the same name.
             for (std::int32_t book = 1; book <= 5; ++book) {
                 fixture.Add_book(book);
                 fixture.Add_request(book, SUBSCRIBER, WIDE_DAY, WIDE_DAY);
             }
             return Cut_in_modal(QStringLiteral("frmBooks_borrowed_or_requested"),
                                 [] { Show_books_requested(nullptr, SUBSCRIBER); });
         }},
        {QStringLiteral("borrow desk"),
         [](testing::Subscribers_fixture& fixture) {
             fixture.Add_book(BOOK, LONG_TITLE, LONG_AUTHOR, 32000);
             return Cut_in_desk<frmBorrow>(BOOK);
         }},
        {QStringLiteral("return desk"),
         [](testing::Subscribers_fixture& fixture) {
             // The setting and the overdue loan are in place before the desk opens. The loan ran
             // from 140 to 120 days ago, and a rate of 9999 a day makes for a long amount.
             fixture.Set_setting(QStringLiteral("fine per day"), QStringLiteral("9999"));
             fixture.Add_book(BOOK, LONG_TITLE, LONG_AUTHOR);
             fixture.Add_loan(BOOK, SUBSCRIBER, testing::Days_from_today(-140), testing::Days_from_today(-120));
             return Cut_in_desk<frmReturn>(BOOK);
         }},
        {QStringLiteral("request desk"),
         [](testing::Subscribers_fixture& fixture) {
             fixture.Add_book(BOOK, LONG_TITLE, LONG_AUTHOR);
             // The book is out to a second subscriber, from 3 days ago until 11 days from now, so
             // the request is made for a book that someone else still holds.
             fixture.Add_subscriber(QStringLiteral("00999ZZZ"));
             fixture.Add_loan(BOOK, QStringLiteral("00999ZZZ"), testing::Days_from_today(-3),
                              testing::Days_from_today(11));
             return Cut_in_desk<frmRequests>(BOOK);
         }},
        {QStringLiteral("search window"),
         [](testing::Subscribers_fixture&) {
             // A reference to a window that outlives this function, unlike the local windows of
             // most entries, so it has to be unloaded explicitly; the helper does that.
             frmSearch& window = Search_window();
             window.Show_window();
             QList<Cut_text> cut = Cut_in_shown(window, [&] {
                 window.cboSearch_on->setCurrentIndex(1);  // the surname
                 window.txtSearch_string->setText(LONG_SURNAME);
                 QTest::keyClick(window.txtSearch_string, Qt::Key_Return);
                 // Takes the activation back after the search, so that the search window is the
                 // active one when it is measured.
                 window.activateWindow();
             });
             // The results window is measured after the search window has been unloaded, and its
             // findings are added to the same list.
             cut += test_support::Cut_texts(&Search_results_window());
             Search_results_window().Unload();
             return cut;
         }},
        {QStringLiteral("options"),
         [](testing::Subscribers_fixture&) {
             frmSetup dialog;
             QList<Cut_text> cut;
             Cut_in_shown(dialog, [&] { cut = Cut_on_every_page(*dialog.SSTabOptions); });
             return cut;
         }},
        {QStringLiteral("password change"),
         [](testing::Subscribers_fixture&) {
             frmChange_Password dialog;
             // The caption is checked too, so it is given a user's name, as in use, instead of the
             // bare title.
             dialog.setWindowTitle(QStringLiteral("Change Password : Clerk Two"));
             return Cut_in_shown(dialog);
         }},
        {QStringLiteral("sort"),
         [](testing::Subscribers_fixture&) {
             // A global that names the current sort order; it is set before the dialog opens so
             // that the row does not depend on what an earlier one left there.
             strCurrent_index = QStringLiteral("Deregistered on index");
             const Record_browser_names& browser = TERMINATED_SUBSCRIPTIONS_BROWSER;
             return Cut_in_modal(QStringLiteral("frmSort"),
                                 [&] { Choose_sort_index(nullptr, browser.sortTable, browser.indexes); });
         }},
        {QStringLiteral("locate"),
         [](testing::Subscribers_fixture&) {
             strCurrent_index = QStringLiteral("Deregistered on index");
             return Cut_in_modal(QStringLiteral("frmLocate"), [] {
                 // The index name goes in as an argument here, with the browser's table name, so
                 // the dialog asks for a key of that index.
                 Ask_locate_key(nullptr, TERMINATED_SUBSCRIPTIONS_BROWSER.locateTable, strCurrent_index);
             });
         }},
        {QStringLiteral("deregistration reason"),
         [](testing::Subscribers_fixture& fixture) {
             fixture.Add_book(BOOK, LONG_TITLE, LONG_AUTHOR);
             return Cut_in_modal(QStringLiteral("frmDeregister_book_or_subscriber"), [] {
                 // The book number is passed as text, since the same call takes a subscriber's
                 // number in the next entry.
                 Open_deregistration_dialog(nullptr, DEREGISTER_BOOK, QString::number(BOOK));
             });
         }},
        {QStringLiteral("termination reason"),
         [](testing::Subscribers_fixture&) {
             return Cut_in_modal(QStringLiteral("frmDeregister_book_or_subscriber"), [] {
                 // Needs no row of its own, because this subscriber is added before each test row.
                 Open_deregistration_dialog(nullptr, TERMINATE_SUBSCRIPTION, SUBSCRIBER);
             });
         }},
        {QStringLiteral("report window"),
         [](testing::Subscribers_fixture&) {
             ui::CommonDialog common_dialog;
             // Opened without a report text, so the check covers the window's own captions and
             // buttons.
             frmReport report(common_dialog);
             return Cut_in_shown(report);
         }},
    };
    return windows;
}

}  // namespace

class SheldWindowTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Has to come before the first window is built, because the width of each text, and so whether
    // it fits, depends on the font.
    void initTestCase() { ui::Use_metric_compatible_fonts(); }
    void init()
    {
        // Builds a fresh fixture for each row, so books and loans added by one opening do not show
        // up in the next window.
        fixture_.emplace();
        strDate_format = LONG_DATES;
        fixture_->Add_full_subscriber(SUBSCRIBER, Wide_subscription());
    }
    // Destroys the fixture after each row, also after a failed one, since the test framework still
    // runs the cleanup then.
    void cleanup() { fixture_.reset(); }

    void everyTextReadsWhole_data() { test_support::Add_window_rows(Windows().keys()); }
    void everyTextReadsWhole()
    {
        QFETCH(QString, window);
        // The row name must be a key of the map. For an unknown name the lookup gives an empty
        // function, and calling that throws.
        const QList<Cut_text> cut = Windows().value(window)(*fixture_);
        QVERIFY2(cut.isEmpty(), qPrintable(test_support::Described(cut)));
    }

private:
    // Optional so that its lifetime can follow the test row rather than the test object, which
    // lives for the whole run.
    std::optional<testing::Subscribers_fixture> fixture_;
};

QTEST_MAIN(SheldWindowTextsTest)
#include "tst_sheld_window_texts.moc"
