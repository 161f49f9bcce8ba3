/*
 * Offers a month and a year and hands the choice back through the tag and the two input controls,
 * which stay readable because the dialog hides itself. Loading fills both controls with defaults.
 * OK checks the year, and on a refusal leaves the dialog open for another try; on success it
 * tidies the year, sets the tag and hides. Close empties the tag, so the tag must be read before
 * the month and year are used.
 */
#include "frmJump.h"

#include "help_context.h"
#include "jump_year.h"
#include "platform/ui/twips_placement.h"

#include "platform/ui/controls.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/help_window.h"
#include "platform/ui/message_box.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/format.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ui::Place;

frmJump::frmJump(QWidget* parent)
    : ui::Form(QStringLiteral("frmJump"), parent),
      Label1(ui::New_control<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("Month"))),
      cboMonth(ui::New_control<QComboBox>(this, QStringLiteral("cboMonth"))),
      Label2(ui::New_control<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("Year"))),
      txtYear(ui::New_control<QLineEdit>(this, QStringLiteral("txtYear"))),
      cmdOK(ui::New_button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"))),
      cmdHelp(ui::New_button(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"))),
      cmdClose(ui::New_button(this, QStringLiteral("cmdClose"), QStringLiteral("Close")))
{
    setWindowTitle(QStringLiteral("Jump To"));
    SetHelpContext(calender::HELP_CONTEXT);
    SetCancelButton(cmdClose);
    // Sizes are in twips, 1440 to the inch, so at 96 dpi the width of 4890 comes to 326 pixels.
    setFixedSize(ui::Pixels_across(this, 4890), ui::Pixels_down(this, 1920));

    // Limits the month to the list's own entries, so the index identifies the month.
    cboMonth->setEditable(false);
    cboMonth->setToolTip(QStringLiteral("Select a month from the drop down list"));
    txtYear->setToolTip(QStringLiteral("Enter the 4 digit year here"));
    cmdOK->setToolTip(QStringLiteral("Jump to the specified month"));
    cmdClose->setToolTip(QStringLiteral("Close jump window without jumping"));

    // The numbers are left, top, width and height: the year box ends at 1485 + 3165 = 4650, in
    // line with the Close button at 3420 + 1230.
    Place(Label1, 225, 270, 1170, 255);
    Place(cboMonth, 1485, 225, 3165, 315);
    Place(Label2, 225, 585, 1170, 255);
    Place(txtYear, 1485, 585, 3165, 315);
    Place(cmdOK, 225, 1215, 1230, 510);
    Place(cmdHelp, 1845, 1215, 1230, 510);
    Place(cmdClose, 3420, 1215, 1230, 510);

    connect(cmdOK, &QPushButton::clicked, this, &frmJump::cmdOK_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmJump::cmdClose_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmJump::cmdHelp_Click);
}

// Every opening starts at January of the current year, whatever month the calendar shows.
void frmJump::Form_Load()
{
    ui::Trap([this] {
        // Without this, a second load of the same dialog would add another twelve months.
        cboMonth->clear();
        // The year 2000 and day 1 only serve to make a date whose month name can be formatted.
        // Items count from 0, so month 12 is at index 11.
        for (int month = 1; month <= 12; ++month)
            cboMonth->addItem(vb::Format(vb::DateSerial(2000, month, 1), QStringLiteral("mmmm")));
        cboMonth->setCurrentIndex(0);
        txtYear->setText(vb::Format(vb::Now(), QStringLiteral("yyyy")));
    });
}

void frmJump::cmdOK_Click()
{
    ui::Trap([this] {
        const double year = calender::Typed_year(txtYear->text());
        const QString refusal = calender::Year_limit_message(year);
        if (!refusal.isEmpty()) {
            ui::MsgBox(refusal, ui::vbInformation + ui::vbOKOnly, QStringLiteral("Calender"));
            txtYear->setFocus();
            return;
        }
        // Narrowed after the limits have held the year to 1800 to 2100. Writing it back replaces
        // what was typed: 1999.6 becomes 2000.
        txtYear->setText(QString::number(static_cast<int>(year)));
        // Set before hiding, since hiding a modal dialog ends its exec().
        SetTag(QStringLiteral("OK"));
        hide();
    });
}

void frmJump::cmdClose_Click()
{
    ui::Trap([this] {
        // Clears an "OK" left by an earlier showing of the same dialog.
        SetTag(QString());
        hide();
    });
}

void frmJump::cmdHelp_Click()
{
    ui::ShowHelpTopic(calender::HELP_CONTEXT);
}
