/*
 * Lays out and paints a label's text itself, so that its tabs stop at a distance given in twips.
 * The size hint and the painting both go through Lay_out, so the room asked for fits what is
 * drawn.
 */
#include "platform/ui/tabbed_text_label.h"

#include "platform/ui/font_scaled_twips.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace ui {

namespace {

// Wide enough that no line of a box is broken but at its own line end.
constexpr double kUnbroken = 1e6;

}  // namespace

Tabbed_text_label::Tabbed_text_label(const QString& text, double tab_stop_twips, QWidget* parent)
    : QLabel(text, parent), tab_stop_twips_(tab_stop_twips)
{
    setTextFormat(Qt::PlainText);
}

QSizeF Tabbed_text_label::Lay_out(QTextLayout& layout) const
{
    QString lines = text();
    // QTextLayout takes its text as one paragraph, in which a line separator, not a line feed,
    // starts a new line.
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(lines);
    layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTabStopDistance(tab_stop_twips_ * Pixels_per_twip_across(font(), this));
    layout.setTextOption(option);
    layout.beginLayout();
    QSizeF size;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(kUnbroken);
        line.setLeadingIncluded(true);  // lines as far apart as a plain label's
        // Each line goes below the height gathered so far, which then grows by its own height.
        line.setPosition(QPointF(0, size.height()));
        size = QSizeF(std::max(size.width(), line.naturalTextWidth()), size.height() + line.height());
    }
    layout.endLayout();
    return size;
}

QSize Tabbed_text_label::sizeHint() const
{
    QTextLayout layout;
    const QSizeF text = Lay_out(layout);
    const QMargins frame = contentsMargins();
    // Rounded up, since a lost fraction of a pixel could cut the text's edge.
    return QSize(static_cast<int>(std::ceil(text.width())) + frame.left() + frame.right(),
                 static_cast<int>(std::ceil(text.height())) + frame.top() + frame.bottom());
}

QSize Tabbed_text_label::minimumSizeHint() const
{
    // Lines do not wrap, so a smaller label would cut them.
    return sizeHint();
}

void Tabbed_text_label::paintEvent(QPaintEvent* /*event*/)
{
    QTextLayout layout;
    const QSizeF text = Lay_out(layout);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect contents = contentsRect();
    const double top = contents.top() + (contents.height() - text.height()) / 2;
    // Centred vertically, but never above the contents: 40 pixels of text in 100 start 30 down,
    // while 140 start at the top and lose only their end.
    layout.draw(&painter, QPointF(contents.left(), std::max<double>(contents.top(), top)));
}

}  // namespace ui
