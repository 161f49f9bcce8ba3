/*
 * Paints the icon separately at four pixel sizes, with measures derived from each size so the
 * proportions hold.
 */
#include "platform/ui/help_picture.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace ui {

namespace {

QPixmap Drawn_at(int size)
{
    QPixmap picture(size, size);
    // A new pixmap's pixels are uninitialised, so the corners outside the disc must be cleared.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x10, 0x3a, 0x80), size / 16.0));
    painter.setBrush(QColor(0x2a, 0x6e, 0xd0));
    const double edge = size / 16.0;
    // The pen straddles this outline: at size 32 edge and pen are 2, leaving 1 clear pixel.
    painter.drawEllipse(QRectF(edge, edge, size - 2 * edge, size - 2 * edge));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(size * 3 / 4);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("?"));
    return picture;
}

}  // namespace

QIcon Help_picture()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48})
        icon.addPixmap(Drawn_at(size));
    return icon;
}

}  // namespace ui
