// The columnar report on paper: the sample library's books and subscribers printed into a PDF, each cell drawn in
// the report's own font, keep their columns apart: on every printed line, each text ends (its trailing blanks
// aside) before the next one starts.
#include "Column_table.h"
#include "Query_source.h"
#include "Report_printing.h"

#include "Sample_library.h"
#include "Shared_databases.h"
#include "Test_installation.h"

#include "platform/ui/qprinter_canvas.h"

#include <QFont>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace report;
using namespace sheld;
using namespace sheld::testing;

namespace {

// A PDF printer that notes where each text was drawn and how wide its visible part is in the font it was drawn in.
class Measured_pdf : public ui::QPrinterCanvas {
public:
    // Positions and widths are in twips, as TextWidthTwips gives them. `right` is worked out when
    // the text is drawn, because the font is known only then; `text` keeps its trailing blanks and
    // serves the failure message.
    struct Drawn {
        int page = 0;
        double left = 0;
        double top = 0;
        double right = 0;   // where the text's last visible character ends
        QString text;
    };

    using ui::QPrinterCanvas::QPrinterCanvas;
    const QList<Drawn>& Texts() const { return drawn_; }

protected:
    void DrawText(double x, double y, const QString& line, const QFont& font) override
    {
        QString visible = line;
        // A text of nothing but blanks, such as an empty cell, shrinks to nothing here, so its
        // `right` equals its `left`.
        while (visible.endsWith(QLatin1Char(' ')))
            visible.chop(1);
        // The width is taken in the font of this very call, since heading and cells are drawn in
        // different fonts.
        drawn_.append({Page(), x, y, x + TextWidthTwips(font, visible), line});
        ui::QPrinterCanvas::DrawText(x, y, line, font);
    }

private:
    QList<Drawn> drawn_;
};

QFont Heading_font()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(14);
    font.setBold(true);
    return font;
}

} // namespace

class TestPrintedColumns : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        installation_.emplace(Create_installation(folder_.path()));
        Fill_sample_library(dbMain, 200);
    }
    void cleanupTestCase()
    {
        // The query's result is still open after the last row of test data, so it is closed before
        // the databases under it.
        rsReport_query.Close();
        Close_installation();
        installation_.reset();
    }

    void columnsStayApartOnPaper_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<int>("trim");   // of the first column, 0 for none
        QTest::newRow("books") << "SELECT [Book number], [Book Title], [Book author], [Borrowing fee], [Loanable], "
                                  "[Date registered] FROM [Books Table] ORDER BY [Book Title]\r\n"
                               << 0;
        QTest::newRow("books, titles trimmed") << "SELECT [Book Title], [Book author], [Borrowing fee], [Loanable] "
                                                  "FROM [Books Table] ORDER BY [Book Title]\r\n"
                                               << 20;
        QTest::newRow("subscribers") << "SELECT [Subscriber ID], [Subscriber title], [Initials], [Surname], "
                                        "[Borrowing limit], [Expiry date] FROM [Subscriber table] ORDER BY [Surname]\r\n"
                                     << 0;
        QTest::newRow("loans") << "SELECT [Book number], [Subscriber ID], [Date borrowed], [Date due] "
                                  "FROM [Books borrowed table]\r\n"
                               << 0;
    }
    void columnsStayApartOnPaper()
    {
        QFETCH(QString, statement);
        QFETCH(int, trim);
        const ui::Ruling<bool> opened = Open_report_query(statement);
        QVERIFY2(opened.value, opened.verdict ? qPrintable(opened.verdict->prompt) : "");
        // Taken after the query is open: opening a query drops the earlier choices and trims, so
        // choosing or trimming before it would be lost.
        Report_fields& fields = Session_fields();
        fields.Choose_all();
        // The trim must come before Build_column_table, which reckons the column starts from the
        // widths. Titles longer than 20 characters are then cut, and the next column moves left
        // accordingly.
        if (trim > 0)
            fields.Apply_trim(0, trim);
        Measured_pdf printer(folder_.filePath(QStringLiteral("report.pdf")));
        QVERIFY(Print_report(printer, QStringLiteral("Library report"), Heading_font(), Build_column_table(fields),
                             rsReport_query));
        QList<Measured_pdf::Drawn> texts = printer.Texts();
        // Without this check a report that drew nothing would pass, as the loop below would have
        // no pairs to compare.
        QVERIFY(texts.size() > 5);
        // Sorted by page, height and left edge, the texts of one printed line stand side by side
        // in the list, whatever order they were drawn in. Comparing neighbours is then enough to
        // compare the whole line.
        std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
            return std::tie(a.page, a.top, a.left) < std::tie(b.page, b.top, b.left);
        });
        for (qsizetype i = 1; i < texts.size(); ++i) {
            const Measured_pdf::Drawn& before = texts[i - 1];
            const Measured_pdf::Drawn& after = texts[i];
            // The heights are compared exactly: cells of one row are drawn at the same y, while
            // the second line of a cell has a y of its own and forms its own group.
            if (before.page != after.page || before.top != after.top)
                continue;
            // Strictly less: a text that ends just where the next one starts fails too.
            QVERIFY2(before.right < after.left,
                     qPrintable(QStringLiteral("\"%1\" runs into \"%2\"").arg(before.text, after.text)));
        }
    }

private:
    // Declared before the installation, so destroyed after it: the folder outlives what was
    // created in it.
    QTemporaryDir folder_;
    std::optional<Installation> installation_;
};

QTEST_MAIN(TestPrintedColumns)
#include "tst_printed_columns.moc"
