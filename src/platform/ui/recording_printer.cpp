/*
 * Keeps what the canvas draws as a list of items in the order of the calls. The list runs on
 * across documents, while the page number starts again at 1 after EndDoc or KillDoc.
 */
#include "platform/ui/recording_printer.h"

#include <algorithm>

namespace ui::testing {

QList<PrintedItem> RecordingPrinter::Texts() const
{
    QList<PrintedItem> texts;
    std::copy_if(items_.begin(), items_.end(), std::back_inserter(texts),
                 [](const PrintedItem& item) { return item.kind == PrintedItem::Text; });
    return texts;
}

int RecordingPrinter::CountOf(PrintedItem::Kind kind) const
{
    return static_cast<int>(std::count_if(items_.begin(), items_.end(),
                                          [kind](const PrintedItem& item) { return item.kind == kind; }));
}

double RecordingPrinter::TextWidthTwips(const QFont& font, const QString& line) const
{
    // Ten characters at 12 points are 10 * 0.6 * 12 * 20 = 1440 twips, one inch.
    return static_cast<double>(line.size()) * 0.6 * font.pointSizeF() * 20;
}

double RecordingPrinter::LineHeightTwips(const QFont& font) const
{
    return 1.15 * font.pointSizeF() * 20;
}

PrintedItem& RecordingPrinter::Record(PrintedItem::Kind kind)
{
    PrintedItem item;
    item.kind = kind;
    // The canvas changes its page number only after calling the back end, so a NewPage item
    // carries the page being left.
    item.page = Page();
    items_.append(item);
    // The reference is into the list: fill the item in before the next one is appended.
    return items_.last();
}

void RecordingPrinter::DrawText(double x, double y, const QString& line, const QFont& font)
{
    PrintedItem& item = Record(PrintedItem::Text);
    item.at = QPointF(x, y);
    item.text = line;
    item.fontName = font.family();
    item.fontSize = font.pointSizeF();
    item.bold = font.bold();
    item.italic = font.italic();
}

void RecordingPrinter::DrawLine(double x1, double y1, double x2, double y2)
{
    PrintedItem& item = Record(PrintedItem::Line);
    item.at = QPointF(x1, y1);
    item.to = QPointF(x2, y2);
}

}  // namespace ui::testing
