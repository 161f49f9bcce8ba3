/*
 * Checks what was typed into a form's text boxes and puts accepted text into its normal form. The
 * duration and date checks cut the text into numbers at fixed positions, then a message builder
 * returns the refusal, or an empty text for a pass. A refusal is shown in a message box before the
 * check returns false. The two confirming questions and Get_text_box_date read the box again
 * instead of taking a stored value, so they must follow the matching check. The text and
 * whole-number checks can rewrite the box; the subscriber ID check only reads it.
 */
#include "main/Validation_routines.h"

#include "main/Multi_line_text.h"

#include "Display_formats.h"
#include "New_line.h"

#include "platform/ui/message_box.h"
#include "platform/vb/date_functions.h"
#include "platform/vb/format.h"
#include "platform/vb/number_conversion.h"
#include "platform/vb/string_functions.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <algorithm>
#include <climits>
#include <cmath>

namespace sheld {

namespace {

const QString OPTIONS_FORM = QStringLiteral("frmSetup");
const QString OPTIONS_TABS = QStringLiteral("SSTabOptions");
constexpr int LIMITS_TAB = 2;  // holds both period boxes

// The number at the start of a piece of the text, rounded down; a piece past the end of the text reads as 0.
double Whole_part(const QString& text, int start, int length)
{
    // Mid counts from 1, and Val stops at the first character that cannot belong to a number: "5 "
    // gives 5 and "ab" gives 0.
    return std::floor(vb::Val(vb::Mid(text, start, length)));
}

bool Is_on_options_dialog(const QLineEdit* box)
{
    // window() climbs to the top-level widget, so a box nested in a tab page is still matched by
    // its form's name.
    return box->window()->objectName() == OPTIONS_FORM;
}

// A number as the sign-place text ("20" gives " 20"), which the messages splice in after a blank.
QString Sign_place(double number)
{
    return vb::Str(number);
}

void Reject(QLineEdit* box, const QString& message, int buttons, const QString& title)
{
    ui::MsgBox(message, buttons, title);
    box->setFocus();
}

struct Period {
    double months;
    double days;
};

Period Read_period(const QString& text)
{
    // In "01M05D" the months are characters 1 and 2, the days 4 and 5. The letters between are not
    // looked at here, so the format must have been checked before.
    return {Whole_part(text, 1, 2), Whole_part(text, 4, 2)};
}

// "13 Months  5 Days", as the period messages show it.
QString Describe(const Period& period)
{
    // The 0 in the pattern keeps one digit at least, so an empty period reads "0 Months  0 Days";
    // only exactly 1 takes the singular.
    return vb::Format(period.months, QStringLiteral("#0 ")) +
           (period.months == 1 ? QStringLiteral("Month") : QStringLiteral("Months")) +
           vb::Format(period.days, QStringLiteral("  #0 ")) +
           (period.days == 1 ? QStringLiteral("Day") : QStringLiteral("Days"));
}

QString Duration_message(const QString& text)
{
    // An empty box passes; Read_period then gives 0 and 0, which Validate_duration writes as
    // "00M00D".
    if (text.isEmpty())
        return {};
    if (text.size() != 6 || vb::UCase(vb::Mid(text, 3, 1)) != QLatin1String("M") ||
        vb::UCase(vb::Mid(text, 6, 1)) != QLatin1String("D"))
        return QStringLiteral("Invalid duration format. The acceptable format is **M**D "
                              "where * represents a digit. Consult help for more information.");
    const Period period = Read_period(text);
    // Both range refusals gather in one message. A minus sign fits into the two places, so
    // "-1M05D" passes the format test and is refused here as month -1.
    QString message;
    if (period.months < 0 || period.months > 12)
        message = QStringLiteral("The number of months must range from 00 to 12");
    if (period.days < 0 || period.days > 31)
        message += strNew_line + QStringLiteral("The number of days must range from 00 to 31");
    // The interpretation is added only to a range refusal: "13M05D" also tells the user that it
    // was read as 13 months and 5 days.
    if (!message.isEmpty())
        message += strNew_line + QStringLiteral("Your loan period had been interpreted") + strNew_line +
                   QStringLiteral(" as ") + Describe(period);
    return message;
}

struct Typed_date {
    double day;
    double month;
    double year;
};

Typed_date Read_typed_date(const QString& text)
{
    // In "25/12/2001" the day starts at character 1, the month at 4 and the year at 7; characters
    // 3 and 6 are skipped.
    return {Whole_part(text, 1, 2), Whole_part(text, 4, 2), Whole_part(text, 7, 4)};
}

QString Date_message(const QString& trimmed, const Typed_date& date, const QString& itemName)
{
    if (trimmed.isEmpty())
        return QStringLiteral("Enter ") + itemName;
    // A piece without a number reads as 0, so the zero test also refuses "ab/12/2001". The length
    // test refuses "1/2/2001", whose pieces would be cut at the wrong places.
    if (trimmed.size() != 10 || date.day == 0 || date.month == 0 || date.year == 0)
        return QStringLiteral("Invalid date format. Acceptable format is dd/mm/yyyy without any leading spaces. "
                              "Zero Values are not allowed and the date should be 10 characters long.");
    // Day, month and year are tested apart from each other, so "31/02/2001" passes; the excess
    // days run on into March when the date is built.
    QString message;
    if (date.day < 1 || date.day > 31)
        message = QStringLiteral("The day must range from 1 to 31");
    if (date.month < 1 || date.month > 12)
        message += strNew_line + QStringLiteral(" The value for the month must range from 1 to 12");
    if (date.year < 1800 || date.year > 2100)
        message += strNew_line + QStringLiteral("The  year must range from 1800 to 2100");
    if (!message.isEmpty())
        message += strNew_line + QStringLiteral("Your ") + itemName + QStringLiteral(" had been interpreted as ") +
                   strNew_line + vb::Format(date.day, QStringLiteral("00")) + QLatin1Char('/') +
                   vb::Format(date.month, QStringLiteral("00")) + QLatin1Char('/') +
                   vb::Format(date.year, QStringLiteral("0000"));
    return message;
}

int Clamped_to_int(double value)
{
    // Converting a double outside the range of int is undefined in C++, so the value is brought
    // into range before the cast.
    return static_cast<int>(std::clamp(value, double(INT_MIN), double(INT_MAX)));
}

QString Ordinal(int position)
{
    // The position counts from 1 and must lie between 1 and 8; there is no check here, and the
    // loop in Validate_subscriber_id keeps to that range.
    static const char* const ordinals[] = {"first", "second", "third", "fourth",
                                           "fifth", "sixth",  "seventh", "eighth"};
    return QString::fromLatin1(ordinals[position - 1]);
}

}  // namespace

bool Validate_duration(QLineEdit* box)
{
    const QString text = vb::Trim(box->text());
    // The trimmed text goes back even when it is refused below, so the user corrects the same text
    // that was judged.
    box->setText(text);
    const QString message = Duration_message(text);
    if (!message.isEmpty()) {
        // A widget on a hidden tab page does not take the focus until it is shown, so the tab must
        // change before Reject sets the focus.
        if (Is_on_options_dialog(box))
            if (auto* tabs = box->window()->findChild<QTabWidget*>(OPTIONS_TABS))
                tabs->setCurrentIndex(LIMITS_TAB);
        Reject(box, message, ui::vbOKOnly, QStringLiteral("Loan Duration Error"));
        return false;
    }
    const Period period = Read_period(text);
    // Rewriting from the numbers pads them to two digits: "1 M5 D" has the right length and
    // letters, reads as 1 and 5, and becomes "01M05D".
    box->setText(vb::Format(period.months, QStringLiteral("00")) + QLatin1Char('M') +
                 vb::Format(period.days, QStringLiteral("00")) + QLatin1Char('D'));
    return true;
}

bool Confirm_entered_duration(QLineEdit* box)
{
    const QString question = QStringLiteral("You loan period has been interpreted as ") + strNew_line +
                             Describe(Read_period(box->text())) + strNew_line + QStringLiteral("Is this correct?");
    if (ui::MsgBox(question, ui::vbYesNo | ui::vbQuestion, QStringLiteral("Confirm Loan Period")) == ui::vbYes)
        return true;
    box->setFocus();
    return false;
}

bool Validate_date(QLineEdit* box, const QString& itemName)
{
    // The pieces are read from the text as typed: a leading blank shifts them.
    const Typed_date date = Read_typed_date(box->text());
    // Trimming must come after the reading. For " 12/03/2001" the month piece is "/0", which reads
    // as 0, so the date is refused although its trimmed text has 10 characters.
    const QString trimmed = vb::Trim(box->text());
    box->setText(trimmed);
    const QString message = Date_message(trimmed, date, itemName);
    if (message.isEmpty())
        return true;
    Reject(box, message, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Date Error"));
    return false;
}

bool Confirm_entered_date(QLineEdit* box, const QString& itemName)
{
    const QDateTime date = Get_text_box_date(box);
    // The month is written as a word, so a day and month typed the wrong way round show up:
    // "03/04/2001" is asked about as a day in April.
    const QString question = QStringLiteral("The date you entered for the ") + itemName +
                             QStringLiteral(" data item has been interpreted as :") + strNew_line +
                             vb::Format(date, QStringLiteral("dddd dd mmmm yyyy")) + strNew_line +
                             QStringLiteral("Is this correct?");
    if (ui::MsgBox(question, ui::vbYesNo | ui::vbQuestion, QStringLiteral("Confirm date")) == ui::vbYes) {
        // Writing the date back also tidies loose input: "1 /2 /2001" is 10 characters long,
        // passes the check and becomes "01/02/2001".
        box->setText(vb::Format(date, QStringLiteral("dd/mm/yyyy")));
        return true;
    }
    box->setFocus();
    return false;
}

namespace {

// Trims the text and removes the line breaks at its start; gives the refusal, or the empty text when the text
// (made "(none)" when empty and optional) passes.
QString Text_refusal(QString& text, qint16 maximumLength, const QString& itemName, int requiredFlag)
{
    // The line breaks go before the length and emptiness tests, so a box holding nothing but line
    // breaks counts as empty and they do not use up the allowed length.
    text = vb::Trim(text);
    while (!text.isEmpty() && (text.front() == QLatin1Char('\n') || text.front() == QLatin1Char('\r')))
        text.remove(0, 1);
    if (text.size() > maximumLength)
        return itemName + QStringLiteral(" cannot be longer than ") + Sign_place(maximumLength) +
               QStringLiteral(" characters");
    if (text.isEmpty() && requiredFlag == 1)
        return QStringLiteral("Enter ") + itemName;
    if (text.isEmpty())
        text = QStringLiteral("(none)");
    return {};
}

void Set_box_text(QLineEdit* box, const QString& text)
{
    box->setText(text);
}
using sheld::Set_box_text;  // a multi-line box's

// One body serves both kinds of box; overload resolution on Box picks the setter. Without the
// using declaration above, the QLineEdit overload in this unnamed namespace would hide the one in
// sheld for multi-line boxes.
template <typename Box>
bool Check_text(Box* box, QString text, qint16 maximumLength, const QString& itemName, int requiredFlag)
{
    // Text_refusal edits this function's own copy of the text, and the box receives it before the
    // result is looked at, so refused text is left in its trimmed form.
    const QString message = Text_refusal(text, maximumLength, itemName, requiredFlag);
    Set_box_text(box, text);
    if (message.isEmpty())
        return true;
    ui::MsgBox(message, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Error"));
    box->setFocus();
    return false;
}

}  // namespace

bool Validate_text(QLineEdit* box, qint16 maximumLength, const QString& itemName, int requiredFlag)
{
    return Check_text(box, box->text(), maximumLength, itemName, requiredFlag);
}

bool Validate_text(QPlainTextEdit* box, qint16 maximumLength, const QString& itemName, int requiredFlag)
{
    return Check_text(box, Box_text(box), maximumLength, itemName, requiredFlag);
}

bool Validate_whole_number(QLineEdit* box, double minimum, double maximum, const QString& itemName)
{
    // A run of digits too long for a number is simply beyond the limits, with their message.
    const double value = vb::ValOrInfinity(box->text());
    // Infinity equals its own floor, so an endless run of digits passes the whole-number test and
    // is refused by the comparison with the maximum.
    QString message;
    if (value != std::floor(value))
        message = QStringLiteral("The ") + itemName + QStringLiteral(" must be a whole number");
    else if (value < minimum)
        message = QStringLiteral("The ") + itemName + QStringLiteral(" must be greater than ") + Sign_place(minimum);
    else if (value > maximum)
        message = QStringLiteral("The ") + itemName + QStringLiteral(" must be less than or equal to ") +
                  Sign_place(maximum);
    if (message.isEmpty()) {
        // Str leaves a blank in the sign place, which LTrim removes: "12abc" reads as 12, becomes
        // " 12" and is stored as "12".
        box->setText(vb::LTrim(Sign_place(value)));
        return true;
    }
    ui::MsgBox(message, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Error"));
    if (!Is_on_options_dialog(box))
        box->setFocus();
    return false;
}

namespace {

// Only A to Z in either case: a full upper-casing would let through characters that become one of them
// (ß becomes SS, ı becomes I, ſ becomes S).
bool Is_letter_a_to_z(char16_t character)
{
    return (character >= u'A' && character <= u'Z') || (character >= u'a' && character <= u'z');
}

}  // namespace

bool Validate_subscriber_id(QLineEdit* box)
{
    const QString text = box->text();
    const QString title = QStringLiteral("Subscriber ID Input Error");
    // This length test also keeps text.at within the text in the loop below, which reads eight
    // characters.
    if (text.size() < 8) {
        Reject(box, QStringLiteral("The Subscriber ID code must be 8 characters long"),
               ui::vbOKOnly | ui::vbExclamation, title);
        return false;
    }
    // The loop does not stop at the first misfit: each one adds its own line, so a single message
    // lists them together.
    QString lines;
    for (int position = 1; position <= 8; ++position) {
        const char16_t character = text.at(position - 1).unicode();
        // The mask is indexed from 1 like the position, while the text is indexed from 0. "L" asks
        // for a letter, "D" for a digit.
        const QString& kind = strSubscriber_id_format[position];
        bool fits;
        if (kind == QLatin1String("L"))
            fits = Is_letter_a_to_z(character);
        else if (kind == QLatin1String("D"))
            fits = character >= u'0' && character <= u'9';
        else {
            // A damaged mask checks nothing, so no ID can be taken as valid against it.
            ui::MsgBox(QStringLiteral("Unable to validate Subscriber ID."), ui::vbOKOnly | ui::vbCritical,
                       QStringLiteral("Warning"));
            box->setFocus();
            return false;
        }
        if (!fits)
            lines += QStringLiteral("The ") + Ordinal(position) + QStringLiteral(" character must be a ") +
                     (kind == QLatin1String("L") ? QStringLiteral("letter.") : QStringLiteral("digit.")) +
                     strNew_line;
    }
    if (lines.isEmpty())
        return true;
    Reject(box, lines, ui::vbOKOnly | ui::vbExclamation, title);
    return false;
}

bool Texts_match(const QString& first, const QString& second)
{
    // Both sides get the same treatment, so " Smith" matches "SMITH ", while blanks inside a text
    // still count.
    return vb::UCase(vb::Trim(first)) == vb::UCase(vb::Trim(second));
}

QDateTime Get_text_box_date(const QLineEdit* box)
{
    const Typed_date date = Read_typed_date(box->text());
    // DateSerial takes a day past the month's end as a count onward: day 31 of month 4 in 2001
    // gives 1 May 2001.
    return vb::DateSerial(Clamped_to_int(date.year), Clamped_to_int(date.month), Clamped_to_int(date.day));
}

}  // namespace sheld
