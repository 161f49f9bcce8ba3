// The wizard's summary box as it is shown: every line's value column starts at the same place, whatever the width
// of its label, with the tab stops of the box's own font.
#include "New_line.h"
#include "Setup_summary.h"

#include "platform/ui/message_box.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace sheld;

namespace {

// The visible label that shows `text` in the active modal box.
QLabel* Label_showing(const QString& text)
{
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr)
        return nullptr;
    for (QLabel* label : box->findChildren<QLabel*>())
        if (label->isVisible() && label->text() == text)
            return label;
    return nullptr;
}

bool Is_ink(QRgb pixel, QRgb background)
{
    return std::abs(qGray(pixel) - qGray(background)) > 96;
}

// Where the first ink right of `from` is in the rows [top, bottom] of the picture, or -1.
int First_ink_from(const QImage& picture, int from, int top, int bottom)
{
    const QRgb background = picture.pixel(picture.width() - 1, picture.height() - 1);
    for (int x = std::max(0, from); x < picture.width(); ++x)
        for (int y = std::max(0, top); y <= std::min(bottom, picture.height() - 1); ++y)
            if (Is_ink(picture.pixel(x, y), background))
                return x;
    return -1;
}

// One past the rightmost ink of the picture.
int Ink_right_edge(const QImage& picture)
{
    const QRgb background = picture.pixel(picture.width() - 1, picture.height() - 1);
    for (int x = picture.width() - 1; x >= 0; --x)
        for (int y = 0; y < picture.height(); ++y)
            if (Is_ink(picture.pixel(x, y), background))
                return x + 1;
    return 0;
}

// The first row of the picture with ink, where the first line's tallest letters start.
int First_ink_row(const QImage& picture)
{
    const QRgb background = picture.pixel(picture.width() - 1, picture.height() - 1);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (Is_ink(picture.pixel(x, y), background))
                return y;
    return 0;
}

// The x at which each line's text after its tabs starts to be drawn: searched from the end of the line's label,
// in the rows of its small letters (below its tall letters' tops, above its baseline).
QList<int> Value_columns(QLabel& label, const QStringList& lines)
{
    const QImage picture = label.grab().toImage();
    const QFontMetrics metrics = label.fontMetrics();
    const int text_top = First_ink_row(picture);
    QList<int> columns;
    for (int line = 0; line < lines.size(); ++line) {
        const int line_top = text_top + line * metrics.lineSpacing();
        const QString label_text = lines[line].section(QLatin1Char('\t'), 0, 0);
        columns << First_ink_from(picture, label.contentsRect().left() + metrics.horizontalAdvance(label_text) + 2,
                                  line_top + metrics.lineSpacing() / 3, line_top + metrics.ascent() - 1);
    }
    return columns;
}

}  // namespace

class SetupSummaryBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { strNew_line = CR_LF; }

    void valuesLineUp()
    {
        Wizard_entries entries;
        entries.licensed_to = QStringLiteral("Town Library");
        entries.name = QStringLiteral("Ada");
        entries.main_db = QStringLiteral("/srv/library/main.mdb");
        entries.transaction_db = QStringLiteral("/srv/library/logs.mdb");
        entries.working_db = QStringLiteral("/srv/library/work.mdb");
        entries.subscriber_id = QStringLiteral("DDDDDLLL");
        QString shown = Setup_summary(entries);
        shown.replace(CR_LF, QStringLiteral("\n"));
        const QStringList lines = shown.trimmed().split(QLatin1Char('\n'));

        QList<int> columns;
        int label_right = 0;
        int ink_right = 0;
        QTimer::singleShot(0, [&] {
            if (QLabel* label = Label_showing(shown)) {
                columns = Value_columns(*label, lines);
                label_right = label->contentsRect().right();
                ink_right = Ink_right_edge(label->grab().toImage());
            }
            QApplication::activeModalWidget()->close();
        });
        ui::MsgBox(Setup_summary(entries), ui::vbInformation | ui::vbOKOnly, QStringLiteral("Current Specifications"));

        QCOMPARE(columns.size(), lines.size());
        for (int line = 0; line < lines.size(); ++line) {
            QVERIFY2(columns[line] > 0, qPrintable(lines[line]));
            QVERIFY2(std::abs(columns[line] - columns[0]) <= 1,
                     qPrintable(QStringLiteral("%1 at %2, %3 at %4")
                                    .arg(lines[line]).arg(columns[line]).arg(lines[0]).arg(columns[0])));
        }
        // The longest line's value ends inside the label.
        QVERIFY(ink_right <= label_right);
    }
};

QTEST_MAIN(SetupSummaryBoxTest)
#include "tst_setup_summary_box.moc"
