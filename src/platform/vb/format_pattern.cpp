#include "platform/vb/format_pattern.h"

namespace vb {

Pattern ReadPattern(const QString& pattern)
{
    Pattern result;
    result.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'\\' && i + 1 < pattern.size()) {
            result.append({pattern[++i], true});
        } else if (c == u'"') {
            // An unclosed quote runs to the end of the pattern.
            while (++i < pattern.size() && pattern[i] != u'"')
                result.append({pattern[i], true});
        } else {
            result.append({c, false});
        }
    }
    return result;
}

QList<Pattern> SplitSections(const Pattern& pattern)
{
    QList<Pattern> sections(1);
    for (const PatternChar& c : pattern) {
        if (!c.literal && c.character == u';')
            sections.append(Pattern());
        else
            sections.last().append(c);
    }
    return sections;
}

bool HasMeaningful(const Pattern& pattern, QChar character)
{
    const QChar lower = character.toLower();
    for (const PatternChar& c : pattern) {
        if (!c.literal && c.character.toLower() == lower)
            return true;
    }
    return false;
}

}  // namespace vb
