/*
 * Works out a new end date for one loan or request and hands it back without storing it. The
 * caller gives the row and its dates to Prepare and then shows the dialog, which refills its lists
 * from them. Ok passes the chosen kind of adjustment down to Work_out_new_date, which reads the
 * row afresh and judges the date; Compute_new_end_date turns that verdict into a message or a
 * result. The result has two parts to be read together: the Tag says how the dialog ended, and the
 * global dtmAdjusted_date holds this use's date only when the Tag is Ok.
 */
#include "main/loans_list/frmAdjust_due_or_expiry_date.h"

#include "main/Global_declarations_and_procedures.h"

#include "Display_formats.h"
#include "Help.h"
#include "New_line.h"

#include "platform/ui/controls.h"
#include "platform/ui/error_trap.h"
#include "platform/ui/message_box.h"
#include "platform/ui/single_window.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/date_names.h"
#include "platform/vb/date_serial.h"
#include "platform/vb/format.h"
#include "platform/vb/number_conversion.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sheld {

namespace {

// How many years past the current one the year list offers.
constexpr int YEARS_AHEAD = 5;

// Two-digit entries from first to last.
void Fill_numbers(QComboBox* list, int first, int last)
{
    // The dialog is reused, so without the clear each showing would add a second set of entries.
    list->clear();
    for (int number = first; number <= last; ++number)
        list->addItem(QString::asprintf("%02d", number));
}

// Goes by the text, not the index, because the lists start at different numbers: "07" gives 7
// whether the list starts at 00 or at 01. Val passes over the leading blank of a year entry, and
// an empty text gives 0.
int Selected_number(const QComboBox* list)
{
    return static_cast<int>(vb::Val(list->currentText()));
}

}  // namespace

// Kept for the whole run, as the list expects to find its last choice again.
frmAdjust_due_or_expiry_date& frmAdjust_due_or_expiry_date::Instance()
{
    return ui::Single_window<frmAdjust_due_or_expiry_date>();
}

// Builds the controls once and leaves the lists empty, as their contents depend on the row given
// to Prepare.
frmAdjust_due_or_expiry_date::frmAdjust_due_or_expiry_date(QWidget* parent)
    : ui::Form(QStringLiteral("frmAdjust_due_or_expiry_date"), parent)
{
    SetHelpContext(HELP_ADJUST_DUE_OR_EXPIRY_DATE);

    optAdd = ui::New_control<QRadioButton>(this, QStringLiteral("optAdd"), QStringLiteral("Add"));
    optSubtract = ui::New_control<QRadioButton>(this, QStringLiteral("optSubtract"), QStringLiteral("Subtract"));
    optSpecify_Date =
        ui::New_control<QRadioButton>(this, QStringLiteral("optSpecify_Date"), QStringLiteral("Specify Date"));
    // The group answers checkedButton for cmdOK_Click, and lets Form_Load lift the one-choice rule
    // for a moment.
    options_ = new QButtonGroup(this);
    options_->addButton(optAdd);
    options_->addButton(optSubtract);
    options_->addButton(optSpecify_Date);

    auto* rows = new QGridLayout();
    // The grid row is also the array index, 0 for Add and 1 for Subtract; New_date picks its lists
    // by the same numbers.
    const std::array<QRadioButton*, 2> periodOptions{optAdd, optSubtract};
    for (int i = 0; i < 2; ++i) {
        cboMonths[i] = ui::New_control<QComboBox>(this, QStringLiteral("cboMonths(%1)").arg(i));
        cboDays[i] = ui::New_control<QComboBox>(this, QStringLiteral("cboDays(%1)").arg(i));
        rows->addWidget(periodOptions[i], i, 0);
        rows->addWidget(new QLabel(QStringLiteral("Months"), this), i, 1);
        rows->addWidget(cboMonths[i], i, 2);
        rows->addWidget(new QLabel(QStringLiteral("Days"), this), i, 3);
        rows->addWidget(cboDays[i], i, 4);
    }
    cboDay = ui::New_control<QComboBox>(this, QStringLiteral("cboDay"));
    cboMonth = ui::New_control<QComboBox>(this, QStringLiteral("cboMonth"));
    cboYear = ui::New_control<QComboBox>(this, QStringLiteral("cboYear"));
    rows->addWidget(optSpecify_Date, 2, 0);
    auto* date = new QHBoxLayout();
    date->addWidget(cboDay);
    date->addWidget(cboMonth);
    date->addWidget(cboYear);
    rows->addLayout(date, 2, 1, 1, 4);

    cmdOK = ui::New_button(this, QStringLiteral("cmdOK"), QStringLiteral("Ok"));
    cmdHelp = ui::New_button(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"));
    cmdCancel = ui::New_button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    SetCancelButton(cmdCancel);
    SetHelpButton(cmdHelp);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &frmAdjust_due_or_expiry_date::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAdjust_due_or_expiry_date::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmAdjust_due_or_expiry_date::cmdHelp_Click);
}

// Only stores values, so it has to run before the dialog is shown: showEvent builds the lists from
// them. The key is kept because Ok seeks the row again instead of trusting the date given here.
void frmAdjust_due_or_expiry_date::Prepare(const Loan_or_request_key& row, const QDateTime& current_end_date,
                                           int start_year)
{
    row_ = row;
    SetTag(QString());  // no result until a button gives one
    current_day_ = vb::Day(current_end_date);
    current_month_ = vb::Month(current_end_date);
    current_year_ = vb::Year(current_end_date);
    start_year_ = start_year;
}

// A new load starts with no option chosen; the choice then survives hiding.
void frmAdjust_due_or_expiry_date::Form_Load()
{
    // An exclusive group will not let its checked button be unchecked, so the rule is lifted while
    // the options are cleared.
    options_->setExclusive(false);
    for (QAbstractButton* option : options_->buttons())
        option->setChecked(false);
    options_->setExclusive(true);
    cboDays[0]->setFocus();
}

// The lists are built anew at every showing, from the row given; the option buttons are left as they are.
void frmAdjust_due_or_expiry_date::showEvent(QShowEvent* event)
{
    ui::Form::showEvent(event);
    Fill_lists();
}

void frmAdjust_due_or_expiry_date::Fill_lists()
{
    for (int i = 0; i < 2; ++i) {
        // The lists start at 00, which Qt selects when the first entry goes in, so a period can be
        // months alone or days alone. With 00 left in both, the date keeps its day.
        Fill_numbers(cboMonths[i], 0, 12);
        Fill_numbers(cboDays[i], 0, 31);
    }
    Fill_numbers(cboDay, 1, 31);
    cboMonth->clear();
    for (int month = 1; month <= 12; ++month)
        cboMonth->addItem(vb::kMonthNames[month]);
    // A request's expiry worked out from an overdue loan can lie in a year before the request was made, so the
    // list spans both years whichever comes first.
    cboYear->clear();
    const int first_year = std::min(start_year_, current_year_);
    // A loan begun in 2019 and due in 2021 gets the years 2019 to 2026. The current year is within
    // the range whichever year comes first, so the findText below has an entry to find.
    const int last_year = std::max(start_year_, current_year_) + YEARS_AHEAD;
    for (int year = first_year; year <= last_year; ++year)
        cboYear->addItem(vb::Str(year));

    // Indexes count from 0 and the entries from 1: the 17th is index 16.
    cboDay->setCurrentIndex(current_day_ - 1);
    cboMonth->setCurrentIndex(current_month_ - 1);
    // The search text is made by the same vb::Str as the entries, so the blank it puts before a
    // positive number is there on both sides of the match.
    cboYear->setCurrentIndex(cboYear->findText(vb::Str(current_year_)));
}

// Closing from the title bar does not pass through Finish, so the caller's Cancel is set here. The
// cancel argument is left alone, so the unload goes ahead.
void frmAdjust_due_or_expiry_date::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel, (void)unloadMode;
    SetTag(RESULT_CANCEL);
}

void frmAdjust_due_or_expiry_date::cmdOK_Click()
{
    // Null until an option is chosen, as after a new load; the dialog then stays open.
    const QAbstractButton* chosen = options_->checkedButton();
    if (chosen == nullptr) {
        ui::MsgBox(QStringLiteral("Specify how you would like to adjust the date."), ui::vbExclamation,
                   QStringLiteral("Error"));
        return;
    }
    // The group holds three buttons, so what is neither Add nor Subtract is Specify Date.
    const Adjustment kind = chosen == optAdd        ? Adjustment::Add
                            : chosen == optSubtract ? Adjustment::Subtract
                                                    : Adjustment::Specify;
    Apply_adjustment(kind);
}

void frmAdjust_due_or_expiry_date::Apply_adjustment(Adjustment kind)
{
    // Loans and requests share the calculation and differ only in the texts handed to
    // Compute_new_end_date.
    if (row_.kind == Loans_or_requests::Loans)
        Compute_new_due_date(kind);
    else
        Compute_new_expiry_date(kind);
}

void frmAdjust_due_or_expiry_date::Compute_new_due_date(Adjustment kind)
{
    Compute_new_end_date(kind, {QStringLiteral("Unable to determine loan record."),
                                {QStringLiteral("You cannot set the due date to a date before "),
                                 QStringLiteral("the day on which the book was borrowed."),
                                 QStringLiteral("The book was borrowed on ")},
                                QStringLiteral("Adjust Due date")});
}

void frmAdjust_due_or_expiry_date::Compute_new_expiry_date(Adjustment kind)
{
    Compute_new_end_date(kind, {QStringLiteral("Unable to determine requisition record."),
                                {QStringLiteral("You cannot set the requsition exipry date to a "),
                                 QStringLiteral("date before the day on which the book was "),
                                 QStringLiteral("requested. The book was requested on ")},
                                QStringLiteral("Adjust Expiry date")});
}

// Accepted: the date is kept in dtmAdjusted_date and the dialog ends with Ok. Refused: the dialog stays open with
// its choices.
void frmAdjust_due_or_expiry_date::Compute_new_end_date(Adjustment kind, const Adjustment_texts& texts)
{
    // Starts as Row_gone. When Trap returns false the verdict is not looked at: the dialog stays
    // open and the Tag is still the empty one from Prepare.
    Outcome outcome;
    if (!ui::Trap([&] { outcome = Work_out_new_date(kind); }))
        return;
    switch (outcome.verdict) {
    case Outcome::Row_gone:
        ui::MsgBox(texts.row_gone, ui::vbCritical, QStringLiteral("System Error"));
        Finish(RESULT_CANCEL);
        break;
    case Outcome::Before_start: {
        QStringList lines = texts.refusal_lines;
        // The start date becomes the last line of the message, which is why the last refusal text
        // ends in "on".
        lines << vb::Format(outcome.date, strDate_format);
        ui::MsgBox(lines.join(strNew_line), ui::vbExclamation, texts.refusal_title);
        break;
    }
    case Outcome::Accepted:
        // Stored before Finish, so the date is in place when the caller sees the Ok tag.
        dtmAdjusted_date = outcome.date;
        Finish(RESULT_OK);
        break;
    }
}

// Reads the row again, so the base is the date as it stands now.
frmAdjust_due_or_expiry_date::Outcome frmAdjust_due_or_expiry_date::Work_out_new_date(Adjustment kind) const
{
    // The seek also makes the row the current record of its table, which the field reads below
    // depend on. An empty Outcome means Row_gone.
    if (!Seek_loan_or_request(row_))
        return {};
    const dao::Recordset& table = Table_of(row_.kind);
    const QDateTime new_date = New_date(kind, table[End_date_field(row_.kind)].Value().toDateTime());
    // The time of day is dropped because New_date gives midnight. A book borrowed on 5 March at
    // 14:30 can then be due on 5 March; with the time kept, that date would count as earlier and
    // be refused.
    const QDateTime start_date = vb::MakeDateTime(table[Start_date_field(row_.kind)].Value().toDateTime().date());
    if (new_date < start_date)
        return {Outcome::Before_start, start_date};
    return {Outcome::Accepted, new_date};
}

// Months and days out of range carry into the next or earlier months and years: 31 April is 1 May.
QDateTime frmAdjust_due_or_expiry_date::New_date(Adjustment kind, const QDateTime& current_end_date) const
{
    const int year = vb::Year(current_end_date);
    const int month = vb::Month(current_end_date);
    const int day = vb::Day(current_end_date);
    switch (kind) {
    case Adjustment::Add:
        // 31 January plus one month asks for 31 February, which DateSerial carries to 3 March, or
        // 2 March in a leap year.
        return vb::DateSerial(year, month + Selected_number(cboMonths[0]), day + Selected_number(cboDays[0]));
    case Adjustment::Subtract:
        // 15 March less 1 month and 20 days asks for day -5 of February. Day 0 is 31 January, so
        // the result is 26 January.
        return vb::DateSerial(year, month - Selected_number(cboMonths[1]), day - Selected_number(cboDays[1]));
    case Adjustment::Specify:
        break;
    }
    // The month comes from the index because its entries are names; the first one, index 0, is
    // month 1.
    return vb::DateSerial(Selected_number(cboYear), cboMonth->currentIndex() + 1, Selected_number(cboDay));
}

void frmAdjust_due_or_expiry_date::cmdCancel_Click()
{
    Finish(RESULT_CANCEL);
}

void frmAdjust_due_or_expiry_date::cmdHelp_Click()
{
    Show_help(HELP_ADJUST_DUE_OR_EXPIRY_DATE);
}

// The dialog hides rather than unloads, so that its choice is there at the next use.
void frmAdjust_due_or_expiry_date::Finish(const QString& result)
{
    // The Tag is set before hiding, since hiding ends the modal showing and the caller reads the
    // Tag straight after it.
    SetTag(result);
    hide();
}

}  // namespace sheld
