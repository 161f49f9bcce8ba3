/*
 * Cuts a Jet SQL statement into a flat list of tokens in one pass from left to right. Run skips
 * white space, lets Next choose the token's form from its first character, and closes the list
 * with an End token. The helpers share the cursor at_: each is entered with it on the token's
 * first character and leaves it just past the last one. A token's position counts from 0, while
 * the places named in errors count from 1.
 */
#include "platform/dao/jet_tokenizer.h"

#include "platform/dao/error.h"

namespace dao::jet {

bool Token::IsWord(const char* keyword) const
{
    // The kind is compared too, so [Select] in brackets or 'select' in quotes does not pass for
    // the keyword.
    return kind == Kind::Word && text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

bool Token::IsSymbol(const char* symbol) const
{
    return kind == Kind::Symbol && text == QLatin1String(symbol);
}

namespace {

bool IsWordStart(QChar c) { return c.isLetter() || c == u'_'; }
bool IsWordPart(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

class Scanner {
public:
    explicit Scanner(const QString& statement) : s_(statement) {}

    QList<Token> Run()
    {
        QList<Token> tokens;
        while (true) {
            while (at_ < s_.size() && s_[at_].isSpace())
                ++at_;
            if (at_ >= s_.size())
                break;
            tokens.append(Next());
        }
        tokens.append(Token{Token::Kind::End, QString(), s_.size()});
        return tokens;
    }

private:
    Token Next()
    {
        const qsizetype start = at_;
        const QChar c = s_[at_];
        if (c == u'[')
            return Token{Token::Kind::Bracketed, Delimited(u']', false, "name"), start};
        if (c == u'\'' || c == u'"')
            return Token{Token::Kind::Text, Delimited(c, true, "text"), start};
        if (c == u'#')
            return Token{Token::Kind::Date, Delimited(u'#', false, "date"), start};
        // A dot opens a number only when a digit follows: .5 is one Number, while the dot in a.b
        // falls through to the symbols.
        if (c.isDigit() || (c == u'.' && at_ + 1 < s_.size() && s_[at_ + 1].isDigit()))
            return Token{Token::Kind::Number, NumberText(), start};
        if (IsWordStart(c)) {
            while (at_ < s_.size() && IsWordPart(s_[at_]))
                ++at_;
            if (at_ < s_.size() && s_[at_] == u'$')  // Left$, Format$, ...
                ++at_;
            return Token{Token::Kind::Word, s_.mid(start, at_ - start), start};
        }
        // Pairs are tried before single characters, or <= would come out as < and then =.
        for (const char* pair : {"<=", ">=", "<>"}) {
            if (s_.mid(at_, 2) == QLatin1String(pair)) {
                at_ += 2;
                return Token{Token::Kind::Symbol, QString::fromLatin1(pair), start};
            }
        }
        if (QStringLiteral("=<>+-*/\\^&(),.!;").contains(c)) {
            ++at_;
            return Token{Token::Kind::Symbol, QString(c), start};
        }
        // A character beyond 16 bits (an emoji) is named whole, not by half of its pair.
        const bool pair = c.isHighSurrogate() && at_ + 1 < s_.size() && s_[at_ + 1].isLowSurrogate();
        Raise(catalogue::InvalidCharacter, s_.mid(start, pair ? 2 : 1), QString::number(start + 1));
    }

    // The text between an opening delimiter at at_ and its closing one; a doubled closing character stands for
    // itself where the form allows it (quoted texts).
    QString Delimited(QChar close, bool doubledEscapes, const char* what)
    {
        const qsizetype start = at_++;
        QString text;
        while (at_ < s_.size()) {
            const QChar c = s_[at_++];
            if (c != close) {
                text.append(c);
                continue;
            }
            // In 'it''s' the second quote is followed by another, so one quote is kept, both are
            // passed and the text reads it's.
            if (doubledEscapes && at_ < s_.size() && s_[at_] == close) {
                text.append(c);
                ++at_;
                continue;
            }
            return text;
        }
        Raise(catalogue::Unterminated, QLatin1String(what), QString::number(start + 1));
    }

    QString NumberText()
    {
        const qsizetype start = at_;
        auto digits = [this] {
            while (at_ < s_.size() && s_[at_].isDigit())
                ++at_;
        };
        digits();
        if (at_ < s_.size() && s_[at_] == u'.') {
            ++at_;
            digits();
        }
        // The exponent is taken only when a digit follows it. 2E3 is one Number, but 2E+ gives the
        // Number 2, with at_ left on the E, which then starts a Word.
        if (at_ + 1 < s_.size() && (s_[at_] == u'E' || s_[at_] == u'e')) {
            qsizetype exponent = at_ + 1;
            if (s_[exponent] == u'+' || s_[exponent] == u'-')
                ++exponent;
            if (exponent < s_.size() && s_[exponent].isDigit()) {
                at_ = exponent;
                digits();
            }
        }
        return s_.mid(start, at_ - start);
    }

    // A reference, so the statement must outlive the scanner; Tokenize uses it within one
    // expression.
    const QString& s_;
    qsizetype at_ = 0;
};

}  // namespace

QList<Token> Tokenize(const QString& statement)
{
    return Scanner(statement).Run();
}

}  // namespace dao::jet
