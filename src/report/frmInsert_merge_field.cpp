/*
 * Offers a list of field names and keeps the one selected when OK is pressed. The choice is stored
 * in the form itself, so the caller reads it from the form once exec has returned.
 */
#include "frmInsert_merge_field.h"

#include "Help_contexts.h"

#include "Help.h"

#include "platform/ui/controls.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace report {

frmInsert_merge_field::frmInsert_merge_field(const QStringList& field_names, QWidget* parent)
    : ui::Form(QStringLiteral("frmInsert_merge_field"), parent)
{
    setWindowTitle(QStringLiteral("Insert merge field"));
    lstFields_available = ui::New_control<QListWidget>(this, QStringLiteral("lstFields_available"));
    lstFields_available->addItems(field_names);
    // With the first name selected, OK pressed straight away chooses it. An empty list has no
    // current item, and OK then leaves the choice empty.
    if (!field_names.isEmpty())
        lstFields_available->setCurrentRow(0);
    cmdOK = ui::New_control<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setDefault(true);
    cmdHelp = ui::New_button(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"));
    cmdCancel = ui::New_button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    SetHelpButton(cmdHelp);
    SetCancelButton(cmdCancel);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lstFields_available, 1);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // The text is copied into the form before the unload, so that the answer does not depend
        // on the list or its items afterwards.
        if (const QListWidgetItem* item = lstFields_available->currentItem())
            chosen_ = item->text();
        Unload();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { Unload(); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { sheld::Show_help(HELP_INSERT_MERGE_FIELD); });
}

} // namespace report
