/*
 * Judges the page number of a jump against the page count and gives back the verdict to show, or
 * nothing when the page is accepted; it displays nothing itself. A typed digit is held only to the
 * upper bound, while OK also refuses blank text and page 0.
 */
#include "Page_jump.h"

#include "platform/vb/number_conversion.h"
#include "platform/vb/string_functions.h"

namespace logscope {

ui::Verdict Page_out_of_range(const QString& page_text, long total_pages)
{
    return {QStringLiteral("You cannot jump to page ") + page_text + QStringLiteral(" because you only ") +
                QStringLiteral("have ") + vb::Str(qint64(total_pages)) + QStringLiteral(" pages."),
            ui::vbExclamation, QStringLiteral("Error : Valid Page Range Exceeded")};
}

std::optional<ui::Verdict> Typed_digit_refusal(const QString& text, QChar digit, long total_pages)
{
    const QString page = text + digit;
    // With 5 pages a "1" is taken, and a "2" typed after it makes 12, which is refused. A lone 0
    // passes here and is refused at OK.
    if (vb::Val(page) > double(total_pages))
        return Page_out_of_range(page, total_pages);
    return std::nullopt;
}

std::optional<ui::Verdict> Jump_refusal(const QString& text, long total_pages)
{
    const QString error = QStringLiteral("Error");
    // Tested before the number is read: Val gives 0 for blank text, which would bring up the page
    // 0 message instead.
    if (vb::Trim(text).isEmpty())
        return ui::Verdict{QStringLiteral("Enter page to jump to."), ui::vbExclamation, error};
    const double page = vb::Val(text);
    if (page == 0)
        return ui::Verdict{QStringLiteral("You cannot jump to page 0."), ui::vbExclamation, error};
    if (page > double(total_pages))
        return Page_out_of_range(text, total_pages);
    return std::nullopt;
}

}  // namespace logscope
