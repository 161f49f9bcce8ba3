/*
 * Lays out labelled rows above a row of buttons and leaves what Ok and Cancel do to the derived
 * class. The constructor places the table row first, so later Add_row calls append below it in the
 * order they are made. The table box starts empty.
 */
#include "main/browsing/Browser_dialog.h"

#include "Help.h"

#include "platform/ui/controls.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sheld {

Browser_dialog::Browser_dialog(const QString& name, const QString& caption, long helpContext, QWidget* parent)
    : ui::Form(name, parent)
{
    setWindowTitle(caption);
    SetHelpContext(helpContext);

    txtTable = Make_locked_box(QStringLiteral("txtTable"));
    cmdOK = ui::New_button(this, QStringLiteral("cmdOK"), QStringLiteral("Ok"));
    cmdOK->setDefault(true);
    cmdHelp = ui::New_button(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"));
    SetHelpButton(cmdHelp);
    cmdCancel = ui::New_button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    SetCancelButton(cmdCancel);

    fields_ = new QFormLayout;
    fields_->addRow(QStringLiteral("Table"), txtTable);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields_);
    layout->addLayout(buttons);

    // The lambda calls the pure virtual handler at click time, when the derived object is
    // complete, so the override runs.
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, &Browser_dialog::cmdHelp_Click);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void Browser_dialog::Add_row(const QString& label, QWidget* control)
{
    fields_->addRow(label, control);
}

QLineEdit* Browser_dialog::Make_locked_box(const QString& name)
{
    auto* box = ui::New_control<QLineEdit>(this, name);
    box->setReadOnly(true);
    // Tab and mouse clicks pass the box by, which leaves the focus to the rows and buttons that
    // take input.
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

void Browser_dialog::cmdHelp_Click()
{
    Show_help(std::int32_t(HelpContext()));
}

}  // namespace sheld
