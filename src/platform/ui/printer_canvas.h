#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

namespace ui {

// Scale modes: the unit of positions and sizes on the printer.
inline constexpr int vbTwips = 1;
inline constexpr int vbPoints = 2;
inline constexpr int vbPixels = 3;
inline constexpr int vbCharacters = 4;  // a column 120 twips wide, a row 240 twips high
inline constexpr int vbInches = 5;
inline constexpr int vbMillimeters = 6;
inline constexpr int vbCentimeters = 7;

// The printer as the programs drive it: a current position in the printable area (from its top left corner, in
// the unit of the scale mode), a font, text printed at the position that either keeps the line (the position
// moves to the end of the text) or ends it (the position moves to the left edge, one line of the font lower),
// lines, pages and documents. Each line break (CR LF, CR or LF) in a printed text starts a new line at the left
// edge. A line that would pass the bottom of the page goes to the top of a new page. The first output starts a
// document; EndDoc sends it to the printer, KillDoc abandons it; either way the next output starts a new
// document at page 1.
//
// The drawing itself is the back end's: a real printer (or PDF file), or a recording for tests.
class PrinterCanvas {
public:
    virtual ~PrinterCanvas() = default;

    int ScaleMode() const { return scaleMode_; }
    void SetScaleMode(int mode) { scaleMode_ = mode; }
    double ScaleWidth() const;
    double ScaleHeight() const;
    double CurrentX() const { return ToScaleX(xTwips_); }
    void SetCurrentX(double x) { xTwips_ = FromScaleX(x); }
    double CurrentY() const { return ToScaleY(yTwips_); }
    void SetCurrentY(double y) { yTwips_ = FromScaleY(y); }
    double TextWidth(const QString& text) const;   // of the widest line
    double TextHeight(const QString& text) const;  // of all the lines

    QString FontName() const { return font_.family(); }
    void SetFontName(const QString& name) { font_.setFamily(name); }
    double FontSize() const { return font_.pointSizeF(); }
    void SetFontSize(double points) { font_.setPointSizeF(points); }
    bool FontBold() const { return font_.bold(); }
    void SetFontBold(bool bold) { font_.setBold(bold); }
    bool FontItalic() const { return font_.italic(); }
    void SetFontItalic(bool italic) { font_.setItalic(italic); }
    bool FontUnderline() const { return font_.underline(); }
    void SetFontUnderline(bool underline) { font_.setUnderline(underline); }

    void Print(const QString& text = {}, bool endLine = true);
    // A straight line between two points of the scale; the position moves to its end.
    void Line(double x1, double y1, double x2, double y2);
    void NewPage();
    void EndDoc();
    void KillDoc();
    int Page() const { return page_; }

protected:
    PrinterCanvas();

    // What a back end draws with, in twips from the top left corner of the printable area.
    virtual QSizeF PrintableSizeTwips() const = 0;
    virtual double DotsPerInch() const = 0;
    virtual double TextWidthTwips(const QFont& font, const QString& line) const = 0;
    virtual double LineHeightTwips(const QFont& font) const = 0;
    virtual void DrawText(double x, double y, const QString& line, const QFont& font) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void StartNextPage() = 0;
    virtual void FinishDocument() = 0;
    virtual void AbandonDocument() = 0;

private:
    double TwipsPerUnitX() const;
    double TwipsPerUnitY() const;
    double ToScaleX(double twips) const { return twips / TwipsPerUnitX(); }
    double ToScaleY(double twips) const { return twips / TwipsPerUnitY(); }
    double FromScaleX(double units) const { return units * TwipsPerUnitX(); }
    double FromScaleY(double units) const { return units * TwipsPerUnitY(); }
    void BreakPageBefore(double lineHeight);
    void StartOver();

    QFont font_;
    int scaleMode_ = vbTwips;
    double xTwips_ = 0;
    double yTwips_ = 0;
    int page_ = 1;
};

// The printer the programs print on: the system's printer, or a test's recording printer while one lives.
PrinterCanvas& Printer();

}  // namespace ui
