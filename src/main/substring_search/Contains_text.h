// The substring search's match test: does a field value contain the search text anywhere, without regard to
// case?
#pragma once

#include <QString>
#include <QStringView>

namespace sheld {

// The test for one search text, set up once and applied to every row of a pass. Every window of the value as
// long as the text (blanks included) is compared with the text by Texts_match: both trimmed of blanks and
// upper-cased. So an empty text matches every value, and a text with blanks at its ends needs a value long
// enough to hold them.
class Substring_matcher {
public:
    explicit Substring_matcher(const QString& text);
    bool Matches(QStringView value) const;

private:
    bool Window_matches(QStringView window) const;

    QString text_;
    QString trimmed_upper_text_;
};

bool Contains_text(const QString& value, const QString& text);

}  // namespace sheld
