// The window and the keys that the borrow, return and request desks share.
//
// A desk takes a subscriber ID (Enter in txtSubscriberID, or the Details button, shows the borrower summary),
// then one book number at a time in txtBooks: the first Enter runs the desk's checks and holds the book
// pending; a second Enter checks again and writes; any other key typed into txtBooks drops the pending book
// (the key still lands in the box), and so does a change of the subscriber ID. The Details box shows no one but
// the subscriber whose ID is in the box: a change of the ID empties it, and a first Enter in txtBooks with the
// Details empty shows the subscriber first (a book is held only for a subscriber shown). New empties the
// window, Close empties and hides it (the window stays loaded); neither writes anything. F2, with or without
// Shift, Ctrl or Alt, shows the main window's task-switch menu over the desk. Escape presses Close, F1 presses
// Help.
//
// How to build a desk on it:
//  - Derive, passing the window's name, caption and help context. The constructor has made the shared boxes
//    and buttons; add the desk's own boxes (a total, a list) with Add_box_row, below Title and Author.
//  - Hold_item(): the first Enter. Run the checks, showing their messages; on success show the title and author,
//    add the book's fee or fine to the desk's total and return true. It runs under the error trap with no
//    transaction open, so its boxes never wait while a database is locked.
//  - Confirm_item(): the second Enter, before anything is written, likewise with boxes: a check that leaves the
//    book pending when it fails (a limit reached), and any question the re-check must ask (a loan due today).
//    Proceed, Keep_pending or Drop.
//  - Commit_item(): the second Enter's write, one transaction over both databases with the write locks taken
//    at its start. Re-check without boxes (another station may have lent or requested the book meanwhile),
//    then write. A refusal returned rolls the transaction back and is shown afterwards; Retry after an error
//    runs the whole step again, so nothing is written twice. Keep in the desk's members nothing that a retry
//    would count twice.
//  - Item_committed(): after the write, outside the transaction: its notices ("Request processed.").
//  - Item_refused(): a refusal of the write. By default it shows the refusal and drops the book, emptying the
//    book box, or leaves it pending when the refusal says so.
//  - Release_item(): the pending book is dropped: take its fee or fine off the total. Title and author are
//    emptied by the protocol.
//  - Clear_desk(): New: set the desk's amounts to 0 and empty its own boxes. The protocol empties its own.
#pragma once

#include "main/Task_switch_menu.h"
#include "main/desks/common/Desk_refusal.h"

#include "platform/ui/form.h"

#include <cstdint>
#include <optional>

class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace sheld {

class Desk_window : public ui::Form {
    Q_OBJECT

public:
    // What the second Enter does once Confirm_item has run.
    enum class Confirmation { Proceed, Keep_pending, Drop };

    bool Item_pending() const { return item_pending_; }

    QLineEdit* txtSubscriberID;
    QToolButton* SSCmdDetails;
    QPlainTextEdit* txtDetails;
    QLineEdit* txtBooks;
    QLineEdit* txtTitle;
    QLineEdit* txtAuthor;
    QPushButton* cmdNew;
    QPushButton* cmdHelp;
    QPushButton* cmdClose;

    void txtSubscriberId_Enter();
    void SSCmdDetails_Click();
    void cmdNew_Click();
    void CmdClose_Click();
    void cmdHelp_Click();

    // The main window's task-switch menu, which F2 shows over the desk; without it F2 does nothing.
    void Set_task_switch_menu(const Task_switch_menu& menu) { task_switch_menu_ = menu; }

protected:
    Desk_window(const QString& name, const QString& caption, long help_context, QWidget* parent);

    // Fills the Details box afresh for the ID in the box (Show_subscriber_details), under the error trap; true when
    // it did, the box left empty when it did not. A desk of the program keeps this one; a test's desk may stand in for the database.
    virtual bool Show_subscriber();
    virtual bool Hold_item() = 0;
    virtual Confirmation Confirm_item() { return Confirmation::Proceed; }
    virtual std::optional<Desk_refusal> Commit_item() = 0;
    virtual void Item_committed() {}
    virtual void Item_refused(const Desk_refusal& refusal);
    virtual void Release_item() = 0;
    virtual void Clear_desk() = 0;

    // The first Enter's number check on the book box: a whole number from 1 to 2147483647, refused with the
    // check's own message ("The book number must be ..."), digits beyond any number included. On success the box
    // holds the number in plain form.
    bool Check_book_number();
    // The number in the book box, as the first Enter's check left it.
    std::int32_t Book_number() const;
    // A book box's text, once checked, as its number.
    static std::int32_t Book_number_of(const QString& checked_text);

    // Drops the pending book: Release_item, then title and author emptied. The book box keeps its text.
    void Drop_pending_item();
    // A labelled row below Author, for the desk's own boxes.
    void Add_box_row(const QString& label, QWidget* box);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void txtBooks_Enter();
    void Commit_pending_item();
    void Subscriber_id_left(QWidget* new_focus);
    void Subscriber_id_changed();
    void Show_task_switch_menu();

    QGridLayout* boxes_;
    // The lowest box of the rows so far, which Tab leaves for the next row's box.
    QWidget* last_box_ = nullptr;
    long help_context_;
    bool item_pending_ = false;
    Task_switch_menu task_switch_menu_;
    // The Details box shows the subscriber whose ID is in the box (whatever else was typed into it).
    bool subscriber_shown_ = false;
};

}  // namespace sheld
