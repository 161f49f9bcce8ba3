#include "platform/vb/format_date.h"

#include "platform/vb/date_functions.h"
#include "platform/vb/date_names.h"
#include "platform/vb/date_serial.h"
#include "platform/vb/format_pattern.h"

#include <QHash>

namespace vb {

namespace {

const QString kShortDate = QStringLiteral("dd/mm/yyyy");
const QString kLongDate = QStringLiteral("dddd d mmmm yyyy");
const QString kLongTime = QStringLiteral("hh:nn:ss");

const QHash<QString, QString>& NamedDateFormats()
{
    static const QHash<QString, QString> formats = {
        {QStringLiteral("general date"), QStringLiteral("c")},
        {QStringLiteral("long date"), kLongDate},
        {QStringLiteral("medium date"), QStringLiteral("dd-mmm-yy")},
        {QStringLiteral("short date"), kShortDate},
        {QStringLiteral("long time"), kLongTime},
        {QStringLiteral("medium time"), QStringLiteral("hh:nn AM/PM")},
        {QStringLiteral("short time"), QStringLiteral("hh:nn")},
    };
    return formats;
}

enum class Part { Literal, Day, Month, Year, DayOfYear, Hour, Minute, Second, WeekDay, WeekOfYear, Quarter,
                  AmPm, GeneralDate };

struct DateToken {
    Part part;
    int width = 1;
    QString text;  // a literal's text, or the AM/PM marker as the pattern writes it
};

using DateTokens = QList<DateToken>;

DateTokens Tokenize(const Pattern& pattern);

DateTokens TokenizeText(const QString& pattern) { return Tokenize(ReadPattern(pattern)); }

qsizetype RunLength(const Pattern& pattern, qsizetype start)
{
    const QChar lower = pattern[start].character.toLower();
    qsizetype end = start;
    while (end < pattern.size() && !pattern[end].literal && pattern[end].character.toLower() == lower)
        ++end;
    return end - start;
}

// "AM/PM", "A/P" or "AMPM" at start in any case: the marker as written, empty when there is none.
QString AmPmMarker(const Pattern& pattern, qsizetype start)
{
    for (const QString& marker : {QStringLiteral("am/pm"), QStringLiteral("a/p"), QStringLiteral("ampm")}) {
        QString written;
        for (qsizetype i = 0; i < marker.size() && start + i < pattern.size(); ++i) {
            const PatternChar& c = pattern[start + i];
            if (c.literal || c.character.toLower() != marker[i])
                break;
            written += c.character;
        }
        if (written.size() == marker.size())
            return written;
    }
    return QString();
}

DateTokens Tokenize(const Pattern& pattern)
{
    DateTokens tokens;
    qsizetype i = 0;
    auto take = [&](Part part, int width) {
        tokens.append(DateToken{part, width, QString()});
        i += width;
    };
    auto expand = [&](const QString& named, int consumed) {
        tokens.append(TokenizeText(named));
        i += consumed;
    };
    while (i < pattern.size()) {
        const PatternChar& c = pattern[i];
        const qsizetype run = c.literal ? 0 : RunLength(pattern, i);
        const QString marker = c.literal ? QString() : AmPmMarker(pattern, i);
        switch (c.literal ? u'\0' : c.character.toLower().unicode()) {
        case u'd':
            if (run >= 6)
                expand(kLongDate, 6);
            else if (run == 5)
                expand(kShortDate, 5);
            else
                take(Part::Day, int(run));
            continue;
        case u'm':
            take(Part::Month, int(qMin<qsizetype>(run, 4)));
            continue;
        case u'y':
            if (run >= 4)
                take(Part::Year, 4);
            else if (run >= 2)
                take(Part::Year, 2);
            else
                take(Part::DayOfYear, 1);
            continue;
        case u'h':
            take(Part::Hour, int(qMin<qsizetype>(run, 2)));
            continue;
        case u'n':
            take(Part::Minute, int(qMin<qsizetype>(run, 2)));
            continue;
        case u's':
            take(Part::Second, int(qMin<qsizetype>(run, 2)));
            continue;
        case u'w':
            take(run >= 2 ? Part::WeekOfYear : Part::WeekDay, run >= 2 ? 2 : 1);
            continue;
        case u'q':
            take(Part::Quarter, 1);
            continue;
        case u'c':
            take(Part::GeneralDate, 1);
            continue;
        case u't':
            if (run >= 5) {
                expand(kLongTime, 5);
                continue;
            }
            break;
        case u'a':
            if (!marker.isEmpty()) {
                tokens.append(DateToken{Part::AmPm, int(marker.size()), marker});
                i += marker.size();
                continue;
            }
            break;
        default:
            break;
        }
        tokens.append(DateToken{Part::Literal, 1, QString(c.character)});
        ++i;
    }
    return tokens;
}

// "m" and "mm" are minutes when an hour comes just before them or a second just after (literals between
// do not count), as in "hh:mm" and "mm:ss".
void ResolveMinutes(DateTokens& tokens)
{
    auto neighbour = [&](qsizetype from, qsizetype step) -> Part {
        for (qsizetype j = from + step; j >= 0 && j < tokens.size(); j += step) {
            if (tokens[j].part != Part::Literal)
                return tokens[j].part;
        }
        return Part::Literal;
    };
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (tokens[i].part == Part::Month && tokens[i].width <= 2
            && (neighbour(i, -1) == Part::Hour || neighbour(i, 1) == Part::Second))
            tokens[i].part = Part::Minute;
    }
}

QString Padded(int number, int width) { return QString::number(number).rightJustified(width, u'0'); }

// "d"/"m": the number, "dd"/"mm": two digits, "ddd"/"mmm": the short name, "dddd"/"mmmm": the name.
QString NumberOrName(int number, const QString& name, int width)
{
    if (width <= 2)
        return Padded(number, width);
    return width == 3 ? Abbreviated(name) : name;
}

QString AmPmText(const QString& marker, int hour)
{
    const bool morning = hour < 12;
    if (marker.size() == 5)  // "AM/PM" in the case written
        return morning ? marker.left(2) : marker.mid(3, 2);
    if (marker.size() == 3)  // "A/P"
        return QString(morning ? marker[0] : marker[2]);
    return morning ? QStringLiteral("AM") : QStringLiteral("PM");
}

int WeekOfYear(const QDate& date)
{
    const int firstWeekday = Weekday(MakeDateTime(QDate(date.year(), 1, 1)));
    return (date.dayOfYear() + firstWeekday - 2) / 7 + 1;
}

QString Render(const DateTokens& tokens, const QDateTime& value);

QString GeneralDateText(const QDateTime& value)
{
    const bool hasTime = value.time() != QTime(0, 0);
    if (value.date() == DayZero() && hasTime)
        return Render(TokenizeText(kLongTime), value);
    QString text = Render(TokenizeText(kShortDate), value);
    if (hasTime)
        text += u' ' + Render(TokenizeText(kLongTime), value);
    return text;
}

QString Render(const DateTokens& tokens, const QDateTime& value)
{
    DateTokens resolved = tokens;
    ResolveMinutes(resolved);
    const bool twelveHour = std::any_of(resolved.cbegin(), resolved.cend(),
                                        [](const DateToken& token) { return token.part == Part::AmPm; });
    const QDate date = value.date();
    const QTime time = value.time();
    QString text;
    for (const DateToken& token : resolved) {
        switch (token.part) {
        case Part::Literal:
            text += token.text;
            break;
        case Part::Day:
            text += NumberOrName(date.day(), kDayNames[date.dayOfWeek()], token.width);
            break;
        case Part::Month:
            text += NumberOrName(date.month(), kMonthNames[date.month()], token.width);
            break;
        case Part::Year:
            text += token.width == 2 ? Padded(date.year() % 100, 2) : QString::number(date.year());
            break;
        case Part::DayOfYear:
            text += QString::number(date.dayOfYear());
            break;
        case Part::Hour: {
            const int hour = twelveHour ? (time.hour() + 11) % 12 + 1 : time.hour();
            text += Padded(hour, token.width);
            break;
        }
        case Part::Minute:
            text += Padded(time.minute(), token.width);
            break;
        case Part::Second:
            text += Padded(time.second(), token.width);
            break;
        case Part::WeekDay:
            text += QString::number(Weekday(value));
            break;
        case Part::WeekOfYear:
            text += QString::number(WeekOfYear(date));
            break;
        case Part::Quarter:
            text += QString::number((date.month() - 1) / 3 + 1);
            break;
        case Part::AmPm:
            text += AmPmText(token.text, time.hour());
            break;
        case Part::GeneralDate:
            text += GeneralDateText(value);
            break;
        }
    }
    return text;
}

}  // namespace

bool IsDatePattern(const QString& pattern)
{
    if (NamedDateFormats().contains(pattern.toLower()))
        return true;
    const Pattern read = ReadPattern(pattern);
    if (HasMeaningful(read, u'0') || HasMeaningful(read, u'#'))
        return false;
    const DateTokens tokens = Tokenize(read);
    return std::any_of(tokens.cbegin(), tokens.cend(),
                       [](const DateToken& token) { return token.part != Part::Literal; });
}

QString FormatDate(const QDateTime& value, const QString& pattern)
{
    if (pattern.isEmpty())
        return GeneralDateText(value);
    const QString named = NamedDateFormats().value(pattern.toLower());
    return Render(TokenizeText(named.isEmpty() ? pattern : named), value);
}

}  // namespace vb
