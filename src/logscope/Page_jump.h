// The rules of the page-jump dialog: what a digit typed into the page box does, and whether OK takes the page.
#pragma once

#include "platform/ui/verdict.h"

#include <QString>
#include <optional>

namespace logscope {

// The refusal of a page past the last: "You cannot jump to page 12 because you only have  5 pages.".
ui::Verdict Page_out_of_range(const QString& page_text, long total_pages);

// A digit typed at the end of `text`: the refusal when the page it makes is past the last, else nothing (the
// digit is taken).
std::optional<ui::Verdict> Typed_digit_refusal(const QString& text, QChar digit, long total_pages);

// OK with `text` in the page box: the refusal of an empty box, page 0 or a page past the last, else nothing.
std::optional<ui::Verdict> Jump_refusal(const QString& text, long total_pages);

}  // namespace logscope
