/*
 * Lets a row's book number be dragged onto the recycle bin button. The label starts the drag and
 * sends the row number under a private format; the button checks for that format on entry and
 * again on the drop, then emits Row_dropped and leaves the row itself to the receiver.
 */
#include "main/loans_list/Book_drag_and_drop.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>

namespace sheld {

namespace {

// A format of our own, so that text dragged from elsewhere is refused.
const QString ROW_FORMAT = QStringLiteral("application/x-sheldara-list-row");

}  // namespace

Book_number_label::Book_number_label(int row, QWidget* parent) : QLabel(parent), row_(row) {}

QMimeData* Book_number_label::Drag_data(int row)
{
    auto* data = new QMimeData();
    // The number travels as decimal text: row 3 is sent as "3", and dropEvent turns it back with
    // toInt().
    data->setData(ROW_FORMAT, QByteArray::number(row));
    return data;
}

void Book_number_label::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        press_position_ = event->position().toPoint();
    QLabel::mousePressEvent(event);
}

void Book_number_label::mouseMoveEvent(QMouseEvent* event)
{
    // Below the platform's drag distance the movement still counts as a click. With a distance of
    // 10, moving 6 across and 3 down makes 9 and starts nothing; 6 and 4 make 10 and start the
    // drag.
    if (!(event->buttons() & Qt::LeftButton)
        || (event->position().toPoint() - press_position_).manhattanLength() < QApplication::startDragDistance()) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(Drag_data(row_));
    drag->setPixmap(style()->standardPixmap(QStyle::SP_FileIcon));
    drag->exec(Qt::MoveAction);
}

Recycle_bin_button::Recycle_bin_button(QWidget* parent) : QPushButton(parent)
{
    setAcceptDrops(true);
}

void Recycle_bin_button::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(ROW_FORMAT))
        event->acceptProposedAction();
}

void Recycle_bin_button::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(ROW_FORMAT))
        return;
    event->acceptProposedAction();
    emit Row_dropped(event->mimeData()->data(ROW_FORMAT).toInt());
}

}  // namespace sheld
