/*
 * Builds the main window's menus and status panels, then answers their clicks, the clock's timer
 * and the closing of the window. The constructor makes the controls; the first activation lays the
 * strip across the screen, runs the start-up window modally and then fills the owner's and user's
 * panels. Items that need an access right are gathered in one list as they are made. Closing
 * passes through the exit question in Form_QueryUnload to Form_Unload, which logs the session's
 * end, stops the timer, closes the shared files and the other windows, and queues the program's
 * end.
 */
#include "main/frmSheldmain.h"

#include "main/Clock_text.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/Help_contexts.h"
#include "main/Quick_statistics.h"
#include "main/frmReport.h"
#include "main/frmAboutBox.h"
#include "main/frmStartUp.h"

#include "Access_rights_constants.h"
#include "Display_formats.h"
#include "Help.h"
#include "Login_context.h"
#include "Sessions.h"
#include "Shared_databases.h"
#include "Status_panels.h"

#include "platform/os/program_dir.h"
#include "platform/os/program_start.h"
#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/controls.h"
#include "platform/ui/end_request.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/frame_placement.h"
#include "platform/ui/message_box.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/format.h"
#include "platform/vb/runtime_error.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QLayout>
#include <QScreen>
#include <QTimer>

namespace sheld {

namespace {

// Set by the constructor and cleared by the destructor, so Instance() gives null before the window
// is made and after it is gone.
frmSheldmain* the_main_window = nullptr;

// The clock panel is renewed once in three seconds, so it can lag by about that much, and by more
// while the event loop is held up.
constexpr int TIMER_INTERVAL_MS = 3000;

// The desks that a minimised main window hides (they keep what they hold), and the search window that it closes.
const QStringList DESKS_HIDDEN_ON_MINIMISE = {QStringLiteral("frmBorrow"), QStringLiteral("frmReturn"),
                                              QStringLiteral("frmRequests")};
// Compared with object names in two places: minimising closes this window, and the task-switch
// menu's New passes it over.
const QString SEARCH_WINDOW = QStringLiteral("frmSearch");

} // namespace

frmSheldmain::frmSheldmain(QWidget* parent) : ui::Form(QStringLiteral("frmSheldmain"), parent)
{
    the_main_window = this;
    setWindowTitle(QStringLiteral("Sheldara"));
    SetHelpContext(HELP_MAIN_WINDOW);
    // Minimise and close are the title bar buttons asked for; there is no maximise button, as the
    // layout fixes the window's size.
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    Timer1 = ui::New_control<QTimer>(this, QStringLiteral("Timer1"));
    // Only the interval and the slot are set up here; the constructor does not start the timer.
    Timer1->setInterval(TIMER_INTERVAL_MS);
    connect(Timer1, &QTimer::timeout, this, &frmSheldmain::Timer1_Timer);

    // The menus come first, because Build_status_panels hands the finished menuBar on to
    // New_status_panels.
    Build_menus();
    Build_status_panels();
}

frmSheldmain::~frmSheldmain()
{
    // If a second window has registered itself meanwhile, destroying the first leaves that
    // registration alone.
    if (the_main_window == this)
        the_main_window = nullptr;
}

frmSheldmain* frmSheldmain::Instance()
{
    return the_main_window;
}

// A right of 0, the default, marks an item as not gated. mnuExit passes none and stays out of
// gated_items_, while mnuBorrow passes RIGHT_BORROW and is appended with it.
QAction* frmSheldmain::Add_item(QMenu* menu, const QString& name, const QString& caption, int right)
{
    QAction* item = ui::New_menu_item(menu, name, caption);
    if (right != 0)
        gated_items_.append({item, right});
    return item;
}

void frmSheldmain::Build_menus()
{
    menuBar = ui::New_control<QMenuBar>(this, QStringLiteral("menuBar"));

    mnuTask = ui::New_menu(menuBar, QStringLiteral("mnuTask"), QStringLiteral("&Task"));
    mnuBorrow = Add_item(mnuTask, QStringLiteral("mnuBorrow"), QStringLiteral("&Borrow"), RIGHT_BORROW);
    mnuReturn = Add_item(mnuTask, QStringLiteral("mnuReturn"), QStringLiteral("&Return"), RIGHT_RETURN);
    mnuRequest = Add_item(mnuTask, QStringLiteral("mnuRequest"), QStringLiteral("Re&quest"), RIGHT_REQUEST);
    mnuTask->addSeparator();
    mnuSearch = Add_item(mnuTask, QStringLiteral("mnuSearch"), QStringLiteral("&Search"), RIGHT_SEARCH);
    mnuTask->addSeparator();
    mnuExit = Add_item(mnuTask, QStringLiteral("mnuExit"), QStringLiteral("E&xit"));

    mnuDatabase = ui::New_menu(menuBar, QStringLiteral("mnuDatabase"), QStringLiteral("&Database"));
    mnuSubscribers = Add_item(mnuDatabase, QStringLiteral("mnuSubscribers"), QStringLiteral("&Subscribers"),
                              RIGHT_VIEW_SUBSCRIBER_RECORDS);
    mnuBooks = Add_item(mnuDatabase, QStringLiteral("mnuBooks"), QStringLiteral("&Books"), RIGHT_VIEW_BOOK_RECORDS);
    mnuDatabase->addSeparator();
    mnuCancelled_subscriptions = Add_item(mnuDatabase, QStringLiteral("mnuCancelled_subscriptions"),
                                          QStringLiteral("Terminated subscri&ptions"),
                                          RIGHT_VIEW_DEREGISTERED_SUBSCRIBER);
    mnuDeregistered_books = Add_item(mnuDatabase, QStringLiteral("mnuDeregistered_books"),
                                     QStringLiteral("&Deregistered books"), RIGHT_VIEW_DEREGISTERED_BOOKS);

    mnuTools = ui::New_menu(menuBar, QStringLiteral("mnuTools"), QStringLiteral("T&ools"));
    mnuQuickStats = Add_item(mnuTools, QStringLiteral("mnuQuickStats"), QStringLiteral("Quick &Statistics"));
    mnuCalender = Add_item(mnuTools, QStringLiteral("mnuCalender"), QStringLiteral("&Calender"));
    mnuTools->addSeparator();
    mnuSetup = Add_item(mnuTools, QStringLiteral("mnuSetup"), QStringLiteral("&Options"), RIGHT_SETUP);

    mnuHelp = ui::New_menu(menuBar, QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    mnuAbout = Add_item(mnuHelp, QStringLiteral("mnuAbout"), QStringLiteral("About"));
    mnuContents = Add_item(mnuHelp, QStringLiteral("mnuContents"), QStringLiteral("Contents"));

    // The parent is this window and not menuBar, which keeps the menu out of the bar. Its Borrow,
    // Return, Request and Search items carry the same rights as those of the Task menu, so each of
    // these rights has two entries in gated_items_, and code that enables by right has to go
    // through the whole list and not stop at the first match.
    mnuTaskSwap = ui::New_control<QMenu>(this, QStringLiteral("mnuTaskSwap"), QStringLiteral("TaskSwap"));
    mnuSwap_New = Add_item(mnuTaskSwap, QStringLiteral("mnuSwap_New"), QStringLiteral("&New"));
    mnuTaskSwap->addSeparator();
    mnuSwap_Borrow = Add_item(mnuTaskSwap, QStringLiteral("mnuSwap_Borrow"), QStringLiteral("&Borrow"), RIGHT_BORROW);
    mnuSwap_Return = Add_item(mnuTaskSwap, QStringLiteral("mnuSwap_Return"), QStringLiteral("&Return"), RIGHT_RETURN);
    mnuSwap_Request =
        Add_item(mnuTaskSwap, QStringLiteral("mnuSwap_Request"), QStringLiteral("Re&quest"), RIGHT_REQUEST);
    mnuTaskSwap->addSeparator();
    mnuSwap_Search = Add_item(mnuTaskSwap, QStringLiteral("mnuSwap_Search"), QStringLiteral("&Search"), RIGHT_SEARCH);

    // The items that open the desks, the search, Options and the record forms are joined by the program
    // (Main_window_items.h).
    connect(mnuExit, &QAction::triggered, this, &frmSheldmain::mnuExit_Click);
    connect(mnuQuickStats, &QAction::triggered, this, &frmSheldmain::mnuQuickStats_Click);
    connect(mnuCalender, &QAction::triggered, this, &frmSheldmain::mnuCalender_Click);
    connect(mnuAbout, &QAction::triggered, this, &frmSheldmain::mnuAbout_Click);
    connect(mnuContents, &QAction::triggered, this, &frmSheldmain::mnuContents_Click);
    connect(mnuSwap_New, &QAction::triggered, this, &frmSheldmain::mnuSwap_New_Click);
}

void frmSheldmain::Build_status_panels()
{
    const Status_panels panels = New_status_panels(this, menuBar);
    Pnl_Licensed_to = panels.Pnl_Licensed_to;
    Pnl_Time = panels.Pnl_Time;
    Pnl_Date = panels.Pnl_Date;
    pnl_User = panels.pnl_User;
    // The window now takes its layout's size hint and cannot be resized by hand, so the panel
    // widths set in Fit_to_screen_width decide how wide it is.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

bool frmSheldmain::FirstActivation()
{
    // The strip is put in place before the start-up window opens. exec() then holds this function
    // until that window closes, and the inner block destroys it before the panels are filled with
    // what the start-up has settled.
    Fit_to_screen_width();
    {
        frmStartUp start_up(*this);
        start_up.exec();
    }
    Show_owner_and_user();
    return true;
}

// The window is a strip across the top of the screen, as wide as the screen.
void frmSheldmain::Fit_to_screen_width()
{
    // The window's own screen is preferred and the primary one is the fallback. With neither, the
    // widths and the position stay as they are.
    const QScreen* screen = this->screen() != nullptr ? this->screen() : QApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    Pnl_Licensed_to->setFixedWidth(area.width() / 2);
    Pnl_Date->setFixedWidth(area.width() / 2);
    // These two panels take what the halving leaves, so an odd width loses no pixel: 1367 gives
    // 683 to the owner and date panels and 684 to the time and user panels.
    Pnl_Time->setFixedWidth(area.width() - area.width() / 2);
    pnl_User->setFixedWidth(area.width() - area.width() / 2);
    ui::Place_frame_at(this, area.topLeft());
}

void frmSheldmain::Show_owner_and_user()
{
    Pnl_Licensed_to->setText(Licensed_to_panel_text());
    pnl_User->setText(User_panel_text());
}

void frmSheldmain::Timer1_Timer()
{
    // An error in one tick ends in the trap instead of leaving the timer's slot, and the timer
    // goes on to the next tick.
    ui::Trap([this] {
        const QDateTime now = vb::Now();
        Pnl_Time->setText(QStringLiteral("Time     : ") + Clock_text(now.time()));
        Pnl_Date->setText(QStringLiteral("Date            : ") + vb::Format(vb::Date(), strDate_format));
        // Lets the engine give up the read locks it holds for this program, so that the programs that share the
        // databases are not held up.
        ui::Hourglass busy;
        // wsDefault may be null when a tick comes; the tick then renews the time and date and
        // leaves the engine alone.
        if (wsDefault != nullptr)
            wsDefault->Idle(dao::dbFreeLocks);
    });
}

void frmSheldmain::Show_statistics()
{
    // Sets no trap of its own, unlike mnuQuickStats_Click, so a caller that wants errors handled
    // has to provide one.
    Show_summary_statistics(SheldCommonDialog, this);
}

void frmSheldmain::mnuExit_Click()
{
    Unload();
}

void frmSheldmain::mnuQuickStats_Click()
{
    // Only the counting runs under the trap (one step, one transaction): the report window then waits for the
    // user with no transaction open, so other programs are free to write meanwhile.
    QString report;
    // The text leaves the trapped step through the reference to report. When the step fails, the
    // handler stops before a report window opens.
    if (!ui::Trap([&report] { report = Build_summary_statistics(); }))
        return;
    Show_report(report, SheldCommonDialog, this);
}

void frmSheldmain::mnuCalender_Click()
{
    ui::Trap([] {
        // The name is appended directly, so the text from ProgramDir() has to end in a separator.
        const QString calender = os::ProgramDir() + QStringLiteral("Calender");
        // isFile() is false for a folder of this name as well as for nothing at all, so both end
        // in the same error.
        if (!QFileInfo(calender).isFile())
            throw vb::RuntimeError(vb::err::FileNotFound, QStringLiteral("File not found"));
        QString why;
        // A failed start is turned into a run-time error that carries the reason from why, so it
        // takes the same way through the trap as a missing file.
        if (!os::StartDetached(calender, &why))
            throw vb::RuntimeError(vb::err::PathFileAccessError, why);
    });
}

void frmSheldmain::mnuAbout_Click()
{
    frmAboutBox about(this);
    about.exec();
}

void frmSheldmain::mnuContents_Click()
{
    Show_help(HELP_MAIN_WINDOW);
}

// The desk's own New handler does the work, under its own trap.
void frmSheldmain::mnuSwap_New_Click()
{
    // One handler serves all the desks by acting on whichever window is active. A window without a
    // button named cmdNew is left alone, and click() does nothing on a disabled button, so the
    // desk's own state still decides whether New is possible.
    QWidget* desk = QApplication::activeWindow();
    if (desk == nullptr || desk->objectName() == SEARCH_WINDOW)
        return;
    if (auto* cmdNew = desk->findChild<QAbstractButton*>(QStringLiteral("cmdNew")))
        cmdNew->click();
}

void frmSheldmain::Form_QueryUnload(int& cancel, int /*unloadMode*/)
{
    // Whatever closes the window, the user is asked first; when the desktop session ends there is nobody to ask.
    if (ui::EndingOnRequest())
        return;
    // Only the answer No sets cancel, which calls the closing off; Yes leaves it as it came.
    if (ui::MsgBox(QStringLiteral("Exit Sheldara"), ui::vbQuestion | ui::vbYesNo, QStringLiteral("Exit")) == ui::vbNo)
        cancel = 1;
}

void frmSheldmain::Form_Unload(int& /*cancel*/)
{
    // Trapped on its own, so that a failure to log does not keep the steps below from running.
    ui::Trap([] { Log_session_end(); });
    // Stopped before the shared files are closed, so that no later tick calls on wsDefault.
    Timer1->stop();
    Close_shared_files();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // topLevelWidgets() includes this window, which is already unloading and must not be told
        // to close again from here.
        if (window != this)
            window->close();
    }
    // Once this window is gone: ending the program now would ask this window to close again.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void frmSheldmain::changeEvent(QEvent* event)
{
    // Form_Resize hangs on the change of window state, not on changes of size. The new state is
    // already in force when this event arrives, so isMinimized() can be asked there.
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
    ui::Form::changeEvent(event);
}

void frmSheldmain::Form_Resize()
{
    // Restoring the window also gets here and ends at once: the desks hidden earlier are not shown
    // again by this function.
    if (!isMinimized())
        return;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (DESKS_HIDDEN_ON_MINIMISE.contains(window->objectName()))
            window->hide();
        else if (window->objectName() == SEARCH_WINDOW)
            window->close();
    }
}

} // namespace sheld
