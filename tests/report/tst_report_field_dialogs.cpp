// The report's field dialogs: choosing and undoing fields in order, the widths grid with its measures, the trim
// box's rules, and the totals the Tools menu tells.
#include "Report_fields.h"
#include "frmSelect_report_fields.h"
#include "frmTrim_fields.h"

#include "New_line.h"

#include "platform/ui/common_dialog.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/message_box.h"
#include "platform/ui/recording_printer.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace report;

namespace {

// Five fields with a name, a type, a measured width, a flag and a trim of 0, meaning none yet. The
// flag marks a column that may be widened but not narrowed: it gives "Incr" in the grid. The
// widths 10 and 16 are what the totals below are worked from.
Report_fields Sample_fields()
{
    return Report_fields({{"Surname", dao::dbText, 10, false, 0},
                          {"Home address", dao::dbText, 8, true, 0},
                          {"Borrowing limit", dao::dbInteger, 5, true, 0},
                          {"Expiry date", dao::dbDate, 16, true, 0},
                          {"Remark", dao::dbText, 25, false, 0}});
}

QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// The name has to be in the list: first() on an empty result is not allowed in Qt.
void Select(QListWidget* list, const QString& name)
{
    list->setCurrentItem(list->findItems(name, Qt::MatchExactly).first());
}

} // namespace

class TestReportFieldDialogs : public QObject {
    Q_OBJECT
private slots:
    // The trimmed total's prompt ends in this shared line break, so it is set before each test.
    void init() { sheld::strNew_line = sheld::CR_LF; }

    void choosesAndUndoesInOrder()
    {
        Report_fields fields = Sample_fields();
        int widths_shown = 0;
        frmSelect_report_fields dialog(fields, [&] { ++widths_shown; });
        QCOMPARE(dialog.lstFields_available->currentRow(), 0);
        for (const char* name : {"Surname", "Home address", "Remark"}) {
            Select(dialog.lstFields_available, name);
            dialog.cmdChoose->click();
        }
        QCOMPARE(Items(dialog.lstFields_chosen), (QStringList{"Surname", "Home address", "Remark"}));
        Select(dialog.lstFields_chosen, "Home address");
        dialog.cmdUndo_Choice->click();
        // An undone field goes to the end of the available list, not back to its old place.
        QCOMPARE(Items(dialog.lstFields_available), (QStringList{"Borrowing limit", "Expiry date", "Home address"}));
        // Nothing is selected after a move: Choose does nothing.
        dialog.cmdChoose->click();
        QCOMPARE(fields.Chosen_count(), 2);
        // The rest are added behind the two already chosen, in the order the available list has by
        // now, so Home address comes last.
        dialog.cmdChoose_all->click();
        QCOMPARE(fields.Chosen(),
                 (QStringList{"Surname", "Remark", "Borrowing limit", "Expiry date", "Home address"}));
        QVERIFY(Items(dialog.lstFields_available).isEmpty());
        dialog.cmdUndo_all_Choices->click();
        QCOMPARE(Items(dialog.lstFields_available).size(), 5);
        dialog.cmdOK->click();
        // The callback runs on OK alone; none of the moves before it counted.
        QCOMPARE(widths_shown, 1);
    }

    void theGridShowsMeasuresAndTakesTrims()
    {
        Report_fields fields = Sample_fields();
        fields.Choose("Surname");
        fields.Choose("Expiry date");
        ui::CommonDialog common;
        frmTrim_fields dialog(fields, common);
        ui::FlexGrid& grid = *dialog.Grid1;
        // Five fields and the heading row; grid row 1 is therefore the first field.
        QCOMPARE(grid.Rows(), 6);
        QCOMPARE(grid.TextMatrix(0, 3), QStringLiteral("Longest Field"));
        QCOMPARE(grid.TextMatrix(1, 0), QStringLiteral(" 1 "));
        QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("Surname"));
        QCOMPARE(grid.TextMatrix(1, 2), QStringLiteral("Yes"));
        QCOMPARE(grid.TextMatrix(2, 2), QStringLiteral("No"));
        QCOMPARE(grid.TextMatrix(4, 3), QStringLiteral(" 16 "));
        QCOMPARE(grid.TextMatrix(4, 5), QStringLiteral("Incr"));
        QCOMPARE(grid.TextMatrix(1, 5), QString());

        // A widen-only date column: 12 is refused, 21 taken.
        grid.SetRow(4);
        // With no trim set yet, moving to a row puts the measured width in the box.
        QCOMPARE(dialog.txtTrim->text(), QStringLiteral(" 16 "));
        for (const char* typed : {"12", "21"}) {
            dialog.txtTrim->setText(typed);
            QTest::keyClick(dialog.txtTrim, Qt::Key_Return);
        }
        QCOMPARE(grid.TextMatrix(4, 4), QStringLiteral(" 21  "));
        // A single-line text column may be narrowed; 0 and text that is no number change nothing.
        grid.SetRow(1);
        // The 4 is stored first, so finding it still there afterwards shows that the other two
        // entries were dropped.
        for (const char* typed : {"4", "0", "wide"}) {
            dialog.txtTrim->setText(typed);
            QTest::keyClick(dialog.txtTrim, Qt::Key_Return);
        }
        QCOMPARE(grid.TextMatrix(1, 4), QStringLiteral(" 4  "));

        ui::testing::ScriptedBoxes boxes;
        dialog.mnuTrimmed_total->trigger();
        // Trims of 4 and 21 make 25, and each of the two chosen fields adds one separator: 27.
        QCOMPARE(boxes.Last().prompt, QStringLiteral("The trimmed total is  27.\r\n"));
        QCOMPARE(boxes.Last().title, QStringLiteral("Trim Report Fields"));
        dialog.mnuUntrimmed_total->trigger();
        // The measured widths 10 and 16 alone, with no separators.
        QCOMPARE(boxes.Last().prompt, QStringLiteral("The untrimmed total is  26."));

        // A choice changed in the other dialog shows at the next activation.
        fields.Undo_all_choices();
        // The grid doesn't follow the fields by itself; the call stands for the activation that
        // refreshes its Yes and No column.
        dialog.Mark_chosen_fields();
        QCOMPARE(grid.TextMatrix(1, 2), QStringLiteral("No"));
    }

    // A width is a 16-bit whole number: past 32767 the runtime's Overflow, the trim left as it was; the totals of
    // the widest fields are counted whole.
    void aWidthPast32767OverflowsAndTotalsAreWhole()
    {
        Report_fields fields = Sample_fields();
        fields.Choose_all();
        ui::CommonDialog common;
        frmTrim_fields dialog(fields, common);
        ui::FlexGrid& grid = *dialog.Grid1;
        // One answer for each of the two Overflow boxes expected.
        ui::testing::ScriptedBoxes boxes({ui::vbCancel, ui::vbCancel});
        grid.SetRow(1);
        // The first number is past 32 bits too; the second is just over the edge, since 32767.5
        // rounds to 32768.
        for (const char* typed : {"99999999999", "32767.5"}) {
            dialog.txtTrim->setText(typed);
            QTest::keyClick(dialog.txtTrim, Qt::Key_Return);
            QCOMPARE(boxes.Last().prompt, QStringLiteral("Overflow"));
        }
        QCOMPARE(boxes.Shown().size(), 2);
        // The trim column is still empty, as no width was ever taken for this row.
        QCOMPARE(grid.TextMatrix(1, 4), QString());
        // Five trims of 32767 make 163835, and five separators bring the total to 163840, far more
        // than 16 bits hold.
        for (int row = 1; row <= 5; ++row) {
            grid.SetRow(row);
            dialog.txtTrim->setText(QStringLiteral("32767"));
            QTest::keyClick(dialog.txtTrim, Qt::Key_Return);
        }
        dialog.mnuTrimmed_total->trigger();
        QCOMPARE(boxes.Last().prompt, QStringLiteral("The trimmed total is  163840.\r\n"));
    }

    void paperWidthTellsTheWholeCharacters()
    {
        Report_fields fields = Sample_fields();
        ui::CommonDialog common;
        frmTrim_fields dialog(fields, common);
        ui::testing::ScriptedBoxes boxes;
        ui::testing::ScriptedDialogs dialogs;
        ui::testing::RecordingPrinter printer;
        // The width is given in twips, 120 to a character: 11604 twips hold 96.7 characters, and
        // the part character is dropped.
        printer.SetPrintableArea(96.7 * 120, 10 * 1440);
        dialogs.Accept();
        dialog.mnuPaper_width->trigger();
        QCOMPARE(boxes.Last().prompt, QStringLiteral("The printer you just selected can print up to  96 characters a line."));
        QCOMPARE(boxes.Last().title, QStringLiteral("Paper Width"));
        dialogs.Cancel();
        dialog.mnuPaper_width->trigger();
        // Cancelling the printer dialog tells nothing: the count stays at the one box of the first
        // call.
        QCOMPARE(boxes.Shown().size(), 1);
    }
};

// Q_OBJECT stands in a .cpp file here, so the moc output is included below, after the class it
// describes.
QTEST_MAIN(TestReportFieldDialogs)
#include "tst_report_field_dialogs.moc"
