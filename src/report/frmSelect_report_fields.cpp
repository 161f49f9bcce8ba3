/*
 * Lets the user move fields between an available and a chosen list. The lists hold no state of
 * their own: each button changes the shared Report_fields object, and both lists are then refilled
 * from it. The object is held by reference, so it must outlive the form. OK runs the caller's
 * show_widths and then hides the form.
 */
#include "frmSelect_report_fields.h"

#include "Help_contexts.h"
#include "Report_fields.h"

#include "Help.h"

#include "platform/ui/controls.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace report {

frmSelect_report_fields::frmSelect_report_fields(Report_fields& fields, std::function<void()> show_widths,
                                                 QWidget* parent)
    : ui::Form(QStringLiteral("frmSelect_report_fields"), parent), fields_(fields)
{
    setWindowTitle(QStringLiteral("Choose Report Fields"));
    lstFields_available = ui::New_control<QListWidget>(this, QStringLiteral("lstFields_available"));
    lstFields_chosen = ui::New_control<QListWidget>(this, QStringLiteral("lstFields_chosen"));
    cmdChoose = ui::New_button(this, QStringLiteral("cmdChoose"), QStringLiteral(">"));
    cmdUndo_Choice = ui::New_button(this, QStringLiteral("cmdUndo_Choice"), QStringLiteral("<"));
    cmdChoose_all = ui::New_button(this, QStringLiteral("cmdChoose_all"), QStringLiteral(">>"));
    cmdUndo_all_Choices = ui::New_button(this, QStringLiteral("cmdUndo_all_Choices"), QStringLiteral("<<"));
    cmdChoose->setToolTip(QStringLiteral("Choose the selected field"));
    cmdUndo_Choice->setToolTip(QStringLiteral("Undo the selected choice"));
    cmdChoose_all->setToolTip(QStringLiteral("Choose all fields"));
    cmdUndo_all_Choices->setToolTip(QStringLiteral("Undo all choices"));
    cmdOK = ui::New_control<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setDefault(true);
    cmdHelp = ui::New_button(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"));
    SetHelpButton(cmdHelp);

    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (QPushButton* button : {cmdChoose, cmdUndo_Choice, cmdChoose_all, cmdUndo_all_Choices})
        moves->addWidget(button);
    moves->addStretch();
    auto* lists = new QHBoxLayout;
    lists->addWidget(lstFields_available, 1);
    lists->addLayout(moves);
    lists->addWidget(lstFields_chosen, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons);

    Show_lists();
    // With row 0 made current, the > button works at once. An empty list is left without a current
    // row.
    if (lstFields_available->count() > 0)
        lstFields_available->setCurrentRow(0);

    // The row of the list passed in must belong to the same side as the method passed in:
    // available rows go to Choose_at, chosen rows to Undo_choice_at.
    connect(cmdChoose, &QPushButton::clicked, this,
            [this] { Move_selected(lstFields_available, &Report_fields::Choose_at); });
    connect(cmdUndo_Choice, &QPushButton::clicked, this,
            [this] { Move_selected(lstFields_chosen, &Report_fields::Undo_choice_at); });
    connect(cmdChoose_all, &QPushButton::clicked, this, [this] {
        fields_.Choose_all();
        Show_lists();
    });
    connect(cmdUndo_all_Choices, &QPushButton::clicked, this, [this] {
        fields_.Undo_all_choices();
        Show_lists();
    });
    // The callable is moved into the handler, which keeps it as long as the connection lasts. An
    // empty one is skipped, since calling an empty std::function throws. The form is hidden only
    // after show_widths returns, so an exception from it leaves the form up.
    connect(cmdOK, &QPushButton::clicked, this, [this, show_widths = std::move(show_widths)] {
        if (show_widths)
            show_widths();
        hide();
    });
    connect(cmdHelp, &QPushButton::clicked, this, [] { sheld::Show_help(HELP_CHOOSE_REPORT_FIELDS); });
}

// Both lists are rebuilt even when one field moves, because a move changes both sides. Clearing
// also drops the current row and the selection.
void frmSelect_report_fields::Show_lists()
{
    lstFields_available->clear();
    lstFields_available->addItems(fields_.Available());
    lstFields_chosen->clear();
    lstFields_chosen->addItems(fields_.Chosen());
}

// Passes the list's row number to the given Report_fields method, so the list must keep the order
// of Available() or Chosen(); sorting the widget would move the wrong field. With A, B, C listed
// and B selected, the method gets 1.
void frmSelect_report_fields::Move_selected(QListWidget* list, void (Report_fields::*move_row)(qsizetype))
{
    const QListWidgetItem* item = list->currentItem();
    // An item can be current without being selected, so both are tested, and a click with nothing
    // selected does nothing.
    if (item == nullptr || !item->isSelected())
        return;
    (fields_.*move_row)(list->currentRow());
    Show_lists();
}

} // namespace report
