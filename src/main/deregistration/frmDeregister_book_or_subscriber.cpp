/*
 * Asks why a record is being ended and passes the answer on to the deregistration procedures. The
 * opener fills in the captions, the locked key box and the form's tag before showing the dialog;
 * the tag later decides both the help topic and which record type is ended. Clicking Deregister
 * validates the texts, runs the write as one trapped step, then shows the outcome and closes. A
 * failed validation or write leaves the dialog open with its texts.
 */
#include "main/deregistration/frmDeregister_book_or_subscriber.h"

#include "Help.h"
#include "main/Validation_routines.h"
#include "main/deregistration/Deregistration.h"

#include "platform/ui/controls.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/message_box.h"
#include "platform/ui/trap_without_transaction.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sheld {

namespace {

// Each length serves twice, as the most the box accepts and as the bound given to Validate_text,
// so the two cannot drift apart.
constexpr int REASON_LENGTH = 30;
constexpr int REMARK_LENGTH = 30;

}  // namespace

frmDeregister_book_or_subscriber::frmDeregister_book_or_subscriber(QWidget* parent)
    : ui::Form(QStringLiteral("frmDeregister_book_or_subscriber"), parent)
{
    // The book wording is only a starting value; Open_deregistration_dialog replaces this title
    // and the key's label.
    setWindowTitle(QStringLiteral("Deregister Book"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    lblTask_Focus = ui::New_control<QLabel>(this, QStringLiteral("lblTask_Focus"), QStringLiteral("Book Number"));
    txtTask_focus = ui::New_control<QLineEdit>(this, QStringLiteral("txtTask_focus"));
    // The key is read back from this box when writing, so locking it keeps the dialog on the
    // record its opener named.
    txtTask_focus->setReadOnly(true);
    Label2 = ui::New_control<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("Reason"));
    txtReason = ui::New_control<QLineEdit>(this, QStringLiteral("txtReason"));
    txtReason->setMaxLength(REASON_LENGTH);
    Label3 = ui::New_control<QLabel>(this, QStringLiteral("Label3"), QStringLiteral("Remark"));
    txtRemark = ui::New_control<QLineEdit>(this, QStringLiteral("txtRemark"));
    txtRemark->setMaxLength(REMARK_LENGTH);

    cmdDeregister = ui::New_button(this, QStringLiteral("cmdDeregister"), QStringLiteral("Deregister"));
    // Enter in a text box presses this button.
    cmdDeregister->setDefault(true);
    cmdHelp = ui::New_button(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"));
    SetHelpButton(cmdHelp);
    cmdCancel = ui::New_button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    SetCancelButton(cmdCancel);

    auto* rows = new QFormLayout;
    rows->addRow(lblTask_Focus, txtTask_focus);
    rows->addRow(Label2, txtReason);
    rows->addRow(Label3, txtRemark);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDeregister);
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(buttons);
    // The window takes the size its contents ask for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The key above is locked: the reason is the first thing to type.
    txtReason->setFocus();

    connect(cmdDeregister, &QPushButton::clicked, this, &frmDeregister_book_or_subscriber::cmdDeregister_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmDeregister_book_or_subscriber::cmdHelp_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDeregister_book_or_subscriber::cmdCancel_Click);
}

long frmDeregister_book_or_subscriber::HelpContext() const
{
    // Asks Kind_of_tag, as the write does, so help and action agree on the kind.
    return Kind_of_tag(Tag()) == Ended_record::Book ? HELP_DEREGISTER_BOOK : HELP_TERMINATE_SUBSCRIPTION;
}

void frmDeregister_book_or_subscriber::cmdDeregister_Click()
{
    // Stays false when validation throws. An error and a rejected text both end the click before
    // anything is written, and the remark is not checked until the reason passes.
    bool accepted = false;
    if (!ui::TrapWithoutTransaction([&] {
            accepted = Validate_text(txtReason, REASON_LENGTH, QStringLiteral("Reason"), 1) &&
                       Validate_text(txtRemark, REMARK_LENGTH, QStringLiteral("Remark"), 0);
        }) ||
        !accepted)
        return;

    const Ended_record kind = Kind_of_tag(Tag());
    const QString key = txtTask_focus->text();
    Deregistration_outcome outcome;
    // The checks, the copy, its log row and the deletion are one transaction: a retry never stores twice and a
    // cancelled one leaves nothing.
    const bool written = ui::TrapWriting([&] {
        // Each attempt overwrites outcome, so after a retry it describes the attempt that
        // succeeded.
        outcome = kind == Ended_record::Book ? Deregister_book(key, txtReason->text(), txtRemark->text())
                                             : Terminate_subscription(key, txtReason->text(), txtRemark->text());
    });
    // The write failed or was given up, so outcome says nothing useful. The record is made current
    // again and the dialog stays open for another try.
    if (!written) {
        ui::Trap([&] { Stand_on_record_to_end(kind, key); });
        return;
    }
    // A refusal or a record that could not be located also arrives here, because the step itself
    // ran without error. Its message is shown and the dialog closes just as after success.
    ui::ShowVerdict(outcome.message);
    Unload();
}

void frmDeregister_book_or_subscriber::cmdHelp_Click()
{
    Show_help(HelpContext());
}

void frmDeregister_book_or_subscriber::cmdCancel_Click()
{
    ui::Trap([this] { Unload(); });
}

void Open_deregistration_dialog(QWidget* owner, const QString& kind, const QString& key)
{
    frmDeregister_book_or_subscriber dialog(owner);
    // Only the comparison uses upper case; the tag below keeps the opener's spelling, which
    // Kind_of_tag compares in upper case too. A kind other than these two leaves the title and
    // label empty.
    const QString upper = kind.toUpper();
    QString caption;
    QString label;
    if (upper == QStringLiteral("BOOK")) {
        caption = QStringLiteral("Deregister Book");
        label = QStringLiteral("Book number");
    } else if (upper == QStringLiteral("SUBSCRIPTION")) {
        caption = QStringLiteral("Terminate Subscription");
        label = QStringLiteral("Subscriber ID");
    }
    dialog.setWindowTitle(caption);
    dialog.lblTask_Focus->setText(label);
    dialog.txtTask_focus->setText(key);
    // Must be set before exec, since the click and help handlers read the tag while the dialog is
    // running.
    dialog.SetTag(kind);
    dialog.exec();
}

}  // namespace sheld
