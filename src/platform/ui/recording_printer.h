#pragma once

#include "platform/ui/printer_canvas.h"
#include "platform/ui/scoped_test_hook.h"

#include <QList>
#include <QPointF>

namespace ui::testing {

// One thing that happened on the recording printer. Positions are in twips from the top left corner of the
// printable area.
struct PrintedItem {
    enum Kind { Text, Line, NewPage, EndDoc, KillDoc };
    Kind kind = Text;
    int page = 1;
    QPointF at;
    QPointF to;  // the end of a line
    QString text;
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    bool italic = false;
};

// While it lives, ui::Printer() is this printer, which records instead of printing. Its measures are made up so
// that tests can count on them: a character is 0.6 of the font size wide and a line 1.15 times the font size high
// (a 12-point line is 276 twips, 1.15 character rows); the printable area is 8 by 10.5 inches unless a test sets
// another.
class RecordingPrinter : public PrinterCanvas, public ScopedTestHook<RecordingPrinter> {
public:
    RecordingPrinter() = default;

    void SetPrintableArea(double widthTwips, double heightTwips) { area_ = QSizeF(widthTwips, heightTwips); }

    const QList<PrintedItem>& Items() const { return items_; }
    QList<PrintedItem> Texts() const;  // the text items alone
    int CountOf(PrintedItem::Kind kind) const;

protected:
    QSizeF PrintableSizeTwips() const override { return area_; }
    double DotsPerInch() const override { return 600; }
    double TextWidthTwips(const QFont& font, const QString& line) const override;
    double LineHeightTwips(const QFont& font) const override;
    void DrawText(double x, double y, const QString& line, const QFont& font) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void StartNextPage() override { Record(PrintedItem::NewPage); }
    void FinishDocument() override { Record(PrintedItem::EndDoc); }
    void AbandonDocument() override { Record(PrintedItem::KillDoc); }

private:
    PrintedItem& Record(PrintedItem::Kind kind);

    QSizeF area_{8 * 1440, 10.5 * 1440};
    QList<PrintedItem> items_;
};

}  // namespace ui::testing
