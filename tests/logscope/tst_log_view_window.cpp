// The paged grid window of the log views: the first page and the empty state, paging and its beeps, the page-jump
// dialog, and each view's filter dialog (its refusals, OK, Reset, Cancel and its close box, and what it keeps
// across the view's closing).
#include "Log_fixture.h"

#include "Global_transaction_routines.h"
#include "Log_view.h"
#include "Log_viewer_state.h"
#include "frmLocate_pages.h"
#include "frmLog_filter.h"
#include "frmLog_view.h"

#include "Log_types.h"
#include "Schema_names.h"
#include "Sessions.h"
#include "Shared_databases.h"

#include "Help_picture_shown.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/title_bar_without_buttons.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QGroupBox>
#include <QScrollBar>
#include <QWindow>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace logscope;
using namespace logscope::testing;
using namespace sheld;

namespace {

// A view whose first activation the test runs itself.
class Opened_view : public frmLog_view {
public:
    using frmLog_view::frmLog_view;
    bool Open() { return FirstActivation(); }
};

// Runs `answer` once the next modal dialog is up.
void When_modal(const std::function<void()>& answer)
{
    QTimer::singleShot(0, answer);
}

QStringList Column_texts(const ui::FlexGrid& grid, int column)
{
    QStringList texts;
    for (int row = 1; row < grid.Rows(); ++row)
        texts << grid.TextMatrix(row, column);
    return texts;
}

void Add_main_rows(Log_fixture& fixture, const QString& subscriber, int count, int type = LOG_BORROW)
{
    namespace log = schema::main_log;
    for (int i = 0; i < count; ++i)
        fixture.Add(log::TABLE, {{log::SUBSCRIBER_ID, subscriber}, {log::TYPE, type}, {log::BOOK_NUMBER, i + 1}});
}

// Notes the windows whose widgets are painted while it lives.
class Paint_watcher : public QObject {
public:
    Paint_watcher() { qApp->installEventFilter(this); }
    ~Paint_watcher() override { qApp->removeEventFilter(this); }
    bool Painted(const QWidget* window) const { return windows_.contains(window); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            windows_.insert(static_cast<QWidget*>(watched)->window());
        return false;
    }

private:
    QSet<const QWidget*> windows_;
};

// Notes each message the message window paints, its text and whether its progress bar shows, and counts the
// paintings of its bar.
class Message_watcher : public QObject {
public:
    Message_watcher() { qApp->installEventFilter(this); }
    ~Message_watcher() override { qApp->removeEventFilter(this); }
    QList<std::pair<QString, bool>> Shown;
    int bar_paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || Message_window() == nullptr)
            return false;
        if (watched == Message_window()) {
            const auto* bar = Message_window()->findChild<QProgressBar*>(QStringLiteral("pnlProgress"));
            const auto* text = Message_window()->findChild<QLabel*>(QStringLiteral("lblMsg"));
            const std::pair<QString, bool> shown{text->text(), bar->isVisibleTo(Message_window())};
            if (Shown.isEmpty() || Shown.last() != shown)
                Shown.append(shown);
        } else if (watched->objectName() == QStringLiteral("pnlProgress") && watched->parent() == Message_window()) {
            ++bar_paints;
        }
        return false;
    }
};

// Ticks the boxes of these captions in a filter dialog, and types into its key boxes.
void Choose(frmLog_filter& dialog, const QStringList& ticked, const QList<std::optional<QString>>& keys = {})
{
    for (QCheckBox* box : dialog.type_boxes)
        box->setChecked(ticked.contains(box->text()));
    for (qsizetype k = 0; k < dialog.key_checks.size(); ++k) {
        const std::optional<QString> key = k < keys.size() ? keys[k] : std::nullopt;
        dialog.key_checks[k]->setChecked(key.has_value());
        dialog.key_texts[k]->setText(key.value_or(QString()));
    }
}

// Filters the view to the borrows of one subscriber through its dialog's OK.
void Filter_borrows_of(frmLog_view& window, const QString& subscriber)
{
    frmLog_filter& dialog = window.Filter_dialog();
    When_modal([&dialog, subscriber] {
        Choose(dialog, {"Borrow"}, {subscriber, std::nullopt});
        dialog.cmdOK->click();
    });
    window.cmdFilter_Click();
}

}  // namespace

class TestLogViewWindow : public QObject {
    Q_OBJECT
private slots:
    void emptyLog_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("main") << "frmMain_Transaction_Log" << "There are no records present in this log"
                              << "Main Transaction Log";
        QTest::newRow("books") << "frmBook_Transaction_Log" << "There are no records in the books' log"
                               << "Books Transaction Log";
        QTest::newRow("subscriber") << "frmSubscriber_Transaction_Log" << "The Subscriber log is empty."
                                    << "Subscriber Transaction Log";
        QTest::newRow("users") << "frmUser_log"
                               << "There are no records in the users log. This may indicate an error in the database."
                               << "User Transaction Log";
    }
    void emptyLog()
    {
        QFETCH(QString, view);
        QFETCH(QString, message);
        QFETCH(QString, title);
        Log_fixture fixture;
        Opened_view window(*View_named(view));
        QVERIFY(window.Open());
        QCOMPARE(fixture.Boxes().Shown().size(), 1);
        QCOMPARE(fixture.Boxes().Last().prompt, message);
        QCOMPARE(fixture.Boxes().Last().title, title);
        QCOMPARE(fixture.Boxes().Last().icon, ui::vbInformation);
        QVERIFY(!fixture.Boxes().Last().inTransaction);
        QCOMPARE(window.pnlPage->text(), QStringLiteral("Page 0 of 0"));
        QVERIFY(!window.cmdBack->isEnabled() && !window.cmdNext->isEnabled() && !window.cmdJump_to_page->isEnabled());
        QCOMPARE(window.Grid1->Rows(), 2);
        QCOMPARE(window.Grid1->TextMatrix(0, 1), View_named(view)->columns.first().header);
        QCOMPARE(Column_texts(*window.Grid1, 1), QStringList{QString()});
        QVERIFY(Message_window() == nullptr || !Message_window()->isVisible());
    }

    void pagingThroughTheGrid()
    {
        Log_fixture fixture;
        Add_main_rows(fixture, "00001ABC", 101);
        Opened_view window(Main_log_view());
        QVERIFY(window.Open());
        QCOMPARE(window.pnlPage->text(), QStringLiteral("Page  1 of  2"));
        QCOMPARE(window.Grid1->Rows(), 101);
        QCOMPARE(window.Grid1->TextMatrix(7, 0), QStringLiteral(" 7 "));
        QCOMPARE(window.Grid1->TextMatrix(100, 4), QStringLiteral("100  "));
        QVERIFY(!window.cmdBack->isEnabled() && window.cmdNext->isEnabled() && window.cmdJump_to_page->isEnabled());

        window.cmdBack_Click();
        QCOMPARE(fixture.Feedback().beeps, 1);
        window.cmdNext_Click();
        QCOMPARE(window.pnlPage->text(), QStringLiteral("Page  2 of  2"));
        QCOMPARE(window.Grid1->Rows(), 2);
        QCOMPARE(window.Grid1->TextMatrix(1, 0), QStringLiteral(" 1 "));
        QCOMPARE(window.Grid1->TextMatrix(1, 4), QStringLiteral("101  "));
        QVERIFY(window.cmdBack->isEnabled() && !window.cmdNext->isEnabled());
        window.cmdNext_Click();
        QCOMPARE(fixture.Feedback().beeps, 2);
        QCOMPARE(window.pnlPage->text(), QStringLiteral("Page  2 of  2"));
        QVERIFY(fixture.Boxes().Shown().isEmpty());
    }

    // Another program empties the log while the view shows its first page: Next reads the rows again and finds
    // them gone, says so in the view's own words, and stays on the page it showed.
    void rowsDeletedElsewhereLeaveThePageCounter()
    {
        Log_fixture fixture;
        Add_main_rows(fixture, "00001ABC", 150);
        Opened_view window(Main_log_view());
        QVERIFY(window.Open());
        dbTransactions.Execute("DELETE FROM [Main log]");
        window.cmdNext_Click();
        QCOMPARE(fixture.Boxes().Shown().size(), 1);
        QCOMPARE(fixture.Boxes().Last().prompt, QStringLiteral("Main transaction log is empty."));
        QCOMPARE(fixture.Boxes().Last().title, QStringLiteral("Main Transaction Log"));
        QCOMPARE(fixture.Boxes().Last().icon, ui::vbExclamation);
        QCOMPARE(window.pnlPage->text(), QStringLiteral("Page  1 of  2"));
        QVERIFY(window.cmdNext->isEnabled());
        window.cmdNext_Click();
        QCOMPARE(fixture.Feedback().beeps, 0);
        QCOMPARE(fixture.Boxes().Shown().size(), 2);
        QCOMPARE(window.pnlPage->text(), QStringLiteral("Page  1 of  2"));
    }

    // The main log view kept a filter's two pages and was closed on page 2; another program deletes the rows.
    // Opened again, it says the rows have gone and shows where its counter stands, page 1, at the date column.
    void keptFilterWhoseRowsWereDeletedElsewhere()
    {
        Log_fixture fixture;
        fixture.Add_loans(150);
        Opened_view window(Main_log_view());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.Open());
        Filter_borrows_of(window, QStringLiteral("00001abc"));
        window.cmdNext_Click();
        QCOMPARE(window.pnlPage->text(), QStringLiteral("Page  2 of  2"));
        window.cmdClose_Click();

        dbTransactions.Execute("DELETE FROM [Main log]");
        window.show();
        QVERIFY(window.Open());
        QCOMPARE(fixture.Boxes().Last().prompt, QStringLiteral("Main transaction log is empty."));
        QCOMPARE(window.pnlPage->text(), QStringLiteral("Page  1 of  2"));
        QCOMPARE(window.Grid1->horizontalScrollBar()->value(), 0);
        window.close();
    }

    void jumpDialogTakesDigitsOfPagesThatExist()
    {
        Log_fixture fixture;
        frmLocate_pages& dialog = frmLocate_pages::Instance(nullptr);
        dialog.txtTotal_pages->setText(QStringLiteral(" 5"));
        dialog.txtJump_to_page->clear();
        QTest::keyClick(dialog.txtJump_to_page, Qt::Key_1);
        QTest::keyClick(dialog.txtJump_to_page, Qt::Key_2);
        QCOMPARE(dialog.txtJump_to_page->text(), QStringLiteral("1"));
        QCOMPARE(fixture.Boxes().Last().prompt,
                 QStringLiteral("You cannot jump to page 12 because you only have  5 pages."));
        QTest::keyClick(dialog.txtJump_to_page, Qt::Key_A);
        QCOMPARE(fixture.Feedback().beeps, 1);
        QTest::keyClick(dialog.txtJump_to_page, Qt::Key_Backspace);
        QCOMPARE(dialog.txtJump_to_page->text(), QString());
        dialog.cmdOK_Click();
        QCOMPARE(fixture.Boxes().Last().prompt, QStringLiteral("Enter page to jump to."));
        dialog.txtJump_to_page->setText(QStringLiteral("0"));
        dialog.cmdOK_Click();
        QCOMPARE(fixture.Boxes().Last().prompt, QStringLiteral("You cannot jump to page 0."));
    }

    void jumpToAPage()
    {
        Log_fixture fixture;
        Add_main_rows(fixture, "00001ABC", 250);
        Opened_view window(Main_log_view());
        QVERIFY(window.Open());
        frmLocate_pages& dialog = frmLocate_pages::Instance(&window);
        dialog.txtJump_to_page->clear();
        When_modal([&dialog] {
            QCOMPARE(dialog.txtTotal_pages->text(), QStringLiteral(" 3"));
            QTest::keyClick(dialog.txtJump_to_page, Qt::Key_3);
            dialog.cmdOK->click();
        });
        window.cmdJump_to_page_Click();
        QCOMPARE(window.pnlPage->text(), QStringLiteral("Page  3 of  3"));
        QCOMPARE(window.Grid1->Rows(), 51);
        // Cancelled, it changes nothing; the box keeps its text for the next use.
        When_modal([&dialog] { dialog.cmdCancel->click(); });
        window.cmdJump_to_page_Click();
        QCOMPARE(window.pnlPage->text(), QStringLiteral("Page  3 of  3"));
        QCOMPARE(dialog.txtJump_to_page->text(), QStringLiteral("3"));
    }

    void filterOkNeedsATypeBox_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("main") << "frmMain_Transaction_Log" << "Select as least one transaction type to display."
                              << "Error : Missing Information";
        QTest::newRow("books") << "frmBook_Transaction_Log" << "Select at least one transaction type to display."
                               << "Error";
        QTest::newRow("subscriber") << "frmSubscriber_Transaction_Log"
                                    << "Select as least one transaction type to display." << "Error";
        QTest::newRow("users") << "frmUser_log" << "Select at least one Area to display." << "Error";
    }
    void filterOkNeedsATypeBox()
    {
        QFETCH(QString, view);
        QFETCH(QString, message);
        QFETCH(QString, title);
        Log_fixture fixture;
        Opened_view window(*View_named(view));
        frmLog_filter& dialog = window.Filter_dialog();
        dialog.SetTag(QStringLiteral("unchanged"));
        dialog.cmdOK_Click();
        QCOMPARE(fixture.Boxes().Last().prompt, message);
        QCOMPARE(fixture.Boxes().Last().title, title);
        QCOMPARE(dialog.Tag(), QStringLiteral("unchanged"));
    }

    void bookNumberBoxesTakeTenDigits()
    {
        Log_fixture fixture;
        for (const Log_view* view : {&Main_log_view(), &Books_log_view()}) {
            Opened_view window(*view);
            frmLog_filter& dialog = window.Filter_dialog();
            QLineEdit* book = dialog.findChild<QLineEdit*>(view == &Main_log_view() ? "TxtBookNumber" : "txtBook_no");
            QVERIFY(book != nullptr);
            QCOMPARE(book->maxLength(), 10);
            // Out of range: reported, and the dialog stays open (no error box retried for ever).
            Choose(dialog, {dialog.type_boxes.first()->text()}, {});
            dialog.key_checks.last()->setChecked(true);
            book->setText(QStringLiteral("9999999999"));
            dialog.SetTag(QStringLiteral("unchanged"));
            dialog.cmdOK_Click();
            QCOMPARE(fixture.Boxes().Last().title, QStringLiteral("Error : Invalid Book Number"));
            QCOMPARE(dialog.Tag(), QStringLiteral("unchanged"));
        }
    }

    // The main log view keeps its filter's rows and its dialog across its closing, until Reset.
    void mainLogFilterResetAndReopen()
    {
        Log_fixture fixture;
        Add_main_rows(fixture, "00001ABC", 3);
        Add_main_rows(fixture, "00002DEF", 2);
        {
            Opened_view window(Main_log_view());
            QVERIFY(window.Open());
            Filter_borrows_of(window, QStringLiteral("00002def"));
            QCOMPARE(Column_texts(*window.Grid1, 3), (QStringList{"00002DEF", "00002DEF"}));
            QVERIFY(!window.strFilter_SQL.contains("00002"));
            window.cmdClose_Click();
        }
        Opened_view reopened(Main_log_view());
        QVERIFY(reopened.Open());
        QCOMPARE(Column_texts(*reopened.Grid1, 3), (QStringList{"00002DEF", "00002DEF"}));
        frmLog_filter& dialog = reopened.Filter_dialog();
        QCOMPARE(dialog.key_texts.first()->text(), QStringLiteral("00002def"));
        When_modal([&dialog] { dialog.cmdReset->click(); });
        reopened.cmdFilter_Click();
        QCOMPARE(reopened.Grid1->Rows(), 6);
        QCOMPARE(reopened.pnlPage->text(), QStringLiteral("Page  1 of  1"));
        QVERIFY(dialog.key_checks.first()->isChecked());

        // Unfiltered, it shows at its next opening the rows written meanwhile.
        reopened.cmdClose_Click();
        Add_main_rows(fixture, "00003GHI", 1);
        Opened_view again(Main_log_view());
        QVERIFY(again.Open());
        QCOMPARE(again.Grid1->Rows(), 7);
    }

    void filterMatchingNothing()
    {
        Log_fixture fixture;
        Add_main_rows(fixture, "00001ABC", 3);
        Opened_view window(Main_log_view());
        QVERIFY(window.Open());
        frmLog_filter& dialog = window.Filter_dialog();
        When_modal([&dialog] {
            Choose(dialog, {"Borrow", "Return"}, {QStringLiteral("00009ZZZ"), std::nullopt});
            dialog.cmdOK->click();
        });
        window.cmdFilter_Click();
        QCOMPARE(fixture.Boxes().Last().prompt,
                 QStringLiteral("There are no records which meet the specified filtering condition."));
        QCOMPARE(fixture.Boxes().Last().title, QStringLiteral("Main Transaction Log"));
        QCOMPARE(window.pnlPage->text(), QStringLiteral("Page 0 of 0"));
        QVERIFY(!window.cmdBack->isEnabled() && !window.cmdNext->isEnabled() && !window.cmdJump_to_page->isEnabled());
    }

    // Closing the filter dialog by its close box is Cancel: the view keeps its rows, the dialog its ticks.
    void filterCloseBoxIsCancel()
    {
        Log_fixture fixture;
        namespace log = schema::subscriber_log;
        fixture.Add(log::TABLE, {{log::TYPE, LOG_NEW_SUBSCRIBER}, {log::SUBSCRIBER_ID, "00001ABC"}});
        fixture.Add(log::TABLE, {{log::TYPE, LOG_EDIT_SUBSCRIBER}, {log::SUBSCRIBER_ID, "00001ABC"}});
        Opened_view window(Subscriber_log_view());
        QVERIFY(window.Open());
        frmLog_filter& dialog = window.Filter_dialog();
        When_modal([&dialog] {
            Choose(dialog, {"Edit"});
            dialog.close();
        });
        window.cmdFilter_Click();
        QCOMPARE(dialog.Tag(), QStringLiteral("Cancel"));
        QCOMPARE(window.Grid1->Rows(), 3);
        QVERIFY(fixture.Boxes().Shown().isEmpty());
        QVERIFY(dialog.findChild<QCheckBox*>("chkEdit")->isChecked());
    }

    // The books, subscriber and user's log views drop their filter dialog when Close closes them.
    void closeDropsTheFilterDialog()
    {
        Log_fixture fixture;
        for (const Log_view* view : {&Books_log_view(), &Subscriber_log_view(), &Users_log_view()}) {
            Opened_view window(*view);
            Choose(window.Filter_dialog(), {window.Filter_dialog().type_boxes.first()->text()}, {QStringLiteral("x")});
            window.cmdClose_Click();
            Opened_view reopened(*view);
            QVERIFY(!reopened.Filter_dialog().key_checks.first()->isChecked());
            QVERIFY(reopened.Filter_dialog().key_texts.first()->text().isEmpty());
            QVERIFY(!reopened.Filter_dialog().type_boxes.first()->isChecked());
        }
    }

    // Only the frame's caption is bold: the type boxes inside it keep the dialog's plain font.
    void filterBoxesAreNotBold()
    {
        Log_fixture fixture;
        for (const char* name : {"frmMain_Transaction_Log", "frmBook_Transaction_Log",
                                    "frmSubscriber_Transaction_Log", "frmUser_log"}) {
            frmLog_filter dialog(*View_named(name));
            QVERIFY(dialog.Frame1->font().bold());
            for (const QCheckBox* box : dialog.type_boxes)
                QVERIFY2(!box->font().bold(), qPrintable(QString::fromLatin1(name) + QStringLiteral(": ") + box->text()));
            for (const QCheckBox* box : dialog.key_checks)
                QVERIFY(!box->font().bold());
        }
    }

    // Every control of a filter dialog stands inside the dialog, each box inside its frame, and the boxes of one
    // frame do not run into each other (that each caption reads whole is checked with every other window's).
    void filterDialogsKeepTheirControlsApart_data()
    {
        QTest::addColumn<QString>("view");
        for (const char* name : {"frmMain_Transaction_Log", "frmBook_Transaction_Log", "frmSubscriber_Transaction_Log",
                                 "frmUser_log"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void filterDialogsKeepTheirControlsApart()
    {
        QFETCH(QString, view);
        Log_fixture fixture;
        frmLog_filter dialog(*View_named(view));
        for (QCheckBox* box : dialog.type_boxes + dialog.key_checks)
            if (box->isVisibleTo(&dialog))
                QVERIFY2(box->parentWidget()->rect().contains(box->geometry()), qPrintable(box->text()));
        for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(dialog.rect().contains(control->geometry()), qPrintable(control->objectName()));
        for (QCheckBox* box : dialog.type_boxes)
            for (QCheckBox* other : dialog.type_boxes)
                if (box != other && box->isVisibleTo(&dialog) && other->isVisibleTo(&dialog))
                    QVERIFY2(!box->geometry().intersects(other->geometry()), qPrintable(box->text() + other->text()));
    }

    // The Help buttons of a view and of its filter dialog show the help picture, not a warning-red one.
    void helpButtonsShowTheHelpPicture()
    {
        Log_fixture fixture;
        frmLog_view window(Main_log_view());
        QVERIFY(test_support::Shows_help_picture(*window.cmdHelp));
        frmLog_filter dialog(Main_log_view());
        QVERIFY(test_support::Shows_help_picture(*dialog.cmdHelp));
    }

    // The message window is on the screen and painted when the work that it announces starts, though the work
    // lets no event through until it ends.
    void messageWindowIsPaintedBeforeTheWork()
    {
        Log_fixture fixture;
        const Paint_watcher paints;
        Show_message(QStringLiteral("Building query"), true);
        QWidget* window = Message_window();
        QVERIFY(window != nullptr && window->windowHandle() != nullptr);
        QVERIFY(window->windowHandle()->isExposed());
        QVERIFY(paints.Painted(window));
        Hide_message();
    }

    // The message window has a title bar without buttons: the program takes it down itself.
    void messageWindowHasNoTitleBarButtons()
    {
        Log_fixture fixture;
        Show_message(QStringLiteral("Building query"));
        QVERIFY(ui::Title_bar_hints(*Message_window()) == ui::TITLE_BAR_WITHOUT_BUTTONS);
        Hide_message();
    }

    // A page read at once waits for no window: the message window does not come up for it. A page that takes
    // long brings it up, painted, at its next step of progress.
    void pageMessageComesUpOnlyForLongWork()
    {
        Log_fixture fixture;
        fixture.Add_loans(150);
        Opened_view window(Main_log_view());
        QVERIFY(window.Open());
        const Message_watcher messages;
        window.cmdNext_Click();
        QCOMPARE(window.pnlPage->text(), QStringLiteral("Page  2 of  2"));
        QVERIFY(messages.Shown.isEmpty());
        QVERIFY(Message_window() == nullptr || !Message_window()->isVisible());

        Show_message(QStringLiteral("Loading and displaying page data"), true, Work_length::Short);
        QVERIFY(!Message_window()->isVisible());
        QTest::qSleep(400);
        Set_progress(40);
        QVERIFY(Message_window()->isVisible());
        QVERIFY(Message_window()->windowHandle()->isExposed());
        QCOMPARE(messages.Shown.size(), 1);
        QCOMPARE(messages.Shown.first().first, QStringLiteral("Loading and displaying page data"));
        Hide_message();
    }

    // A hundred steps of progress in a moment repaint the bar a few times, not a hundred.
    void progressBarIsPaintedAtABoundedRate()
    {
        Log_fixture fixture;
        Show_message(QStringLiteral("Executing query. Please wait"), true);
        const Message_watcher messages;
        QElapsedTimer steps;
        steps.start();
        for (int value = 1; value <= 100; ++value)
            Set_progress(value);
        const qint64 elapsed_ms = steps.elapsed();
        QVERIFY2(messages.bar_paints <= 1 + elapsed_ms / 50, qPrintable(QString::number(messages.bar_paints)));
        Hide_message();
    }

    // The filter's messages show the progress bar as each view's own says: the main log's both, the user's log's
    // only while its query runs, the books and subscriber logs' neither.
    void filterMessagesShowTheBarAsTheViewSays_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("bar_while_building");
        QTest::addColumn<bool>("bar_while_executing");
        QTest::newRow("main") << "frmMain_Transaction_Log" << true << true;
        QTest::newRow("books") << "frmBook_Transaction_Log" << false << false;
        QTest::newRow("subscriber") << "frmSubscriber_Transaction_Log" << false << false;
        QTest::newRow("users") << "frmUser_log" << false << true;
    }
    void filterMessagesShowTheBarAsTheViewSays()
    {
        QFETCH(QString, view);
        QFETCH(bool, bar_while_building);
        QFETCH(bool, bar_while_executing);
        Log_fixture fixture;
        Opened_view window(*View_named(view));
        QVERIFY(window.Open());
        frmLog_filter& dialog = window.Filter_dialog();
        When_modal([&dialog] {
            Choose(dialog, {dialog.type_boxes.first()->text()});
            dialog.cmdOK->click();
        });
        const Message_watcher messages;
        window.cmdFilter_Click();
        QCOMPARE(messages.Shown.size(), 2);
        QCOMPARE(messages.Shown[0], std::make_pair(QStringLiteral("Building query"), bar_while_building));
        QCOMPARE(messages.Shown[1].second, bar_while_executing);
        QVERIFY(messages.Shown[1].first.startsWith(QStringLiteral("Executing query")));
        window.cmdClose_Click();
    }

    // The filter dialog belongs to the viewer's main window, which the window system activates when the dialog
    // goes; after OK, Reset or Cancel the user goes on in the view.
    void viewHasTheFocusAfterItsFilter_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("OK") << "cmdOK";
        QTest::newRow("Reset") << "cmdReset";
        QTest::newRow("Cancel") << "cmdCancel";
    }
    void viewHasTheFocusAfterItsFilter()
    {
        QFETCH(QString, button);
        Log_fixture fixture;
        fixture.Add_loans(3);
        QWidget main_window;
        main_window.show();
        QVERIFY(QTest::qWaitForWindowActive(&main_window));
        auto* window = new Opened_view(Main_log_view(), &main_window);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(window->Open());
        frmLog_filter& dialog = window->Filter_dialog();
        When_modal([&dialog, &main_window, button] {
            Choose(dialog, {"Borrow"});
            dialog.findChild<QPushButton*>(button)->click();
            main_window.activateWindow();   // as the window system does when the dialog goes
        });
        window->cmdFilter_Click();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(window));
        window->cmdClose_Click();
    }

    // An empty view starts at its first column, the date, not scrolled to the last one.
    void emptyViewKeepsTheDateInView()
    {
        Log_fixture fixture;
        frmLog_view window(Main_log_view());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_COMPARE(window.pnlPage->text(), QStringLiteral("Page 0 of 0"));
        QVERIFY(window.Grid1->horizontalScrollBar()->maximum() > 0);
        QCOMPARE(window.Grid1->horizontalScrollBar()->value(), 0);
        window.close();
    }

    void usersLogFilterLeavesOptimiseOut()
    {
        Log_fixture fixture;
        namespace log = schema::users_log;
        fixture.Add(log::TABLE, {{log::AREA, 4}, {log::USER_NAME, "Ada"}});
        fixture.Add(log::TABLE, {{log::AREA, 1}, {log::USER_NAME, "Ada"}});
        Opened_view window(Users_log_view());
        QVERIFY(window.Open());
        QCOMPARE(Column_texts(*window.Grid1, 4), (QStringList{"Optimise", "Main"}));
        QVERIFY(!window.Filter_dialog().findChild<QCheckBox*>("chkOptimise")->isVisibleTo(&window.Filter_dialog()));
        frmLog_filter& dialog = window.Filter_dialog();
        When_modal([&dialog] {
            Choose(dialog, {"Main", "Backup", "Security", "Query", "Transactions", "Reports", "Restore"},
                   {QStringLiteral(" ada ")});
            dialog.cmdOK->click();
        });
        window.cmdFilter_Click();
        QCOMPARE(Column_texts(*window.Grid1, 4), QStringList{"Main"});
    }
};

QTEST_MAIN(TestLogViewWindow)
#include "tst_log_view_window.moc"
