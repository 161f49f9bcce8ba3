/*
 * Paints the wizard's two pictures into pixmaps of the size asked for. The positions of shelves
 * and tick follow from that size, while margins and book widths are fixed in pixels. The books
 * vary by arithmetic on their position, not by chance, so the same size gives the same picture.
 */
#include "Wizard_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace sheld {

QPixmap Wizard_side_picture(const QSize& size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(20, 40, 90));
    sky.setColorAt(1, QColor(30, 110, 120));
    // A new pixmap has undefined contents, so this fill must cover it before anything else is
    // drawn.
    painter.fillRect(picture.rect(), sky);

    // Three shelves of books of varying width and height.
    const QColor spines[] = {{190, 60, 50}, {220, 170, 60}, {70, 140, 80}, {200, 200, 190}, {120, 80, 150}};
    const int shelf_gap = size.height() / 5;
    for (int shelf = 0; shelf < 3; ++shelf) {
        // Shelves are stacked from the bottom up: at a height of 420 the gap is 84 and the bases
        // lie at 400, 316 and 232.
        const int base = size.height() - shelf_gap * shelf - 20;
        int x = 12;
        for (int book = 0; x < size.width() - 20; ++book) {
            // Widths run from 8 to 16 pixels; for shelf 0 the first three are 8, 15 and 13.
            const int width = 8 + (book * 7 + shelf * 3) % 9;
            const int height = shelf_gap - 18 - (book * 5 + shelf) % 14;
            painter.fillRect(x, base - height, width, height, spines[(book + shelf) % 5]);
            x += width + 2;
        }
        painter.fillRect(6, base, size.width() - 12, 5, QColor(110, 75, 40));
    }

    QFont font = painter.font();
    font.setPointSize(16);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 20, size.width(), 40), Qt::AlignCenter, QStringLiteral("Sheldara"));
    return picture;
}

QPixmap Wizard_completion_picture(const QSize& size)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(40, 150, 70));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(picture.rect().adjusted(2, 2, -2, -2));
    QPainterPath tick;
    tick.moveTo(size.width() * 0.28, size.height() * 0.52);
    tick.lineTo(size.width() * 0.44, size.height() * 0.68);
    tick.lineTo(size.width() * 0.74, size.height() * 0.34);
    painter.setPen(QPen(Qt::white, size.width() / 10.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without a brush the open path is only stroked, not filled.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
    return picture;
}

} // namespace sheld
