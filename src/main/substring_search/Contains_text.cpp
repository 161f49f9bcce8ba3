#include "Contains_text.h"

#include "main/Validation_routines.h"
#include "platform/vb/string_functions.h"

namespace sheld {

namespace {

constexpr QChar BLANK = u' ';

// The window without the blanks at its ends.
QStringView Without_end_blanks(QStringView window)
{
    qsizetype begin = 0;
    qsizetype end = window.size();
    while (begin < end && window[begin] == BLANK)
        ++begin;
    while (end > begin && window[end - 1] == BLANK)
        --end;
    return window.sliced(begin, end - begin);
}

}  // namespace

Substring_matcher::Substring_matcher(const QString& text)
    : text_(text), trimmed_upper_text_(vb::UCase(vb::Trim(text)))
{
}

bool Substring_matcher::Matches(QStringView value) const
{
    const qsizetype length = text_.size();
    for (qsizetype start = 0; start + length <= value.size(); ++start)
        if (Window_matches(value.sliced(start, length)))
            return true;
    return false;
}

// ASCII letters upper-case one to one, so a window of ASCII characters is compared with the text a character at
// a time, stopping at the first that differs. A window with any other character takes the full comparison.
bool Substring_matcher::Window_matches(QStringView window) const
{
    const QStringView trimmed = Without_end_blanks(window);
    const QString& text = trimmed_upper_text_;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const char16_t letter = trimmed[i].unicode();
        if (letter >= 128)
            return Texts_match(trimmed.toString(), text_);
        const char16_t upper = letter >= u'a' && letter <= u'z' ? letter - (u'a' - u'A') : letter;
        if (i >= text.size() || upper != text[i].unicode())
            return false;
    }
    return trimmed.size() == text.size();
}

bool Contains_text(const QString& value, const QString& text)
{
    return Substring_matcher(text).Matches(value);
}

}  // namespace sheld
