#include "main/options/frmChange_Password.h"

#include "main/options/Options_help_contexts.h"

#include "Help.h"

#include "platform/ui/beep_and_cursor.h"
#include "platform/ui/caption_width.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace sheld {

namespace {

constexpr int PASSWORD_MAX_LENGTH = 30;
constexpr int MINIMUM_WIDTH = 320;  // pixels

// A password may hold the characters 32 to 126 but "?"; the settings store keeps no others. The rule holds for
// pasted text as for typed keys: an edit that would bring in any other character is dropped whole, with a beep.
class Password_characters : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& /*position*/) const override
    {
        for (const QChar character : input)
            if (character.unicode() < 32 || character.unicode() > 126 || character == QLatin1Char('?'))
                return Invalid;
        return Acceptable;
    }
};

} // namespace

frmChange_Password::frmChange_Password(QWidget* parent) : ui::Form(QStringLiteral("frmChange_Password"), parent)
{
    setWindowTitle(QStringLiteral("Change Password"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    SetControlBox(false);
    SetHelpContext(HELP_OPTIONS_USERS);

    Label1 = ui::New_control<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("Password"));
    txtPassword = ui::New_control<QLineEdit>(this, QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));   // "*"
    txtPassword->setMaxLength(PASSWORD_MAX_LENGTH);
    txtPassword->setValidator(new Password_characters(txtPassword));
    // Qt also reports a key refused for the length limit here; that key beeps too.
    connect(txtPassword, &QLineEdit::inputRejected, this, [] { ui::Beep(); });
    Label1->setBuddy(txtPassword);

    cmdOK = ui::New_button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setDefault(true);
    cmdHelp = ui::New_button(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"));
    cmdCancel = ui::New_button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    SetCancelButton(cmdCancel);
    SetHelpButton(cmdHelp);
    connect(cmdOK, &QPushButton::clicked, this, &frmChange_Password::cmdOK_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmChange_Password::cmdHelp_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmChange_Password::cmdCancel_Click);

    auto* entry = new QHBoxLayout;
    entry->addWidget(Label1);
    entry->addWidget(txtPassword, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addLayout(buttons);
    Fit_caption();
}

// A fixed size, wide enough for the caption that the caller sets (the user's name follows "Change Password : ").
void frmChange_Password::Fit_caption()
{
    // The first caption is set before the controls are laid out; the size is fitted once they are.
    if (layout() == nullptr)
        return;
    setFixedSize(std::max({MINIMUM_WIDTH, sizeHint().width(), ui::Width_for_caption(this)}), sizeHint().height());
}

void frmChange_Password::changeEvent(QEvent* event)
{
    ui::Form::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange)
        Fit_caption();
}

void frmChange_Password::Form_Activate()
{
    txtPassword->setFocus();
    confirming_ = false;
}

void frmChange_Password::cmdOK_Click()
{
    if (!confirming_) {
        first_entry_ = txtPassword->text();
        txtPassword->clear();
        ui::MsgBox(QStringLiteral("Please enter the password again for confirmation purposes."), ui::vbInformation,
                   QStringLiteral("Enter Password"));
        // The confirmation is typed where the first entry was, however OK was pressed.
        txtPassword->setFocus();
        confirming_ = true;
        return;
    }
    if (first_entry_.toUpper() == txtPassword->text().toUpper()) {
        result_ = txtPassword->text();
        Unload();
        return;
    }
    ui::MsgBox(QStringLiteral("The password you just entered ") +
                   QStringLiteral("did not match the one which you first entered.") +
                   QStringLiteral(" Please try again"),
               ui::vbExclamation, QStringLiteral("Password Mismatch"));
    txtPassword->clear();
    txtPassword->setFocus();
    first_entry_.clear();
    confirming_ = false;
}

void frmChange_Password::cmdCancel_Click()
{
    txtPassword->clear();
    result_ = PASSWORD_CHANGE_CANCELLED;
    Unload();
}

void frmChange_Password::cmdHelp_Click()
{
    Show_help(HELP_OPTIONS_USERS);
}

} // namespace sheld
