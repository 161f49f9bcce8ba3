/*
 * Builds a fixed-size window of three captioned read-only boxes and runs it for one lookup result.
 * Show_loan_or_request looks at the result first: without details it shows the verdict, if there
 * is one, and no window is constructed. With details, Show_details replaces the constructor's
 * title and captions before exec makes the window visible, so one window serves both loans and
 * requests.
 */
#include "main/books/frmLoan_Request_data.h"

#include "Help.h"

#include "platform/ui/controls.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/message_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sheld {

namespace {

// Read-only rather than disabled, so the text can still be selected and copied.
QLineEdit* Make_locked_box(QWidget* parent, const QString& name)
{
    auto* box = ui::New_control<QLineEdit>(parent, name);
    box->setReadOnly(true);
    return box;
}

}  // namespace

frmLoan_Request_data::frmLoan_Request_data(QWidget* parent)
    : ui::Form(QStringLiteral("frmLoan_Request_data"), parent)
{
    setWindowTitle(QStringLiteral("Loan/Requisition Details"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetHelpContext(HELP_LOAN_REQUEST_DATA);

    Label1 = ui::New_control<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("Out to"));
    txtSubscriberID = Make_locked_box(this, QStringLiteral("txtSubscriberID"));
    Label2 = ui::New_control<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("Borrowed On"));
    txtFirst_date = Make_locked_box(this, QStringLiteral("txtFirst_date"));
    Label3 = ui::New_control<QLabel>(this, QStringLiteral("Label3"), QStringLiteral("Due On"));
    txtSecond_date = Make_locked_box(this, QStringLiteral("txtSecond_date"));
    // The width follows the box's font: with an M 10 pixels wide the minimum is 240 pixels. The
    // two date boxes share the grid column and widen with it.
    txtSubscriberID->setMinimumWidth(txtSubscriberID->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 24);
    cmdHelp = ui::New_button(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"));
    cmdClose = ui::New_button(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    SetHelpButton(cmdHelp);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtSubscriberID, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(txtFirst_date, 1, 1);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(txtSecond_date, 2, 1);
    grid->addWidget(cmdHelp, 0, 2);
    grid->addWidget(cmdClose, 1, 2);
    // Holds the window at the layout's size hint, so the user cannot resize it, yet it still
    // adapts when Show_details puts in longer captions.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdClose, &QPushButton::clicked, this, &frmLoan_Request_data::CmdClose_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmLoan_Request_data::cmdHelp_Click);
}

void frmLoan_Request_data::Show_details(const Loan_request_details& details)
{
    setWindowTitle(details.caption);
    Label1->setText(details.label1);
    Label2->setText(details.label2);
    Label3->setText(details.label3);
    txtSubscriberID->setText(details.holder);
    txtFirst_date->setText(details.first_date);
    txtSecond_date->setText(details.second_date);
}

void frmLoan_Request_data::CmdClose_Click()
{
    ui::Trap([this] { Unload(); });
}

void frmLoan_Request_data::cmdHelp_Click()
{
    Show_help(HELP_LOAN_REQUEST_DATA);
}

void Show_loan_or_request(QWidget* owner, const Details_lookup& lookup, QLabel* label)
{
    // The two checks are independent: one lookup can bring both a verdict and a label to hide, and
    // the label is hidden only after the verdict call.
    if (!lookup.details) {
        if (lookup.verdict)
            ui::ShowVerdict(*lookup.verdict);
        if (lookup.entry_gone)
            label->hide();
        return;
    }
    // The window lives on the stack and goes when exec returns, so it must not be set to delete
    // itself on closing.
    frmLoan_Request_data window(owner);
    window.Show_details(*lookup.details);
    window.exec();
}

}  // namespace sheld
