/*
 * Checks a grid that counts its fixed heading row and column together with its data cells, while
 * the Qt table beneath keeps the fixed ones in its headers. Many tests therefore set a value by
 * grid position and look it up in the table at a position one lower, as grid cell (2, 2) is table
 * item (1, 1) while one row and one column are fixed. Others follow the current cell and its
 * signals, the errors for bad positions, changes of shape, and widths converted between twips and
 * pixels. Tests that click or scroll show the grid first, since the layout must exist by then.
 */
#include "platform/ui/flex_grid.h"
#include "platform/ui/font_scaled_twips.h"
#include "platform/vb/runtime_error.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

using namespace ui;

namespace {

// A grid on the screen, for what needs its cells laid out: clicks and scrolling.
void ShowGrid(FlexGrid& grid, int rows, int cols)
{
    grid.SetRows(rows);
    grid.SetCols(cols);
    // The size is set so that a grid of 101 rows cannot fit and has something to scroll.
    grid.resize(400, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
}

}  // namespace

class FlexGridTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithOneFixedRowAndColumn();
    void textMatrixReachesFixedAndDataCells();
    void currentCellMayBeFixedAndSignalsChange();
    void clickMakesCellCurrent();
    void fixedCellsCannotBeSelected();
    void outOfRangeRaisesRuntimeErrors_data();
    void outOfRangeRaisesRuntimeErrors();
    void droppingTheFixedRowKeepsTexts();
    void shrinkingMovesCurrentRowAndRemoveItemDropsRow();
    void clearEmptiesTextsAndKeepsShape();
    void columnWidthsInTwips();
    void alignmentSettings_data();
    void alignmentSettings();
    void topRowScrolls();
    void columnsWidenToTheirTexts();
    void userResizingIsAllowedOnRequest();
};

void FlexGridTest::startsWithOneFixedRowAndColumn()
{
    FlexGrid grid;
    QCOMPARE(grid.Rows(), 2);
    QCOMPARE(grid.Cols(), 2);
    QCOMPARE(grid.FixedRows(), 1);
    QCOMPARE(grid.FixedCols(), 1);
    QCOMPARE(grid.Row(), 1);
    QCOMPARE(grid.Col(), 1);
    // Fixed cells start empty: the header does not show section numbers.
    grid.SetRows(5);
    grid.SetCols(4);
    // QTableWidget numbers a section that has no header item, so sections 2 and 3 would otherwise
    // read "3" and "4".
    QCOMPARE(grid.model()->headerData(2, Qt::Horizontal).toString(), QString());
    QCOMPARE(grid.model()->headerData(3, Qt::Vertical).toString(), QString());
}

void FlexGridTest::textMatrixReachesFixedAndDataCells()
{
    FlexGrid grid;
    grid.SetRows(3);
    grid.SetCols(3);
    grid.SetTextMatrix(0, 0, QStringLiteral("corner"));
    grid.SetTextMatrix(0, 2, QStringLiteral("Type"));
    // The spaces around the 2 must come back unchanged: the grid stores the text as given and does
    // not trim it.
    grid.SetTextMatrix(2, 0, QStringLiteral(" 2 "));
    grid.SetTextMatrix(2, 2, QStringLiteral("cell"));
    QCOMPARE(grid.TextMatrix(0, 0), QStringLiteral("corner"));
    QCOMPARE(grid.TextMatrix(0, 2), QStringLiteral("Type"));
    QCOMPARE(grid.TextMatrix(2, 0), QStringLiteral(" 2 "));
    QCOMPARE(grid.TextMatrix(2, 2), QStringLiteral("cell"));
    QCOMPARE(grid.TextMatrix(1, 1), QString());
    // What the user sees: headers and the table's cell.
    QCOMPARE(grid.horizontalHeaderItem(1)->text(), QStringLiteral("Type"));
    QCOMPARE(grid.verticalHeaderItem(1)->text(), QStringLiteral(" 2 "));
    QCOMPARE(grid.item(1, 1)->text(), QStringLiteral("cell"));
    QVERIFY(!(grid.item(1, 1)->flags() & Qt::ItemIsEditable));
}

void FlexGridTest::currentCellMayBeFixedAndSignalsChange()
{
    FlexGrid grid;
    grid.SetRows(4);
    grid.SetCols(3);
    QSignalSpy changes(&grid, &FlexGrid::RowColChange);

    grid.SetRow(0);
    grid.SetCol(2);
    grid.SetText(QStringLiteral("Amount"));
    QCOMPARE(grid.TextMatrix(0, 2), QStringLiteral("Amount"));
    // The cell started at (1, 1), so SetRow(0) and SetCol(2) each changed it and each sent a
    // signal. Writing the text sent none.
    QCOMPARE(changes.size(), 2);

    grid.SetRow(3);
    grid.SetText(QStringLiteral("x"));
    QCOMPARE(grid.TextMatrix(3, 2), QStringLiteral("x"));
    QCOMPARE(grid.currentRow(), 2);  // the table shows the data cell as current
    QCOMPARE(grid.currentColumn(), 1);
    QCOMPARE(changes.size(), 3);
    grid.SetRow(3);  // no change, no signal
    QCOMPARE(changes.size(), 3);
    // The signal carries the row and then the column, both in grid numbering with the fixed cells
    // counted.
    QCOMPARE(changes.last(), (QList<QVariant>{3, 2}));
}

void FlexGridTest::clickMakesCellCurrent()
{
    FlexGrid grid;
    ShowGrid(grid, 5, 4);
    QSignalSpy clicks(&grid, &FlexGrid::Click);
    QSignalSpy changes(&grid, &FlexGrid::RowColChange);

    const QRect cell = grid.visualRect(grid.model()->index(2, 1));  // grid row 3, column 2
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(grid.Row(), 3);
    QCOMPARE(grid.Col(), 2);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.first(), (QList<QVariant>{3, 2}));
    // Row and column both change in the click, from (1, 1) to (3, 2), yet a single signal tells of
    // it.
    QCOMPARE(changes.size(), 1);
}

void FlexGridTest::fixedCellsCannotBeSelected()
{
    FlexGrid grid;
    ShowGrid(grid, 5, 4);
    // Starts from an empty selection, so whatever is selected afterwards came from the click on
    // the header.
    grid.clearSelection();
    QHeaderView* header = grid.horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    QVERIFY(grid.selectedItems().isEmpty());
    // selectedItems() lists just the cells that hold an item, so the selection model is asked as
    // well whether a whole column was taken.
    QVERIFY(grid.selectionModel()->selectedColumns().isEmpty());
}

void FlexGridTest::outOfRangeRaisesRuntimeErrors_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("number");
    QTest::newRow("row past the end") << 3 << 0 << 30009;
    QTest::newRow("negative row") << -1 << 0 << 30009;
    QTest::newRow("column past the end") << 0 << 2 << 30010;
}

void FlexGridTest::outOfRangeRaisesRuntimeErrors()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, number);
    FlexGrid grid;
    // Valid rows are now 0 to 2 and valid columns, left at the default of two, 0 to 1. The values
    // 3 and 2 in the table are thus the first ones past the end.
    grid.SetRows(3);
    try {
        grid.SetTextMatrix(row, col, QStringLiteral("x"));
        QFAIL("no error raised");
    } catch (const vb::RuntimeError& error) {
        QCOMPARE(error.Number(), number);
    }
    // The setters of the current cell must refuse the same positions as SetTextMatrix. The error
    // number tells which of the two values was the bad one.
    if (number == 30009)
        QVERIFY_THROWS_EXCEPTION(vb::RuntimeError, grid.SetRow(row));
    else
        QVERIFY_THROWS_EXCEPTION(vb::RuntimeError, grid.SetCol(col));
}

void FlexGridTest::droppingTheFixedRowKeepsTexts()
{
    FlexGrid grid;
    grid.SetRows(3);
    grid.SetCols(3);
    // Grid column 2 is table column 1 now and becomes table column 2 once no column is fixed, so
    // the width has to move along with it.
    grid.SetColWidth(2, 1440);
    grid.SetTextMatrix(0, 1, QStringLiteral("Sun"));
    grid.SetTextMatrix(1, 1, QStringLiteral("1"));
    grid.SetTextMatrix(1, 0, QStringLiteral(" 1 "));

    grid.SetFixedCols(0);
    QCOMPARE(grid.Cols(), 3);
    QCOMPARE(grid.TextMatrix(0, 1), QStringLiteral("Sun"));
    QCOMPARE(grid.TextMatrix(1, 0), QStringLiteral(" 1 "));
    // Row 0 is still fixed here, so table row 0 is grid row 1, while table and grid columns now
    // have the same numbers.
    QCOMPARE(grid.item(0, 0)->text(), QStringLiteral(" 1 "));  // column 0 is a data column now
    QCOMPARE(grid.ColWidth(2), 1440);
    QVERIFY(grid.verticalHeader()->isHidden());

    grid.SetFixedRows(0);
    QCOMPARE(grid.Rows(), 3);
    QCOMPARE(grid.TextMatrix(0, 1), QStringLiteral("Sun"));
    // With nothing fixed, table and grid positions are the same, and the former heading is an
    // ordinary cell.
    QCOMPARE(grid.item(0, 1)->text(), QStringLiteral("Sun"));
    QVERIFY(grid.horizontalHeader()->isHidden());

    // Going back takes row 0 out of the data and into the header again; the rows below keep their
    // grid numbers.
    grid.SetFixedRows(1);
    QCOMPARE(grid.horizontalHeaderItem(1)->text(), QStringLiteral("Sun"));
    QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("1"));
    QVERIFY_THROWS_EXCEPTION(vb::RuntimeError, grid.SetFixedRows(2));
}

void FlexGridTest::shrinkingMovesCurrentRowAndRemoveItemDropsRow()
{
    FlexGrid grid;
    grid.SetRows(101);
    for (int r = 1; r < 101; ++r)
        grid.SetTextMatrix(r, 1, QString::number(r));
    grid.SetRow(100);
    // Rows 0 to 50 remain, so the current row 100 no longer exists and moves to the last one, 50.
    grid.SetRows(51);
    QCOMPARE(grid.Row(), 50);
    QCOMPARE(grid.TextMatrix(50, 1), QStringLiteral("50"));

    // The rows below move up by one: row 2 now holds "3". The last row becomes 49, and the current
    // row, which was 50, follows it.
    grid.RemoveItem(2);
    QCOMPARE(grid.Rows(), 50);
    QCOMPARE(grid.TextMatrix(2, 1), QStringLiteral("3"));
    QCOMPARE(grid.Row(), 49);
    QVERIFY_THROWS_EXCEPTION(vb::RuntimeError, grid.RemoveItem(0));  // the fixed row stays
}

void FlexGridTest::clearEmptiesTextsAndKeepsShape()
{
    FlexGrid grid;
    grid.SetRows(3);
    grid.SetCols(3);
    grid.SetTextMatrix(0, 0, QStringLiteral("c"));
    grid.SetTextMatrix(0, 1, QStringLiteral("h"));
    grid.SetTextMatrix(1, 0, QStringLiteral("n"));
    grid.SetTextMatrix(2, 2, QStringLiteral("d"));
    grid.Clear();
    QCOMPARE(grid.Rows(), 3);
    QCOMPARE(grid.Cols(), 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            QCOMPARE(grid.TextMatrix(r, c), QString());
    // An empty text must not bring back the header's own numbering, which would show "1" here.
    QCOMPARE(grid.model()->headerData(0, Qt::Horizontal).toString(), QString());
}

void FlexGridTest::columnWidthsInTwips()
{
    FlexGrid grid;
    grid.SetCols(3);
    grid.SetColWidth(0, 560);
    grid.SetColWidth(1, 1500);
    QCOMPARE(grid.ColWidth(0), 560);
    QCOMPARE(grid.ColWidth(1), 1500);
    // Grid column 1 is table column 0. The fixed column 0 has no table column, so its width is
    // that of the vertical header.
    QCOMPARE(grid.columnWidth(0), Pixels_across(&grid, 1500));
    QCOMPARE(grid.verticalHeader()->width(), Pixels_across(&grid, 560));

    // A column keeps its characters in a new font: twice the size, twice the pixels.
    const int before = grid.columnWidth(0);
    QFont larger = grid.font();
    larger.setPointSizeF(2 * larger.pointSizeF());
    grid.setFont(larger);
    // Two pixels are allowed for rounding, as both widths are whole pixels and doubling the first
    // doubles its rounding error.
    QVERIFY2(qAbs(grid.columnWidth(0) - 2 * before) <= 2, qPrintable(QString::number(grid.columnWidth(0))));
    QCOMPARE(grid.ColWidth(1), 1500);
}

void FlexGridTest::alignmentSettings_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("general text") << flexAlignGeneral << "Borrow" << int(Qt::AlignLeft | Qt::AlignVCenter);
    // Spaces around a number do not stop it from counting as one, so it goes to the right; an
    // empty text counts as text and goes to the left.
    QTest::newRow("general number") << flexAlignGeneral << " 2.5  " << int(Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("general negative") << flexAlignGeneral << "-3" << int(Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("general empty") << flexAlignGeneral << "" << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("left top") << flexAlignLeftTop << "5" << int(Qt::AlignLeft | Qt::AlignTop);
    QTest::newRow("left centre") << flexAlignLeftCenter << "5" << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("left bottom") << flexAlignLeftBottom << "5" << int(Qt::AlignLeft | Qt::AlignBottom);
    QTest::newRow("centre") << flexAlignCenterCenter << "a" << int(Qt::AlignHCenter | Qt::AlignVCenter);
    QTest::newRow("right bottom") << flexAlignRightBottom << "a" << int(Qt::AlignRight | Qt::AlignBottom);
}

void FlexGridTest::alignmentSettings()
{
    QFETCH(int, setting);
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(int(FlexGrid::AlignmentFor(setting, text)), expected);

    // Fixed cells show the setting on their header items.
    FlexGrid grid;
    grid.SetRows(3);
    grid.SetTextMatrix(0, 1, text);
    grid.SetTextMatrix(2, 0, text);
    // The setting goes by grid column: 1 governs the heading above column 1, and 0 governs the
    // fixed cells of column 0, which the vertical header shows.
    grid.SetFixedAlignment(1, setting);
    grid.SetFixedAlignment(0, setting);
    QCOMPARE(grid.horizontalHeaderItem(0)->textAlignment(), expected);
    QCOMPARE(grid.verticalHeaderItem(1)->textAlignment(), expected);
    grid.SetColAlignment(1, setting);
    QCOMPARE(grid.ColAlignment(1), setting);
}

void FlexGridTest::topRowScrolls()
{
    FlexGrid grid;
    ShowGrid(grid, 101, 2);
    QCOMPARE(grid.TopRow(), 1);
    grid.SetTopRow(40);
    // Sixty rows follow row 40, far more than fit in the window, so the view can scroll it to the
    // very top. TopRow() counts the fixed row too, which is why it began at 1.
    QCOMPARE(grid.TopRow(), 40);
}

// A column narrower than its heading or a value is widened to show them whole; one wide enough keeps its width.
void FlexGridTest::columnsWidenToTheirTexts()
{
    FlexGrid grid;
    grid.SetRows(3);
    grid.SetCols(3);
    grid.SetColWidth(1, 160);
    grid.SetColWidth(2, 4000);
    grid.SetTextMatrix(0, 1, QStringLiteral("N"));
    grid.SetTextMatrix(2, 1, QStringLiteral("01/12/2026 00:00"));
    grid.SetTextMatrix(0, 2, QStringLiteral("Type"));
    grid.WidenColToContents(1);
    grid.WidenColToContents(2);
    const int text = grid.fontMetrics().horizontalAdvance(QStringLiteral("01/12/2026 00:00"));
    // Wider than the bare text, since a cell also needs room for its margins. The text is in row
    // 2, so the values are measured and not the heading alone.
    QVERIFY2(grid.columnWidth(0) > text, qPrintable(QString::number(grid.columnWidth(0))));
    QVERIFY(grid.ColWidth(1) > 160);
    QCOMPARE(grid.ColWidth(2), 4000);

    // A heading longer than the values widens the column too.
    grid.SetTextMatrix(0, 2, QStringLiteral("A heading far longer than four thousand twips of the screen"));
    grid.WidenColToContents(2);
    // The header's own size hint is the measure here, because a heading may need another width
    // than the same text in a cell.
    QVERIFY(grid.columnWidth(1) >= grid.horizontalHeader()->sectionSizeHint(1));
}

void FlexGridTest::userResizingIsAllowedOnRequest()
{
    FlexGrid grid;
    grid.SetCols(3);
    grid.SetColWidth(1, 160);
    QVERIFY(!grid.AllowUserResizing());
    QCOMPARE(grid.horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    grid.SetAllowUserResizing(true);
    QCOMPARE(grid.horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    // A width the user drags is the width the grid reports.
    grid.horizontalHeader()->resizeSection(0, 300);
    QCOMPARE(grid.ColWidth(1), qRound(ui::Twips_across(&grid, 300)));
}

// Widgets need an application object before the first one is made, and the main function of this
// macro creates it.
QTEST_MAIN(FlexGridTest)
#include "tst_flex_grid.moc"
