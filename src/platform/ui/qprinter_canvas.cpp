/*
 * Draws the canvas on a QPrinter, turning twips into the printer's dots. An active painter means
 * an open document: Painter() opens one at the first drawing or page change, and FinishDocument or
 * AbandonDocument ends it, so that the next output begins another. Text is measured with the
 * printer's own metrics, so widths and line heights match what is drawn.
 */
#include "platform/ui/qprinter_canvas.h"

#include "platform/vb/runtime_error.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>

namespace ui {
namespace {
constexpr int kPrinterError = 482;
}

QPrinterCanvas::QPrinterCanvas(QPrinter& printer) : printer_(&printer) {}

QPrinterCanvas::QPrinterCanvas(const QString& pdfPath)
    : ownPrinter_(std::make_unique<QPrinter>(QPrinter::HighResolution)), printer_(ownPrinter_.get())
{
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(pdfPath);
}

QPrinterCanvas::~QPrinterCanvas()
{
    if (painter_.isActive())
        painter_.end();
}

double QPrinterCanvas::DotsPerInch() const
{
    return printer_->resolution();
}

double QPrinterCanvas::Dots(double twips) const
{
    // An inch is 1440 twips: at 600 dots per inch, 720 twips give 300 dots.
    return twips * DotsPerInch() / 1440.0;
}

QSizeF QPrinterCanvas::PrintableSizeTwips() const
{
    const QRectF inches = printer_->pageRect(QPrinter::Inch);
    return inches.size() * 1440.0;
}

double QPrinterCanvas::TextWidthTwips(const QFont& font, const QString& line) const
{
    return QFontMetricsF(font, printer_).horizontalAdvance(line) * 1440.0 / DotsPerInch();
}

double QPrinterCanvas::LineHeightTwips(const QFont& font) const
{
    return QFontMetricsF(font, printer_).lineSpacing() * 1440.0 / DotsPerInch();
}

// The document starts with its first output.
QPainter& QPrinterCanvas::Painter()
{
    if (!painter_.isActive() && !painter_.begin(printer_))
        throw vb::RuntimeError(kPrinterError, QStringLiteral("Printer error"));
    return painter_;
}

void QPrinterCanvas::DrawText(double x, double y, const QString& line, const QFont& font)
{
    QPainter& painter = Painter();
    painter.setFont(font);
    const QFontMetricsF metrics(font, printer_);
    // QPainter places text by its baseline, while the canvas gives the top of the line, so the
    // ascent is added.
    painter.drawText(QPointF(Dots(x), Dots(y) + metrics.ascent()), line);
}

void QPrinterCanvas::DrawLine(double x1, double y1, double x2, double y2)
{
    Painter().drawLine(QPointF(Dots(x1), Dots(y1)), QPointF(Dots(x2), Dots(y2)));
}

void QPrinterCanvas::StartNextPage()
{
    // A page can only be added to an open document, so a page change before any output opens one
    // and leaves its first page blank.
    Painter();
    if (!printer_->newPage())
        throw vb::RuntimeError(kPrinterError, QStringLiteral("Printer error"));
}

void QPrinterCanvas::FinishDocument()
{
    // With nothing printed there is no document to end, and nothing is sent.
    if (painter_.isActive())
        painter_.end();
}

void QPrinterCanvas::AbandonDocument()
{
    if (!painter_.isActive())
        return;
    // The abort must come before the painter ends, since ending it would complete the job as
    // FinishDocument does.
    const bool aborted = printer_->abort();
    painter_.end();
    // A file output cannot be aborted half way: what was written of it goes.
    if (!aborted && !printer_->outputFileName().isEmpty())
        QFile::remove(printer_->outputFileName());
}

// Made once and kept to the end of the process: a printer must not outlive the application object.
QPrinter& SystemPrinter()
{
    static auto* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

QPrinterCanvas& SystemPrinterCanvas()
{
    static auto* canvas = new QPrinterCanvas(SystemPrinter());
    return *canvas;
}

}  // namespace ui
