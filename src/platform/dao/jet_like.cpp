/*
 * Matches a text against a LIKE pattern in two steps. Compile turns the pattern into a list of
 * elements, or gives nothing for a class left open, and Match walks the value along that list.
 * Both work on case-folded code points, so a character outside the 16-bit range counts as one.
 */
#include "platform/dao/jet_like.h"

#include <QList>

namespace dao::jet {

namespace {

using CodePoints = QList<uint>;  // what QString::toUcs4 gives

struct Range {
    uint low;
    uint high;
};

struct Element {
    enum class Kind { AnyRun, AnyOne, Digit, Class, Literal };
    explicit Element(Kind k, uint c = 0) : kind(k), literal(c) {}

    Kind kind;
    uint literal = 0;
    QList<Range> ranges;  // Class
    bool negated = false;  // Class

    bool Matches(uint c) const
    {
        switch (kind) {
        case Kind::AnyOne:
            return true;
        case Kind::Digit:
            return c >= u'0' && c <= u'9';
        case Kind::Literal:
            return c == literal;
        case Kind::Class: {
            const bool inClass =
                std::any_of(ranges.begin(), ranges.end(), [c](const Range& r) { return c >= r.low && c <= r.high; });
            return inClass != negated;
        }
        case Kind::AnyRun:
            break;
        }
        // A run has no single character to match; Match deals with it before it asks.
        return false;
    }
};

std::optional<QList<Element>> Compile(const CodePoints& pattern)
{
    QList<Element> elements;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const uint c = pattern[i];
        if (c == u'*') {
            if (elements.isEmpty() || elements.last().kind != Element::Kind::AnyRun)
                elements.append(Element(Element::Kind::AnyRun));
        } else if (c == u'?') {
            elements.append(Element(Element::Kind::AnyOne));
        } else if (c == u'#') {
            elements.append(Element(Element::Kind::Digit));
        } else if (c == u'[') {
            Element element(Element::Kind::Class);
            qsizetype at = i + 1;
            // The ! negates only when more follows it in the class: [!a] is any character but a,
            // while [!] is the exclamation mark itself.
            if (at < pattern.size() && pattern[at] == u'!' && at + 1 < pattern.size() && pattern[at + 1] != u']') {
                element.negated = true;
                ++at;
            }
            // A ] right after the opening bracket ends an empty class, which matches no character.
            for (; at < pattern.size() && pattern[at] != u']'; ++at) {
                const uint low = pattern[at];
                // A hyphen makes a range only between two characters of the class; first or last,
                // as in [a-], it stands for itself.
                if (at + 2 < pattern.size() && pattern[at + 1] == u'-' && pattern[at + 2] != u']') {
                    element.ranges.append({low, pattern[at + 2]});
                    at += 2;
                } else {
                    element.ranges.append({low, low});
                }
            }
            if (at >= pattern.size())
                return std::nullopt;
            elements.append(element);
            i = at;
        } else {
            elements.append(Element(Element::Kind::Literal, c));
        }
    }
    return elements;
}

// Classic matching with one back-track point: only * takes a varying number of characters.
bool Match(const CodePoints& value, const QList<Element>& elements)
{
    // On a mismatch the latest * takes one more character and the elements after it start again.
    // For aab against *ab, the * first takes nothing, a matches and b fails on the second a; the *
    // then takes one character and ab fits the rest. An earlier * needs no further try, as the
    // later one can take whatever it would have.
    qsizetype v = 0;
    qsizetype e = 0;
    qsizetype starElement = -1;
    qsizetype starValue = 0;
    while (v < value.size()) {
        if (e < elements.size() && elements[e].kind == Element::Kind::AnyRun) {
            starElement = e++;
            starValue = v;
        } else if (e < elements.size() && elements[e].Matches(value[v])) {
            ++e;
            ++v;
        } else if (starElement >= 0) {
            e = starElement + 1;
            v = ++starValue;
        } else {
            return false;
        }
    }
    // With the value used up, only runs may be left, since they alone can match nothing.
    while (e < elements.size() && elements[e].kind == Element::Kind::AnyRun)
        ++e;
    return e == elements.size();
}

}  // namespace

std::optional<bool> LikeMatches(const QString& value, const QString& pattern)
{
    const std::optional<QList<Element>> elements = Compile(pattern.toCaseFolded().toUcs4());
    if (!elements)
        return std::nullopt;
    return Match(value.toCaseFolded().toUcs4(), *elements);
}

}  // namespace dao::jet
