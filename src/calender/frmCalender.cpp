/*
 * Shows one month in a grid of weeks and moves between months. Calender_month and Calender_year
 * hold the month on show: the handlers for stepping, today and jumping change them and then call
 * Display_calender, which redraws the days, the heading and the button tips from them. Loading,
 * set at load, lets the first show or activation size the grid, write the weekday names and show
 * today. Most steps run in an error trap of their own, and where later steps depend on one, its
 * failure ends the handler.
 */
#include "frmCalender.h"

#include "frmJump.h"
#include "help_context.h"
#include "platform/ui/twips_placement.h"

#include "platform/ui/controls.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/help_window.h"
#include "platform/ui/message_box.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/format.h"
#include "platform/vb/number_conversion.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

using calender::Direction;
using ui::Place;

namespace {

// Seven of these columns make 7 * 950 = 6650 twips, which fits the face of 7170.
constexpr int COLUMN_WIDTH = 950;  // twips

QString Day_text(int day)
{
    // As in Visual Basic, Str leaves a blank for the sign, so day 5 becomes a 5 with a space on
    // either side. Show_today reads the number back with Val, which ignores the spaces.
    return vb::Str(static_cast<qint64>(day)) + QLatin1Char(' ');
}

}  // namespace

frmCalender::frmCalender(QWidget* parent) : ui::Form(QStringLiteral("frmCalender"), parent)
{
    setWindowTitle(QStringLiteral("Sheldara Calender"));
    SetHelpContext(calender::HELP_CONTEXT);

    menuBar = new QMenuBar(this);
    mnuTask = ui::New_menu(menuBar, QStringLiteral("mnuTask"), QStringLiteral("&Task"));
    mnuToday = ui::New_menu_item(mnuTask, QStringLiteral("mnuToday"), QStringLiteral("Today"));
    mnuJump_to = ui::New_menu_item(mnuTask, QStringLiteral("mnuJump_to"), QStringLiteral("Jump to"));
    mnuTask->addSeparator();
    mnuHelp = ui::New_menu_item(mnuTask, QStringLiteral("mnuHelp"), QStringLiteral("Help"));
    mnuTask->addSeparator();
    mnuExit = ui::New_menu_item(mnuTask, QStringLiteral("mnuExit"), QStringLiteral("Exit"));

    // The controls stand at fixed places below the menu bar.
    auto* face = new QWidget(this);
    // Places and sizes are in twips, 1440 to the inch: at 96 dots per inch a pixel is 15 twips,
    // and 7170 by 3150 becomes 478 by 210 pixels.
    face->setFixedSize(ui::Pixels_across(this, 7170), ui::Pixels_down(this, 3150));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    layout->addWidget(face);
    // Ties the window to the size of its contents, so the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    lblMonth = ui::New_control<QLabel>(face, QStringLiteral("lblMonth"));
    lblMonth->setAlignment(Qt::AlignCenter);
    QFont monthFont = lblMonth->font();
    monthFont.setBold(true);
    monthFont.setPointSize(12);
    lblMonth->setFont(monthFont);
    Place(lblMonth, 120, 75, 6540, 330);

    Grid1 = ui::New_control<ui::FlexGrid>(face, QStringLiteral("Grid1"));
    Grid1->SetFixedCols(0);
    Grid1->SetFixedRows(1);
    // Row 0 is the fixed row of weekday names, so the days start at row 1.
    Grid1->SetRows(1 + calender::WEEK_ROWS);
    Grid1->SetCols(calender::WEEK_DAYS);
    Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only the position is set here. The size follows in Set_up_once, when the column widths are
    // known.
    Grid1->move(ui::Pixels_across(face, 120), ui::Pixels_down(face, 480));

    cmdPrevious = ui::New_button(face, QStringLiteral("cmdPrevious"), QStringLiteral("<< Previous"));
    cmdPrevious->setToolTip(QStringLiteral("Go to the previous month"));
    Place(cmdPrevious, 540, 2550, 1230, 465);
    cmdNext = ui::New_button(face, QStringLiteral("cmdNext"), QStringLiteral("Next >>"));
    cmdNext->setToolTip(QStringLiteral("Go to the next month"));
    Place(cmdNext, 2745, 2550, 1230, 465);
    cmdClose = ui::New_button(face, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    cmdClose->setToolTip(QStringLiteral("Exit Calender"));
    Place(cmdClose, 4905, 2550, 1230, 465);

    connect(cmdPrevious, &QPushButton::clicked, this, &frmCalender::cmdPrevious_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmCalender::cmdNext_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmCalender::cmdClose_Click);
    connect(mnuToday, &QAction::triggered, this, &frmCalender::mnuToday_Click);
    connect(mnuJump_to, &QAction::triggered, this, &frmCalender::mnuJump_to_Click);
    connect(mnuHelp, &QAction::triggered, this, &frmCalender::mnuHelp_Click);
    connect(mnuExit, &QAction::triggered, this, &frmCalender::mnuExit_Click);
}

void frmCalender::Form_Load()
{
    // Arms Set_up_once, which does nothing until this is set.
    Loading = true;
}

// The set-up runs once, when the window is first shown or activated, whichever comes first: a calendar started
// without the focus is set up all the same. Later activations change nothing.
void frmCalender::showEvent(QShowEvent* event)
{
    ui::Form::showEvent(event);
    Set_up_once();
}

void frmCalender::Form_Activate()
{
    Set_up_once();
}

void frmCalender::Set_up_once()
{
    if (!Loading)
        return;
    // Cleared before the work, so an activation that arrives during the set-up does not start it
    // again. A set-up that fails is not repeated either.
    Loading = false;
    if (!ui::Trap([this] {
            for (int col = 0; col < calender::WEEK_DAYS; ++col) {
                Grid1->SetColWidth(col, COLUMN_WIDTH);
                Grid1->SetColAlignment(col, ui::flexAlignLeftCenter);
                Grid1->SetFixedAlignment(col, ui::flexAlignLeftBottom);
            }
            // Exactly the seven columns and seven rows, without scroll bars.
            const int frame = 2 * Grid1->frameWidth();
            // The columns are equally wide by now, so column 1 stands for all seven. The header is
            // added to the height separately, since WEEK_ROWS counts only the rows of days.
            Grid1->setFixedSize(ui::Pixels_across(Grid1, calender::WEEK_DAYS * Grid1->ColWidth(1)) + frame,
                                Grid1->horizontalHeader()->height() +
                                    calender::WEEK_ROWS * Grid1->verticalHeader()->defaultSectionSize() +
                                    frame);
        }))
        return;
    if (!ui::Trap([this] { Write_weekday_names(); }))
        return;
    Show_today();
}

short frmCalender::Get_first_weekday() const
{
    return calender::First_weekday(Shown());
}

short frmCalender::Get_days_in_month() const
{
    return calender::Days_in_month(Shown());
}

QString frmCalender::Get_month_name() const
{
    // Any day would give the name; the 1st exists in every month.
    return vb::Format(vb::DateSerial(Calender_year, Calender_month, 1), QStringLiteral("mmmm"));
}

// The tip names the neighbouring month even beyond the limits the buttons keep to.
QString frmCalender::Get_month_tip(Direction direction) const
{
    // From December 2024, Next gives the tip "Go to January 2025".
    const calender::Month target = calender::Adjacent_month(Shown(), direction);
    return QStringLiteral("Go to ") +
           vb::Format(vb::DateSerial(target.year, target.month, 1), QStringLiteral("mmmm yyyy"));
}

void frmCalender::Write_weekday_names()
{
    // Weeks start on Sunday. The order must agree with the columns that Cell_of_day returns, or
    // the days stand under the wrong names.
    static const char* const names[calender::WEEK_DAYS] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                           "Thursday", "Friday", "Saturday"};
    for (int col = 0; col < calender::WEEK_DAYS; ++col)
        Grid1->SetTextMatrix(0, col, QString::fromLatin1(names[col]));
}

void frmCalender::Clear_days()
{
    // Starts at row 1 to keep the weekday names. Without the clearing, days of the month shown
    // before would remain in cells the new month does not fill.
    for (int row = 1; row <= calender::WEEK_ROWS; ++row)
        for (int col = 0; col < calender::WEEK_DAYS; ++col)
            Grid1->SetTextMatrix(row, col, QString());
}

void frmCalender::Display_calender()
{
    Clear_days();
    const short first_weekday = Get_first_weekday();
    const short days = Get_days_in_month();
    for (int day = 1; day <= days; ++day) {
        // The first weekday shifts the whole month, and the cell's row already allows for the row
        // of names.
        const calender::Grid_cell cell = calender::Cell_of_day(first_weekday, day);
        Grid1->SetTextMatrix(cell.row, cell.col, Day_text(day));
    }
    // The cursor is left on the cell after the last day.
    const calender::Grid_cell after_last = calender::Cell_of_day(first_weekday, days + 1);
    Grid1->SetRow(after_last.row);
    Grid1->SetCol(after_last.col);

    lblMonth->setText(Get_month_name() + QLatin1Char(' ') + vb::Str(static_cast<qint64>(Calender_year)));
    // The tips depend on the month shown, so they are renewed with each drawing and replace the
    // general ones set in the constructor.
    cmdNext->setToolTip(Get_month_tip(Direction::Next));
    cmdPrevious->setToolTip(Get_month_tip(Direction::Previous));
}

// Shows the month of the system date, even one beyond the limits, with the cursor on today.
void frmCalender::Show_today()
{
    QDateTime today;
    if (!ui::Trap([&] {
            // The clock is read once, so the month drawn and the day looked for belong to the same
            // date even if midnight passes in between.
            today = vb::Now();
            Calender_month = static_cast<short>(vb::Month(today));
            Calender_year = static_cast<short>(vb::Year(today));
        }))
        return;
    // Has to come before the search below, which finds today by the text in the cells.
    if (!ui::Trap([this] { Display_calender(); }))
        return;
    ui::Trap([&] {
        const double day = vb::Day(today);
        for (int row = 1; row <= calender::WEEK_ROWS; ++row) {
            for (int col = 0; col < calender::WEEK_DAYS; ++col) {
                // Val gives 0 for an empty cell, which no day of the month equals, so blanks
                // before the 1st and after the last day are passed over.
                if (vb::Val(Grid1->TextMatrix(row, col)) == day) {
                    Grid1->SetRow(row);
                    Grid1->SetCol(col);
                    update();
                    Grid1->setFocus();
                    // Leaves both loops at once by ending the lambda. The cursor then stands on
                    // today and no longer on the cell after the last day.
                    return;
                }
            }
        }
    });
}

// One month on or back; at either limit a warning, and the month shown stays. The month is drawn again
// in every case.
void frmCalender::Step_month(Direction direction)
{
    if (!ui::Trap([&] {
            // An empty result means the step would pass a limit. Both fields are then left alone,
            // and since the warning is no error, the drawing below still runs.
            if (const auto target = calender::Step_within_limits(Shown(), direction)) {
                Calender_month = target->month;
                Calender_year = target->year;
            } else {
                ui::MsgBox(QStringLiteral("Calender limit reached."), ui::vbExclamation + ui::vbOKOnly,
                           QStringLiteral("Calender"));
            }
        }))
        return;
    ui::Trap([this] { Display_calender(); });
}

void frmCalender::cmdPrevious_Click()
{
    Step_month(Direction::Previous);
}

void frmCalender::cmdNext_Click()
{
    Step_month(Direction::Next);
}

void frmCalender::cmdClose_Click()
{
    ui::Trap([this] { close(); });
}

void frmCalender::mnuExit_Click()
{
    // Goes through the Close button, so menu and button leave by the same handler.
    ui::Trap([this] { cmdClose->click(); });
}

void frmCalender::mnuToday_Click()
{
    Show_today();
}

// The dialog is made anew for each use, so it always opens at January of the current year.
void frmCalender::mnuJump_to_Click()
{
    frmJump jump(this);
    // The tag is the dialog's answer. It starts empty, so closing the dialog in any way that does
    // not set it to OK keeps the month shown.
    jump.SetTag(QString());
    jump.exec();
    if (!ui::Trap([&] {
            if (jump.Tag() == QLatin1String("OK")) {
                // The list counts from 0 and months from 1: January at index 0 becomes 1, December
                // at index 11 becomes 12.
                Calender_month = static_cast<short>(jump.cboMonth->currentIndex() + 1);
                Calender_year = vb::CInt(vb::Val(jump.txtYear->text()));
            }
        }))
        return;
    // Comes after the month and year have been read from the dialog's controls.
    jump.Unload();
    // Drawn again after a cancelled dialog too, which puts the cursor back on the cell after the
    // last day.
    ui::Trap([this] { Display_calender(); });
}

void frmCalender::mnuHelp_Click()
{
    ui::ShowHelpTopic(calender::HELP_CONTEXT);
}
