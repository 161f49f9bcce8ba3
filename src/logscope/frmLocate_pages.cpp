/*
 * Runs the modal dialog that asks for a page number. The caller takes the shared dialog from
 * Instance, puts the page count into txtTotal_pages and shows it; the outcome is left in the Tag
 * and the page in txtJump_to_page. Key presses in the page box go through an event filter, which
 * edits the text itself and asks the page-jump rules about each digit; OK asks them again about
 * the whole text. The count is read back from its text box whenever it is needed.
 */
#include "frmLocate_pages.h"

#include "Page_jump.h"

#include "New_line.h"

#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/classic_font.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/single_window.h"
#include "platform/ui/twips_placement.h"
#include "platform/vb/number_conversion.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace logscope {

frmLocate_pages& frmLocate_pages::Instance(QWidget* owner)
{
    // The QPointer turns null when the dialog is destroyed, so a later call makes a new one
    // instead of using a dead pointer.
    static QPointer<frmLocate_pages> dialog;
    if (dialog.isNull()) {
        dialog = new frmLocate_pages;
        ui::Destroy_at_application_end(dialog);
    }
    // Without an owner the dialog stays where it was last. The centre of its own rectangle is
    // subtracted because move sets the top left corner.
    if (owner != nullptr)
        dialog->move(owner->frameGeometry().center() - dialog->rect().center());
    return *dialog;
}

frmLocate_pages::frmLocate_pages(QWidget* parent)
    : ui::Form(QStringLiteral("frmLocate_pages"), parent),
      Label1(ui::New_control<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("Total pages"))),
      txtTotal_pages(ui::New_control<QLineEdit>(this, QStringLiteral("txtTotal_pages"))),
      Label2(ui::New_control<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("Jump to page"))),
      txtJump_to_page(ui::New_control<QLineEdit>(this, QStringLiteral("txtJump_to_page"))),
      cmdOK(ui::New_button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"))),
      cmdHelp(ui::New_button(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"))),
      cmdCancel(ui::New_button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel")))
{
    setWindowTitle(QStringLiteral("Locate Page"));
    setModal(true);
    setFixedSize(ui::Pixels_across(this, 4665), ui::Pixels_down(this, 1545));
    SetCancelButton(cmdCancel);
    SetHelpButton(cmdHelp);
    // Enter in the page box reaches this button, because the key handling lets that key through.
    cmdOK->setDefault(true);
    for (QPushButton* button : {cmdOK, cmdHelp, cmdCancel})
        button->setFont(ui::Bold_sans_serif());
    txtTotal_pages->setReadOnly(true);
    // Keeps the focus off the count, which is there to be read only.
    txtTotal_pages->setFocusPolicy(Qt::NoFocus);
    // The box's text is only ever changed by the dialog's own key handling.
    txtJump_to_page->setContextMenuPolicy(Qt::NoContextMenu);
    txtJump_to_page->setAcceptDrops(false);
    txtJump_to_page->installEventFilter(this);

    ui::Place(Label1, 120, 120, 1300, 285);
    ui::Place(txtTotal_pages, 1500, 90, 3000, 285);
    ui::Place(Label2, 120, 480, 1300, 285);
    ui::Place(txtJump_to_page, 1500, 450, 3000, 285);
    ui::Place(cmdOK, 120, 900, 1230, 420);
    ui::Place(cmdHelp, 1710, 900, 1230, 420);
    ui::Place(cmdCancel, 3300, 900, 1230, 420);

    connect(cmdOK, &QPushButton::clicked, this, &frmLocate_pages::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLocate_pages::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmLocate_pages::cmdHelp_Click);
}

// Takes over the count each time the dialog is activated, as it may now serve a view with another
// number of pages.
void frmLocate_pages::Form_Activate()
{
    lngTotal_pages = static_cast<long>(vb::Val(txtTotal_pages->text()));
    txtJump_to_page->setFocus();
}

// The close box cancels, as Cancel does; the dialog stays loaded with its text.
void frmLocate_pages::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Only the close box is turned into a cancel; for other unload modes the cancel flag stays as
    // it came.
    if (unloadMode == ui::vbFormControlMenu) {
        cancel = 1;
        cmdCancel_Click();
    }
}

bool frmLocate_pages::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtJump_to_page && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // True ends the key press here, so the line edit does not act on a key that has already
        // been dealt with.
        return txtJump_to_page_KeyPress(key->key(), key->text());
    }
    return ui::Form::eventFilter(watched, event);
}

bool frmLocate_pages::txtJump_to_page_KeyPress(int key, const QString& text)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_F1:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return false;   // the dialog's own keys and the caret's
    // Removes the last character wherever the caret stands, in keeping with digits, which are
    // added only at the end. On an empty box the key is taken and does nothing.
    case Qt::Key_Backspace: {
        const QString typed = txtJump_to_page->text();
        if (!typed.isEmpty())
            txtJump_to_page->setText(typed.left(typed.size() - 1));
        return true;
    }
    default:
        break;
    }
    // Only the plain digits 0 to 9 pass; digits of other scripts go on to the beep.
    if (text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9')) {
        lngTotal_pages = static_cast<long>(vb::Val(txtTotal_pages->text()));
        // The digit is judged before it enters the box, so a refused one leaves the text as it
        // was: with 5 pages, "1" stays "1" when a 2 is typed.
        if (const auto refusal = Typed_digit_refusal(txtJump_to_page->text(), text[0], lngTotal_pages)) {
            ui::ShowVerdict(*refusal);
            return true;
        }
        txtJump_to_page->setText(txtJump_to_page->text() + text);
        txtJump_to_page->setCursorPosition(int(txtJump_to_page->text().size()));
        return true;
    }
    // Anything else is swallowed with a beep, including Delete and the paste shortcut, so text
    // cannot get in past the digit check.
    ui::Beep();
    return true;
}

void frmLocate_pages::cmdOK_Click()
{
    lngTotal_pages = static_cast<long>(vb::Val(txtTotal_pages->text()));
    // The digits were checked as they were typed, but the text may remain from an earlier use: a
    // 12 entered for 20 pages must be refused when there are now 5. On a refusal the dialog stays
    // open.
    if (const auto refusal = Jump_refusal(txtJump_to_page->text(), lngTotal_pages)) {
        ui::ShowVerdict(*refusal);
        return;
    }
    // The dialog is reused, so a "Cancel" left from the time before has to be cleared.
    SetTag(QString());
    hide();
}

void frmLocate_pages::cmdCancel_Click()
{
    SetTag(QStringLiteral("Cancel"));
    hide();
}

void frmLocate_pages::cmdHelp_Click()
{
    ui::MsgBox(QStringLiteral("1. Enter the page number you wish to jump to in the 'Jump to Page' box.") +
                   sheld::strNew_line + QStringLiteral("2. Choose OK"),
               ui::vbInformation, QStringLiteral("Help"));
}

}  // namespace logscope
