/*
 * Reads two settings into shared variables, splitting the mask by position and translating the
 * date code.
 */
#include "Display_formats.h"

#include "Date_format_code.h"
#include "Settings_store.h"

namespace sheld {

QString strDate_format;
std::array<QString, 9> strSubscriber_id_format;

void Load_display_formats()
{
    const QString mask = Read_setup_value("subscriber id format", true);
    // mid() past the end gives an empty text, so a short mask needs no length test.
    for (int position = 1; position <= 8; ++position)
        strSubscriber_id_format[position] = mask.mid(position - 1, 1);
    strDate_format = Date_format_from_code(Read_setup_value("date", true));
}

} // namespace sheld
