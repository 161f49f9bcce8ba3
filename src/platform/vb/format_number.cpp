#include "platform/vb/format_number.h"

#include "platform/vb/format_pattern.h"

#include <QHash>
#include <utility>

namespace vb {

namespace {

bool IsPlaceholder(const PatternChar& c) { return !c.literal && (c.character == u'0' || c.character == u'#'); }

bool IsMeaningful(const PatternChar& c, QChar character) { return !c.literal && c.character == character; }

// One section of a number pattern, with what its characters ask for.
class NumberSection {
public:
    explicit NumberSection(Pattern section) : section_(std::move(section))
    {
        for (qsizetype i = 0; i < section_.size(); ++i) {
            if (pointAt_ < 0 && IsMeaningful(section_[i], u'.'))
                pointAt_ = i;
        }
        integerEnd_ = pointAt_ < 0 ? section_.size() : pointAt_;
        for (qsizetype i = 0; i < section_.size(); ++i) {
            const PatternChar& c = section_[i];
            if (IsPlaceholder(c) && i < integerEnd_) {
                if (c.character == u'0' && requiredDigits_ == 0)
                    requiredDigits_ = CountPlaceholders(i, integerEnd_);
                ++integerPlaceholders_;
            } else if (IsPlaceholder(c)) {
                ++fractionPlaceholders_;
            } else if (IsMeaningful(c, u',') && i < integerEnd_) {
                // A comma with a digit placeholder after it groups thousands; one without divides by 1000.
                if (CountPlaceholders(i, integerEnd_) > 0)
                    grouping_ = true;
                else
                    ++scalingCommas_;
            } else if (IsMeaningful(c, u'%')) {
                percent_ = true;
            }
        }
    }

    QString Render(const DecimalNumber& value, bool withMinus) const
    {
        DecimalNumber scaled = value;
        scaled.pointPosition += (percent_ ? 2 : 0) - 3 * scalingCommas_;
        const DecimalNumber rounded = scaled.IsZero() ? scaled : scaled.RoundedTo(fractionPlaceholders_);
        QString digits = rounded.IntegerDigits();
        if (digits.size() < requiredDigits_)
            digits = digits.rightJustified(requiredDigits_, u'0');
        const QString fraction = rounded.FractionDigits(fractionPlaceholders_);
        qsizetype lastSignificant = fraction.size() - 1;
        while (lastSignificant >= 0 && fraction[lastSignificant] == u'0')
            --lastSignificant;

        QString text = withMinus && !rounded.IsZero() ? QStringLiteral("-") : QString();
        qsizetype nextDigit = 0;  // index in digits of the next digit to write
        int placeholderIndex = 0;
        int fractionIndex = 0;
        auto writeDigits = [&](qsizetype upTo) {
            for (; nextDigit < upTo; ++nextDigit) {
                text += digits[nextDigit];
                const qsizetype fromRight = digits.size() - 1 - nextDigit;
                if (grouping_ && fromRight > 0 && fromRight % 3 == 0)
                    text += u',';
            }
        };
        for (qsizetype i = 0; i < section_.size(); ++i) {
            const PatternChar& c = section_[i];
            if (i < integerEnd_ && IsPlaceholder(c)) {
                // Placeholders take digits from the right; the first one takes every digit left over.
                const qsizetype fromRight = integerPlaceholders_ - 1 - placeholderIndex++;
                writeDigits(digits.size() - fromRight);
            } else if (i < integerEnd_ && IsMeaningful(c, u',')) {
                continue;
            } else if (i == pointAt_) {
                writeDigits(digits.size());  // a pattern without integer placeholders still shows them
                text += u'.';
            } else if (i > integerEnd_ && IsPlaceholder(c)) {
                if (c.character == u'0' || fractionIndex <= lastSignificant)
                    text += fraction[fractionIndex];
                ++fractionIndex;
            } else if (i < integerEnd_ && IsInnerLiteral(i) && nextDigit == 0) {
                continue;  // between placeholders that have no digit yet: left out
            } else {
                text += c.character;
            }
        }
        writeDigits(digits.size());
        return text;
    }

    bool IsEmpty() const { return section_.isEmpty(); }

private:
    int CountPlaceholders(qsizetype from, qsizetype to) const
    {
        int count = 0;
        for (qsizetype i = from; i < to; ++i)
            count += IsPlaceholder(section_[i]) ? 1 : 0;
        return count;
    }

    // A character between two digit placeholders of the integer part, such as the blanks of "# ### ##0".
    bool IsInnerLiteral(qsizetype index) const
    {
        return CountPlaceholders(0, index) > 0 && CountPlaceholders(index + 1, integerEnd_) > 0;
    }

    Pattern section_;
    qsizetype pointAt_ = -1;
    qsizetype integerEnd_ = 0;
    int integerPlaceholders_ = 0;
    int fractionPlaceholders_ = 0;
    int requiredDigits_ = 0;
    int scalingCommas_ = 0;
    bool grouping_ = false;
    bool percent_ = false;
};

QString GeneralNumber(const DecimalNumber& value)
{
    return (value.negative ? QStringLiteral("-") : QString()) + value.GeneralText(true);
}

const QHash<QString, QString>& NamedNumberFormats()
{
    static const QHash<QString, QString> formats = {
        {QStringLiteral("currency"), QStringLiteral("$#,##0.00;($#,##0.00)")},
        {QStringLiteral("fixed"), QStringLiteral("0.00")},
        {QStringLiteral("standard"), QStringLiteral("#,##0.00")},
        {QStringLiteral("percent"), QStringLiteral("0.00%")},
    };
    return formats;
}

// "Yes/No", "True/False", "On/Off": the second word for zero, the first for anything else.
QString TruthName(const DecimalNumber& value, const QString& lowerPattern)
{
    static const QHash<QString, std::pair<QString, QString>> names = {
        {QStringLiteral("yes/no"), {QStringLiteral("Yes"), QStringLiteral("No")}},
        {QStringLiteral("true/false"), {QStringLiteral("True"), QStringLiteral("False")}},
        {QStringLiteral("on/off"), {QStringLiteral("On"), QStringLiteral("Off")}},
    };
    const auto found = names.constFind(lowerPattern);
    if (found == names.cend())
        return QString();
    return value.IsZero() ? found->second : found->first;
}

}  // namespace

bool IsNamedNumberFormat(const QString& pattern)
{
    const QString lowerPattern = pattern.toLower();
    return lowerPattern == u"general number" || NamedNumberFormats().contains(lowerPattern)
           || !TruthName(DecimalNumber(), lowerPattern).isEmpty();
}

QString FormatNumber(const DecimalNumber& value, const QString& pattern)
{
    const QString lowerPattern = pattern.toLower();
    if (pattern.isEmpty() || lowerPattern == u"general number")
        return GeneralNumber(value);
    if (const QString truth = TruthName(value, lowerPattern); !truth.isEmpty())
        return truth;
    const QList<Pattern> sections = SplitSections(ReadPattern(NamedNumberFormats().value(lowerPattern, pattern)));
    const NumberSection positive(sections[0]);
    if (value.negative && sections.size() >= 2 && !sections[1].isEmpty())
        return NumberSection(sections[1]).Render(value, false);
    if (value.IsZero() && sections.size() >= 3 && !sections[2].isEmpty())
        return NumberSection(sections[2]).Render(value, false);
    if (positive.IsEmpty())
        return GeneralNumber(value);
    return positive.Render(value, value.negative);
}

}  // namespace vb
