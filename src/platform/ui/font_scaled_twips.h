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

// Tab stops in a box's or a label's own font, instead of Qt's 80 pixels. In the windows' own font, tabs stop every
// eight average characters, as the old platform's boxes and message boxes did, and the fixed tab counts of the
// summaries, result pages and message boxes line up there. The report box, in a larger face of its own, kept the
// interface font's stops: 585 twips of its own font (a little over seven average characters), where the reports'
// tab counts line up.
inline constexpr double kInterfaceTabStopTwips = 8 * kTwipsPerAverageCharacter;
inline constexpr double kReportTabStopTwips = 585.0;
void Set_tab_stops(QPlainTextEdit* box, double twips);
inline void Set_interface_tab_stops(QPlainTextEdit* box) { Set_tab_stops(box, kInterfaceTabStopTwips); }
inline void Set_report_tab_stops(QPlainTextEdit* box) { Set_tab_stops(box, kReportTabStopTwips); }

}  // namespace ui
