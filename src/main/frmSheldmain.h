// The main window: a strip across the top of the screen with the menu bar and four status panels (owner, time,
// date, user). Its first activation runs the start-up; its timer keeps the clock and lets the database engine
// release its locks; closing it, after the exit question, ends the program. It also holds the task-switch menu
// that the desk windows show as a popup menu.
#pragma once

#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"

#include <QList>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;

namespace sheld {

class frmSheldmain : public ui::Form {
    Q_OBJECT

public:
    explicit frmSheldmain(QWidget* parent = nullptr);
    ~frmSheldmain() override;

    // The program's one main window, while it exists.
    static frmSheldmain* Instance();

    // A menu item and the access right that enables it.
    struct Gated_item {
        QAction* item;
        int right;
    };
    // Every menu item that an access right gates, in both menus.
    const QList<Gated_item>& Gated_items() const { return gated_items_; }

    // The program's common dialog: help, and the file and printer dialogs of its windows.
    ui::CommonDialog SheldCommonDialog;

    QMenuBar* menuBar;
    QMenu* mnuTask;
    QAction* mnuBorrow;
    QAction* mnuReturn;
    QAction* mnuRequest;
    QAction* mnuSearch;
    QAction* mnuExit;
    QMenu* mnuDatabase;
    QAction* mnuSubscribers;
    QAction* mnuBooks;
    QAction* mnuCancelled_subscriptions;
    QAction* mnuDeregistered_books;
    QMenu* mnuTools;
    QAction* mnuQuickStats;
    QAction* mnuCalender;
    QAction* mnuSetup;
    QMenu* mnuHelp;
    QAction* mnuAbout;
    QAction* mnuContents;
    // Never in the menu bar: the desks show it as their popup menu (F2).
    QMenu* mnuTaskSwap;
    QAction* mnuSwap_New;
    QAction* mnuSwap_Borrow;
    QAction* mnuSwap_Return;
    QAction* mnuSwap_Request;
    QAction* mnuSwap_Search;

    QLabel* Pnl_Licensed_to;
    QLabel* Pnl_Time;
    QLabel* Pnl_Date;
    QLabel* pnl_User;
    QTimer* Timer1;

    // Fills the owner's and the user's panels once the start-up has logged the user in.
    void Show_owner_and_user();
    void Timer1_Timer();

    // Quick statistics in the report window; returns when the window closes. Errors reach the caller.
    void Show_statistics();

    void mnuExit_Click();
    void mnuQuickStats_Click();
    void mnuCalender_Click();
    void mnuAbout_Click();
    void mnuContents_Click();
    void mnuSwap_New_Click();

protected:
    bool FirstActivation() override;
    // The window is a strip across the top of the screen, as wide as the screen.
    void Fit_to_screen_width();
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void changeEvent(QEvent* event) override;

private:
    void Build_menus();
    void Build_status_panels();
    void Form_Resize();
    QAction* Add_item(QMenu* menu, const QString& name, const QString& caption, int right = 0);

    QList<Gated_item> gated_items_;
};

} // namespace sheld
