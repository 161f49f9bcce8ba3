/*
 * Paints the side picture back to front: gradient, shackle, body, keyhole and last the title. The
 * padlock scales with the requested size, while the title keeps a fixed font and band. Qt needs
 * the application object to exist before a pixmap is made.
 */
#include "Security_picture.h"

#include <QLinearGradient>
#include <QPainter>

namespace sheld {

QPixmap Security_side_picture(const QSize& size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0, QColor(15, 30, 70));
    ground.setColorAt(1, QColor(40, 90, 130));
    painter.fillRect(picture.rect(), ground);

    // The padlock: a shackle over a body with a keyhole, in the middle of the picture.
    const double width = size.width() * 0.56;
    const QRectF body(size.width() / 2.0 - width / 2, size.height() * 0.45, width, width * 0.8);
    painter.setPen(QPen(QColor(200, 200, 205), width / 7, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // In a 100 by 200 picture, width is 56, the body starts at (22, 90) and the shackle starts at
    // (32.08, 59.2).
    const QRectF shackle(body.left() + width * 0.18, body.top() - width * 0.55, width * 0.64, width * 0.9);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this is
    // the upper half.
    painter.drawArc(shackle, 0, 180 * 16);
    painter.drawLine(QPointF(shackle.left(), shackle.center().y()), QPointF(shackle.left(), body.top()));
    painter.drawLine(QPointF(shackle.right(), shackle.center().y()), QPointF(shackle.right(), body.top()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 170, 60));
    // Painted after the shackle, so that the body covers the round ends of its legs.
    painter.drawRoundedRect(body, width / 10, width / 10);
    painter.setBrush(QColor(60, 40, 20));
    painter.drawEllipse(QPointF(body.center().x(), body.center().y() - width * 0.06), width / 12, width / 12);
    painter.drawRect(QRectF(body.center().x() - width / 30, body.center().y() - width * 0.04, width / 15, width / 5));

    QFont font = painter.font();
    font.setPointSize(14);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 16, size.width(), 36), Qt::AlignCenter, QStringLiteral("Sheldara"));
    return picture;
}

} // namespace sheld
