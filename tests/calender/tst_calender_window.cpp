// The calendar window: the set-up at first activation, the drawing of a month, stepping at the limits,
// Today, the Jump To protocol, help and closing.
#include <QtTest>

#include "frmCalender.h"
#include "frmJump.h"
#include "month_arithmetic.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/help_window.h"
#include "platform/ui/message_box.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

using calender::Grid_cell;
using calender::Month;

// Makes both types known to Qt's meta-type system, without which they could not be used as test
// data columns or read back with QFETCH.
Q_DECLARE_METATYPE(Month)
Q_DECLARE_METATYPE(Grid_cell)

namespace {

// The grid writes a day with a blank on either side, so the 5th reads " 5 ".
QString Today_text()
{
    return QStringLiteral(" %1 ").arg(QDate::currentDate().day());
}

// The grid's current row and column as one value, so that a position can be compared in a single
// check.
Grid_cell Cursor(const frmCalender& window)
{
    return {window.Grid1->Row(), window.Grid1->Col()};
}

// Sets the month directly and draws it, without passing through the buttons and their limit check.
// Drawing leaves the cursor on the cell after the last day.
void Show_month(frmCalender& window, Month month)
{
    window.Calender_month = month.month;
    window.Calender_year = month.year;
    window.Display_calender();
}

// Runs `drive` on the Jump To dialog once it is up, then opens it through the Task menu.
void Jump(frmCalender& window, std::function<void(frmJump&)> drive)
{
    // The trigger below does not return until the dialog is closed, so the driving code is queued
    // first and runs from the dialog's own event loop.
    QTimer::singleShot(0, &window, [drive] {
        auto* jump = qobject_cast<frmJump*>(QApplication::activeModalWidget());
        QVERIFY(jump != nullptr);
        jump->activateWindow();
        // Key presses and focus depend on the dialog being the active window, so driving it waits
        // for that.
        QVERIFY(QTest::qWaitFor([jump] { return QApplication::activeWindow() == jump; }));
        drive(*jump);
        // After a refused year, or when OK was never pressed, the dialog is still open. It is
        // closed here, since otherwise the trigger would not return and the test would hang.
        if (jump->isVisible())
            jump->cmdClose->click();
    });
    window.mnuJump_to->trigger();
}

}  // namespace

// Works on a real calendar window, created, shown and activated anew by init before each test
// function and data row. Show_month puts the window on a chosen month, after which the tests press
// buttons or menu items and read the month fields, the grid and its cursor. Message boxes are
// answered by a ScriptedBoxes object that must exist before the click that raises them. To prove
// that a month was drawn again, a mark is put in a grid cell beforehand and must be gone
// afterwards.
class TestCalenderWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void first_activation_shows_today();
    void set_up_when_shown_without_focus();
    void month_drawing_data();
    void month_drawing();
    void stepping_data();
    void stepping();
    void today_returns_to_the_current_month();
    void jump_data();
    void jump();
    void help_data();
    void help();
    void closing_data();
    void closing();

private:
    std::unique_ptr<frmCalender> window;
};

void TestCalenderWindow::init()
{
    window = std::make_unique<frmCalender>();
    // Checked before the window is shown: until a month has been drawn the buttons carry these
    // general tips, and later they name the month they lead to.
    QCOMPARE(window->cmdPrevious->toolTip(), QStringLiteral("Go to the previous month"));
    QCOMPARE(window->cmdNext->toolTip(), QStringLiteral("Go to the next month"));
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestCalenderWindow::first_activation_shows_today()
{
    const QDate today = QDate::currentDate();
    QVERIFY(!window->Loading);
    QCOMPARE(window->windowTitle(), QStringLiteral("Sheldara Calender"));
    QCOMPARE(window->Calender_month, today.month());
    QCOMPARE(window->Calender_year, today.year());
    const QStringList header = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int col = 0; col < 7; ++col) {
        QCOMPARE(window->Grid1->TextMatrix(0, col), header[col]);
        QCOMPARE(window->Grid1->ColWidth(col), 950);
    }
    // Drawing alone would leave the cursor after the last day, so this also shows that the first
    // activation moves it to today's cell.
    QCOMPARE(window->Grid1->Text(), Today_text());
    QVERIFY(window->Grid1->hasFocus());

    // A later activation leaves the month shown alone.
    Show_month(*window, {3, 1950});
    // A second window takes the activation away for a moment, so that the calendar really is
    // activated a second time.
    QDialog other;
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    other.close();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(window->Calender_year, 1950);
}

// A calendar started without the focus is set up all the same, as soon as it shows.
void TestCalenderWindow::set_up_when_shown_without_focus()
{
    frmCalender calendar;
    calendar.setAttribute(Qt::WA_ShowWithoutActivating);
    calendar.show();
    // Checked straight after show, with no waiting for events, so the set-up must be complete by
    // the time show returns.
    QVERIFY(!calendar.Loading);
    QCOMPARE(calendar.Grid1->TextMatrix(0, 3), QStringLiteral("Wednesday"));
    QCOMPARE(calendar.Grid1->ColWidth(3), 950);
    QCOMPARE(calendar.Calender_year, QDate::currentDate().year());
}

void TestCalenderWindow::month_drawing_data()
{
    QTest::addColumn<Month>("month");
    QTest::addColumn<Grid_cell>("first_day");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("label");

    // In first_day, row 0 is the header, so the weeks start at row 1, and column 0 is Sunday. The
    // February rows cover the leap year rule: 1900 and 2100 are divisible by 100 but not by 400
    // and have 28 days, while 2000 and 2004 have 29.
    QTest::newRow("starts on a Sunday") << Month{9, 2024} << Grid_cell{1, 0} << 30 << "September  2024";
    QTest::newRow("31 days from a Saturday") << Month{1, 2000} << Grid_cell{1, 6} << 31 << "January  2000";
    QTest::newRow("February 1900") << Month{2, 1900} << Grid_cell{1, 4} << 28 << "February  1900";
    QTest::newRow("February 2000") << Month{2, 2000} << Grid_cell{1, 2} << 29 << "February  2000";
    QTest::newRow("February 2004") << Month{2, 2004} << Grid_cell{1, 0} << 29 << "February  2004";
    QTest::newRow("February 2100") << Month{2, 2100} << Grid_cell{1, 1} << 28 << "February  2100";
}

// Reading the grid row by row, the day texts " 1 ", " 2 ", ... stand in consecutive cells from the first
// day's cell on, every other cell is empty, and the cursor stays on the cell after the last day.
void TestCalenderWindow::month_drawing()
{
    QFETCH(Month, month);
    QFETCH(Grid_cell, first_day);
    QFETCH(int, days);
    QFETCH(QString, label);

    // December 2023 starts on a Friday, so its days fill cells 5 to 35 and reach into all six week
    // rows.
    Show_month(*window, {12, 2023});  // a full month first, so that stale days would show
    Show_month(*window, month);

    // Weekdays count from 1 for Sunday while columns count from 0, hence the one added.
    QCOMPARE(window->Get_first_weekday(), short(first_day.col + 1));
    // The day cells are numbered from 0, row by row. January 2000 starts in row 1, column 6, which
    // gives 6; in row 2, column 0 the day below is then 7 + 0 - 6 + 1 = 2.
    const int first_index = (first_day.row - 1) * 7 + first_day.col;
    for (int row = 1; row <= 6; ++row) {
        for (int col = 0; col < 7; ++col) {
            const int day = (row - 1) * 7 + col - first_index + 1;
            const QString expected = day >= 1 && day <= days ? QStringLiteral(" %1 ").arg(day) : QString();
            QCOMPARE(window->Grid1->TextMatrix(row, col), expected);
        }
    }
    // For January 2000 this is 6 + 31 = 37, so the cursor belongs in row 1 + 37 / 7 = 6, column 2.
    // No month gives a higher number, so the cell always lies within the grid.
    const int after_last = first_index + days;
    QCOMPARE(Cursor(*window), (Grid_cell{1 + after_last / 7, after_last % 7}));
    QCOMPARE(window->lblMonth->text(), label);
}

void TestCalenderWindow::stepping_data()
{
    QTest::addColumn<Month>("start");
    QTest::addColumn<bool>("next");
    QTest::addColumn<QString>("tip_before");
    QTest::addColumn<Month>("shown_after");
    QTest::addColumn<bool>("limit_message");

    QTest::newRow("next into a new year") << Month{12, 1999} << true << "Go to January 2000" << Month{1, 2000} << false;
    QTest::newRow("previous into the old year")
        << Month{1, 2000} << false << "Go to December 1999" << Month{12, 1999} << false;
    QTest::newRow("next within the year") << Month{4, 2024} << true << "Go to May 2024" << Month{5, 2024} << false;
    // The tip names the following month even at the limit, January 2101 here, though the click
    // only brings the message and leaves December 2100 in place. The first month behaves likewise
    // at the other end.
    QTest::newRow("next at the last month") << Month{12, 2100} << true << "Go to January 2101" << Month{12, 2100} << true;
    QTest::newRow("previous at the first month")
        << Month{1, 1800} << false << "Go to December 1799" << Month{1, 1800} << true;
}

void TestCalenderWindow::stepping()
{
    QFETCH(Month, start);
    QFETCH(bool, next);
    QFETCH(QString, tip_before);
    QFETCH(Month, shown_after);
    QFETCH(bool, limit_message);

    Show_month(*window, start);
    QPushButton* button = next ? window->cmdNext : window->cmdPrevious;
    QCOMPARE(button->toolTip(), tip_before);
    // No month reaches row 6, column 6: the latest a day can fall is column 1 of that row. The
    // mark can therefore vanish only if drawing clears the whole grid.
    window->Grid1->SetTextMatrix(6, 6, QStringLiteral("x"));  // the month is drawn again after the click

    // Has to be in place before the click, because at a limit the message box is raised and
    // answered within it.
    ui::testing::ScriptedBoxes boxes;
    button->click();

    QCOMPARE((Month{window->Calender_month, window->Calender_year}), shown_after);
    QCOMPARE(window->Grid1->TextMatrix(6, 6), QString());
    QCOMPARE(boxes.Shown().size(), limit_message ? 1 : 0);
    if (limit_message) {
        QCOMPARE(boxes.Last().prompt, QStringLiteral("Calender limit reached."));
        QCOMPARE(boxes.Last().title, QStringLiteral("Calender"));
        QCOMPARE(boxes.Last().icon, ui::vbExclamation);
        QCOMPARE(boxes.Last().buttons, ui::vbOKOnly);
    }
}

void TestCalenderWindow::today_returns_to_the_current_month()
{
    Show_month(*window, {7, 1850});
    window->Grid1->setFocus();
    // The focus is moved off the grid, so that the last check proves that Today brings it back.
    window->cmdNext->setFocus();
    window->mnuToday->trigger();

    QCOMPARE(window->Calender_month, QDate::currentDate().month());
    QCOMPARE(window->Calender_year, QDate::currentDate().year());
    QCOMPARE(window->Grid1->Text(), Today_text());
    QVERIFY(window->Grid1->hasFocus());
}

void TestCalenderWindow::jump_data()
{
    QTest::addColumn<int>("month_index");
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("press_ok");
    QTest::addColumn<Month>("shown_after");
    QTest::addColumn<int>("boxes_shown");

    const int this_year = QDate::currentDate().year();
    // The month index counts from 0, so 2 is March, and -1 leaves the dialog exactly as it opened.
    // Rows expecting February 1970 are those without a jump, since that is the month shown
    // beforehand.
    QTest::newRow("March 1999") << 2 << "1999" << true << Month{3, 1999} << 0;
    QTest::newRow("December 2100") << 11 << "2100" << true << Month{12, 2100} << 0;
    QTest::newRow("the year as read") << 0 << "1950x" << true << Month{1, 1950} << 0;
    // The refusal leaves the dialog open with one box shown; the Jump helper then closes it.
    QTest::newRow("refused year, then Close") << 5 << "2101" << true << Month{2, 1970} << 1;
    QTest::newRow("Close") << 5 << "1999" << false << Month{2, 1970} << 0;
    QTest::newRow("as it opens") << -1 << "" << true << Month{1, short(this_year)} << 0;
}

void TestCalenderWindow::jump()
{
    QFETCH(int, month_index);
    QFETCH(QString, year);
    QFETCH(bool, press_ok);
    QFETCH(Month, shown_after);
    QFETCH(int, boxes_shown);

    Show_month(*window, {2, 1970});
    window->Grid1->SetTextMatrix(6, 6, QStringLiteral("x"));
    ui::testing::ScriptedBoxes boxes;
    Jump(*window, [&](frmJump& jump) {
        if (month_index >= 0) {
            jump.cboMonth->setCurrentIndex(month_index);
            jump.txtYear->setText(year);
        }
        if (press_ok)
            jump.cmdOK->click();
    });

    QCOMPARE((Month{window->Calender_month, window->Calender_year}), shown_after);
    QCOMPARE(boxes.Shown().size(), boxes_shown);
    // Drawn again whatever the answer, which leaves the cursor after the last day, away from today.
    QCOMPARE(window->Grid1->TextMatrix(6, 6), QString());
    const short first = calender::First_weekday(shown_after);
    // Asking for the day after the last gives the cell where drawing leaves the cursor. February
    // 1970 starts on a Sunday and has 28 days, so that is row 5, column 0.
    const Grid_cell after_last = calender::Cell_of_day(first, calender::Days_in_month(shown_after) + 1);
    QCOMPARE(Cursor(*window), after_last);
    // The dialog must be destroyed after use, not merely hidden, or one more would pile up under
    // the window with each jump.
    QCOMPARE(window->findChildren<frmJump*>().size(), 0);
}

void TestCalenderWindow::help_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("F1 in the calendar") << "calendar key";
    QTest::newRow("Task, Help") << "menu";
    QTest::newRow("F1 in Jump To") << "jump key";
    QTest::newRow("Help in Jump To") << "jump button";
}

void TestCalenderWindow::help()
{
    QFETCH(QString, how);

    // The help window opened over the Jump To dialog goes with it, so the topic is read while it is up.
    long context = 0;
    QString page;
    // Without a help window nothing is read and the context stays 0, so the comparison at the end
    // fails.
    const auto read_help = [&] {
        if (ui::HelpWindow* help = ui::HelpWindow::Instance()) {
            context = help->Context();
            page = help->Source().fileName();
        }
    };
    // A help window may be left over from an earlier row with the same topic showing. It is sent
    // back to the contents page, so that only the action under test can bring the topic up.
    if (ui::HelpWindow::Instance() != nullptr)
        ui::HelpWindow::Instance()->ShowContents();
    if (how == QLatin1String("calendar key")) {
        QTest::keyClick(window->Grid1, Qt::Key_F1);
        read_help();
    } else if (how == QLatin1String("menu")) {
        window->mnuHelp->trigger();
        read_help();
    } else {
        Jump(*window, [&](frmJump& jump) {
            if (how == QLatin1String("jump key"))
                QTest::keyClick(jump.txtYear, Qt::Key_F1);
            else
                jump.cmdHelp->click();
            read_help();
        });
    }

    QCOMPARE(context, 91100L);
    // The topic page itself, not the contents page shown for a missing topic.
    QCOMPARE(page, QStringLiteral("91100.html"));
}

void TestCalenderWindow::closing_data()
{
    QTest::addColumn<bool>("by_menu");
    QTest::newRow("Close") << false;
    QTest::newRow("Task, Exit") << true;
}

void TestCalenderWindow::closing()
{
    QFETCH(bool, by_menu);

    // Connected before closing, so that the signal is not missed. Both ways out must emit it
    // exactly once.
    QSignalSpy finished(window.get(), &QDialog::finished);
    if (by_menu)
        window->mnuExit->trigger();
    else
        window->cmdClose->click();

    QCOMPARE(finished.size(), 1);
    QVERIFY(!window->isVisible());
    // Hiding is not enough: the window must also have gone through its unload.
    QVERIFY(!window->IsLoaded());
}

QTEST_MAIN(TestCalenderWindow)
#include "tst_calender_window.moc"
