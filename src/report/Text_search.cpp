/*
 * Tries the search text at one position after another, with a further check of the neighbouring
 * characters when whole words are wanted. Replacing repeats that scan on the changed text.
 */
#include "Text_search.h"

namespace report {

namespace {

bool Is_word_boundary(QChar character)
{
    return character == QLatin1Char('\r') || character == QLatin1Char('\n') || character == QLatin1Char('\t') ||
           character == QLatin1Char(' ');
}

// p counts from 1.
bool Is_whole_word(int p, const QString& text, int length)
{
    // For "cat" at p = 5 in "the cat sat", text[3] is the blank before it and text[7] the blank
    // after it.
    const bool starts_word = p == 1 || Is_word_boundary(text[p - 2]);
    const qsizetype after = p - 1 + length;
    const bool ends_word = after >= text.size() || Is_word_boundary(text[after]);
    return starts_word && ends_word;
}

} // namespace

int Find_text_position(int start, const QString& text, const QString& search, Search_options options)
{
    const auto length = static_cast<int>(search.size());
    if (length == 0 || text.size() < length)
        return 0;
    // The last position where the search text still fits: 3 characters in a text of 11 give 9.
    const auto last = static_cast<int>(text.size()) - length + 1;
    const Qt::CaseSensitivity sensitivity = options.match_case ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int p = std::max(start, 1); p <= last; ++p) {
        if (QStringView(text).mid(p - 1, length).compare(search, sensitivity) != 0)
            continue;
        if (!options.whole_word || Is_whole_word(p, text, length))
            return p;
    }
    return 0;
}

Replacement_result Replace_matches(const QString& text, int start, const QString& search, const QString& replacement,
                                   Search_options options)
{
    Replacement_result result{text, 0};
    int from = start;
    for (;;) {
        const int p = Find_text_position(from, result.text, search, options);
        if (p == 0)
            return result;
        result.text.replace(p - 1, search.size(), replacement);
        ++result.count;
        // Going on behind the new text keeps it from being matched again: "a" replaced by "aa" at
        // 1 goes on from 3.
        from = p + static_cast<int>(replacement.size());
    }
}

} // namespace report
