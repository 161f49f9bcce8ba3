// The log viewer's main window: a strip across the top of the screen with the owner, time, date and user panels
// and the Transactions menu, whose four log items open the log views as the user's rights allow. Its first
// activation runs the start-up; minimising it closes the views; closing it ends the session and the program.
#pragma once

#include "platform/ui/form.h"

#include <QList>
#include <QPointer>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;

namespace logscope {

struct Log_view;
class frmLog_view;

class frmTransactions : public ui::Form {
    Q_OBJECT

public:
    explicit frmTransactions(QWidget* parent = nullptr);

    // A log menu item, the right that enables it and the view it opens.
    struct Log_item {
        QAction* item;
        int right;
        const Log_view* view;
    };
    const QList<Log_item>& Log_items() const { return log_items_; }

    QMenuBar* menuBar;
    QMenu* mnuTransactions;
    QAction* mnuMain_log;
    QAction* mnuSubscribers_log;
    QAction* mnuBooks_log;
    QAction* mnuUsers_log;
    QAction* mnuHelp;
    QAction* mnuExit;

    QLabel* Pnl_Licensed_to;
    QLabel* Pnl_Time;
    QLabel* Pnl_Date;
    QLabel* pnl_User;
    QTimer* Timer1;

    // Opens a view, or brings it forward when it is open.
    frmLog_view& Show_view(const Log_view& view);
    // The open view of a log, or nullptr.
    frmLog_view* Open_view(const Log_view& view) const;

    // The owner's and the user's panels, once the start-up has logged the user in.
    void Show_owner_and_user();
    void Timer1_Timer();
    void mnuExit_Click();

protected:
    bool FirstActivation() override;
    void Form_Unload(int& cancel) override;
    void changeEvent(QEvent* event) override;

private:
    void Build_status_panels();
    void Fit_to_screen_width();
    void Unload_views();

    QList<Log_item> log_items_;
    QList<QPointer<frmLog_view>> views_;   // in the order of log_items_
};

}  // namespace logscope
