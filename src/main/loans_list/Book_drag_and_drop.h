// Dragging a row's book number onto the recycle bin of the loans or requests list.
#pragma once

#include <QLabel>
#include <QPushButton>

class QMimeData;

namespace sheld {

// The book number of one row of the list: pressing and moving the mouse drags the row (its number 1 to 5), empty
// or not.
class Book_number_label : public QLabel {
    Q_OBJECT

public:
    Book_number_label(int row, QWidget* parent);

    // What a drag of the row carries.
    static QMimeData* Drag_data(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int row_;
    QPoint press_position_;
};

// The recycle bin: takes drops of book number labels only (none while disabled) and reports the row dropped.
class Recycle_bin_button : public QPushButton {
    Q_OBJECT

public:
    explicit Recycle_bin_button(QWidget* parent);

signals:
    void Row_dropped(int row);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

}  // namespace sheld
