/*
 * Sizes a date box by measuring a whole year of formatted dates in the box's own font and adding
 * the space that its frame takes.
 */
#include "main/Date_box_width.h"

#include "Display_formats.h"

#include "platform/vb/format.h"

#include <QDate>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace sheld {

int Widest_date_width(const QFontMetrics& metrics, const QString& format)
{
    int widest = 0;
    const QDate first(2027, 1, 1);
    for (QDate day = first; day.year() == first.year(); day = day.addDays(1))
        widest = std::max(widest, metrics.horizontalAdvance(vb::Format(QDateTime(day, QTime()), format)));
    return widest;
}

void Fit_dates(QLineEdit* box)
{
    // The frame's share is the box's present width less its contents. With 100 and 96 pixels,
    // around_text is 4 + 4 = 8, so a widest date of 150 gives a minimum of 159; a larger minimum
    // already set stays.
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    // The box's frame and its own margin of 2 pixels on each side of the text.
    const int around_text =
        box->width() - box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() + 4;
    box->setMinimumWidth(
        std::max(box->minimumWidth(), Widest_date_width(box->fontMetrics(), strDate_format) + around_text + 1));
}

}  // namespace sheld
