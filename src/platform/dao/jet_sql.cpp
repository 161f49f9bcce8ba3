#include "platform/dao/jet_sql.h"

#include "platform/dao/jet_date_literal.h"
#include "platform/dao/error.h"
#include "platform/dao/jet_functions.h"
#include "platform/dao/jet_tokenizer.h"
#include "platform/dao/jet_top.h"
#include "platform/dao/sql_identifier.h"
#include "platform/dao/text_collation.h"

#include <utility>

namespace dao::jet {

namespace {

using Kind = Token::Kind;

// Words that end a table name or an expression: never taken as a bare alias.
const QStringList kClauseWords = {
    "SELECT", "FROM", "WHERE", "GROUP", "HAVING", "ORDER", "UNION", "INNER", "LEFT", "RIGHT", "OUTER",
    "JOIN", "ON", "IN", "INTO", "AS", "BY", "AND", "OR", "NOT", "SET", "VALUES", "ASC", "DESC", "LIKE",
    "BETWEEN", "IS", "MOD", "DISTINCT", "DISTINCTROW", "TOP", "EXISTS", "INSERT", "UPDATE", "DELETE",
};

// Jet writes a quote inside a text literal twice, as SQLite does.
QString Enclosed(const QString& text, QChar quote)
{
    QString enclosed = text;
    enclosed.replace(quote, QString(2, quote));
    return quote + enclosed + quote;
}

QString QuoteText(const QString& text) { return Enclosed(text, u'\''); }

qsizetype IndexIgnoringCase(const QStringList& names, const QString& name)
{
    const auto found = std::find_if(names.begin(), names.end(), [&](const QString& n) {
        return n.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == names.end() ? -1 : found - names.begin();
}

QString Call(const char* function, const QStringList& arguments)
{
    return QLatin1String(function) + u'(' + arguments.join(QStringLiteral(", ")) + u')';
}

// A translated expression, whether it is a bare column reference (SQLite then compares with the column's
// own collation and can use its index), and whether it is a truth value (a comparison, AND, OR, NOT, ...).
struct Expr {
    QString sql;
    bool isColumn = false;
    bool logical = false;

    // A truth value used as a value is -1 or 0, as in the runtime (SQLite's own are 1 and 0); Null stays Null.
    QString Value() const { return logical ? QStringLiteral("(- ") + sql + u')' : sql; }
};

// A SELECT item's alias and its expression, which a later item of the same list may name.
struct SelectAlias {
    QString name;
    Expr expression;
};

// An expression that is a number written out, such as 2 or 1.5.
bool IsNumberLiteral(const Expr& expression)
{
    return !expression.sql.isEmpty()
           && std::all_of(expression.sql.begin(), expression.sql.end(), [](QChar c) { return c.isDigit() || c == u'.'; });
}

// Sets a variable for a scope and gives it back its value at the end.
template <typename T>
class ScopedValue {
public:
    ScopedValue(T& variable, T value) : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { variable_ = std::move(saved_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& variable_;
    T saved_;
};

// One SELECT of a statement, before its ORDER BY, and the aliases of its items.
struct SelectCoreText {
    SelectParts parts;
    TopClause top;
    QList<SelectAlias> aliases;
};

// Where a parsed INTO clause goes: only the outermost SELECT may have one.
struct IntoClause {
    bool present = false;
    QString target;
    QString path;
};

class Translator {
public:
    Translator(const QString& statement, const QualifyTable& qualify, const QStringList& undeclaredParameters)
        : statement_(statement), tokens_(Tokenize(statement)), qualify_(qualify),
          undeclaredParameters_(undeclaredParameters)
    {
    }

    Translation Run()
    {
        if (Peek().IsWord("PARAMETERS"))
            ParseParameters();
        Translation result;
        if (Peek().IsWord("SELECT")) {
            IntoClause into;
            const QString select = SelectStatement(&into);
            if (into.present) {
                result.kind = Translation::Kind::SelectInto;
                result.targetTable = into.target;
                result.externalPath = into.path;
                result.sourceSelect = select;
            } else {
                result.sql = select;
            }
        } else if (Peek().IsWord("INSERT")) {
            Insert(&result);
        } else if (Peek().IsWord("UPDATE")) {
            result.kind = Translation::Kind::Execute;
            result.sql = Update();
        } else if (Peek().IsWord("DELETE")) {
            result.kind = Translation::Kind::Execute;
            result.sql = Delete();
        } else {
            Raise(catalogue::InvalidStatement);
        }
        AcceptSymbol(";");
        if (Peek().kind != Kind::End)
            Raise(catalogue::CharactersAfterEnd);
        result.declared = declared_;
        result.placeholderNames = placeholders_;
        result.otherNames = otherNames_;
        return result;
    }

private:
    // ---- token access

    const Token& Peek(int ahead = 0) const
    {
        const qsizetype at = std::min(at_ + ahead, tokens_.size() - 1);
        return tokens_[at];
    }
    const Token& Take()
    {
        const Token& token = tokens_[at_];
        if (at_ < tokens_.size() - 1)
            ++at_;
        return token;
    }
    bool AcceptWord(const char* word)
    {
        if (!Peek().IsWord(word))
            return false;
        Take();
        return true;
    }
    bool AcceptSymbol(const char* symbol)
    {
        if (!Peek().IsSymbol(symbol))
            return false;
        Take();
        return true;
    }
    void ExpectWord(const char* word, const ErrorEntry& error)
    {
        if (!AcceptWord(word))
            Fail(error, QStringLiteral("'%1' expected").arg(QLatin1String(word)));
    }
    void ExpectSymbol(const char* symbol, const ErrorEntry& error)
    {
        if (!AcceptSymbol(symbol))
            Fail(error, QStringLiteral("'%1' expected").arg(QLatin1String(symbol)));
    }
    bool IsName(const Token& token) const
    {
        return token.kind == Kind::Bracketed
               || (token.kind == Kind::Word && !kClauseWords.contains(token.text.toUpper()));
    }

    // `error` is SyntaxInExpression, SyntaxInFromClause or SyntaxInParameters.
    [[noreturn]] void Fail(const ErrorEntry& error, const QString& what) const
    {
        const Token& token = Peek();
        const QString near = token.kind == Kind::End ? QStringLiteral("the end of the statement")
                                                     : QStringLiteral("'%1'").arg(statement_.mid(token.position, 20));
        Raise(error, QStringLiteral("%1 near %2").arg(what, near));
    }

    // ---- PARAMETERS clause

    void ParseParameters()
    {
        Take();
        do {
            const Token& name = Take();
            if (name.kind != Kind::Bracketed && name.kind != Kind::Word)
                Fail(catalogue::SyntaxInParameters, QStringLiteral("parameter name expected"));
            if (Peek().kind != Kind::Word)
                Fail(catalogue::SyntaxInParameters, QStringLiteral("parameter type expected"));
            declared_.append(Parameter{name.text, Take().text});
            if (AcceptSymbol("(")) {  // a size, as in Text (50)
                if (Take().kind != Kind::Number)
                    Fail(catalogue::SyntaxInParameters, QStringLiteral("size expected"));
                ExpectSymbol(")", catalogue::SyntaxInParameters);
            }
        } while (AcceptSymbol(","));
        ExpectSymbol(";", catalogue::SyntaxInParameters);
    }

    // The ?NNN placeholder of a declared parameter, or the empty text when the name is not one. Placeholders are
    // numbered in order of first use and listed by their declared spelling.
    QString Placeholder(const QString& name)
    {
        QString spelling;
        const auto declared = std::find_if(declared_.begin(), declared_.end(), [&](const Parameter& p) {
            return p.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (declared != declared_.end())
            spelling = declared->name;
        else if (const qsizetype given = IndexIgnoringCase(undeclaredParameters_, name); given >= 0)
            spelling = undeclaredParameters_[given];
        else
            return {};
        qsizetype index = placeholders_.indexOf(spelling);
        if (index < 0) {
            placeholders_.append(spelling);
            index = placeholders_.size() - 1;
        }
        return u'?' + QString::number(index + 1);
    }

    // ---- statements

    // SELECT core { UNION [ALL] core } [ORDER BY ...]. The ORDER BY of a union orders the whole; a TOP inside a
    // union keeps rows of its own SELECT, which has no order of its own.
    QString SelectStatement(IntoClause* into)
    {
        SelectCoreText first = SelectCore(into);
        const bool single = !Peek().IsWord("UNION");
        QString sql = single ? QString() : UnionBranch(first);
        while (AcceptWord("UNION")) {
            sql += AcceptWord("ALL") ? QStringLiteral(" UNION ALL ") : QStringLiteral(" UNION ");
            sql += UnionBranch(SelectCore(nullptr));
        }
        QList<OrderKey> keys;
        if (AcceptWord("ORDER")) {
            ExpectWord("BY", catalogue::SyntaxInExpression);
            // The items' aliases stand for their expressions in the keys of one SELECT, as SQLite reads them.
            const ScopedValue<QList<SelectAlias>> aliases(selectAliases_, single ? first.aliases : QList<SelectAlias>());
            const ScopedValue<bool> aliasesVisible(aliasesVisible_, single);
            do {
                // A computed text sorts as columns do. A number standing alone is a constant, as in the old
                // engine, which orders nothing (SQLite would take it for a column's position).
                const Expr key = Expression();
                const bool descending = AcceptWord("DESC");
                if (!descending)
                    AcceptWord("ASC");
                if (!IsNumberLiteral(key))
                    keys.append({Collated(key, {}), descending});
            } while (AcceptSymbol(","));
        }
        if (single)
            sql = SelectWithTop(first.parts, keys, first.top);
        else
            sql = SelectWithTop({QString(), sql, QString()}, keys, {});
        // A subquery may end in a semicolon, as the statement itself may.
        if (Peek().IsSymbol(";") && Peek(1).IsSymbol(")"))
            Take();
        return sql;
    }

    static QString UnionBranch(const SelectCoreText& core)
    {
        if (!core.top.Present())
            return core.parts.Text();
        return QStringLiteral("SELECT * FROM (") + SelectWithTop(core.parts, {}, core.top) + u')';
    }

    SelectCoreText SelectCore(IntoClause* into)
    {
        ExpectWord("SELECT", catalogue::SyntaxInExpression);
        SelectCoreText core;
        core.parts.head = QStringLiteral("SELECT ");
        bool distinctRow = false;
        if (AcceptWord("DISTINCT"))
            core.parts.head += QStringLiteral("DISTINCT ");
        else if (AcceptWord("DISTINCTROW"))  // over one table, DISTINCTROW keeps every row
            distinctRow = true;
        else
            AcceptWord("ALL");
        if (AcceptWord("TOP")) {
            if (Peek().kind != Kind::Number || Peek().text.contains(u'.') || Peek().text.toLongLong() <= 0)
                Fail(catalogue::SyntaxInExpression, QStringLiteral("a whole number above 0 expected after TOP"));
            core.top.count = Take().text;
            core.top.percent = AcceptWord("PERCENT");
            if (core.top.percent && core.top.count.toLongLong() > 100)
                Fail(catalogue::SyntaxInExpression, QStringLiteral("TOP ... PERCENT takes 1 to 100"));
        }
        const ScopedValue<QList<SelectAlias>> aliases(selectAliases_, {});
        const ScopedValue<bool> aliasesHidden(aliasesVisible_, false);
        QStringList columns;
        {
            const ScopedValue<bool> inList(aliasesVisible_, true);
            do {
                columns.append(SelectItem());
            } while (AcceptSymbol(","));
            core.aliases = selectAliases_;
        }
        core.parts.items = columns.join(QStringLiteral(", "));
        QString& sql = core.parts.rest;
        if (Peek().IsWord("INTO")) {
            if (into == nullptr)
                Fail(catalogue::SyntaxInExpression, QStringLiteral("INTO is not allowed here"));
            Take();
            into->present = true;
            into->target = TableNameToken().text;
            into->path = ExternalPath();
        }
        if (AcceptWord("FROM")) {
            const bool outerStar = bareStar_;
            bareStar_ = columns.contains(QStringLiteral("*"));
            const ScopedValue<int> sources(sourceCount_, 0);
            sql += QStringLiteral(" FROM ") + FromList();
            bareStar_ = outerStar;
            // Over a join, DISTINCTROW keeps one row per distinct set of the rows of the tables whose fields are
            // shown, which this translation cannot tell apart: refused rather than answered with every row.
            if (distinctRow && sourceCount_ > 1)
                Raise(catalogue::DistinctRowOverJoin);
        }
        if (AcceptWord("WHERE"))
            sql += QStringLiteral(" WHERE ") + Expression().sql;
        if (AcceptWord("GROUP")) {
            ExpectWord("BY", catalogue::SyntaxInExpression);
            QStringList keys;
            do {
                // A number standing alone is a constant, as in the old engine; SQLite would take it for a column's
                // position.
                const Expr key = Expression();
                keys.append(IsNumberLiteral(key) ? QStringLiteral("(0 + ") + key.sql + u')' : key.Value());
            } while (AcceptSymbol(","));
            sql += QStringLiteral(" GROUP BY ") + keys.join(QStringLiteral(", "));
        }
        if (AcceptWord("HAVING"))
            sql += QStringLiteral(" HAVING ") + Expression().sql;
        return core;
    }

    QString SelectItem()
    {
        if (AcceptSymbol("*"))
            return QStringLiteral("*");
        // [Table].* keeps the table name as written: SQLite matches it against the FROM clause.
        if (IsName(Peek()) && Peek(1).IsSymbol(".") && Peek(2).IsSymbol("*")) {
            const QString table = QString::fromUtf8(QuoteIdentifier(Take().text));
            Take();
            Take();
            return table + QStringLiteral(".*");
        }
        const Expr expression = Expression();
        QString item = expression.Value();
        if (AcceptWord("AS")) {
            const Token& alias = Take();
            if (alias.kind != Kind::Bracketed && alias.kind != Kind::Word)
                Fail(catalogue::SyntaxInExpression, QStringLiteral("alias expected after AS"));
            item += QStringLiteral(" AS ") + QString::fromUtf8(QuoteIdentifier(alias.text));
            selectAliases_.append({alias.text, expression});
        }
        return item;
    }

    // IN 'path' or IN "path" after a target table; empty when absent.
    QString ExternalPath()
    {
        if (!AcceptWord("IN"))
            return {};
        if (Peek().kind != Kind::Text)
            Fail(catalogue::SyntaxInFromClause, QStringLiteral("database path expected after IN"));
        return Take().text;
    }

    void Insert(Translation* result)
    {
        Take();
        ExpectWord("INTO", catalogue::SyntaxInExpression);
        const QString target = TableNameToken().text;
        QString path = ExternalPath();
        QStringList columns;
        if (AcceptSymbol("(")) {
            do {
                columns.append(QString::fromUtf8(QuoteIdentifier(SingleName())));
            } while (AcceptSymbol(","));
            ExpectSymbol(")", catalogue::SyntaxInExpression);
        }
        if (path.isEmpty())
            path = ExternalPath();
        if (!path.isEmpty()) {
            if (!columns.isEmpty() || !Peek().IsWord("SELECT"))
                Fail(catalogue::SyntaxInExpression, QStringLiteral("an external target takes SELECT without columns"));
            result->kind = Translation::Kind::InsertIntoExternal;
            result->targetTable = target;
            result->externalPath = path;
            result->sourceSelect = SelectStatement(nullptr);
            return;
        }
        QString sql = QStringLiteral("INSERT INTO ") + QualifiedTable(target);
        if (!columns.isEmpty())
            sql += QStringLiteral(" (") + columns.join(QStringLiteral(", ")) + u')';
        if (AcceptWord("VALUES")) {
            ExpectSymbol("(", catalogue::SyntaxInExpression);
            sql += QStringLiteral(" VALUES (") + ExpressionList() + u')';
            ExpectSymbol(")", catalogue::SyntaxInExpression);
        } else {
            sql += u' ' + SelectStatement(nullptr);
        }
        result->kind = Translation::Kind::Execute;
        result->sql = sql;
    }

    QString Update()
    {
        Take();
        QString sql = QStringLiteral("UPDATE ") + TableSource();
        ExpectWord("SET", catalogue::SyntaxInExpression);
        QStringList assignments;
        do {
            // SQLite takes the bare column name only: [Table].[field] keeps the field.
            QString column = SingleName();
            while (AcceptSymbol(".") || AcceptSymbol("!"))
                column = SingleName();
            ExpectSymbol("=", catalogue::SyntaxInExpression);
            assignments.append(QString::fromUtf8(QuoteIdentifier(column)) + QStringLiteral(" = ") + Expression().Value());
        } while (AcceptSymbol(","));
        sql += QStringLiteral(" SET ") + assignments.join(QStringLiteral(", "));
        if (AcceptWord("WHERE"))
            sql += QStringLiteral(" WHERE ") + Expression().sql;
        return sql;
    }

    QString Delete()
    {
        Take();
        // DELETE [*] FROM t and DELETE [t].* FROM t
        if (!AcceptSymbol("*") && IsName(Peek()) && Peek(1).IsSymbol(".")) {
            Take();
            Take();
            ExpectSymbol("*", catalogue::SyntaxInExpression);
        }
        ExpectWord("FROM", catalogue::SyntaxInFromClause);
        QString sql = QStringLiteral("DELETE FROM ") + QualifiedTable(TableNameToken().text);
        if (AcceptWord("WHERE"))
            sql += QStringLiteral(" WHERE ") + Expression().sql;
        return sql;
    }

    // ---- FROM clause

    QString FromList()
    {
        QStringList sources;
        do {
            sources.append(JoinedSource());
        } while (AcceptSymbol(","));
        return sources.join(QStringLiteral(", "));
    }

    QString JoinedSource()
    {
        QString sql = SourcePrimary();
        bool joined = false;
        while (true) {
            QString join;
            if (AcceptWord("INNER"))
                join = QStringLiteral("INNER JOIN");
            else if (AcceptWord("LEFT"))
                join = QStringLiteral("LEFT JOIN");
            else if (AcceptWord("RIGHT"))
                join = QStringLiteral("RIGHT JOIN");
            else
                break;
            AcceptWord("OUTER");
            ExpectWord("JOIN", catalogue::SyntaxInFromClause);
            const QString right = SourcePrimary();
            ExpectWord("ON", catalogue::SyntaxInFromClause);
            const QString condition = Expression().sql;
            // SQLite scans the whole left side of a right join, and materialises a joined right side, so no index
            // serves a WHERE clause on it; the same join turned round is a left join that the indexes serve. A bare
            // star lists the columns in FROM order, so its joins are left as written.
            if (join == QLatin1String("RIGHT JOIN") && !bareStar_)
                sql = right + QStringLiteral(" LEFT JOIN ") + (joined ? u'(' + sql + u')' : sql) + QStringLiteral(" ON ")
                      + condition;
            else
                sql += u' ' + join + u' ' + right + QStringLiteral(" ON ") + condition;
            joined = true;
        }
        return sql;
    }

    QString SourcePrimary()
    {
        ++sourceCount_;
        if (AcceptSymbol("(")) {
            QString sql;
            if (Peek().IsWord("SELECT")) {
                sql = u'(' + SelectStatement(nullptr) + u')';
                ExpectSymbol(")", catalogue::SyntaxInFromClause);
                return sql + Alias();
            }
            sql = u'(' + JoinedSource() + u')';
            ExpectSymbol(")", catalogue::SyntaxInFromClause);
            return sql;
        }
        return TableSource();
    }

    // A table name in table position, qualified, with its alias.
    QString TableSource()
    {
        const QString sql = QualifiedTable(TableNameToken().text);
        if (Peek().IsWord("IN"))
            Fail(catalogue::SyntaxInFromClause, QStringLiteral("a source in another database is not supported"));
        return sql + Alias();
    }

    QString Alias()
    {
        if (AcceptWord("AS") || IsName(Peek())) {
            const Token& alias = Take();
            if (alias.kind != Kind::Bracketed && alias.kind != Kind::Word)
                Fail(catalogue::SyntaxInFromClause, QStringLiteral("alias expected"));
            return QStringLiteral(" AS ") + QString::fromUtf8(QuoteIdentifier(alias.text));
        }
        return {};
    }

    const Token& TableNameToken()
    {
        if (!IsName(Peek()))
            Fail(catalogue::SyntaxInFromClause, QStringLiteral("table name expected"));
        return Take();
    }

    QString QualifiedTable(const QString& name)
    {
        const QString qualified = qualify_ ? qualify_(name) : QString();
        return qualified.isEmpty() ? QString::fromUtf8(QuoteIdentifier(name)) : qualified;
    }

    QString SingleName()
    {
        if (!IsName(Peek()))
            Fail(catalogue::SyntaxInExpression, QStringLiteral("name expected"));
        return Take().text;
    }

    // ---- expressions, by the runtime's operator precedence (loosest first)

    QString ExpressionList()
    {
        QStringList items;
        do {
            items.append(Expression().Value());
        } while (AcceptSymbol(","));
        return items.join(QStringLiteral(", "));
    }

    Expr Expression() { return Or(); }

    Expr Or()
    {
        Expr left = And();
        while (AcceptWord("OR"))
            left = Logical(u'(' + left.sql + QStringLiteral(" OR ") + And().sql + u')');
        return left;
    }

    Expr And()
    {
        Expr left = Not();
        while (AcceptWord("AND"))
            left = Logical(u'(' + left.sql + QStringLiteral(" AND ") + Not().sql + u')');
        return left;
    }

    Expr Not()
    {
        if (AcceptWord("NOT"))
            return Logical(QStringLiteral("(NOT ") + Not().sql + u')');
        return Comparison();
    }

    // Text compares without regard to case: a comparison of two values that are not columns takes the engine's
    // collation explicitly (a column brings its own, and keeps its index usable).
    static QString Collated(const Expr& left, const Expr& right)
    {
        return left.isColumn || right.isColumn ? left.Value()
                                               : left.Value() + QStringLiteral(" COLLATE ") + kTextCollation;
    }

    static Expr Logical(const QString& sql) { return {sql, false, true}; }

    Expr Comparison()
    {
        Expr left = Arithmetic();
        while (true) {
            const Token& token = Peek();
            if (token.kind == Kind::Symbol
                && QStringList{"=", "<>", "<", ">", "<=", ">="}.contains(token.text)) {
                const QString op = Take().text;
                const Expr right = Arithmetic();
                left = Logical(u'(' + Collated(left, right) + u' ' + op + u' ' + right.Value() + u')');
                continue;
            }
            if (AcceptWord("IS")) {
                const bool negated = AcceptWord("NOT");
                ExpectWord("NULL", catalogue::SyntaxInExpression);
                left = Logical(u'(' + left.Value() + (negated ? QStringLiteral(" IS NOT NULL)") : QStringLiteral(" IS NULL)")));
                continue;
            }
            const bool negated = token.IsWord("NOT") && (Peek(1).IsWord("LIKE") || Peek(1).IsWord("BETWEEN")
                                                         || Peek(1).IsWord("IN"));
            if (negated)
                Take();
            const QString notText = negated ? QStringLiteral("NOT ") : QString();
            if (AcceptWord("LIKE")) {
                const QString match = Call("jet_like", {left.Value(), Arithmetic().Value()});
                left = Logical(u'(' + notText + match + u')');
            } else if (AcceptWord("BETWEEN")) {
                const Expr low = Arithmetic();
                ExpectWord("AND", catalogue::SyntaxInExpression);
                const Expr high = Arithmetic();
                left = Logical(u'(' + Collated(left, low) + u' ' + notText + QStringLiteral("BETWEEN ") + low.Value()
                               + QStringLiteral(" AND ") + high.Value() + u')');
            } else if (AcceptWord("IN")) {
                ExpectSymbol("(", catalogue::SyntaxInExpression);
                const QString list = Peek().IsWord("SELECT") ? SelectStatement(nullptr) : ExpressionList();
                ExpectSymbol(")", catalogue::SyntaxInExpression);
                left = Logical(u'(' + Collated(left, {}) + u' ' + notText + QStringLiteral("IN (") + list
                               + QStringLiteral("))"));
            } else {
                return left;
            }
        }
    }

    // The operators between comparison and negation, loosest first. Those with a function keep the runtime's
    // meaning where SQLite's own operator differs: & and + join texts (& taking Null as the empty text), /
    // divides as real numbers, \ and Mod round their operands first.
    struct ArithmeticOperator {
        const char* text;
        const char* function;  // nullptr: SQLite's infix operator
    };
    static inline const QList<QList<ArithmeticOperator>> kArithmeticLevels = {
        {{"&", "jet_concat"}},
        {{"+", "jet_add"}, {"-", nullptr}},
        {{"MOD", "jet_mod"}},
        {{"\\", "jet_intdiv"}},
        {{"*", nullptr}, {"/", "jet_div"}},
    };

    Expr Arithmetic(qsizetype level = 0)
    {
        if (level == kArithmeticLevels.size())
            return Negation();
        Expr left = Arithmetic(level + 1);
        while (true) {
            const auto& operators = kArithmeticLevels[level];
            const auto op = std::find_if(operators.begin(), operators.end(), [this](const ArithmeticOperator& o) {
                return Peek().IsSymbol(o.text) || Peek().IsWord(o.text);
            });
            if (op == operators.end())
                return left;
            Take();
            const Expr right = Arithmetic(level + 1);
            left = {op->function ? Call(op->function, {left.Value(), right.Value()})
                                 : u'(' + left.Value() + u' ' + QLatin1String(op->text) + u' ' + right.Value() + u')'};
        }
    }

    Expr Negation()
    {
        if (AcceptSymbol("-"))
            return {QStringLiteral("(- ") + Negation().Value() + u')'};
        if (AcceptSymbol("+"))
            return Negation();
        return Power();
    }

    // ^ binds tighter than negation: -2^2 is -4.
    Expr Power()
    {
        Expr left = Primary();
        while (AcceptSymbol("^")) {
            const Expr right = Peek().IsSymbol("-") || Peek().IsSymbol("+") ? Negation() : Primary();
            left = {Call("jet_pow", {left.Value(), right.Value()})};
        }
        return left;
    }

    Expr Primary()
    {
        const Token& token = Peek();
        switch (token.kind) {
        case Kind::Number:
            return {Take().text};
        case Kind::Text:
            return {QuoteText(Take().text)};
        case Kind::Date: {
            const std::optional<double> serial = DateLiteralSerial(token.text);
            if (!serial)
                Fail(catalogue::SyntaxInExpression, QStringLiteral("invalid date #%1#").arg(token.text));
            Take();
            // Dates are REAL, whole days included.
            const QString number = QString::number(*serial, 'g', 17);
            return {number.contains(u'.') || number.contains(u'e') ? number : number + QStringLiteral(".0")};
        }
        case Kind::Symbol:
            if (AcceptSymbol("(")) {
                if (Peek().IsWord("SELECT")) {
                    const QString select = SelectStatement(nullptr);
                    ExpectSymbol(")", catalogue::SyntaxInExpression);
                    return {u'(' + select + u')'};
                }
                const Expr inner = Expression();
                ExpectSymbol(")", catalogue::SyntaxInExpression);
                return {u'(' + inner.sql + u')', inner.isColumn, inner.logical};
            }
            break;
        case Kind::Word:
            if (AcceptWord("TRUE") || AcceptWord("YES") || AcceptWord("ON"))
                return {QStringLiteral("-1")};
            if (AcceptWord("FALSE") || AcceptWord("NO") || AcceptWord("OFF"))
                return {QStringLiteral("0")};
            if (AcceptWord("NULL"))
                return {QStringLiteral("NULL")};
            if (AcceptWord("EXISTS")) {
                ExpectSymbol("(", catalogue::SyntaxInExpression);
                const QString select = SelectStatement(nullptr);
                ExpectSymbol(")", catalogue::SyntaxInExpression);
                return Logical(QStringLiteral("EXISTS (") + select + u')');
            }
            if (Peek(1).IsSymbol("("))
                return FunctionCall();
            [[fallthrough]];
        case Kind::Bracketed:
            if (IsName(token))
                return NameReference();
            break;
        case Kind::End:
            break;
        }
        Fail(catalogue::SyntaxInExpression, QStringLiteral("missing operand"));
    }

    // name, [Table].[field] or [Table]![field]; a lone declared name is a parameter.
    Expr NameReference()
    {
        QStringList parts{Take().text};
        while ((Peek().IsSymbol(".") || Peek().IsSymbol("!")) && IsName(Peek(1))) {
            Take();
            parts.append(Take().text);
        }
        if (parts.size() == 1) {
            // An earlier item's alias, named in a later item of the same list, stands for that item.
            if (aliasesVisible_) {
                const auto alias = std::find_if(selectAliases_.cbegin(), selectAliases_.cend(), [&](const SelectAlias& a) {
                    return a.name.compare(parts.first(), Qt::CaseInsensitive) == 0;
                });
                if (alias != selectAliases_.cend())
                    return {u'(' + alias->expression.sql + u')', false, alias->expression.logical};
            }
            const QString placeholder = Placeholder(parts.first());
            if (!placeholder.isEmpty())
                return {placeholder};
            if (IndexIgnoringCase(otherNames_, parts.first()) < 0)
                otherNames_.append(parts.first());
        }
        QStringList quoted;
        for (const QString& part : parts)
            quoted.append(QString::fromUtf8(QuoteIdentifier(part)));
        return {quoted.join(u'.'), true};
    }

    Expr FunctionCall()
    {
        const QString name = Take().text;
        Take();  // (
        QStringList arguments;
        QList<Expr> given;
        const bool star = AcceptSymbol("*");  // Count(*)
        if (star)
            arguments.append(QStringLiteral("*"));
        else if (!Peek().IsSymbol(")")) {
            // The old engine has no Count(DISTINCT ...): a statement that counts distinct values elsewhere
            // is refused as it refuses it, not answered in another way.
            if (Peek().IsWord("DISTINCT"))
                Raise(catalogue::MissingOperator, name + QStringLiteral("(DISTINCT ...)"));
            do {
                given.append(Expression());
                arguments.append(given.last().Value());
            } while (AcceptSymbol(","));
        }
        ExpectSymbol(")", catalogue::SyntaxInExpression);
        if (name.compare(QLatin1String("IIf"), Qt::CaseInsensitive) == 0) {
            CheckArity(name, arguments, 3, 3);
            return {QStringLiteral("(CASE WHEN %1 THEN %2 ELSE %3 END)").arg(given[0].sql, arguments[1], arguments[2])};
        }
        if (name.compare(QLatin1String("Switch"), Qt::CaseInsensitive) == 0) {
            if (arguments.size() < 2 || arguments.size() % 2 != 0)
                Raise(catalogue::WrongArgumentCount, name);
            QString cases;
            for (qsizetype i = 0; i < arguments.size(); i += 2)
                cases += QStringLiteral(" WHEN %1 THEN %2").arg(given[i].sql, arguments[i + 1]);
            return {QStringLiteral("(CASE") + cases + QStringLiteral(" END)")};
        }
        if (name.compare(QLatin1String("Choose"), Qt::CaseInsensitive) == 0) {
            if (arguments.size() < 2)
                Raise(catalogue::WrongArgumentCount, name);
            // The index drops its fraction; an index out of range gives Null.
            QString cases;
            for (qsizetype i = 1; i < arguments.size(); ++i)
                cases += QStringLiteral(" WHEN %1 THEN %2").arg(i).arg(arguments[i]);
            return {QStringLiteral("(CASE ") + Call("jet_fix", {arguments[0]}) + cases + QStringLiteral(" END)")};
        }
        if (name.compare(QLatin1String("Nz"), Qt::CaseInsensitive) == 0) {
            CheckArity(name, arguments, 1, 2);
            return {Call("coalesce", {arguments[0], arguments.value(1, QStringLiteral("''"))})};
        }
        if (const JetFunction* function = FindFunction(name)) {
            CheckArity(name, arguments, function->minArguments, function->maxArguments);
            return {Call(function->sqliteName, arguments)};
        }
        // Aggregates and the functions Jet shares with SQLite (Count, Sum, Avg, Min, Max, Abs) as written.
        return {name + u'(' + arguments.join(QStringLiteral(", ")) + u')'};
    }

    void CheckArity(const QString& name, const QStringList& arguments, int least, int most) const
    {
        if (arguments.size() < least || arguments.size() > most)
            Raise(catalogue::WrongArgumentCount, name);
    }

    const QString& statement_;
    QList<Token> tokens_;
    qsizetype at_ = 0;
    const QualifyTable& qualify_;
    const QStringList& undeclaredParameters_;
    QList<Parameter> declared_;
    QStringList placeholders_;
    QStringList otherNames_;
    bool bareStar_ = false;  // the select list being translated has a bare *
    int sourceCount_ = 0;  // the sources (tables, subqueries) of the FROM clause being translated
    bool aliasesVisible_ = false;  // a name may be one of selectAliases_
    QList<SelectAlias> selectAliases_;  // the aliases of the select list being translated, so far
};

}  // namespace

QString JetTextLiteral(const QString& text, QChar quote)
{
    return Enclosed(text, quote);
}

Translation Translate(const QString& jetSql, const QualifyTable& qualify, const QStringList& undeclaredParameters)
{
    return Translator(jetSql, qualify, undeclaredParameters).Run();
}

}  // namespace dao::jet
