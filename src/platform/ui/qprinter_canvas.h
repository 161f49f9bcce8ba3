#pragma once

#include "platform/ui/printer_canvas.h"

#include <QPainter>
#include <memory>

class QPrinter;

namespace ui {

// The printer canvas on a QPrinter: the system's printer as chosen in the printer dialog, or a PDF file.
// Printing that cannot start raises the runtime's "Printer error" (482).
class QPrinterCanvas : public PrinterCanvas {
public:
    explicit QPrinterCanvas(QPrinter& printer);
    // Prints into a PDF file at that path.
    explicit QPrinterCanvas(const QString& pdfPath);
    ~QPrinterCanvas() override;

    QPrinter& Device() { return *printer_; }

protected:
    QSizeF PrintableSizeTwips() const override;
    double DotsPerInch() const override;
    double TextWidthTwips(const QFont& font, const QString& line) const override;
    double LineHeightTwips(const QFont& font) const override;
    void DrawText(double x, double y, const QString& line, const QFont& font) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void StartNextPage() override;
    void FinishDocument() override;
    void AbandonDocument() override;

private:
    QPainter& Painter();
    double Dots(double twips) const;

    std::unique_ptr<QPrinter> ownPrinter_;
    QPrinter* printer_;
    QPainter painter_;
};

// The system's printer, which the printer dialog sets up, and the canvas on it.
QPrinter& SystemPrinter();
QPrinterCanvas& SystemPrinterCanvas();

}  // namespace ui
