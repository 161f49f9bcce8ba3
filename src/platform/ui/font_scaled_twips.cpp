/*
 * Turns twips into pixels and back through the font in use: across by its average letter width,
 * down by its line height. The widget functions take the widget's own font and resolution, so
 * their results go stale when either changes. With letters 6 pixels wide on average, a twip is 6 /
 * 80 = 0.075 pixels and 800 twips are 60.
 */
#include "platform/ui/font_scaled_twips.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QWidget>

#include <cmath>

namespace ui {

namespace {

// The mean advance of the 52 letters, as the old platform measured a font's average character.
double Average_character_width(const QFontMetricsF& metrics)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return metrics.horizontalAdvance(letters) / static_cast<double>(letters.size());
}

QFontMetricsF Metrics(const QFont& font, const QPaintDevice* device)
{
    // Without a device the metrics are those of Qt's default resolution.
    return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

int Rounded(double pixels)
{
    // Rounds to the nearest pixel, halves away from zero.
    return static_cast<int>(std::lround(pixels));
}

}  // namespace

double Pixels_per_twip_across(const QFont& font, const QPaintDevice* device)
{
    return Average_character_width(Metrics(font, device)) / kTwipsPerAverageCharacter;
}

double Pixels_per_twip_down(const QFont& font, const QPaintDevice* device)
{
    return Metrics(font, device).height() / kTwipsPerTextLine;
}

int Pixels_across(const QWidget* widget, double twips)
{
    return Rounded(twips * Pixels_per_twip_across(widget->font(), widget));
}

int Pixels_down(const QWidget* widget, double twips)
{
    return Rounded(twips * Pixels_per_twip_down(widget->font(), widget));
}

double Twips_across(const QWidget* widget, double pixels)
{
    // Left unrounded, so the caller decides how to round.
    return pixels / Pixels_per_twip_across(widget->font(), widget);
}

void Set_tab_stops(QPlainTextEdit* box, double twips)
{
    // The distance is fixed in pixels here, so it must be set again after a font change.
    box->setTabStopDistance(twips * Pixels_per_twip_across(box->font(), box));
}

}  // namespace ui
