// The main program's windows at their default size with the fonts the programs use, filled the way a user sees
// them open (long dates, a long subscriber name, six-digit amounts): each label, button, check box, frame caption,
// grid header, fixed cell, filled box and caption reads whole.
#include "Window_text_fit.h"

#include "books/Books_fixture.h"
#include "loans_list/Modal_driver.h"

#include "Display_formats.h"
#include "Sample_rows.h"
#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/books/FrmBooks_deregistered.h"
#include "main/books/frmBooks.h"
#include "main/frmReport.h"
#include "main/loans_list/Open_loans_or_requests_list.h"
#include "main/options/frmChange_Password.h"

#include "platform/ui/common_dialog.h"
#include "platform/ui/metric_compatible_fonts.h"
#include "platform/vb/date_functions.h"

#include <QLayout>
#include <QtTest>

#include <functional>
#include <optional>

using namespace sheld;

namespace {

const QString LONG_DATES = QStringLiteral("dddd d mmmm yyyy");
const QString SUBSCRIBER = QStringLiteral("00123ABC");
const QDateTime WIDE_DAY = vb::DateSerial(2026, 9, 30);  // a Wednesday in September

// A window shown and active, as its opener leaves it; the check runs on it then.
template <class Window>
QList<test_support::Cut_text> Cut_in_shown(Window& window)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return {{QStringLiteral("(window)"), QStringLiteral("never became active"), 1, 0}};
    QList<test_support::Cut_text> cut = test_support::Cut_texts(&window);
    window.Unload();
    return cut;
}

// A modal window that a call opens: checked once active, then closed.
QList<test_support::Cut_text> Cut_in_modal(const QString& name, const std::function<void()>& open)
{
    QList<test_support::Cut_text> cut;
    testing::Modal_driver driver(name, [&](QWidget& window) {
        cut = test_support::Cut_texts(&window);
        window.close();
    });
    open();
    if (driver.shown != 1)
        cut.append({name, QStringLiteral("never shown"), 1, 0});
    return cut;
}

void Add_book_registered_on_a_wide_day(std::int32_t number)
{
    QVariantMap book = testing::Book_fields(number, QStringLiteral("Tides"),
                                            QStringLiteral("Mwale"), 15000, true, QStringLiteral("0114"));
    book[schema::books::DATE_REGISTERED] = WIDE_DAY;
    testing::Add_row(dbMain, schema::books::TABLE, book);
}

}  // namespace

class SheldWindowTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::Use_metric_compatible_fonts(); }
    void init()
    {
        fixture_.emplace();
        strDate_format = LONG_DATES;
    }
    void cleanup() { fixture_.reset(); }

    void everyTextReadsWhole_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* name : {"book form", "deregistered books", "loans list", "requests list",
                                 "password change", "report window"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyTextReadsWhole()
    {
        QFETCH(QString, window);
        ui::CommonDialog common_dialog;
        QList<test_support::Cut_text> cut;
        if (window == "book form") {
            Add_book_registered_on_a_wide_day(7);
            frmBooks form(common_dialog);
            cut = Cut_in_shown(form);
        } else if (window == "deregistered books") {
            QVariantMap book = testing::Book_fields(7, QStringLiteral("Tides"), QStringLiteral("Phiri"), 15000, true,
                                                    QStringLiteral("0114"));
            book[schema::books::DATE_REGISTERED] = WIDE_DAY;
            book[schema::deregistered_books::DEREGISTERED] = WIDE_DAY;
            book[schema::deregistered_books::REASON] = QStringLiteral("Damaged");
            testing::Add_row(dbMain, schema::deregistered_books::TABLE, book);
            FrmBooks_deregistered viewer(common_dialog);
            cut = Cut_in_shown(viewer);
        } else if (window == "loans list" || window == "requests list") {
            fixture_->Add_subscriber(SUBSCRIBER, QStringLiteral("Ms"), QStringLiteral("A.N."), QStringLiteral("Mwale"));
            for (std::int32_t book = 1; book <= 5; ++book) {
                fixture_->Add_book(book);
                if (window == "loans list")
                    fixture_->Add_loan(book, SUBSCRIBER, WIDE_DAY, WIDE_DAY);
                else
                    fixture_->Add_request(book, SUBSCRIBER, WIDE_DAY, WIDE_DAY);
            }
            cut = Cut_in_modal(QStringLiteral("frmBooks_borrowed_or_requested"), [&] {
                if (window == "loans list")
                    Show_books_borrowed(nullptr, SUBSCRIBER, QStringLiteral("Ms A.N. Mwale"));
                else
                    Show_books_requested(nullptr, SUBSCRIBER);
            });
        } else if (window == "password change") {
            frmChange_Password dialog;
            dialog.setWindowTitle(QStringLiteral("Change Password : Clerk Two"));
            cut = Cut_in_shown(dialog);
        } else if (window == "report window") {
            frmReport report(common_dialog);
            cut = Cut_in_shown(report);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(test_support::Described(cut)));
    }

private:
    std::optional<testing::Books_fixture> fixture_;
};

QTEST_MAIN(SheldWindowTextsTest)
#include "tst_sheld_window_texts.moc"
