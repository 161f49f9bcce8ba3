// The columnar report: the fields' measures and trims, the column table, the width check, the cells, and the
// document on the recording printer (header, rule, rows, multi-line cells, page breaks, an abandoned document).
#include "Column_table.h"
#include "Report_fields.h"
#include "Report_printing.h"

#include "Sample_rows.h"
#include "Schema_names.h"
#include "Shared_databases.h"
#include "Test_installation.h"

#include "platform/ui/qprinter_canvas.h"
#include "platform/ui/recording_printer.h"
#include "platform/vb/date_serial.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace report;
using namespace sheld;
using namespace sheld::testing;
using ui::testing::PrintedItem;

namespace {

// A field that may be narrowed and has no trim yet, so its width is `longest`.
Report_field Text_field(const QString& name, int longest)
{
    return {name, dao::dbText, longest, false, 0};
}

// The order of the list becomes the order of the columns, since Choose_all takes the fields as
// they stand.
Report_fields Chosen(const QList<Report_field>& list)
{
    Report_fields fields(list);
    fields.Choose_all();
    return fields;
}

QFont Editor_font()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(11.25);
    return font;
}

} // namespace

// The tests before initTestCase work on values and hand-made fields. Qt Test still runs
// initTestCase ahead of them all, wherever it is declared, so the later tests find two
// subscribers, the first with an address of two lines.
class TestReportColumns : public QObject {
    Q_OBJECT
private slots:
    void valuesMeasureAsTheGridShowsThem_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("widen_only");
        // Midnight counts as a date without a time and measures as dd/mm/yyyy, 10 characters; an
        // hour later the time is shown too, which makes 16.
        const QDateTime day(QDate(2026, 3, 4), QTime(0, 0));
        QTest::newRow("date") << int(dao::dbDate) << QVariant(day) << 10 << true;
        QTest::newRow("date and time") << int(dao::dbDate) << QVariant(day.addSecs(3600)) << 16 << true;
        // An empty date still takes the 10 characters of a date, while an empty text or number
        // takes none.
        QTest::newRow("empty date") << int(dao::dbDate) << QVariant() << 10 << true;
        QTest::newRow("text") << int(dao::dbText) << QVariant("Banda") << 5 << false;
        QTest::newRow("empty text") << int(dao::dbText) << QVariant() << 0 << false;
        // The longest single line counts, not the whole text: 2 and 6 characters give 6, whichever
        // comes first. Such a text is not cut when printed, so its field may be widened but not
        // narrowed.
        QTest::newRow("two lines, longer last") << int(dao::dbText) << QVariant("ab\r\nabcdef") << 6 << true;
        QTest::newRow("two lines, longer first") << int(dao::dbText) << QVariant("abcdef\r\nab") << 6 << true;
        // A positive number is given a place for its sign: 123 takes 4. In -12 the minus fills
        // that place, so it takes 3.
        QTest::newRow("number") << int(dao::dbLong) << QVariant(123) << 4 << true;
        QTest::newRow("negative number") << int(dao::dbLong) << QVariant(-12) << 3 << true;
        QTest::newRow("True") << int(dao::dbBoolean) << QVariant(true) << 4 << true;
        QTest::newRow("False") << int(dao::dbBoolean) << QVariant(false) << 5 << true;
        // With no value to go by, the field's type decides that it may not be narrowed.
        QTest::newRow("empty number") << int(dao::dbLong) << QVariant() << 0 << true;
        // A computed column's later values may be of another kind than its first: each is measured as it is shown.
        QTest::newRow("text among numbers") << int(dao::dbLong) << QVariant("late") << 4 << false;
        QTest::newRow("number among dates") << int(dao::dbDate) << QVariant(-12) << 3 << true;
    }
    void valuesMeasureAsTheGridShowsThem()
    {
        QFETCH(int, type);
        QFETCH(QVariant, value);
        QFETCH(int, length);
        QFETCH(bool, widen_only);
        const Value_measure measure = Measure_value(type, value);
        QCOMPARE(measure.length, length);
        QCOMPARE(measure.widen_only, widen_only);
    }

    // Each case starts from a field whose longest value has 16 characters. A refused trim must
    // leave that width as it was.
    void trimsFollowTheTrimStatus_data()
    {
        QTest::addColumn<bool>("widen_only");
        QTest::addColumn<double>("typed");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("width");
        QTest::newRow("narrower text") << false << 10.0 << true << 10;
        QTest::newRow("wider text") << false << 30.0 << true << 30;
        QTest::newRow("zero") << false << 0.0 << false << 16;
        QTest::newRow("negative") << false << -4.0 << false << 16;
        // Halves go to the even neighbour: 10.5 becomes 10, where ordinary rounding would give 11.
        QTest::newRow("half rounds to even") << false << 10.5 << true << 10;
        // Narrowing such a field would lose part of a value that cannot be cut, so 12 against 16
        // is refused.
        QTest::newRow("widen-only narrower") << true << 12.0 << false << 16;
        QTest::newRow("widen-only wider") << true << 21.0 << true << 21;
        // The bound is included: a trim to exactly the longest value loses nothing.
        QTest::newRow("widen-only equal") << true << 16.0 << true << 16;
    }
    void trimsFollowTheTrimStatus()
    {
        QFETCH(bool, widen_only);
        QFETCH(double, typed);
        QFETCH(bool, taken);
        QFETCH(int, width);
        Report_fields fields({{QStringLiteral("F"), widen_only ? int(dao::dbDate) : int(dao::dbText), 16, widen_only, 0}});
        QCOMPARE(fields.Apply_trim(0, typed), taken);
        // The width is the trim where one was taken and the longest value otherwise, so it shows
        // whether a refused trim left a trace.
        QCOMPARE(Report_fields::Width(fields.Fields()[0]), width);
    }

    void choicesKeepTheirOrder()
    {
        Report_fields fields({Text_field("Surname", 15), Text_field("Initials", 4), Text_field("Home address", 60),
                              Text_field("Remark", 30), Text_field("Subscriber ID", 8)});
        fields.Choose("Surname");
        fields.Choose("Home address");
        fields.Choose("Remark");
        QCOMPARE(fields.Chosen(), (QStringList{"Surname", "Home address", "Remark"}));
        fields.Undo_choice("Home address");
        // A field taken back goes to the end of the available list, not to its old place: Home
        // address now follows Subscriber ID.
        QCOMPARE(fields.Available(), (QStringList{"Initials", "Subscriber ID", "Home address"}));
        fields.Choose_all();
        // The fields still available are added behind those already chosen, in the order they have
        // in the available list; the earlier choices keep their places.
        QCOMPARE(fields.Chosen(), (QStringList{"Surname", "Remark", "Initials", "Subscriber ID", "Home address"}));
        QVERIFY(fields.Available().isEmpty());
        // With nothing left to choose, a second call must not add any field twice.
        fields.Choose_all();
        QCOMPARE(fields.Chosen_count(), 5);
        fields.Undo_all_choices();
        QCOMPARE(fields.Available().size(), 5);
        QCOMPARE(fields.Chosen_count(), 0);
    }

    void totalsCountTrimsAndSeparators()
    {
        Report_fields fields = Chosen({Text_field("A", 10), Text_field("B", 8), Text_field("C", 5)});
        // The widths 10, 8 and 5 make 23, and one separator for each of the three fields makes 26.
        // Report_width leaves the separators out, so callers add them.
        QCOMPARE(fields.Report_width() + fields.Chosen_count(), 26);
        QCOMPARE(fields.Untrimmed_width(), 23);
        fields.Apply_trim(0, 4);
        // Trimming A from 10 to 4 gives 4 + 8 + 5 = 17. The untrimmed total stays at 23, so the
        // saving can be told from the two.
        QCOMPARE(fields.Report_width(), 17);
        QCOMPARE(fields.Untrimmed_width(), 23);
    }

    void columnsStartThreeThenOneAfterTheLast()
    {
        const Report_fields fields = Chosen({Text_field("A", 10), Text_field("B", 8), Text_field("C", 5),
                                             Text_field("D", 6)});
        QList<int> starts;
        for (const Report_column& column : Build_column_table(fields))
            starts << column.start;
        // The first gap is three characters, the later ones one: 0 + 10 + 3 = 13, then 13 + 8 + 1
        // = 22, then 22 + 5 + 1 = 28. The width of D plays no part, as nothing follows it.
        QCOMPARE(starts, (QList<int>{0, 13, 22, 28}));
    }

    void theWidthCheckComparesWidthAndSeparatorsWithThePaper()
    {
        // 90 characters and 5 separators fill a paper of 95 exactly, which still fits; no verdict
        // means the report may be printed.
        QVERIFY(!Check_report_width(90, 5, 95, "\r\n"));
        // An empty report is refused for its own reason, although a width of 0 would fit any
        // paper.
        QCOMPARE(Check_report_width(0, 0, 95, "\r\n")->prompt, QStringLiteral("There are no fields to be printed."));
        const std::optional<ui::Verdict> refusal = Check_report_width(90, 5, 94.5, "\r\n");
        QVERIFY(refusal);
        QCOMPARE(refusal->title, QStringLiteral("Build Report"));
        // The double blanks are part of the message: a positive number brings a leading blank in
        // the place of its sign. The line breaks are the text handed in as the last argument.
        QCOMPARE(refusal->prompt,
                 QStringLiteral("There total combined length of your fields is more than what your currently selected "
                                "paper size can accomodate.\r\nYour printer can accomodate  94.5 Characters\r\nYour "
                                "fields will take up  95 characters made up of  5 field separators and  90 characters "
                                "for the actual fields."));
    }

    void cellsFollowTheirFieldsType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("width");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("cell");
        const QDateTime when(QDate(2026, 3, 4), QTime(14, 5));
        // The width of the column decides whether the time is shown: at 21 it is, at 16 the cell
        // has the date alone. A date column must therefore be widened to print times.
        QTest::newRow("date, width 21") << int(dao::dbDate) << 21 << QVariant(when) << "04/03/2026 14:05";
        QTest::newRow("date, width 16") << int(dao::dbDate) << 16 << QVariant(when) << "04/03/2026";
        QTest::newRow("text cut") << int(dao::dbText) << 3 << QVariant("Banda") << "Ban";
        // The width of 3 is not applied to a text of several lines; both lines come through whole.
        QTest::newRow("text of two lines") << int(dao::dbText) << 3 << QVariant("Banda\r\nZomba") << "Banda\r\nZomba";
        QTest::newRow("text, width 0") << int(dao::dbText) << 0 << QVariant("Banda") << "";
        // Numbers ignore the width: cut to two characters, 12345 would read as the wrong number
        // 12.
        QTest::newRow("number") << int(dao::dbLong) << 2 << QVariant(12345) << "12345";
        QTest::newRow("negative") << int(dao::dbLong) << 2 << QVariant(-5) << "-5";
        QTest::newRow("Boolean") << int(dao::dbBoolean) << 2 << QVariant(true) << "True";
        // A computed column's later values may be of another kind than its first: each is shown by its own type.
        QTest::newRow("text among numbers") << int(dao::dbLong) << 6 << QVariant("late") << "late";
        // The value's type rules, not the column's: a text of this width would be cut to one
        // character, the number is kept whole.
        QTest::newRow("number among texts") << int(dao::dbText) << 1 << QVariant(12345) << "12345";
        QTest::newRow("date among numbers") << int(dao::dbLong) << 21 << QVariant(when) << "04/03/2026 14:05";
        // An empty value becomes one blank whatever the type of its column, so the cell is still a
        // text to be drawn.
        for (int type : {int(dao::dbDate), int(dao::dbText), int(dao::dbLong), int(dao::dbBoolean)})
            QTest::addRow("empty of type %d", type) << type << 10 << QVariant() << " ";
    }
    void cellsFollowTheirFieldsType()
    {
        QFETCH(int, type);
        QFETCH(int, width);
        QFETCH(QVariant, value);
        QFETCH(QString, cell);
        QCOMPARE(Cell_text({QStringLiteral("F"), type, width, 0}, value), cell);
    }

    void initTestCase()
    {
        installation_.emplace(Create_installation(folder_.path()));
        Add_subscriber(dbMain, "12345ABC", "Mr", "J", "Banda", Days_from_today(100), 3, 0, "0014");
        Add_subscriber(dbMain, "12346ABC", "Ms", "K", "Phiri", Days_from_today(100), 3, 0, "0014");
        // Opened as a dynaset because the address is changed through it; Edit has to precede the
        // new value, and without Update the change would be dropped.
        dao::Recordset subscribers = dbMain.OpenRecordset(schema::subscribers::TABLE, dao::dbOpenDynaset);
        subscribers.MoveFirst();
        subscribers.Edit();
        // The one value of two lines in the data. The measures, the row height and the page break
        // below all depend on its longer line, "Box 12", and on its being two lines high.
        subscribers[schema::subscribers::HOME_ADDRESS].SetValue(QStringLiteral("Box 12\r\nZomba"));
        subscribers.Update();
    }
    void cleanupTestCase()
    {
        Close_installation();
        installation_.reset();
    }

    void measuresEveryFieldOverAllRows()
    {
        dao::Recordset rows = dbMain.OpenUserStatement(
            "SELECT [Surname], [Home address], [Borrowing limit], [Expiry date] FROM [Subscriber table]");
        const Report_fields fields = Report_fields::Measure(rows);
        QCOMPARE(fields.Available(), (QStringList{"Surname", "Home address", "Borrowing limit", "Expiry date"}));
        QList<int> longest;
        QList<bool> widen_only;
        for (const Report_field& field : fields.Fields()) {
            longest << field.longest;
            widen_only << field.widen_only;
        }
        // Banda and Phiri have 5 letters, "Box 12" is the longer address line with 6, a one-digit
        // limit and its sign place take 2, and a date takes 10.
        QCOMPARE(longest, (QList<int>{5, 6, 2, 10}));
        // The address is a text field, yet a single row with two lines is enough to stop it being
        // narrowed.
        QCOMPARE(widen_only, (QList<bool>{false, true, true, true}));
    }

    // Two fields of one name each print their own values: fields shown alone are named by their sources, and a
    // column finds its field by its place, which the dialog's row gives.
    void fieldsOfOneNamePrintTheirOwnValues_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QList<int>>("rows_chosen");   // rows of the available list, chosen one after the other
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("cells");
        // Row 0 is chosen twice: the first choice leaves the available list, which moves B.Surname
        // up into row 0.
        QTest::newRow("a field of two aliases of one table")
            << "SELECT A.[Surname], B.[Surname] FROM [Subscriber table] AS A, [Subscriber table] AS B "
               "WHERE A.[Subscriber ID] = '12345ABC' AND B.[Subscriber ID] = '12346ABC'"
            << QList<int>{0, 0} << QStringList{"A.Surname", "B.Surname"} << QStringList{"Banda   ", "Phiri   "};
        // Here even the listed names are equal, so a choice by name could not tell them apart; row
        // 1 must give the initials, "J", and not the surname.
        QTest::newRow("two aliases of one name, the second chosen")
            << "SELECT [Surname] AS Name, [Initials] AS Name FROM [Subscriber table] WHERE [Subscriber ID] = '12345ABC'"
            << QList<int>{1} << QStringList{"Name", "Name"} << QStringList{"J   "};
    }
    void fieldsOfOneNamePrintTheirOwnValues()
    {
        QFETCH(QString, statement);
        QFETCH(QList<int>, rows_chosen);
        QFETCH(QStringList, names);
        QFETCH(QStringList, cells);
        dao::Recordset rows = dbMain.OpenUserStatement(statement);
        Report_fields fields = Report_fields::Measure(rows);
        QCOMPARE(fields.Available(), names);
        for (const int row : rows_chosen)
            fields.Choose_at(row);
        ui::testing::RecordingPrinter printer;
        Print_report(printer, QStringLiteral("Names"), Editor_font(), Build_column_table(fields), rows);
        QStringList printed;
        for (const PrintedItem& item : printer.Texts())
            printed << item.text;
        // Each statement yields one row, and its cells are printed last, so the end of the list is
        // compared and the heading and column names before it are left out.
        QCOMPARE(printed.mid(printed.size() - cells.size()), cells);
    }

    void printsHeaderRuleAndRowsAtTheColumnStarts()
    {
        dao::Recordset rows = dbMain.OpenUserStatement(
            "SELECT [Subscriber ID], [Home address], [Surname] FROM [Subscriber table] ORDER BY [Subscriber ID]");
        Report_fields fields = Report_fields::Measure(rows);
        fields.Choose_all();
        const QList<Report_column> columns = Build_column_table(fields);
        // The widths are the longest values: 8 for the ID, so 8 + 3 = 11, and 6 for the address,
        // so 11 + 6 + 1 = 18.
        QCOMPARE(columns[1].start, 11);
        QCOMPARE(columns[2].start, 18);

        ui::testing::RecordingPrinter printer;
        Print_report(printer, QStringLiteral("Members\r\nMarch"), Editor_font(), columns, rows);

        const QList<PrintedItem> texts = printer.Texts();
        // The texts are listed in the order they were drawn, so the indexes below follow the
        // document: two heading lines, three column names, then the cells row by row.
        QCOMPARE(texts[0].text, QStringLiteral("Members"));
        QCOMPARE(texts[0].fontName, QStringLiteral("Times New Roman"));
        QCOMPARE(texts[1].text, QStringLiteral("March"));
        // Column names in 12 points, plain, at the starts (120 twips a character).
        QCOMPARE(texts[2].text, QStringLiteral("Subscrib   "));
        QCOMPARE(texts[3].text, QStringLiteral("Home a   "));
        QCOMPARE(texts[4].text, QStringLiteral("Surna   "));
        QCOMPARE(texts[4].fontSize, 12.0);
        QVERIFY(!texts[4].bold);
        // At 120 twips a character, start 11 lies at 1320 twips and start 18 at 2160.
        QCOMPARE(texts[3].at.x(), 11 * 120.0);
        QCOMPARE(texts[4].at.x(), 18 * 120.0);
        const double names_y = texts[2].at.y();
        // Checked before the search below, whose result is read without a test for the end of the
        // list.
        QCOMPARE(printer.CountOf(PrintedItem::Line), 1);
        const PrintedItem rule = *std::find_if(printer.Items().begin(), printer.Items().end(),
                                               [](const PrintedItem& item) { return item.kind == PrintedItem::Line; });
        // A row is 240 twips, the 12 points of the font at 20 twips each. The rule lies two rows
        // under the names and runs to 8 inches of 1440 twips.
        QCOMPARE(rule.at.y(), names_y + 2 * 240);
        QCOMPARE(rule.to.x(), 8 * 1440.0);
        // The first row three rows under the rule; its address over two lines at its column, the next row three
        // rows lower (two 12-point lines are 2.3 rows, and one more).
        QCOMPARE(texts[5].text, QStringLiteral("12345ABC   "));
        QCOMPARE(texts[5].at.y(), rule.at.y() + 3 * 240);
        QCOMPARE(texts[6].text, QStringLiteral("Box 12   "));
        QCOMPARE(texts[7].text, QStringLiteral("Zomba   "));
        QCOMPARE(texts[6].at.x(), 11 * 120.0);
        QCOMPARE(texts[7].at.x(), 11 * 120.0);
        // Lines within a cell are 276 twips apart, 1.15 times the 240 of a row, so the address
        // takes 552 twips in all.
        QCOMPARE(texts[7].at.y(), texts[6].at.y() + 276);
        QCOMPARE(texts[8].text, QStringLiteral("Banda   "));
        // Although drawn after the two address lines, the surname goes back to the top of its row;
        // a height carried on from the address would put it lower.
        QCOMPARE(texts[8].at.y(), texts[5].at.y());
        QCOMPARE(texts[9].text, QStringLiteral("12346ABC   "));
        // The tallest cell sets the distance: 552 twips are 2.3 rows, with one more 3.3, and the
        // next row starts 3 whole rows, or 720 twips, down.
        QCOMPARE(texts[9].at.y(), texts[5].at.y() + 3 * 240);
        QCOMPARE(printer.CountOf(PrintedItem::EndDoc), 1);
        QCOMPARE(printer.CountOf(PrintedItem::NewPage), 0);
    }

    void aRowThatDoesNotFitStartsANewPage()
    {
        dao::Recordset rows = dbMain.OpenUserStatement(
            "SELECT [Home address] FROM [Subscriber table] ORDER BY [Subscriber ID]");
        Report_fields fields = Report_fields::Measure(rows);
        fields.Choose_all();
        ui::testing::RecordingPrinter printer;
        // Room for the header and one line more: the first row's two lines do not fit below it.
        printer.SetPrintableArea(8 * 1440, 9 * 240);
        Print_report(printer, QStringLiteral("Addresses"), Editor_font(), Build_column_table(fields), rows);
        const QList<PrintedItem> texts = printer.Texts();
        const auto box = std::find_if(texts.begin(), texts.end(),
                                      [](const PrintedItem& item) { return item.text.startsWith("Box 12"); });
        // Stops the test before `box` and the item behind it are read when the address was not
        // printed at all.
        QVERIFY(box != texts.end());
        QCOMPARE(box->page, 2);
        // The row starts at the very top, so the heading and the column names are not repeated on
        // the second page.
        QCOMPARE(box->at.y(), 0.0);
        QCOMPARE((box + 1)->text, QStringLiteral("Zomba   "));
        // The second line is on the same page, 276 twips lower: the row moved as a whole and was
        // not split between the pages.
        QCOMPARE((box + 1)->page, 2);
        QCOMPARE((box + 1)->at.y(), 276.0);
    }

    void aFailingDocumentIsAbandoned()
    {
        dao::Recordset rows = dbMain.OpenUserStatement("SELECT [Surname] FROM [Subscriber table]");
        ui::testing::RecordingPrinter printer;
        // A column for a field that the rows do not have makes the printing fail once the document
        // has been begun.
        const QList<Report_column> columns{{QStringLiteral("No such field"), dao::dbText, 10, 0}};
        // The error still reaches the caller; the document is killed on the way out, so no
        // half-printed report is finished.
        QVERIFY_THROWS_EXCEPTION(vb::RuntimeError,
                                 Print_report(printer, QStringLiteral("Heading"), Editor_font(), columns, rows));
        QCOMPARE(printer.CountOf(PrintedItem::KillDoc), 1);
        QCOMPARE(printer.CountOf(PrintedItem::EndDoc), 0);
    }

    // The progress hears of every row printed, out of all; a progress that answers the user cancelled abandons the
    // document there.
    void progressIsToldAndCancelAbandons_data()
    {
        QTest::addColumn<bool>("merge");
        QTest::addColumn<int>("cancel_at");   // 0: never
        QTest::newRow("report") << false << 0;
        QTest::newRow("report cancelled") << false << 1;
        QTest::newRow("merge") << true << 0;
        QTest::newRow("merge cancelled") << true << 1;
    }
    void progressIsToldAndCancelAbandons()
    {
        QFETCH(bool, merge);
        QFETCH(int, cancel_at);
        dao::Recordset rows = dbMain.OpenUserStatement("SELECT [Surname] FROM [Subscriber table]");
        Report_fields fields = Report_fields::Measure(rows);
        fields.Choose_all();
        QList<QPair<long, long>> told;
        // Returning false cancels. Rows are counted from 1, so a cancel_at of 0 never matches and
        // the printing runs to its end.
        const Print_progress progress = [&](long printed, long total) {
            told.append({printed, total});
            return printed != cancel_at;
        };
        const QString text = QStringLiteral("Dear {Surname},");
        ui::testing::RecordingPrinter printer;
        // Both ways of printing take the same progress and answer false when cancelled, so the
        // expectations below hold for either.
        const bool printed =
            merge ? Print_merge_letters(printer, Editor_font(), text, Split_merge_text(text), rows, "dd/mm/yyyy", progress)
                  : Print_report(printer, QStringLiteral("Members"), Editor_font(), Build_column_table(fields), rows,
                                 progress);
        QCOMPARE(printed, cancel_at == 0);
        if (cancel_at == 0) {
            // The total of 2 is known at the first call already, so a progress bar can be scaled
            // from the start.
            QCOMPARE(told, (QList<QPair<long, long>>{{1, 2}, {2, 2}}));
            QCOMPARE(printer.CountOf(PrintedItem::EndDoc), 1);
            QCOMPARE(printer.CountOf(PrintedItem::KillDoc), 0);
        } else {
            // Cancelled at the first row, the second is neither printed nor reported, and the
            // document is killed instead of ended.
            QCOMPARE(told, (QList<QPair<long, long>>{{1, 2}}));
            QCOMPARE(printer.CountOf(PrintedItem::EndDoc), 0);
            QCOMPARE(printer.CountOf(PrintedItem::KillDoc), 1);
        }
    }

    void mergeLettersTakeOnePageEach()
    {
        dao::Recordset rows = dbMain.OpenUserStatement(
            "SELECT [Surname], [Expiry date], [Remark] FROM [Subscriber table] ORDER BY [Subscriber ID]");
        // {surname} is in lower case on purpose: the fields are found without regard to case. The
        // remarks are empty, which shows what a letter prints for a missing value.
        const QString text = QStringLiteral("Dear {surname},\r\nrenew by {Expiry date}.{Remark}");
        ui::testing::RecordingPrinter printer;
        Print_merge_letters(printer, Editor_font(), text, Split_merge_text(text), rows, QStringLiteral("d mmmm yyyy"));
        const QList<PrintedItem> texts = printer.Texts();
        // The same pattern in Qt's spelling, where the month is MMMM; lower-case m would mean
        // minutes.
        const QString expiry = Days_from_today(100).toString(QStringLiteral("d MMMM yyyy"));
        // Two letters of two lines each; no heading or column names are printed with them.
        QCOMPARE(texts.size(), 4);
        QCOMPARE(texts[0].text, QStringLiteral("Dear Banda,"));
        // The "(none)" is put in by the letter: Merge_value_text itself gives an empty text for an
        // empty value, as anEmptyMergeValueIsEmptyText checks.
        QCOMPARE(texts[1].text, "renew by " + expiry + ".(none)");
        QCOMPARE(texts[2].text, QStringLiteral("Dear Phiri,"));
        QCOMPARE(texts[2].page, 2);
        QCOMPARE(texts[2].at, QPointF(0, 0));
        QCOMPARE(texts[0].fontName, QStringLiteral("Times New Roman"));
        // Two letters need one page change: it comes between them, and none follows the last,
        // which would leave a blank page.
        QCOMPARE(printer.CountOf(PrintedItem::NewPage), 1);
        QCOMPARE(printer.CountOf(PrintedItem::EndDoc), 1);
    }

    void printsARealPdfWithAPageALetter()
    {
        dao::Recordset rows = dbMain.OpenUserStatement("SELECT [Surname] FROM [Subscriber table]");
        const QString text = QStringLiteral("Dear {Surname},");
        const QString pdf = folder_.filePath("letters.pdf");
        {
            // Gone at the end of this block, so the file is complete and closed by the time it is
            // opened for reading.
            ui::QPrinterCanvas printer(pdf);
            Print_merge_letters(printer, Editor_font(), text, Split_merge_text(text), rows, "dd/mm/yyyy");
        }
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(content.startsWith("%PDF-"));
        // Counts the page objects by the character after the name: a plain search for "/Type
        // /Page" would also count the "/Type /Pages" entry that groups them. Two subscribers make
        // two pages.
        QCOMPARE(content.count("/Type /Page\n") + content.count("/Type /Page\r") + content.count("/Type /Page "), 2);
    }

    void anEmptyMergeValueIsEmptyText()
    {
        // Empty text, unlike a report cell, where an empty value becomes one blank.
        QCOMPARE(Merge_value_text(dao::dbText, QVariant(), "dd/mm/yyyy"), QString());
        QCOMPARE(Merge_value_text(dao::dbDate, QVariant(), "dd/mm/yyyy"), QString());
        // No blank for the sign, though the measure of a positive number counts one: in a letter
        // it would leave a gap in the sentence.
        QCOMPARE(Merge_value_text(dao::dbLong, QVariant(42), "dd/mm/yyyy"), QStringLiteral("42"));
        QCOMPARE(Merge_value_text(dao::dbBoolean, QVariant(false), "dd/mm/yyyy"), QStringLiteral("False"));
    }

    // A computed column's later values may be of another kind than its first: each is merged by its own type.
    void aMergeValueOfAnotherKindThanItsFieldKeepsItsOwn()
    {
        QCOMPARE(Merge_value_text(dao::dbLong, QVariant("late"), "dd/mm/yyyy"), QStringLiteral("late"));
        QCOMPARE(Merge_value_text(dao::dbText, QVariant(42), "dd/mm/yyyy"), QStringLiteral("42"));
        // The value's own type brings in the date format, though the field is declared a number.
        // The midnight time does not appear, as the format has no part for it.
        QCOMPARE(Merge_value_text(dao::dbLong, QVariant(QDateTime(QDate(2026, 3, 4), QTime(0, 0))), "dd/mm/yyyy"),
                 QStringLiteral("04/03/2026"));
    }

private:
    // Destroyed after the installation below it, which was created in this folder; the PDF of
    // printsARealPdfWithAPageALetter is written here too and goes with it.
    QTemporaryDir folder_;
    std::optional<Installation> installation_;
};

QTEST_MAIN(TestReportColumns)
#include "tst_report_columns.moc"
