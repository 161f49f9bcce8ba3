/*
 * Runs the viewer from one menu strip: the constructor builds the menu, timer and panels, and the
 * first activation fits the strip to the screen and starts the session. log_items_ ties each log
 * menu item to its view, and views_ holds that view's window at the same index, so the two lists
 * have to grow together. Show_view fills a slot on demand, while Open_view only looks. Minimising
 * and unloading both go through Unload_views; unloading then closes the shared recordsets and
 * databases and queues the end of the program.
 */
#include "frmTransactions.h"

#include "Log_view.h"
#include "Log_viewer_state.h"
#include "Logscope_help_contexts.h"
#include "Logscope_start_up.h"
#include "frmLog_view.h"

#include "Access_rights_constants.h"
#include "Display_formats.h"
#include "Help.h"
#include "Sessions.h"
#include "Settings_store.h"
#include "Shared_databases.h"
#include "Status_panels.h"

#include "platform/ui/controls.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/frame_placement.h"
#include "platform/ui/single_window.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/format.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace logscope {

namespace {

constexpr int TIMER_INTERVAL_MS = 2000;

}  // namespace

frmTransactions::frmTransactions(QWidget* parent) : ui::Form(QStringLiteral("frmTransactions"), parent)
{
    setWindowTitle(QStringLiteral("Sheldara Transactions "));
    SetHelpContext(HELP_LOG_VIEWER);
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    Timer1 = ui::New_control<QTimer>(this, QStringLiteral("Timer1"));
    Timer1->setInterval(TIMER_INTERVAL_MS);
    connect(Timer1, &QTimer::timeout, this, &frmTransactions::Timer1_Timer);

    menuBar = ui::New_control<QMenuBar>(this, QStringLiteral("menuBar"));
    mnuTransactions = ui::New_menu(menuBar, QStringLiteral("mnuTransactions"), QStringLiteral("&Transactions"));
    mnuMain_log = ui::New_menu_item(mnuTransactions, QStringLiteral("mnuMain_log"), QStringLiteral("Main log"));
    mnuSubscribers_log =
        ui::New_menu_item(mnuTransactions, QStringLiteral("mnuSubscribers_log"), QStringLiteral("Subscribers log"));
    mnuBooks_log = ui::New_menu_item(mnuTransactions, QStringLiteral("mnuBooks_log"), QStringLiteral("Books log"));
    mnuUsers_log = ui::New_menu_item(mnuTransactions, QStringLiteral("mnuUsers_log"), QStringLiteral("Users log"));
    mnuTransactions->addSeparator();
    // F1 is the window's own help key (ui::Form), which opens the same topic; the item only shows it, since a
    // second F1 shortcut on the window would make the key ambiguous.
    mnuHelp = ui::New_menu_item(mnuTransactions, QStringLiteral("mnuHelp"), QStringLiteral("Help\tF1"));
    mnuTransactions->addSeparator();
    mnuExit = ui::New_menu_item(mnuTransactions, QStringLiteral("mnuExit"), QStringLiteral("Exit"));

    log_items_ = {{mnuMain_log, sheld::RIGHT_VIEW_MAIN_LOG, &Main_log_view()},
                  {mnuSubscribers_log, sheld::RIGHT_VIEW_SUBSCRIBER_LOG, &Subscriber_log_view()},
                  {mnuBooks_log, sheld::RIGHT_VIEW_BOOKS_LOG, &Books_log_view()},
                  {mnuUsers_log, sheld::RIGHT_VIEW_USERS_LOG, &Users_log_view()}};
    for (const Log_item& log : log_items_) {
        views_.append(nullptr);
        const Log_view* view = log.view;
        // The lambda copies the view pointer, because log refers to a list element only for this
        // turn of the loop.
        connect(log.item, &QAction::triggered, this, [this, view] { Show_view(*view); });
    }
    connect(mnuHelp, &QAction::triggered, this, [] { sheld::Show_help(HELP_LOG_VIEWER); });
    connect(mnuExit, &QAction::triggered, this, &frmTransactions::mnuExit_Click);

    Build_status_panels();
}

void frmTransactions::Build_status_panels()
{
    const sheld::Status_panels panels = sheld::New_status_panels(this, menuBar);
    Pnl_Licensed_to = panels.Pnl_Licensed_to;
    Pnl_Time = panels.Pnl_Time;
    Pnl_Date = panels.Pnl_Date;
    pnl_User = panels.pnl_User;
}

// Finds the slot by the view's address, not its content, so the argument has to be one of the four
// objects in log_items_; another Log_view would give an index past the end of views_.
frmLog_view& frmTransactions::Show_view(const Log_view& view)
{
    qsizetype at = 0;
    while (at < log_items_.size() && log_items_[at].view != &view)
        ++at;
    // Taken by reference, so that a new window lands in views_ itself. The QPointer turns null
    // when its window is destroyed, and the next call then builds a fresh one.
    QPointer<frmLog_view>& window = views_[at];
    if (window.isNull())
        window = new frmLog_view(view, this);
    ui::Show_centred_or_bring_forward(window);
    return *window;
}

// A window that exists but is not loaded counts as not open, so the result can be nullptr although
// the slot is filled.
frmLog_view* frmTransactions::Open_view(const Log_view& view) const
{
    for (qsizetype at = 0; at < log_items_.size(); ++at) {
        if (log_items_[at].view == &view && !views_[at].isNull() && views_[at]->IsLoaded())
            return views_[at];
    }
    return nullptr;
}

bool frmTransactions::FirstActivation()
{
    Fit_to_screen_width();
    Run_start_up(*this);
    return true;
}

// The window is a strip across the top of the screen, as wide as the screen.
void frmTransactions::Fit_to_screen_width()
{
    const QScreen* screen = this->screen() != nullptr ? this->screen() : QApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // The available area leaves out task bars and the like, so the strip starts at the top left of
    // the usable part; only its width changes.
    const QRect area = screen->availableGeometry();
    resize(area.width(), height());
    ui::Place_frame_at(this, area.topLeft());
}

void frmTransactions::Show_owner_and_user()
{
    Pnl_Licensed_to->setText(sheld::Licensed_to_panel_text());
    pnl_User->setText(sheld::User_panel_text());
}

void frmTransactions::Timer1_Timer()
{
    ui::Trap([this] {
        // In this format nn stands for the minutes: at five past two in the afternoon the panel
        // reads "Time     : 14 05 hrs".
        Pnl_Time->setText(QStringLiteral("Time     :") + vb::Format(vb::Now(), QStringLiteral(" hh nn ")) +
                          QStringLiteral("hrs"));
        Pnl_Date->setText(QStringLiteral("Date            : ") + vb::Format(vb::Date(), sheld::strDate_format));
    });
}

void frmTransactions::mnuExit_Click()
{
    Unload();
}

void frmTransactions::Unload_views()
{
    // Users, subscribers, books, main: this order is spelled out here and differs from that of
    // log_items_, so a log added there needs an entry here too.
    for (const Log_view* view : {&Users_log_view(), &Subscriber_log_view(), &Books_log_view(), &Main_log_view()}) {
        if (frmLog_view* window = Open_view(*view))
            window->Unload();
    }
}

// The order matters: the session end is logged while the databases are still open, and trapped so
// that an error there does not stop the rest. The views go before the viewer's state and the
// recordsets, and the recordsets before their databases.
void frmTransactions::Form_Unload(int& /*cancel*/)
{
    ui::Trap([] { sheld::Log_session_end(); });
    Timer1->stop();
    Unload_views();
    Close_viewer_state();
    sheld::rsUsers_log.Close();
    sheld::rsSetup.Close();
    sheld::dbMain.Close();
    sheld::dbTransactions.Close();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // This window is already unloading, so it is left out.
        if (window != this)
            window->close();
    }
    // Once this window is gone: ending the program now would ask this window to close again.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void frmTransactions::changeEvent(QEvent* event)
{
    // The same event comes when the window is restored, hence the second test; restoring does not
    // reopen the views.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        Unload_views();
    ui::Form::changeEvent(event);
}

}  // namespace logscope
