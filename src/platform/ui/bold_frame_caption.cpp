#include "platform/ui/bold_frame_caption.h"

#include <QGroupBox>

namespace ui {

void Make_caption_bold(QGroupBox* frame)
{
    QFont regular = frame->font();
    regular.setBold(false);  // said outright, so that the frame's bold does not pass to its controls
    for (QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->setFont(regular);
    QFont bold = regular;
    bold.setBold(true);
    frame->setFont(bold);
}

}  // namespace ui
