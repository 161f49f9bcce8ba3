/*
 * Offers the index names in a list and passes the choice back through the global strCurrent_index.
 * Choose_sort_index fills the list and selects the index in use before it waits in exec; only OK
 * writes the global, so Cancel needs no restoring.
 */
#include "main/browsing/frmSort.h"

#include "main/Global_declarations_and_procedures.h"

#include "platform/ui/controls.h"
#include "platform/ui/error_trap.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

namespace sheld {

frmSort::frmSort(QWidget* parent)
    : Browser_dialog(QStringLiteral("frmSort"), QStringLiteral("Sort"), HELP_SORT_DIALOG, parent)
{
    cboSort_as_to = ui::New_control<QComboBox>(this, QStringLiteral("cboSort_as_to"));
    // Without free typing, the text that OK reads can only be one of the offered names.
    cboSort_as_to->setEditable(false);
    Add_row(QStringLiteral("Sort as to"), cboSort_as_to);
}

void frmSort::Form_Activate()
{
    cboSort_as_to->setFocus();
}

void frmSort::cmdOK_Click()
{
    ui::Trap([this] {
        strCurrent_index = cboSort_as_to->currentText();
        Unload();
    });
}

void frmSort::cmdCancel_Click()
{
    ui::Trap([this] { Unload(); });
}

void Choose_sort_index(QWidget* owner, const QString& tableName, const QStringList& indexNames)
{
    frmSort dialog(owner);
    // The entries must be in before the search below; findText gives -1 for no match, which max
    // raises to 0.
    dialog.cboSort_as_to->addItems(indexNames);
    // Index names match without regard to case, as the engine matches them; an index that is not offered
    // selects the first entry.
    dialog.cboSort_as_to->setCurrentIndex(
        std::max(0, dialog.cboSort_as_to->findText(strCurrent_index, Qt::MatchFixedString)));
    dialog.txtTable->setText(tableName);
    dialog.exec();
}

}  // namespace sheld
