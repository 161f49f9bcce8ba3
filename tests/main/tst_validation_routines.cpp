/*
 * Puts texts into a line edit, runs one check on it and compares four things: the returned
 * verdict, the text left in the box, the message box shown and the place of the focus.
 * Form_with_box supplies a named window whose focus starts elsewhere, ScriptedBoxes records the
 * message boxes and gives the prepared answers, and the Verify functions compare what was
 * recorded. Most checks are driven by tables in which an empty message stands for acceptance. Two
 * shared settings must be in place before a check: the line break, set once for the run, and the
 * subscriber ID mask, set by each ID test.
 */
#include "main/Validation_routines.h"

#include "Display_formats.h"
#include "New_line.h"

#include "platform/ui/message_box.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

using namespace sheld;
using ui::testing::ScriptedBoxes;

namespace {

// A form holding the box under test and a second box that has the focus before each check.
struct Form_with_box {
    // Owns the layout and both line edits as its Qt children, so the raw pointers below need no
    // delete and are valid only as long as this object lives.
    QWidget form;
    QLineEdit* box;
    QLineEdit* other;

    explicit Form_with_box(const QString& formName, const QString& text = {})
    {
        // The name is part of the test: in a window called "frmSetup" the checks treat tabs and
        // focus differently from other windows.
        form.setObjectName(formName);
        auto* layout = new QVBoxLayout(&form);
        box = new QLineEdit(text);
        other = new QLineEdit;
        layout->addWidget(box);
        layout->addWidget(other);
        form.show();
        form.activateWindow();
        // hasFocus() is true only in an active window, so the focus is set after the wait. If the
        // window never becomes active, the tests' focus checks fail.
        if (QTest::qWaitForWindowActive(&form))
            other->setFocus();
    }
};

// The message line breaks written as "|", so that the tables stay readable.
QString Lines(QString text)
{
    // A "|" at the start gives an empty first line, which several messages have. A message
    // containing a real "|" could not be written this way.
    return text.replace(QLatin1Char('|'), CR_LF);
}

void Set_mask(const QString& mask)
{
    // The mask's entries are counted from 1, while mid() counts from 0. Past the end mid() gives
    // an empty string, so a mask of seven characters leaves entry 8 empty.
    for (int position = 1; position <= 8; ++position)
        strSubscriber_id_format[position] = mask.mid(position - 1, 1);
}

// What a check must do with a rejection: one box with this text, title and icon, and the focus in the box.
void Verify_rejection(const ScriptedBoxes& boxes, const Form_with_box& fixture, const QString& message,
                      const QString& title, int icon)
{
    // A failed check returns from this helper only: the test is marked as failed, but its caller
    // goes on. The count comes first so that Last() is not asked of an empty list.
    QCOMPARE(boxes.Shown().size(), 1);
    QCOMPARE(boxes.Last().prompt, message);
    QCOMPARE(boxes.Last().title, title);
    QCOMPARE(boxes.Last().icon, icon);
    QCOMPARE(boxes.Last().buttons, ui::vbOKOnly);
    // The focus began in the other line edit, so the check itself must have moved it.
    QVERIFY(fixture.box->hasFocus());
}

// What a confirmation must ask: one box with this question and title, Yes and No, the question icon.
void Verify_question(const ScriptedBoxes& boxes, const QString& question, const QString& title)
{
    // Says nothing about the focus, which depends on the answer and is compared by the callers.
    QCOMPARE(boxes.Shown().size(), 1);
    QCOMPARE(boxes.Last().prompt, question);
    QCOMPARE(boxes.Last().title, title);
    QCOMPARE(boxes.Last().buttons, ui::vbYesNo);
    QCOMPARE(boxes.Last().icon, ui::vbQuestion);
}

}  // namespace

class ValidationRoutinesTest : public QObject {
    Q_OBJECT

private slots:
    // The expected messages are built with CR_LF, so the shared strNew_line has to hold the same
    // break before the first check runs.
    void initTestCase() { strNew_line = CR_LF; }

    void duration_data();
    void duration();
    void durationOnOptionsDialogBringsLimitsTabForward();
    void confirmDuration_data();
    void confirmDuration();

    void date_data();
    void date();
    void confirmDateOffersTheRealDate_data();
    void confirmDateOffersTheRealDate();
    void textBoxDateRunsOn_data();
    void textBoxDateRunsOn();

    void text_data();
    void text();

    void wholeNumber_data();
    void wholeNumber();
    void wholeNumberOnOptionsDialogLeavesFocus();

    void subscriberId_data();
    void subscriberId();
    void subscriberIdAgainstDamagedMaskIsRefused();

    void textsMatch_data();
    void textsMatch();
};

void ValidationRoutinesTest::duration_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("boxAfter");  // on success
    QTest::addColumn<QString>("message");   // empty when accepted

    QTest::newRow("empty means no period") << "" << "00M00D" << "";
    QTest::newRow("blank means no period") << "   " << "00M00D" << "";
    QTest::newRow("lower case and blanks") << " 01m05d " << "01M05D" << "";
    // Reading the month part "a2" stops at the letter and gives 0, hence "00M05D". The letters M
    // and D in their places are what the format insists on here.
    QTest::newRow("non-digit ends the number") << "a2M05D" << "00M05D" << "";
    QTest::newRow("largest") << "12M31D" << "12M31D" << "";
    const QString format = "Invalid duration format. The acceptable format is **M**D where * represents a digit. "
                           "Consult help for more information.";
    // Single digits are refused, not padded to "01M05D".
    QTest::newRow("one-digit parts") << "1M5D" << "" << format;
    QTest::newRow("wrong letters") << "01D05M" << "" << format;
    QTest::newRow("too long") << "01M05D1" << "" << format;
    // Both parts are out of range, 13 above 12 and 40 above 31, so both lines appear before the
    // period as it was read.
    QTest::newRow("months and days out of range")
        << "13M40D" << ""
        << Lines("The number of months must range from 00 to 12|The number of days must range from 00 to 31"
                 "|Your loan period had been interpreted| as 13 Months  40 Days");
    // The valid month leaves its line empty but keeps the line break, so the message begins with a
    // blank line.
    QTest::newRow("days alone: first line empty")
        << "05M40D" << ""
        << Lines("|The number of days must range from 00 to 31|Your loan period had been interpreted"
                 "| as 5 Months  40 Days");
    // "-1" fills the two places of the day, so the format passes and the range refuses it. The
    // minus goes in front of the two blanks that precede the day, and -1 takes the plural "Days".
    QTest::newRow("singular month and day")
        << "01M-1D" << ""
        << Lines("|The number of days must range from 00 to 31|Your loan period had been interpreted"
                 "| as 1 Month-  1 Days");
    // A valid day leaves no empty line behind, unlike a valid month. The day 1 is written in the
    // singular.
    QTest::newRow("month alone")
        << "13M01D" << ""
        << Lines("The number of months must range from 00 to 12|Your loan period had been interpreted"
                 "| as 13 Months  1 Day");
}

void ValidationRoutinesTest::duration()
{
    QFETCH(QString, typed);
    QFETCH(QString, boxAfter);
    QFETCH(QString, message);
    Form_with_box fixture("frmBorrow", typed);
    ScriptedBoxes boxes;

    const bool accepted = Validate_duration(fixture.box);

    // The expected verdict is taken from the message column, so a row cannot ask for acceptance
    // and a message at once.
    QCOMPARE(accepted, message.isEmpty());
    if (accepted) {
        QCOMPARE(fixture.box->text(), boxAfter);
        QVERIFY(boxes.Shown().isEmpty());
        QVERIFY(fixture.other->hasFocus());
    } else {
        // A refused text is not normalised, but its outer blanks are gone.
        QCOMPARE(fixture.box->text(), typed.trimmed());
        // The 0 stands for a box without an icon; the other rejections in these tests have one.
        Verify_rejection(boxes, fixture, message, "Loan Duration Error", 0);
    }
}

void ValidationRoutinesTest::durationOnOptionsDialogBringsLimitsTabForward()
{
    QWidget options;
    options.setObjectName("frmSetup");
    auto* tabs = new QTabWidget(&options);
    tabs->setObjectName("SSTabOptions");
    auto* limits = new QWidget;
    // Thirteen months are out of range while zero days are allowed, so the month alone causes the
    // refusal.
    auto* period = new QLineEdit("13M00D", limits);
    // The first tab added becomes the current one, so the dialog starts on index 0 with "Limits"
    // hidden at index 2. A line edit on a hidden tab cannot take the focus; the tab has to come
    // forward first.
    for (const char* name : {"General", "Users", "Limits", "Display"})
        tabs->addTab(name == QLatin1String("Limits") ? limits : new QWidget, name);
    options.show();
    QVERIFY(QTest::qWaitForWindowActive(&options));
    // Takes the rejection's message box, whose text is covered by the table above.
    ScriptedBoxes boxes;

    QVERIFY(!Validate_duration(period));

    QCOMPARE(tabs->currentIndex(), 2);
    QVERIFY(period->hasFocus());
}

void ValidationRoutinesTest::confirmDuration_data()
{
    QTest::addColumn<QString>("period");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");

    // The two periods also cover the wording: 1 gives "Month" and "Day", while 5 and 12 give the
    // plurals.
    QTest::newRow("yes") << "01M05D" << ui::vbYes
                         << Lines("You loan period has been interpreted as |1 Month  5 Days|Is this correct?");
    QTest::newRow("no") << "12M01D" << ui::vbNo
                        << Lines("You loan period has been interpreted as |12 Months  1 Day|Is this correct?");
}

void ValidationRoutinesTest::confirmDuration()
{
    QFETCH(QString, period);
    QFETCH(int, answer);
    QFETCH(QString, question);
    Form_with_box fixture("frmBorrow", period);
    ScriptedBoxes boxes{answer};

    QCOMPARE(Confirm_entered_duration(fixture.box), answer == ui::vbYes);

    Verify_question(boxes, question, "Confirm Loan Period");
    QCOMPARE(fixture.box->text(), period);
    // Only No sends the user back into the box; after Yes the focus stays where it was.
    QCOMPARE(fixture.box->hasFocus(), answer == ui::vbNo);
}

void ValidationRoutinesTest::date_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");  // empty when accepted

    const QString format = "Invalid date format. Acceptable format is dd/mm/yyyy without any leading spaces. "
                           "Zero Values are not allowed and the date should be 10 characters long.";
    // Day, month and year are each held against a fixed range, and 31 is within 1 to 31 whatever
    // the month. Confirm_entered_date is where such a date is turned into a real one.
    QTest::newRow("a day the month lacks passes") << "31/02/2001" << "";
    QTest::newRow("separators not examined") << "05-03.2001" << "";
    QTest::newRow("trailing blanks trimmed") << "05/03/2001  " << "";
    QTest::newRow("empty") << "" << "Enter date of birth";
    QTest::newRow("blank") << "  " << "Enter date of birth";
    // Ten characters as typed, but the blank takes the place of a digit, and the format wants two
    // digits for the day.
    QTest::newRow("one-digit day after a blank") << " 9/03/2001" << format;
    // The blanks are refused, yet the box is left trimmed: it then holds "05/03/2001", which would
    // pass if checked again.
    QTest::newRow("leading blanks shift the pieces") << "  05/03/2001" << format;
    // A zero gets the format message, not the one about the range from 1 to 31.
    QTest::newRow("zero day") << "00/01/2000" << format;
    QTest::newRow("zero month") << "15/00/2000" << format;
    // The three parts are judged independently, so one refusal can list all of them.
    QTest::newRow("day, month and year out of range")
        << "32/13/1700"
        << Lines("The day must range from 1 to 31| The value for the month must range from 1 to 12"
                 "|The  year must range from 1800 to 2100|Your date of birth had been interpreted as |32/13/1700");
    // The valid day and month together leave one empty line at the start.
    QTest::newRow("year alone")
        << "31/12/2101"
        << Lines("|The  year must range from 1800 to 2100|Your date of birth had been interpreted as |31/12/2101");
    // "-1" takes the two places of the day, so the text still has ten characters and fails on the
    // range. In the message the day has two digits after its sign: -01.
    QTest::newRow("negative day") << "-1/12/2001"
                                  << Lines("The day must range from 1 to 31|Your date of birth had been "
                                           "interpreted as |-01/12/2001");
}

void ValidationRoutinesTest::date()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Form_with_box fixture("frmSubscribers", typed);
    ScriptedBoxes boxes;

    QCOMPARE(Validate_date(fixture.box, "date of birth"), message.isEmpty());

    // The box keeps the trimmed text either way: the date is not rewritten.
    QCOMPARE(fixture.box->text(), typed.trimmed());
    if (message.isEmpty())
        QVERIFY(boxes.Shown().isEmpty());
    else
        Verify_rejection(boxes, fixture, message, "Date Error", ui::vbExclamation);
}

void ValidationRoutinesTest::confirmDateOffersTheRealDate_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("boxAfter");
    // February 2001 has 28 days, so day 31 runs 31 - 28 = 3 days into March.
    QTest::newRow("yes writes the real date") << ui::vbYes << "03/03/2001";
    QTest::newRow("no leaves the text") << ui::vbNo << "31/02/2001";
}

void ValidationRoutinesTest::confirmDateOffersTheRealDate()
{
    QFETCH(int, answer);
    QFETCH(QString, boxAfter);
    Form_with_box fixture("frmBooks", "31/02/2001");
    ScriptedBoxes boxes{answer};

    QCOMPARE(Confirm_entered_date(fixture.box, "purchase date"), answer == ui::vbYes);

    // The question shows the real date with its weekday, so the user sees 3 March before Yes puts
    // it into the box.
    Verify_question(boxes,
                    Lines("The date you entered for the purchase date data item has been interpreted as :"
                          "|Saturday 03 March 2001|Is this correct?"),
                    "Confirm date");
    QCOMPARE(fixture.box->text(), boxAfter);
    QCOMPARE(fixture.box->hasFocus(), answer == ui::vbNo);
}

void ValidationRoutinesTest::textBoxDateRunsOn_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    QTest::newRow("plain") << "05/03/2001" << QDate(2001, 3, 5);
    // April has 30 days, so the 31st becomes 1 May. In the next row February 2000 has 29 days, and
    // the 30th becomes 1 March.
    QTest::newRow("day 31 of April") << "31/04/2001" << QDate(2001, 5, 1);
    QTest::newRow("day 30 of a leap February") << "30/02/2000" << QDate(2000, 3, 1);
}

void ValidationRoutinesTest::textBoxDateRunsOn()
{
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    QLineEdit box(typed);
    const QDateTime value = Get_text_box_date(&box);
    QCOMPARE(value.date(), date);
    // The value carries no time of day, so it can be compared with other dates at midnight.
    QCOMPARE(value.time(), QTime(0, 0));
}

void ValidationRoutinesTest::text_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("required");
    QTest::addColumn<QString>("boxAfter");
    QTest::addColumn<QString>("message");  // empty when accepted

    // Exactly the limit that the test passes to Validate_text, so one more character is too many.
    const QString fifty(50, QLatin1Char('x'));
    QTest::newRow("trimmed") << "  Main Street  " << 1 << "Main Street" << "";
    QTest::newRow("empty, not required") << "" << 0 << "(none)" << "";
    // The argument is a number, not a yes or no: 2 is treated like 0, and an empty text becomes
    // "(none)". The rows that demand a text pass 1.
    QTest::newRow("blank, not required") << "   " << 2 << "(none)" << "";
    QTest::newRow("empty, required") << "" << 1 << "" << "Enter title";
    QTest::newRow("only line breaks, required") << "\r\n\n" << 1 << "" << "Enter title";
    // Of the 54 characters typed, the blank and the three line-break characters go first, which
    // leaves 50. Measured before that, the text would be refused.
    QTest::newRow("leading line breaks dropped before the length")
        << " \r\n\r" + fifty << 1 << fifty << "";
    QTest::newRow("inner line break kept") << "a\r\nb" << 1 << "a\r\nb" << "";
    // Blanks are trimmed before the leading line breaks are dropped and not again afterwards, so
    // those behind the break survive.
    QTest::newRow("blanks after a line break kept") << "\n  a" << 1 << "  a" << "";
    QTest::newRow("too long") << fifty + "y" << 1 << fifty + "y" << "title cannot be longer than  50 characters";
}

void ValidationRoutinesTest::text()
{
    QFETCH(QString, typed);
    QFETCH(int, required);
    QFETCH(QString, boxAfter);
    QFETCH(QString, message);
    Form_with_box fixture("frmBooks", typed);
    ScriptedBoxes boxes;

    QCOMPARE(Validate_text(fixture.box, 50, "title", required), message.isEmpty());

    QCOMPARE(fixture.box->text(), boxAfter);
    if (message.isEmpty())
        QVERIFY(boxes.Shown().isEmpty());
    else
        Verify_rejection(boxes, fixture, message, "Error", ui::vbExclamation);
}

void ValidationRoutinesTest::wholeNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<QString>("boxAfter");  // on success
    QTest::addColumn<QString>("message");   // empty when accepted

    // The largest signed 32-bit number. The limits are passed as doubles, which hold it exactly,
    // and so the row with 2147483648 can be compared without overflowing.
    const double most = 2147483647;
    QTest::newRow("zero below 1") << "0" << 1.0 << most << "" << "The book number must be greater than  1";
    QTest::newRow("fraction") << "2.5" << 1.0 << most << "" << "The book number must be a whole number";
    QTest::newRow("above the maximum")
        << "2147483648" << 1.0 << most << "" << "The book number must be less than or equal to  2147483647";
    QTest::newRow("negative below 0") << "-3" << 0.0 << 20.0 << "" << "The book number must be greater than  0";
    // Reading stops at the first character that cannot belong to a number, and the box is
    // rewritten with what was read: "12".
    QTest::newRow("text ends the number") << "12abc" << 1.0 << most << "12" << "";
    QTest::newRow("leading zeros") << "007" << 1.0 << most << "7" << "";
    QTest::newRow("equal to the minimum") << "1" << 1.0 << most << "1" << "";
    QTest::newRow("equal to the maximum") << "2147483647" << 1.0 << most << "2147483647" << "";
    // An empty box counts as 0, which is accepted or refused like a typed 0: fine for a range from
    // 0, too small for one from 1 in the next row.
    QTest::newRow("empty is 0") << "" << 0.0 << 20.0 << "0" << "";
    QTest::newRow("empty below 1") << "" << 1.0 << most << "" << "The book number must be greater than  1";
    QTest::newRow("negative in range") << " -5" << -10.0 << 10.0 << "-5" << "";
    // The text is read in the exponent form, 2 * 1000, and the box then shows the plain digits.
    QTest::newRow("exponent") << "2e3" << 0.0 << 32767.0 << "2000" << "";
    // Too long for any number: the range's own messages, never an overflow.
    QTest::newRow("500 nines") << QString(500, u'9') << 1.0 << most << ""
                               << "The book number must be less than or equal to  2147483647";
    QTest::newRow("minus 500 nines") << "-" + QString(500, u'9') << 0.0 << 20.0 << ""
                                     << "The book number must be greater than  0";
    // A double ends near 1.8e308, so 1e400 has no finite value and still has to count as above the
    // maximum.
    QTest::newRow("exponent beyond a double") << "1e400" << 0.0 << 32767.0 << ""
                                              << "The book number must be less than or equal to  32767";
    // The &H prefix marks hexadecimal: 100000000 is 2 to the power 32, or 4294967296. Cut down to
    // 32 bits it would be 0 and get the message for the minimum.
    QTest::newRow("hex beyond 32 bits") << "&H100000000" << 1.0 << most << ""
                                        << "The book number must be less than or equal to  2147483647";
}

void ValidationRoutinesTest::wholeNumber()
{
    QFETCH(QString, typed);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(QString, boxAfter);
    QFETCH(QString, message);
    Form_with_box fixture("frmBorrow", typed);
    ScriptedBoxes boxes;

    QCOMPARE(Validate_whole_number(fixture.box, minimum, maximum, "book number"), message.isEmpty());

    if (message.isEmpty()) {
        QCOMPARE(fixture.box->text(), boxAfter);
        QVERIFY(boxes.Shown().isEmpty());
    } else {
        // A refused number stays exactly as typed, blanks included, whereas the duration and date
        // checks leave trimmed text.
        QCOMPARE(fixture.box->text(), typed);
        Verify_rejection(boxes, fixture, message, "Error", ui::vbExclamation);
    }
}

void ValidationRoutinesTest::wholeNumberOnOptionsDialogLeavesFocus()
{
    // One above the limit of 20, in a window with the options dialog's name.
    Form_with_box fixture("frmSetup", "21");
    ScriptedBoxes boxes;

    QVERIFY(!Validate_whole_number(fixture.box, 0, 20, "borrowing limit"));

    QCOMPARE(boxes.Last().prompt, QString("The borrowing limit must be less than or equal to  20"));
    // The exception to Verify_rejection: the message appears, but the focus is not pulled into the
    // box.
    QVERIFY(fixture.other->hasFocus());
}

void ValidationRoutinesTest::subscriberId_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");  // empty when accepted

    // In the mask L asks for a letter and D for a digit, position by position.
    QTest::newRow("lower case letters pass") << "LLDDLLDD" << "ab12cd34" << "";
    QTest::newRow("past the eighth not examined") << "LLDDLLDD" << "AB12CD34??" << "";
    // The "?" at position 6 would break the mask too, but a short ID is reported for its length
    // and not examined further.
    QTest::newRow("seven characters: length alone")
        << "LLDDLLDD" << "ab12c?3" << "The Subscriber ID code must be 8 characters long";
    // Position by position: a, b and c stand where digits are due, 3 and 4 where letters are due.
    // The characters 1, 2 and d fit, so positions 3, 4 and 6 have no line.
    QTest::newRow("each failing position in order")
        << "DDDDDLLL" << "ab12cd34"
        << Lines("The first character must be a digit.|The second character must be a digit.|"
                 "The fifth character must be a digit.|The seventh character must be a letter.|"
                 "The eighth character must be a letter.|");
    QTest::newRow("accented letter is no letter")
        << "LLLLLLLL" << QString::fromUtf8("ABCDEFG\u00e9") << Lines("The eighth character must be a letter.|");

    // Each position of a letter mask with each letter of A to Z's look-alikes: sharp s, dotless i, long s,
    // the Kelvin sign; and of a digit mask with digits of other scripts.
    const QStringList ordinals{"first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth"};
    // Case conversion ties these to plain letters: long s becomes S, dotless i becomes I, the
    // Kelvin sign becomes k and sharp s becomes SS. A check that converts the case first, or asks
    // Unicode for letters, could let them through.
    const QList<std::pair<const char*, QChar>> not_letters{
        {"sharp s", QChar(0x00DF)}, {"dotless i", QChar(0x0131)}, {"long s", QChar(0x017F)}, {"Kelvin", QChar(0x212A)}};
    // Unicode counts both as decimal digits, so QChar::isDigit() would accept them.
    const QList<std::pair<const char*, QChar>> not_digits{{"fullwidth 1", QChar(0xFF11)},
                                                          {"Arabic-Indic 3", QChar(0x0663)}};
    // Makes 8 * (1 + 4 + 2) = 56 rows. The texts are built afresh for each position, so just one
    // character is wrong at a time and just one line is expected. The list of ordinals counts from
    // 0, hence the position - 1.
    for (int position = 1; position <= 8; ++position) {
        QString letters = QStringLiteral("AbCdEfGh");
        QString digits = QStringLiteral("12345678");
        QTest::addRow("letter mask, position %d: a to z and A to Z pass", position) << "LLLLLLLL" << letters << "";
        for (const auto& [name, character] : not_letters) {
            letters[position - 1] = character;
            QTest::addRow("letter mask, position %d: %s", position, name)
                << "LLLLLLLL" << letters
                << Lines("The " + ordinals[position - 1] + " character must be a letter.|");
        }
        for (const auto& [name, character] : not_digits) {
            digits[position - 1] = character;
            QTest::addRow("digit mask, position %d: %s", position, name)
                << "DDDDDDDD" << digits << Lines("The " + ordinals[position - 1] + " character must be a digit.|");
        }
    }
    // Three wrong characters in a row, at positions 6 to 8, each need a line of their own.
    QTest::newRow("sharp s, dotless i and long s after five digits")
        << "DDDDDLLL" << QString::fromUtf8("12345\u00df\u0131\u017f")
        << Lines("The sixth character must be a letter.|The seventh character must be a letter.|"
                 "The eighth character must be a letter.|");
}

void ValidationRoutinesTest::subscriberId()
{
    QFETCH(QString, mask);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    // Must come before the check. The mask is shared by the whole program and stays set
    // afterwards, so an ID test cannot rely on what it finds there.
    Set_mask(mask);
    Form_with_box fixture("frmReturn", typed);
    ScriptedBoxes boxes;

    QCOMPARE(Validate_subscriber_id(fixture.box), message.isEmpty());

    // The ID is never rewritten: lower case stays, and so do characters past the eighth.
    QCOMPARE(fixture.box->text(), typed);
    if (message.isEmpty())
        QVERIFY(boxes.Shown().isEmpty());
    else
        Verify_rejection(boxes, fixture, message, "Subscriber ID Input Error", ui::vbExclamation);
}

// A mask that is not all letters and digits checks nothing, so the ID is not taken as valid.
void ValidationRoutinesTest::subscriberIdAgainstDamagedMaskIsRefused()
{
    // Seven characters leave the eighth entry empty, neither letter nor digit. The ID itself would
    // suit the first seven, so the refusal comes from the mask.
    Set_mask("LLDDLLD");
    Form_with_box fixture("frmReturn", "AB12CD34");
    ScriptedBoxes boxes;

    QVERIFY(!Validate_subscriber_id(fixture.box));

    Verify_rejection(boxes, fixture, "Unable to validate Subscriber ID.", "Warning", ui::vbCritical);
}

void ValidationRoutinesTest::textsMatch_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("match");
    QTest::newRow("case and blanks") << "  ab12cd34 " << "AB12CD34" << true;
    QTest::newRow("inner blank counts") << "AB 12" << "AB12" << false;
    // Only blanks are trimmed from the ends. QString::trimmed() would take the tab as well and
    // make the two equal.
    QTest::newRow("tab is no blank") << "\tAB12" << "AB12" << false;
    QTest::newRow("both empty") << "" << "   " << true;
    // Ignoring case does not make the accented letter equal to a plain E.
    QTest::newRow("accents count") << QString::fromUtf8("caf\u00e9") << "CAFE" << false;
}

void ValidationRoutinesTest::textsMatch()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, match);
    QCOMPARE(Texts_match(first, second), match);
    // Compared in both orders, because trimming or case conversion applied to one side only would
    // pass in one direction and fail in the other.
    QCOMPARE(Texts_match(second, first), match);
}

QTEST_MAIN(ValidationRoutinesTest)
#include "tst_validation_routines.moc"
