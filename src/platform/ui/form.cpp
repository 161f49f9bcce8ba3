/*
 * Gives dialogs a life cycle of load, activate and unload, driven by Qt's events. Showing loads
 * the form, window activation runs the activation hooks, and Unload() and the close box both go
 * through MayUnload. The forms share one pointer to the last activated form, by which a real
 * change of form is told from a return to the same one.
 */
#include "platform/ui/form.h"

#include "platform/ui/help_window.h"
#include "platform/ui/title_bar_without_buttons.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QShortcut>

namespace ui {
namespace {

// Keys press only a button that the user could press now: shown and enabled.
bool CanPress(const QAbstractButton* button)
{
    return button != nullptr && button->isVisible() && button->isEnabled();
}

}  // namespace

Form::Form(const QString& name, QWidget* parent) : QDialog(parent)
{
    setObjectName(name);
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(helpKey, &QShortcut::activated, this, &Form::HelpKeyPressed);
}

void Form::HelpKeyPressed()
{
    if (CanPress(helpButton_))
        helpButton_->click();
    else
        ShowHelpTopic(HelpContext());
}

void Form::Load()
{
    if (loaded_)
        return;
    // Set before Form_Load, so that a Form_Load which shows the form or calls Load does not start
    // a second load.
    loaded_ = true;
    firstActivationDone_ = false;
    Form_Load();
}

bool Form::MayUnload(int unloadMode)
{
    int cancel = 0;
    Form_QueryUnload(cancel, unloadMode);
    // A refusal here ends the matter before Form_Unload, so clean-up there does not run for a form
    // that stays.
    if (cancel != 0)
        return false;
    Form_Unload(cancel);
    return cancel == 0;
}

bool Form::Unload()
{
    if (!loaded_)
        return true;
    if (!MayUnload(vbFormCode))
        return false;
    loaded_ = false;
    // done() hides the form and also ends a running exec() with Rejected.
    if (isVisible())
        done(QDialog::Rejected);
    return true;
}

void Form::SetControlBox(bool controlBox)
{
    controlBox_ = controlBox;
    Qt::WindowFlags flags = windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags.setFlag(Qt::WindowCloseButtonHint, controlBox);
    // Qt hides a visible window when its flags are set, so the form must be shown again
    // afterwards.
    setWindowFlags(flags);
    // Without minimise and maximise buttons either, the title bar is to have none at all.
    Keep_title_bar_to_flags(*this);
}

bool Form::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Activated();
    return QDialog::event(event);
}

// Coming back from a window that is not a form (a message box, another program) is no activation.
void Form::Activated()
{
    if (lastActivated_ == this)
        return;
    lastActivated_ = this;
    // Stays false when FirstActivation fails, so the next activation tries again; Form_Activate
    // runs either way.
    if (!firstActivationDone_)
        firstActivationDone_ = FirstActivation();
    Form_Activate();
}

void Form::showEvent(QShowEvent* event)
{
    Load();
    QDialog::showEvent(event);
}

void Form::hideEvent(QHideEvent* event)
{
    // Forgetting a hidden form makes its next showing count as an activation, even if no other
    // form came between.
    if (lastActivated_ == this)
        lastActivated_ = nullptr;
    QDialog::hideEvent(event);
}

void Form::closeEvent(QCloseEvent* event)
{
    // Without a control box the close is refused before the form's handlers are asked.
    if (!controlBox_ || (loaded_ && !MayUnload(vbFormControlMenu))) {
        event->ignore();
        return;
    }
    loaded_ = false;
    QDialog::closeEvent(event);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (CanPress(cancelButton_))
            cancelButton_->click();
        // Esc is taken even when no button can be pressed, because QDialog would otherwise reject
        // and hide the form without asking MayUnload.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace ui
