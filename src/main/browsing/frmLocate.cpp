/*
 * Asks for the key to seek and leaves it in the global strLocate_key. Ask_locate_key fills in the
 * labels and waits in exec; OK stores the key, while Cancel or closing the window empties it. A
 * date is checked and turned into its serial day before it is stored, so the browser gets a text
 * in either case.
 */
#include "main/browsing/frmLocate.h"

#include "Schema_names.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/Validation_routines.h"

#include "platform/ui/controls.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/trap_without_transaction.h"
#include "platform/vb/date_serial.h"
#include "platform/vb/number_conversion.h"

#include <QLayout>
#include <QLineEdit>
#include <cmath>

namespace sheld {

namespace {

const QStringList DATE_INDEXES = {schema::books::REGISTERED_ON_INDEX, schema::deregistered_books::DEREGISTERED_ON_INDEX,
                                  schema::subscribers::EXPIRES_ON_INDEX};

}  // namespace

bool Is_date_index(const QString& indexName)
{
    return DATE_INDEXES.contains(indexName, Qt::CaseSensitive);
}

QString Serial_day_text(const QDateTime& date)
{
    // The floor drops the time of day: six in the evening on day 36892 is 36892.75 and gives
    // 36892.
    return vb::Str(qint64(std::floor(vb::ToSerial(date))));
}

frmLocate::frmLocate(QWidget* parent)
    : Browser_dialog(QStringLiteral("frmLocate"), QStringLiteral("Locate"), HELP_LOCATE_DIALOG, parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The layout keeps the dialog at the size its contents ask for, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    txtSorted_as_to = Make_locked_box(QStringLiteral("txtSorted_as_to"));
    txtLocate = ui::New_control<QLineEdit>(this, QStringLiteral("txtLocate"));
    Add_row(QStringLiteral("Sorted as to"), txtSorted_as_to);
    Add_row(QStringLiteral("Locate"), txtLocate);
}

void frmLocate::Form_Activate()
{
    txtLocate->setFocus();
}

// Only the window's own close control empties the key here; a close that comes from cmdOK_Click
// must keep the key just stored.
void frmLocate::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel;
    // Closing the window is a Cancel: no old key is left for the browser to seek.
    if (unloadMode == ui::vbFormControlMenu)
        strLocate_key.clear();
}

void frmLocate::cmdOK_Click()
{
    ui::TrapWithoutTransaction([this] {
        if (Is_date_index(strCurrent_index)) {
            // A date that fails the check leaves the dialog open and strLocate_key unchanged, so
            // the user can correct it.
            if (!Validate_date(txtLocate, QStringLiteral(" date ")))
                return;
            // The serial day replaces the typed date in the box, so the line that stores the key
            // serves dates and other keys alike.
            txtLocate->setText(Serial_day_text(Get_text_box_date(txtLocate)));
        }
        strLocate_key = txtLocate->text();
        Unload();
    });
}

void frmLocate::cmdCancel_Click()
{
    ui::Trap([this] {
        // The key is emptied before the dialog closes, because the caller reads it once exec has
        // returned.
        strLocate_key.clear();
        Unload();
    });
}

void Ask_locate_key(QWidget* owner, const QString& tableName, const QString& indexName)
{
    frmLocate dialog(owner);
    dialog.txtTable->setText(tableName);
    dialog.txtSorted_as_to->setText(indexName);
    dialog.txtLocate->clear();
    dialog.exec();
}

}  // namespace sheld
