/*
 * Turns a result's record count, field names, types and values into the numbers and texts that the
 * result window shows. The window takes its page total, read offset and caption from the first
 * functions, and its row numbers, columns and cells from the others. Nothing here keeps state
 * between calls.
 */
#include "Result_pages.h"

#include "platform/dao/field.h"
#include "platform/dao/value_type.h"
#include "platform/ui/flex_grid.h"
#include "platform/vb/format.h"
#include "platform/vb/number_conversion.h"
#include "platform/vb/runtime_error.h"

#include <QDateTime>
#include <limits>

namespace querydesk {

std::int16_t Page_count(long record_count)
{
    // Adding PAGE_ROWS - 1 rounds the division up: 2500 records give 3499 / 1000 = 3 pages, 1000
    // give 1 and none give 0.
    const long pages = (record_count + PAGE_ROWS - 1) / PAGE_ROWS;
    if (pages > std::numeric_limits<std::int16_t>::max())
        throw vb::OverflowError();
    return static_cast<std::int16_t>(pages);
}

std::int32_t Page_offset(std::int16_t page)
{
    // Page 1 starts at offset 0, page 3 at 2000.
    return (static_cast<std::int32_t>(page) - 1) * PAGE_ROWS;
}

QString Page_caption(std::int16_t page, std::int16_t total)
{
    return QStringLiteral("Page ") + vb::Str(page) + QStringLiteral(" of ") + vb::Str(total);
}

QString Row_number_text(int row)
{
    return vb::Str(row) + QLatin1Char(' ');
}

int Column_width(const QString& field_name)
{
    // A four-letter name gives (4 + 1) × 80 = 400 twips.
    return static_cast<int>(field_name.size() + 1) * 80;
}

int Column_alignment(int field_type)
{
    switch (field_type) {
    case dao::dbDate:
        return ui::flexAlignLeftBottom;
    case dao::dbText:
        return ui::flexAlignLeftTop;
    default:
        return ui::flexAlignLeftCenter;
    }
}

QString Cell_text(int field_type, const QVariant& value)
{
    if (vb::IsNull(value))
        return {};
    // A binary value (a statement's randomblob) has no text of its own: its bytes in hex.
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromLatin1(value.toByteArray().toHex().toUpper());
    switch (dao::TypeOfValue(field_type, value)) {
    case dao::dbDate:
        // Midnight counts as no time of day: 14:30 on 5 March 2021 gives "05/03/2021 14:30",
        // midnight the date alone.
        return vb::Format(value, value.toDateTime().time() == QTime(0, 0) ? QStringLiteral("dd/mm/yyyy")
                                                                           : QStringLiteral("dd/mm/yyyy hh:nn"));
    case dao::dbInteger:
    case dao::dbLong:
        return vb::Str(value) + QStringLiteral("  ");
    case dao::dbBoolean:
        return value.toBool() ? QStringLiteral("Yes") : QStringLiteral("No");
    default:
        // Text as it stands: Format would read "0014" or "1,500" as numbers and drop their zeros and commas.
        if (value.typeId() == QMetaType::QString)
            return value.toString();
        return vb::Format(value);
    }
}

} // namespace querydesk
