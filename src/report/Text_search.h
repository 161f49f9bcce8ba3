// Finding a text in the editor's text, as a whole word or not and with or without matching case, and replacing
// every match from a position on. Positions count characters from 1; 0 means no match. The whole text is
// searched, however long.
#pragma once

#include <QString>

namespace report {

struct Search_options {
    bool whole_word = false;
    bool match_case = false;
};

// The first match of `search` at or after `start`; 0 when there is none or the search text is empty. Word
// boundaries are CR, LF, tab, blank and the ends of the text; no punctuation separates words.
int Find_text_position(int start, const QString& text, const QString& search, Search_options options);

struct Replacement_result {
    QString text;
    int count = 0;
};

// Replaces every match from `start` to the end, each looked for in the text as the previous replacement left it,
// from just after the text put in; the text before `start` never changes.
Replacement_result Replace_matches(const QString& text, int start, const QString& search, const QString& replacement,
                                   Search_options options);

} // namespace report
