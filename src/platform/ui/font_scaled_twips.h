// The one rule for turning a window's measures in twips into pixels.
//
// The windows' sizes and places are given in twips for the old platform's 8-point interface font, at whose
// resolution an average character was 80 twips wide and a line of text 195 twips high: a width of n times 80
// twips was meant for n characters. Here a measure holds the same number of characters and lines of the font
// actually in use, whatever its face, size or the screen's resolution, so that a text sized to fit fits here too.
// Printer measures are physical: the printer canvas turns them into its own dots.
#pragma once

#include <QFont>

class QPaintDevice;
class QPlainTextEdit;
class QWidget;

namespace ui {

inline constexpr double kTwipsPerAverageCharacter = 80.0;
inline constexpr double kTwipsPerTextLine = 195.0;

// How many pixels one twip is on `device` for `font`, across and down.
double Pixels_per_twip_across(const QFont& font, const QPaintDevice* device);
double Pixels_per_twip_down(const QFont& font, const QPaintDevice* device);

// A measure of `widget`, in its own font.
int Pixels_across(const QWidget* widget, double twips);
int Pixels_down(const QWidget* widget, double twips);
double Twips_across(const QWidget* widget, double pixels);

// A text box's tab stops, in the box's own font. The fixed tab counts of the reports line up on stops 585 twips
// apart (a little over seven average characters), much narrower than Qt's 80 pixels.
inline constexpr double kReportTabStopTwips = 585.0;
void Set_report_tab_stops(QPlainTextEdit* box);

// A message box's tabs stop every eight average characters of its font, as drawn text's tabs did on the old platform.
inline constexpr double kMessageTabStopTwips = 8 * kTwipsPerAverageCharacter;

}  // namespace ui
