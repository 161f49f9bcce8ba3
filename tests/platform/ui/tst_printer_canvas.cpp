/*
 * Checks how a canvas turns printing calls into positioned output, mostly through a recording
 * canvas that keeps what was printed as a list of items. Font, scale mode and current point are
 * state on the canvas, so a test sets them first, prints, then reads back both the items and the
 * point where printing stopped. Item positions come back in twips whatever the scale mode, while
 * the current point and the measures follow the mode. The last two tests write real PDF files and
 * look at what is left on disk.
 */
#include "platform/ui/printer_canvas.h"
#include "platform/ui/qprinter_canvas.h"
#include "platform/ui/recording_printer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace ui;
using ui::testing::PrintedItem;
using ui::testing::RecordingPrinter;

class PrinterCanvasTest : public QObject {
    Q_OBJECT

private slots:
    void printerIsTheRecordingOneWhileItLives();
    void textKeepsOrEndsTheLine();
    void lineBreaksStartAtTheLeftEdge();
    void characterScale_data();
    void characterScale();
    void linePastTheBottomStartsANewPage();
    void pagesAndDocuments();
    void measuresOfText();
    void pdfFileHoldsThePages();
    void abandonedPdfIsNoDocument();
};

void PrinterCanvasTest::printerIsTheRecordingOneWhileItLives()
{
    // Compared by address: constructing a recording canvas puts it behind Printer(), and its
    // destruction must bring back the very same object, or later printing would reach a canvas
    // that is gone.
    PrinterCanvas* before = &Printer();
    {
        RecordingPrinter recording;
        QCOMPARE(&Printer(), static_cast<PrinterCanvas*>(&recording));
    }
    QCOMPARE(&Printer(), before);
}

void PrinterCanvasTest::textKeepsOrEndsTheLine()
{
    RecordingPrinter printer;
    printer.SetFontName("Arial");
    printer.SetFontSize(10);  // a character 120 twips wide, a line 230 twips high
    printer.SetFontBold(true);
    printer.SetCurrentX(500);
    printer.Print("Name", false);
    QCOMPARE(printer.CurrentX(), 500 + 4 * 120.0);
    QCOMPARE(printer.CurrentY(), 0.0);
    // Carries on where "Name" stopped, at 500 + 4 * 120 = 980, then ends the line, which sends X
    // back to 0 rather than to the 500 where the line began.
    printer.Print("  ID");
    QCOMPARE(printer.CurrentX(), 0.0);
    QCOMPARE(printer.CurrentY(), 230.0);
    // Without text it still moves down one line, 230 to 460, but leaves no text item, hence the
    // two texts below.
    printer.Print();
    QCOMPARE(printer.CurrentY(), 460.0);

    const QList<PrintedItem> texts = printer.Texts();
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts[0].text, QStringLiteral("Name"));
    QCOMPARE(texts[0].at, QPointF(500, 0));
    QCOMPARE(texts[0].fontName, QStringLiteral("Arial"));
    QCOMPARE(texts[0].fontSize, 10.0);
    QVERIFY(texts[0].bold);
    QCOMPARE(texts[1].at, QPointF(980, 0));
}

void PrinterCanvasTest::lineBreaksStartAtTheLeftEdge()
{
    RecordingPrinter printer;
    printer.SetFontSize(10);
    printer.SetCurrentX(600);
    // A CR LF pair counts as one break, and a lone CR or LF as one too, so this gives four pieces.
    // The start at 600 holds for the first piece alone, and the closing line end brings Y to 4 *
    // 230 = 920.
    printer.Print("first\r\nsecond\rthird\nfourth");
    const QList<PrintedItem> texts = printer.Texts();
    QCOMPARE(texts.size(), 4);
    QCOMPARE(texts[0].at, QPointF(600, 0));
    QCOMPARE(texts[1].at, QPointF(0, 230));
    QCOMPARE(texts[2].at, QPointF(0, 460));
    QCOMPARE(texts[3].at, QPointF(0, 690));
    QCOMPARE(printer.CurrentY(), 920.0);
}

void PrinterCanvasTest::characterScale_data()
{
    QTest::addColumn<double>("widthTwips");
    QTest::addColumn<double>("columns");
    // A column is 120 twips: 11520 / 120 = 96. The second row, 11340 / 120 = 94.5, shows that the
    // width is not rounded to whole columns.
    QTest::newRow("8 inches") << 11520.0 << 96.0;
    QTest::newRow("a fraction of a column") << 11340.0 << 94.5;
}

void PrinterCanvasTest::characterScale()
{
    QFETCH(double, widthTwips);
    QFETCH(double, columns);
    RecordingPrinter printer;
    printer.SetPrintableArea(widthTwips, 15120);
    printer.SetScaleMode(vbCharacters);
    QCOMPARE(printer.ScaleWidth(), columns);
    // A row is 240 twips, so 15120 / 240 = 63. Rows keep that height whatever the font size.
    QCOMPARE(printer.ScaleHeight(), 63.0);

    printer.SetFontSize(12);
    printer.SetCurrentX(13);
    printer.SetCurrentY(2);
    printer.Print("x", false);
    QCOMPARE(printer.Texts().last().at, QPointF(13 * 120, 2 * 240));
    printer.Print();
    QCOMPARE(printer.CurrentY(), 3.15);  // a 12-point line is 1.15 rows
    // Row 4 lies at 4 * 240 = 960 twips. Drawing also moves the current point to the line's end,
    // which the last check reads in columns.
    printer.Line(0, 4, columns, 4);
    QCOMPARE(printer.Items().last().kind, PrintedItem::Line);
    QCOMPARE(printer.Items().last().to, QPointF(widthTwips, 960));
    QCOMPARE(printer.CurrentX(), columns);
}

void PrinterCanvasTest::linePastTheBottomStartsANewPage()
{
    RecordingPrinter printer;
    printer.SetPrintableArea(11520, 1000);  // four 230-twip lines fit
    printer.SetFontSize(10);
    // Four lines end at 920. A fifth would end at 1150, past 1000, so the page breaks before it is
    // printed and the break is recorded as a NewPage item.
    for (int i = 1; i <= 5; ++i)
        printer.Print(QString::number(i));
    const QList<PrintedItem> texts = printer.Texts();
    QCOMPARE(texts[3].page, 1);
    QCOMPARE(texts[3].at.y(), 690.0);
    QCOMPARE(texts[4].page, 2);
    QCOMPARE(texts[4].at.y(), 0.0);
    QCOMPARE(printer.CountOf(PrintedItem::NewPage), 1);
    QCOMPARE(printer.Page(), 2);

    // One text of several lines breaks the same way.
    printer.Print("a\r\nb\r\nc\r\nd");
    QCOMPARE(printer.Page(), 3);
    QCOMPARE(printer.Texts().last().text, QStringLiteral("d"));
    QCOMPARE(printer.Texts().last().at.y(), 0.0);
}

void PrinterCanvasTest::pagesAndDocuments()
{
    RecordingPrinter printer;
    printer.Print("one");
    printer.NewPage();
    QCOMPARE(printer.Page(), 2);
    QCOMPARE(printer.CurrentY(), 0.0);
    printer.Print("two");
    printer.EndDoc();
    // Ending a document starts the page count again at 1, as does abandoning one below.
    QCOMPARE(printer.Page(), 1);
    printer.Print("abandoned");
    printer.KillDoc();
    QCOMPARE(printer.Page(), 1);

    QList<PrintedItem::Kind> kinds;
    for (const PrintedItem& item : printer.Items())
        kinds << item.kind;
    // The recording keeps the text of the abandoned document as well, followed by a KillDoc item,
    // so a test can see what was dropped.
    QCOMPARE(kinds, (QList<PrintedItem::Kind>{PrintedItem::Text, PrintedItem::NewPage, PrintedItem::Text,
                                                 PrintedItem::EndDoc, PrintedItem::Text, PrintedItem::KillDoc}));
    QCOMPARE(printer.Texts()[1].page, 2);
}

void PrinterCanvasTest::measuresOfText()
{
    RecordingPrinter printer;
    printer.SetFontSize(10);
    QCOMPARE(printer.TextWidth("abc"), 360.0);
    // The widest line decides: "abcd" gives 4 * 120 = 480. Height adds up the lines instead, 2 *
    // 230 = 460.
    QCOMPARE(printer.TextWidth("ab\r\nabcd"), 480.0);
    QCOMPARE(printer.TextHeight("x"), 230.0);
    QCOMPARE(printer.TextHeight("x\r\ny"), 460.0);
    printer.SetScaleMode(vbInches);
    // Twelve characters are 12 * 120 = 1440 twips, which is one inch.
    QCOMPARE(printer.TextWidth("abcdefghijkl"), 1.0);
}

void PrinterCanvasTest::pdfFileHoldsThePages()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    {
        QPrinterCanvas pdf(path);
        pdf.SetFontName("Arial");
        pdf.SetFontSize(12);
        pdf.SetScaleMode(vbCharacters);
        QVERIFY(pdf.ScaleWidth() > 60);  // a real page's printable width
        QVERIFY(pdf.TextHeight("x") > 1.0);
        pdf.Print("Sheldara report");
        pdf.Line(0, 2, pdf.ScaleWidth(), 2);
        pdf.NewPage();
        pdf.Print("Second page");
        pdf.EndDoc();
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.startsWith("%PDF"));
    // The newline in the pattern keeps the "/Type /Pages" tree node out of the count, leaving the
    // page objects.
    QCOMPARE(content.count("/Type /Page\n"), 2);
}

void PrinterCanvasTest::abandonedPdfIsNoDocument()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("abandoned.pdf");
    QPrinterCanvas pdf(path);
    pdf.Print("never sent");
    pdf.KillDoc();
    QVERIFY(!QFile::exists(path));
    // The canvas starts a new document after that.
    pdf.Print("sent");
    pdf.EndDoc();
    QVERIFY(QFile(path).size() > 0);
}

QTEST_MAIN(PrinterCanvasTest)
#include "tst_printer_canvas.moc"
