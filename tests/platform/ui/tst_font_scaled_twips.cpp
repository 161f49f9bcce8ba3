// The one rule for window measures in twips: a measure holds the same number of characters and lines of the font
// in use as it held of the old interface font; controls of one window are placed in the window's font; report
// boxes get tab stops in their own font; the old platform's font names map to the metric-compatible faces.
#include "platform/ui/font_scaled_twips.h"
#include "platform/ui/metric_compatible_fonts.h"
#include "platform/ui/twips_placement.h"

#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace ui;

namespace {

const QString LETTERS = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

QFont Font(const QString& family, double points, bool bold = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace

class FontScaledTwipsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Use_metric_compatible_fonts(); }

    void measuresHoldTheirCharacters_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::newRow("interface font") << Font(QStringLiteral("MS Sans Serif"), 8.25);
        QTest::newRow("its bold") << Font(QStringLiteral("MS Sans Serif"), 8.25, true);
        QTest::newRow("report box") << Font(QStringLiteral("Arial"), 9.75);
        QTest::newRow("desktop default") << QFont();
        QTest::newRow("large serif") << Font(QStringLiteral("Times New Roman"), 16);
    }
    void measuresHoldTheirCharacters()
    {
        QFETCH(QFont, font);
        QLabel label;
        label.setFont(font);
        const QFontMetricsF metrics(font, &label);
        // 80 twips to the average character, 195 to the line: 52 letters in 52 x 80 twips, two lines in 390.
        QVERIFY(qAbs(Pixels_across(&label, 52 * kTwipsPerAverageCharacter) - metrics.horizontalAdvance(LETTERS)) <= 1);
        QVERIFY(qAbs(Pixels_down(&label, 2 * kTwipsPerTextLine) - 2 * metrics.height()) <= 1);
        QVERIFY(qAbs(Twips_across(&label, Pixels_across(&label, 1230)) - 1230) <= kTwipsPerAverageCharacter / 4);
    }

    void largerFontsGetLargerMeasures()
    {
        QLabel small, large;
        small.setFont(Font(QStringLiteral("Arial"), 8));
        large.setFont(Font(QStringLiteral("Arial"), 16));
        // Twice the size, about twice the pixels (hinting rounds small sizes differently).
        const double across = double(Pixels_across(&large, 3000)) / Pixels_across(&small, 3000);
        const double down = double(Pixels_down(&large, 3000)) / Pixels_down(&small, 3000);
        QVERIFY2(across > 1.8 && across < 2.2, qPrintable(QString::number(across)));
        QVERIFY2(down > 1.8 && down < 2.2, qPrintable(QString::number(down)));
    }

    // A bold button is placed in its window's font, so it lines up with the window's other controls.
    void controlsArePlacedInTheirWindowsFont()
    {
        QWidget window;
        window.setFont(Font(QStringLiteral("Arial"), 12));
        auto* label = new QLabel(QStringLiteral("Total pages"), &window);
        auto* button = new QPushButton(QStringLiteral("OK"), &window);
        button->setFont(Font(QStringLiteral("MS Sans Serif"), 8.25, true));
        Place(label, 120, 120, 1300, 285);
        Place(button, 120, 900, 1300, 420);
        QCOMPARE(button->width(), label->width());
        QCOMPARE(label->x(), Pixels_across(&window, 120));
        QCOMPARE(button->y(), Pixels_down(&window, 900));
        QCOMPARE(label->width(), Pixels_across(&window, 1300));
    }

    void reportTabStopsFollowTheBoxsFont_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::newRow("report box") << Font(QStringLiteral("Arial"), 9.75);
        QTest::newRow("desktop default") << QFont();
        QTest::newRow("large") << Font(QStringLiteral("Arial"), 20);
    }
    void reportTabStopsFollowTheBoxsFont()
    {
        QFETCH(QFont, font);
        QPlainTextEdit box;
        box.setFont(font);
        Set_report_tab_stops(&box);
        const double expected = kReportTabStopTwips * Pixels_per_twip_across(font, &box);
        QVERIFY2(qAbs(box.tabStopDistance() - expected) < 0.5, qPrintable(QString::number(box.tabStopDistance())));
        QVERIFY(box.tabStopDistance() < 80 || font.pointSizeF() > 12);
    }

    void oldFontNamesMapToMetricCompatibleFaces_data()
    {
        QTest::addColumn<QString>("old_name");
        QTest::addColumn<QString>("installed_name");
        QTest::newRow("serif") << "Times New Roman" << "Liberation Serif";
        QTest::newRow("sans") << "Arial" << "Liberation Sans";
        QTest::newRow("mono") << "Courier New" << "Liberation Mono";
        QTest::newRow("interface") << "MS Sans Serif" << "Liberation Sans";
    }
    void oldFontNamesMapToMetricCompatibleFaces()
    {
        QFETCH(QString, old_name);
        QFETCH(QString, installed_name);
        const QFont old_font = Font(old_name, 10);
        QCOMPARE(QFontInfo(old_font).family(), installed_name);
        // The same widths as the face itself, so reports lay out in the cells they were written for.
        const QString line = QStringLiteral("10003 GHI 17/12/2026 Ruth Kamanga");
        QCOMPARE(QFontMetricsF(old_font).horizontalAdvance(line),
                 QFontMetricsF(Font(installed_name, 10)).horizontalAdvance(line));
    }
};

QTEST_MAIN(FontScaledTwipsTest)
#include "tst_font_scaled_twips.moc"
