// A bold label that acts as a link: a click on it runs its handler.
#pragma once

#include <QLabel>
#include <QMouseEvent>
#include <functional>

namespace sheld {

class Link_label : public QLabel {
public:
    Link_label(const QString& caption, QWidget* parent) : QLabel(caption, parent)
    {
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
        setCursor(Qt::PointingHandCursor);
    }

    std::function<void()> Click;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && Click)
            Click();
        QLabel::mouseReleaseEvent(event);
    }
};

}  // namespace sheld
