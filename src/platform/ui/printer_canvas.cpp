/*
 * Keeps the position in twips, so that a change of scale mode moves nothing, and converts to and
 * from the mode's unit only at the public methods. Print splits its text into lines, breaks the
 * page where needed and passes each line that is not empty to the back end's DrawText. Line draws
 * where it is told, without a page break.
 */
#include "platform/ui/printer_canvas.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace ui {
namespace {

QStringList LinesOf(const QString& text)
{
    // CR LF stands first so that it counts as one break, not two. An empty text still gives one
    // empty line, so Print without a text moves one line down.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
}

}  // namespace

// The printer's own default font until the program sets another.
PrinterCanvas::PrinterCanvas() : font_(QStringLiteral("Arial"), 10) {}

double PrinterCanvas::TwipsPerUnitX() const
{
    switch (scaleMode_) {
    case vbPoints: return 20;
    case vbPixels: return 1440 / DotsPerInch();
    case vbCharacters: return 120;
    case vbInches: return 1440;
    case vbMillimeters: return 1440 / 25.4;
    case vbCentimeters: return 1440 / 2.54;
    default: return 1;
    }
}

double PrinterCanvas::TwipsPerUnitY() const
{
    return scaleMode_ == vbCharacters ? 240 : TwipsPerUnitX();
}

double PrinterCanvas::ScaleWidth() const
{
    return ToScaleX(PrintableSizeTwips().width());
}

double PrinterCanvas::ScaleHeight() const
{
    return ToScaleY(PrintableSizeTwips().height());
}

double PrinterCanvas::TextWidth(const QString& text) const
{
    double widest = 0;
    for (const QString& line : LinesOf(text))
        widest = std::max(widest, TextWidthTwips(font_, line));
    return ToScaleX(widest);
}

double PrinterCanvas::TextHeight(const QString& text) const
{
    return ToScaleY(static_cast<double>(LinesOf(text).size()) * LineHeightTwips(font_));
}

// A line that does not fit below the position goes to the top of the next page; a page that has nothing
// above the position keeps it however tall it is.
void PrinterCanvas::BreakPageBefore(double lineHeight)
{
    // On a page 15120 twips high with lines of 276, a line at 14904 would end at 15180, so it goes
    // to the next page.
    if (yTwips_ > 0 && yTwips_ + lineHeight > PrintableSizeTwips().height())
        NewPage();
}

void PrinterCanvas::Print(const QString& text, bool endLine)
{
    const double lineHeight = LineHeightTwips(font_);
    const QStringList lines = LinesOf(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            xTwips_ = 0;
            yTwips_ += lineHeight;
        }
        BreakPageBefore(lineHeight);
        if (!lines[i].isEmpty())
            DrawText(xTwips_, yTwips_, lines[i], font_);
        xTwips_ += TextWidthTwips(font_, lines[i]);
    }
    if (endLine) {
        xTwips_ = 0;
        // This may leave the position below the page; the break waits for the next Print, so a
        // full last page brings no empty one after it.
        yTwips_ += lineHeight;
    }
}

void PrinterCanvas::Line(double x1, double y1, double x2, double y2)
{
    DrawLine(FromScaleX(x1), FromScaleY(y1), FromScaleX(x2), FromScaleY(y2));
    xTwips_ = FromScaleX(x2);
    yTwips_ = FromScaleY(y2);
}

void PrinterCanvas::NewPage()
{
    // The back end goes first: it still sees the number of the page being left, and if it throws,
    // the position stays.
    StartNextPage();
    ++page_;
    xTwips_ = 0;
    yTwips_ = 0;
}

void PrinterCanvas::EndDoc()
{
    FinishDocument();
    StartOver();
}

void PrinterCanvas::KillDoc()
{
    AbandonDocument();
    StartOver();
}

void PrinterCanvas::StartOver()
{
    page_ = 1;
    xTwips_ = 0;
    yTwips_ = 0;
}

}  // namespace ui
