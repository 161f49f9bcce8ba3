/*
 * Builds the search dialog, starts the search the user asks for and passes its rows on. A click on
 * Search goes one of two ways: an embedded-string search is handed to another window, while a
 * whole-word search runs here through rsSearch_results, is reduced to a kept result and moves into
 * the results window. intLast_search_field ties the searches to the list: a search sets it,
 * loading resets it, and each activation copies it back into the list.
 */
#include "main/search/frmSearch.h"

#include "Help.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/search/Whole_word_search.h"
#include "main/search/frmSearch_results.h"
#include "main/substring_search/frmEmbedded_search.h"

#include "platform/ui/controls.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/message_box.h"
#include "platform/ui/single_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sheld {

frmSearch::frmSearch(QWidget* parent) : ui::Form(QStringLiteral("frmSearch"), parent)
{
    setWindowTitle(QStringLiteral("Search"));
    SetHelpContext(HELP_SEARCH);

    cboSearch_on = ui::New_control<QComboBox>(this, QStringLiteral("cboSearch_on"));
    // The list position is passed on as the search field's number, so the entries must stay in the
    // order of Search_field.
    cboSearch_on->addItems(Search_field_entries());
    txtSearch_string = ui::New_control<QLineEdit>(this, QStringLiteral("txtSearch_string"));

    Frame1 = ui::New_control<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("Search Type"));
    optWhole_word = ui::New_control<QRadioButton>(Frame1, QStringLiteral("optWhole_word"), QStringLiteral("Whole word"));
    optEmbedded_string =
        ui::New_control<QRadioButton>(Frame1, QStringLiteral("optEmbedded_string"), QStringLiteral("Embedded string"));
    auto* options = new QVBoxLayout(Frame1);
    options->addWidget(optWhole_word);
    options->addWidget(optEmbedded_string);

    cmdSearch = ui::New_control<QPushButton>(this, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    cmdSearch->setDefault(true);
    cmdHelp = ui::New_control<QPushButton>(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"));
    cmdClose = ui::New_control<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    SetCancelButton(cmdClose);
    SetHelpButton(cmdHelp);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Search On"), this), 0, 0);
    fields->addWidget(cboSearch_on, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Search string"), this), 1, 0);
    fields->addWidget(txtSearch_string, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSearch);
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);

    connect(cmdSearch, &QPushButton::clicked, this, &frmSearch::cmdSearch_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmSearch::cmdHelp_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmSearch::CmdClose_Click);
}

void frmSearch::Show_window()
{
    ui::Show_centred_or_bring_forward(this);
}

// Each load starts afresh, as a window made anew would.
void frmSearch::Form_Load()
{
    // Reset together with the list, since Form_Activate copies this value into the list and would
    // otherwise bring back the field of an earlier search.
    intLast_search_field = 0;
    cboSearch_on->setCurrentIndex(0);
    txtSearch_string->clear();
    optWhole_word->setChecked(true);
}

void frmSearch::Form_Activate()
{
    ui::Trap([this] {
        // A field picked but not searched is dropped here: after a hit at position 4, picking 6,
        // leaving the window and coming back shows 4 again.
        cboSearch_on->setCurrentIndex(intLast_search_field);
        txtSearch_string->setFocus();
    });
}

void frmSearch::cmdSearch_Click()
{
    if (optEmbedded_string->isChecked()) {
        // Recorded before the other window starts, so it does not depend on whether that search
        // finds anything.
        intLast_search_field = static_cast<std::int16_t>(cboSearch_on->currentIndex());
        Embedded_search_window().Start(txtSearch_string->text(), intLast_search_field);
        return;
    }
    Whole_word_search();
}

// The query and the reading of its result run under the trap; its message and the results window come after, with
// no transaction open.
void frmSearch::Whole_word_search()
{
    const int position = cboSearch_on->currentIndex();
    std::optional<Kept_search_result> result;
    if (!ui::Trap([&] {
            // Should the trap run this body more than once, a result from an earlier run must not
            // pass for the last one's.
            result.reset();
            if (Run_whole_word_search(position, txtSearch_string->text()))
                result = Kept_search_result::Keys_of(rsSearch_results, Is_book_field(position));
        }))
        return;
    // An empty result means that the query ran and found no row, since a failed run has already
    // returned above. intLast_search_field keeps its earlier value.
    if (!result) {
        ui::MsgBox(cboSearch_on->itemText(position) + QStringLiteral(" not found."), ui::vbExclamation | ui::vbOKOnly,
                   QStringLiteral("Search"));
        return;
    }
    intLast_search_field = static_cast<std::int16_t>(position);
    // Book fields must give exactly "Book", the word the results window compares its Tag with. The
    // keys and the kind come from the same position, so they agree.
    Search_results_window().Show_result(std::move(*result),
                                        Is_book_field(position) ? QStringLiteral("Book") : QStringLiteral("Subscriber"));
}

void frmSearch::cmdHelp_Click()
{
    Show_help(HELP_SEARCH);
}

void frmSearch::CmdClose_Click()
{
    Unload();
}

// No control of the window takes F2, so it reaches the window from whichever control has the focus.
void frmSearch::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2) {
        ui::Trap([this] { Show_task_switch_menu(); });
        // F2 ends here; other keys go on to the base form.
        event->accept();
        return;
    }
    ui::Form::keyPressEvent(event);
}

// New of the task-switch menu has nothing to empty here.
void frmSearch::Show_task_switch_menu()
{
    task_switch_menu_.Show(false);
}

frmSearch& Search_window(QWidget* owner)
{
    return ui::Single_window<frmSearch>(owner);
}

}  // namespace sheld
