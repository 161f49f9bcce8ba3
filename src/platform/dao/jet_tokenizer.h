#pragma once

#include <QList>
#include <QString>

// The lexical side of Jet SQL: names in brackets, texts in single or double quotes, #date# literals and the
// operators, cut apart even where the statement glues them together (`*INTO`, `]Where`, `'...'FROM`).
namespace dao::jet {

struct Token {
    enum class Kind {
        Word,        // bare name or keyword, as written
        Bracketed,   // [any name], text without the brackets
        Text,        // 'text' or "text", text without the quotes, doubled quotes made single
        Date,        // #date#, text without the hashes
        Number,      // 12, 1.5, 2E3
        Symbol,      // operator or punctuation: <= >= <> = < > + - * / \ ^ & ( ) , . ! ;
        End,
    };
    Kind kind = Kind::End;
    QString text;
    qsizetype position = 0;  // offset in the statement, for error messages

    bool IsWord(const char* keyword) const;   // a bare word equal to keyword, ignoring case
    bool IsSymbol(const char* symbol) const;
};

// Throws the engine's syntax error on an unterminated name, text or date, or a character Jet does not know.
QList<Token> Tokenize(const QString& statement);

}  // namespace dao::jet
