#pragma once

#include <QList>
#include <QString>

// A Format pattern read once: quoted text and backslash-escaped characters become literals, so that the date
// and number formatters only see the characters that may have a meaning.
namespace vb {

struct PatternChar {
    QChar character;
    bool literal = false;
};

using Pattern = QList<PatternChar>;

Pattern ReadPattern(const QString& pattern);
// The sections of a pattern, split at each ";" that is not a literal.
QList<Pattern> SplitSections(const Pattern& pattern);
// Whether the pattern holds the character, case-insensitively, as a meaningful (not literal) character.
bool HasMeaningful(const Pattern& pattern, QChar character);

}  // namespace vb
