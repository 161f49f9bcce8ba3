#include "platform/dao/jet_sql.h"

#include "platform/dao/jet_date_literal.h"
#include "platform/dao/jet_distinct_row.h"
#include "platform/dao/error.h"
#include "platform/dao/jet_functions.h"
#include "platform/dao/jet_result_dates.h"
#include "platform/dao/jet_sources.h"
#include "platform/dao/jet_tokenizer.h"
#include "platform/dao/jet_top.h"
#include "platform/dao/sql_identifier.h"
#include "platform/dao/text_collation.h"

#include <QHash>
#include <QRegularExpression>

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
// own collation and can use its index), whether it is a truth value (a comparison, AND, OR, NOT, ...), and
// whether it is a date (stored as its day number). A column of a source of the innermost SELECT also gives that
// source's place in its FROM clause.
struct Expr {
    QString sql;
    bool isColumn = false;
    bool logical = false;
    bool date = false;
    std::optional<qsizetype> source = std::nullopt;

    // A truth value used as a value is -1 or 0, as in the runtime (SQLite's own are 1 and 0); Null stays Null.
    QString Value() const { return logical ? QStringLiteral("(- ") + sql + u')' : sql; }
    // The value where a text is wanted: a date as the runtime writes it, not its day number.
    QString Text() const { return date ? Call("jet_datetext", {sql}) : Value(); }
    Operand AsOperand() const { return {date, sql == QLatin1String("NULL")}; }
};

Expr DateExpr(const QString& sql)
{
    Expr expression{sql};
    expression.date = true;
    return expression;
}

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

// How deep parentheses, functions, subqueries, NOT and signs may nest. Each level is a few calls of the translator
// (and, in the translated text, a level of SQLite's parser, which gives up well before this): a statement nested
// deeper is refused as too complex before the translator's own stack can run out. Chains of operators are no
// nesting: they are read in a loop and written out flat.
constexpr int kMaxNesting = 100;

// Counts one level of nesting for a scope; the statement is refused beyond kMaxNesting.
class NestingLevel {
public:
    explicit NestingLevel(int& depth) : depth_(depth)
    {
        if (++depth_ > kMaxNesting) {
            --depth_;
            Raise(catalogue::NestedTooDeep, QString::number(kMaxNesting));
        }
    }
    ~NestingLevel() { --depth_; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

private:
    int& depth_;
};

// Terms joined by an operator that groups either way (OR, AND) as a balanced tree: a thousand ORs nest about ten
// deep in the translated text, where SQLite refuses a thousand levels.
QString Balanced(const QStringList& terms, qsizetype from, qsizetype to, const QString& op)
{
    if (to - from == 1)
        return terms[from];
    const qsizetype middle = from + (to - from + 1) / 2;
    return u'(' + Balanced(terms, from, middle, op) + op + Balanced(terms, middle, to, op) + u')';
}

// The most terms one call of an operator's helper takes (SQLite's limit on arguments is 127); a longer chain is
// a call whose first term is the call of the terms before.
constexpr qsizetype kTermsPerCall = 100;

// A chain of the same operator, left to right: one call of its helper over all the terms (as few calls as the
// limit allows), or the infix operator written between them without parentheses inside.
QString Chain(const char* function, const char* infix, const QStringList& terms)
{
    if (function == nullptr)
        return u'(' + terms.join(u' ' + QLatin1String(infix) + u' ') + u')';
    QString sql = Call(function, terms.mid(0, kTermsPerCall));
    for (qsizetype at = kTermsPerCall; at < terms.size(); at += kTermsPerCall - 1)
        sql = Call(function, QStringList{sql} + terms.mid(at, kTermsPerCall - 1));
    return sql;
}

// A field named alone in a select list: the translated field, the name it is known by outside (its alias, or
// the field's own), and, without an alias, the name of the source it comes from.
struct FieldItem {
    QString field;
    QString name;
    QString source = QString();
};

// One SELECT of a statement, before its ORDER BY, and the aliases of its items.
struct SelectCoreText {
    SelectParts parts;
    TopClause top;
    QList<SelectAlias> aliases;
    QList<ResultItem> items;
    QList<Source> sources;
    QStringList columns;                     // the translated items, of which parts.items is made
    QList<std::optional<FieldItem>> fields;  // for each of them: the field it names alone, if it does
    QStringList datesAsText;                 // for each of them that is a date: the item in its text form
};

// A translated item of a select list, the field it names alone (if it does), and, where it is a date, the item
// written in its text form under the same name.
struct SelectedItem {
    QString sql;
    std::optional<FieldItem> field = std::nullopt;
    QString dateAsText = QString();
};

// A translated SELECT statement (with its unions and ORDER BY), its result's items and the sources of its first
// SELECT.
struct SelectText {
    QString sql;
    QList<ResultItem> items;
    QList<Source> sources;
};

// Where a parsed INTO clause goes: only the outermost SELECT may have one.
struct IntoClause {
    bool present = false;
    QString target;
    QString path;
};

class Translator {
public:
    Translator(const QString& statement, const QualifyTable& qualify, const QStringList& undeclaredParameters,
               const FieldTypeOf& fieldType, const FieldNamesOf& fieldNames)
        : statement_(statement), tokens_(Tokenize(statement)), qualify_(qualify),
          undeclaredParameters_(undeclaredParameters), sources_(fieldType, fieldNames)
    {
    }

    Translation Run()
    {
        if (Peek().IsWord("PARAMETERS"))
            ParseParameters();
        Translation result;
        if (Peek().IsWord("SELECT")) {
            IntoClause into;
            const SelectText select = SelectStatement(&into);
            if (into.present) {
                result.kind = Translation::Kind::SelectInto;
                result.targetTable = into.target;
                result.externalPath = into.path;
                result.sourceSelect = select.sql;
            } else {
                result.sql = select.sql;
                result.dateColumns = DateColumns(select.items);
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
    SelectText SelectStatement(IntoClause* into)
    {
        SelectCoreText first = SelectCore(into);
        const bool single = !Peek().IsWord("UNION");
        QList<SelectCoreText> later;
        QStringList unions;  // " UNION " or " UNION ALL " before each later SELECT
        QList<ResultItem> items = first.items;
        QList<QList<ResultItem>> laterItems;
        while (AcceptWord("UNION")) {
            unions.append(AcceptWord("ALL") ? QStringLiteral(" UNION ALL ") : QStringLiteral(" UNION "));
            later.append(SelectCore(nullptr));
            items = UnionItems(items, later.last().items);
            laterItems.append(later.last().items);
        }
        QString sql;
        if (!single) {
            const QList<bool> datesAsText = DatesShownAsText(QList<QList<ResultItem>>{first.items} + laterItems);
            sql = UnionBranch(WithDatesAsText(FirstOfUnion(first, laterItems), datesAsText));
            for (qsizetype i = 0; i < later.size(); ++i)
                sql += unions[i] + UnionBranch(WithDatesAsText(later[i], datesAsText));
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
            sql = SelectWithTop(first.parts, keys, first.top, into == nullptr ? DistinctNames(first.items) : QStringList());
        else
            sql = SelectWithTop({QString(), sql, QString()}, keys, {});
        // A subquery may end in a semicolon, as the statement itself may.
        if (Peek().IsSymbol(";") && Peek(1).IsSymbol(")"))
            Take();
        return {sql, items, first.sources};
    }

    // The items' names when each has one of its own; none otherwise.
    static QStringList DistinctNames(const QList<ResultItem>& items)
    {
        QStringList names;
        for (const ResultItem& item : items) {
            if (item.star || item.name.isEmpty() || IndexIgnoringCase(names, item.name) >= 0)
                return {};
            names.append(item.name);
        }
        return names;
    }

    // The first SELECT of a union names each field it shows alone outright: the union's ORDER BY finds a column
    // by that name, where SQLite would look the name up in the FROM clauses and miss a field of a join. SQLite
    // compares a union's column with the first SELECT's collation, and a number field's own tells case apart:
    // where a later SELECT computes the column (a text, perhaps), the field takes the collation of text.
    static SelectCoreText FirstOfUnion(SelectCoreText first, const QList<QList<ResultItem>>& laterItems)
    {
        const auto hasStar = [](const QList<ResultItem>& items) {
            return std::any_of(items.cbegin(), items.cend(), [](const ResultItem& item) { return item.star; });
        };
        // A * leaves the columns' places unknown, and a * over shared names stands for several items.
        if (hasStar(first.items) || first.columns.size() != first.items.size())
            return first;
        for (qsizetype i = 0; i < first.columns.size(); ++i) {
            if (!first.fields[i])
                continue;
            const bool computedLater = std::any_of(laterItems.cbegin(), laterItems.cend(), [&](const QList<ResultItem>& items) {
                return !hasStar(items) && i < items.size() && items[i].computed && !items[i].null;
            });
            const FieldItem& item = *first.fields[i];
            first.columns[i] = item.field + (computedLater ? QStringLiteral(" COLLATE ") + kTextCollation : QString())
                               + QStringLiteral(" AS ") + QString::fromUtf8(QuoteIdentifier(item.name));
        }
        first.parts.items = first.columns.join(QStringLiteral(", "));
        return first;
    }

    // A SELECT of a union with the dates of the columns marked in `asText` written in their text form.
    static SelectCoreText WithDatesAsText(SelectCoreText core, const QList<bool>& asText)
    {
        if (core.columns.size() != asText.size())
            return core;  // a * among the items: no column is marked
        for (qsizetype i = 0; i < asText.size(); ++i) {
            if (asText[i] && core.items[i].date)
                core.columns[i] = core.datesAsText[i];
        }
        core.parts.items = core.columns.join(QStringLiteral(", "));
        return core;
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
        else if (AcceptWord("DISTINCTROW"))  // over a join: grouped by the shown tables' row ids, below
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
        const ScopedValue<QSet<qsizetype>*> shownHidden(shownSources_, nullptr);
        const ScopedValue<bool> totals(aggregateSeen_, false);
        const SourceScope scope(sources_);
        // The FROM clause is read before the items, so that an item knows what the fields it names hold.
        const qsizetype itemsStart = at_;
        const bool bareStar = SkipSelectList();
        const qsizetype itemsEnd = at_;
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
            const ScopedValue<bool> star(bareStar_, bareStar);
            sql += QStringLiteral(" FROM ") + FromList();
            core.sources = sources_.Innermost();
        }
        const qsizetype afterFrom = at_;
        at_ = itemsStart;
        QStringList& columns = core.columns;
        QSet<qsizetype> shown;  // the sources whose fields the items show
        {
            const ScopedValue<bool> inList(aliasesVisible_, true);
            const ScopedValue<QSet<qsizetype>*> showing(shownSources_, &shown);
            do {
                const SelectedItem item = SelectItem(&core.items, columns.size());
                columns.append(item.sql);
                core.fields.append(item.field);
                core.datesAsText.append(item.dateAsText);
            } while (AcceptSymbol(","));
            core.aliases = selectAliases_;
        }
        NameRepeatedFields(&core);
        core.parts.items = columns.join(QStringLiteral(", "));
        // Items that end before the clause after them leave the token that ends them to the caller's verdict.
        if (at_ != itemsEnd)
            return core;
        at_ = afterFrom;
        if (AcceptWord("WHERE"))
            sql += QStringLiteral(" WHERE ") + Expression().sql;
        if (AcceptWord("GROUP")) {
            ExpectWord("BY", catalogue::SyntaxInExpression);
            QStringList keys;
            do {
                // A number standing alone is a constant, as in the old engine; SQLite would take it for a column's
                // position.
                const Expr key = Expression();
                keys.append(IsNumberLiteral(key) ? QStringLiteral("(0 + ") + key.sql + u')' : Collated(key, {}));
            } while (AcceptSymbol(","));
            sql += QStringLiteral(" GROUP BY ") + keys.join(QStringLiteral(", "));
        } else if (distinctRow && !aggregateSeen_ && !Peek().IsWord("HAVING")) {
            // The rows of a totals query are groups, which DISTINCTROW leaves as they are.
            if (const QString keys = DistinctRowKeys(sources_.Innermost(), shown); !keys.isEmpty())
                sql += QStringLiteral(" GROUP BY ") + keys;
        }
        if (AcceptWord("HAVING"))
            sql += QStringLiteral(" HAVING ") + Expression().sql;
        return core;
    }

    // Fields shown alone under one name (B.Remark and S.Remark, both "Remark") are each named Source.Field, as a
    // bare * names a field that two sources share, so that each column of the result has a name of its own.
    static void NameRepeatedFields(SelectCoreText* core)
    {
        if (core->columns.size() != core->items.size())
            return;  // a * over shared names stands for several items
        QHash<QString, int> uses;  // by lower-cased name
        for (const ResultItem& item : std::as_const(core->items))
            ++uses[item.name.toLower()];
        for (qsizetype i = 0; i < core->items.size(); ++i) {
            std::optional<FieldItem>& field = core->fields[i];
            if (!field || field->source.isEmpty() || uses.value(field->name.toLower()) < 2)
                continue;
            field->name = field->source + u'.' + field->name;
            core->items[i].name = field->name;
            core->columns[i] += QStringLiteral(" AS ") + QString::fromUtf8(QuoteIdentifier(field->name));
        }
    }

    // Moves past the select list to the clause after it, and tells whether one of its items is a bare *.
    bool SkipSelectList()
    {
        static const QStringList kListEnds = {"FROM", "INTO", "WHERE", "GROUP", "HAVING", "ORDER", "UNION"};
        int depth = 0;
        bool itemStart = true;
        bool star = false;
        while (Peek().kind != Kind::End) {
            const Token& token = Peek();
            if (depth == 0
                && (token.IsSymbol(")") || token.IsSymbol(";")
                    || (token.kind == Kind::Word && kListEnds.contains(token.text.toUpper()))))
                break;
            star = star || (itemStart && token.IsSymbol("*"));
            if (token.IsSymbol("("))
                ++depth;
            else if (token.IsSymbol(")"))
                --depth;
            itemStart = depth == 0 && token.IsSymbol(",");
            Take();
        }
        return star;
    }

    // The item at `position` of the select list.
    SelectedItem SelectItem(QList<ResultItem>* items, qsizetype position)
    {
        const QList<Source>& sources = sources_.Innermost();
        if (AcceptSymbol("*")) {
            for (qsizetype i = 0; i < sources.size(); ++i)
                Show(i);
            if (const std::optional<QString> columns = StarWithSharedNames(sources, items))
                return {*columns};
            items->append({QString(), false, true});
            return {QStringLiteral("*")};
        }
        // [Table].* keeps the table name as written: SQLite matches it against the FROM clause.
        if (IsName(Peek()) && Peek(1).IsSymbol(".") && Peek(2).IsSymbol("*")) {
            const QString name = Take().text;
            Take();
            Take();
            items->append({QString(), false, true});
            for (qsizetype i = 0; i < sources.size(); ++i) {
                if (sources[i].name.compare(name, Qt::CaseInsensitive) == 0)
                    Show(i);
            }
            return {QString::fromUtf8(QuoteIdentifier(name)) + QStringLiteral(".*")};
        }
        // A field named alone keeps its name outside, as an alias does, spelt as its source spells it.
        const QString writtenName = IsName(Peek()) ? LastNamePart() : QString();
        const Expr expression = Expression();
        const Source* source = expression.source ? &sources[*expression.source] : nullptr;
        const QString fieldName = source ? Spelling(*source, writtenName) : writtenName;
        // A computed text is told apart by DISTINCT and UNION, and by the queries around a subquery, as a column's. A
        // count is a number: a collation on it would only cost SQLite its quick count of a table's rows.
        QString item = IsCount(expression) ? expression.Value() : Collated(expression, {});
        ResultItem result{expression.isColumn ? fieldName : QString(), expression.date, false, !expression.isColumn,
                          expression.AsOperand().null};
        const bool aliased = Peek().IsWord("AS");
        if (AcceptWord("AS")) {
            const Token& alias = Take();
            if (alias.kind != Kind::Bracketed && alias.kind != Kind::Word)
                Fail(catalogue::SyntaxInExpression, QStringLiteral("alias expected after AS"));
            item += QStringLiteral(" AS ") + QString::fromUtf8(QuoteIdentifier(alias.text));
            selectAliases_.append({alias.text, expression});
            result.name = alias.text;
        } else if (!expression.isColumn) {
            // A computed item without a name is named by its place in the list, as the old engine names it.
            result.name = QStringLiteral("Expr%1").arg(1000 + position);
            item += QStringLiteral(" AS ") + QString::fromUtf8(QuoteIdentifier(result.name));
        }
        SelectedItem selected{item};
        if (expression.isColumn && !result.name.isEmpty())
            selected.field = FieldItem{expression.Value(), result.name, aliased || !source ? QString() : source->name};
        if (expression.date) {
            selected.dateAsText = Collated(Expr{expression.Text()}, {});
            if (!result.name.isEmpty())
                selected.dateAsText += QStringLiteral(" AS ") + QString::fromUtf8(QuoteIdentifier(result.name));
        }
        items->append(result);
        return selected;
    }

    // A field's name as its source spells it, where the source's fields are known; else as written.
    QString Spelling(const Source& source, const QString& written) const
    {
        const std::optional<QStringList> names = sources_.ColumnNames(source);
        const qsizetype spelt = names ? IndexIgnoringCase(*names, written) : -1;
        return spelt >= 0 ? names->at(spelt) : written;
    }

    // A bare * over sources that share a field name shows each shared field as Source.Field, as the old engine
    // does, and so lists the columns one by one; nothing (a plain *) when no name is shared, or a source's
    // fields or its name (a subquery without an alias) are not known.
    std::optional<QString> StarWithSharedNames(const QList<Source>& sources, QList<ResultItem>* items) const
    {
        QList<QStringList> names;
        QHash<QString, int> uses;  // by lower-cased name
        for (const Source& source : sources) {
            const std::optional<QStringList> columns = sources_.ColumnNames(source);
            if (!columns || source.name.isEmpty())
                return std::nullopt;
            names.append(*columns);
            for (const QString& name : *columns)
                ++uses[name.toLower()];
        }
        if (std::none_of(uses.cbegin(), uses.cend(), [](int count) { return count > 1; }))
            return std::nullopt;
        QStringList columns;
        for (qsizetype i = 0; i < sources.size(); ++i) {
            for (const QString& name : std::as_const(names[i])) {
                const bool shared = uses.value(name.toLower()) > 1;
                const std::optional<ResolvedColumn> resolved = sources_.Resolve({sources[i].name, name});
                const ResultItem item{shared ? sources[i].name + u'.' + name : name, resolved && resolved->date, false};
                QString column = sources[i].reference + u'.' + QString::fromUtf8(QuoteIdentifier(name));
                if (shared)
                    column += QStringLiteral(" AS ") + QString::fromUtf8(QuoteIdentifier(item.name));
                columns.append(column);
                items->append(item);
            }
        }
        return columns.join(QStringLiteral(", "));
    }

    // The items being translated show a field of the innermost SELECT's source at `position`.
    void Show(qsizetype position)
    {
        if (shownSources_ != nullptr)
            shownSources_->insert(position);
    }

    // The last name of a [Table].[field] reference that starts here, read ahead without moving.
    QString LastNamePart() const
    {
        int ahead = 0;
        while ((Peek(ahead + 1).IsSymbol(".") || Peek(ahead + 1).IsSymbol("!")) && IsName(Peek(ahead + 2)))
            ahead += 2;
        return Peek(ahead).text;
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
            result->sourceSelect = SelectStatement(nullptr).sql;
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
            sql += u' ' + SelectStatement(nullptr).sql;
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
        if (AcceptSymbol("(")) {
            const NestingLevel level(depth_);
            if (Peek().IsWord("SELECT")) {
                const SelectText select = SelectStatement(nullptr);
                ExpectSymbol(")", catalogue::SyntaxInFromClause);
                Source source;
                source.name = AliasName();
                source.reference = QString::fromUtf8(QuoteIdentifier(source.name));
                source.columns = select.items;
                const auto star = [](const ResultItem& item) { return item.star; };
                if (std::any_of(select.items.begin(), select.items.end(), star))
                    source.starred = select.sources;
                sources_.Add(source);
                return u'(' + select.sql + u')' + AliasSql(source.name);
            }
            const QString sql = u'(' + JoinedSource() + u')';
            ExpectSymbol(")", catalogue::SyntaxInFromClause);
            return sql;
        }
        return TableSource();
    }

    // A table name in table position, qualified, with its alias.
    QString TableSource()
    {
        Source source;
        source.table = TableNameToken().text;
        const QString sql = QualifiedTable(source.table);
        if (Peek().IsWord("IN"))
            Fail(catalogue::SyntaxInFromClause, QStringLiteral("a source in another database is not supported"));
        const QString alias = AliasName();
        source.name = alias.isEmpty() ? source.table : alias;
        source.reference = alias.isEmpty() ? sql : QString::fromUtf8(QuoteIdentifier(alias));
        sources_.Add(source);
        return sql + AliasSql(alias);
    }

    // A source's alias; empty when it has none.
    QString AliasName()
    {
        if (AcceptWord("AS") || IsName(Peek())) {
            const Token& alias = Take();
            if (alias.kind != Kind::Bracketed && alias.kind != Kind::Word)
                Fail(catalogue::SyntaxInFromClause, QStringLiteral("alias expected"));
            return alias.text;
        }
        return {};
    }

    static QString AliasSql(const QString& alias)
    {
        return alias.isEmpty() ? QString() : QStringLiteral(" AS ") + QString::fromUtf8(QuoteIdentifier(alias));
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

    Expr Expression()
    {
        const NestingLevel level(depth_);
        return Or();
    }

    Expr Or() { return LogicalChain("OR", [this] { return And(); }); }
    Expr And() { return LogicalChain("AND", [this] { return Not(); }); }

    // term { word term }, written as a balanced tree.
    template <typename Term>
    Expr LogicalChain(const char* word, const Term& term)
    {
        Expr first = term();
        if (!Peek().IsWord(word))
            return first;
        QStringList terms{first.sql};
        while (AcceptWord(word))
            terms.append(term().sql);
        return Logical(Balanced(terms, 0, terms.size(), u' ' + QLatin1String(word) + u' '));
    }

    Expr Not()
    {
        if (AcceptWord("NOT")) {
            const NestingLevel level(depth_);
            return Logical(QStringLiteral("(NOT ") + Not().sql + u')');
        }
        return Comparison();
    }

    // Text compares without regard to case: a comparison of two values that are not columns takes the engine's
    // collation explicitly (a column brings its own, and keeps its index usable). So do a computed text's
    // groups, distinct values, union, order and Min or Max: SQLite's default would tell case apart.
    static QString Collated(const Expr& left, const Expr& right)
    {
        return left.isColumn || right.isColumn ? left.Value()
                                               : left.Value() + QStringLiteral(" COLLATE ") + kTextCollation;
    }

    static Expr Logical(const QString& sql) { return {sql, false, true}; }

    static bool IsCount(const Expr& expression)
    {
        static const QRegularExpression count(QStringLiteral("^count\\([^()]*\\)$"), QRegularExpression::CaseInsensitiveOption);
        return count.match(expression.sql).hasMatch();
    }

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
                // A date matches in its text form, not as its day number.
                const QString match = Call("jet_like", {left.Text(), Arithmetic().Text()});
                left = Logical(u'(' + notText + match + u')');
            } else if (AcceptWord("BETWEEN")) {
                const Expr low = Arithmetic();
                ExpectWord("AND", catalogue::SyntaxInExpression);
                const Expr high = Arithmetic();
                left = Logical(u'(' + Collated(left, low) + u' ' + notText + QStringLiteral("BETWEEN ") + low.Value()
                               + QStringLiteral(" AND ") + high.Value() + u')');
            } else if (AcceptWord("IN")) {
                ExpectSymbol("(", catalogue::SyntaxInExpression);
                const QString list = Peek().IsWord("SELECT") ? SelectStatement(nullptr).sql : ExpressionList();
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
        // A run of the same operator is one chain, written flat; where the operator changes, the chain so far
        // becomes the first term of the next.
        const ArithmeticOperator* chained = nullptr;
        QStringList terms;
        bool date = left.date;
        while (true) {
            const auto& operators = kArithmeticLevels[level];
            const auto op = std::find_if(operators.begin(), operators.end(), [this](const ArithmeticOperator& o) {
                return Peek().IsSymbol(o.text) || Peek().IsWord(o.text);
            });
            if (op == operators.end())
                break;
            Take();
            const Expr right = Arithmetic(level + 1);
            const bool joinsText = QLatin1String(op->text) == QLatin1String("&");
            if (chained != &*op) {
                if (chained != nullptr)
                    left = {Chain(chained->function, chained->text, terms), false, false, date};
                chained = &*op;
                terms = {joinsText ? left.Text() : left.Value()};
            }
            terms.append(joinsText ? right.Text() : right.Value());
            date = OperatorGivesDate(QString::fromLatin1(op->text), date, right.date);
        }
        if (chained == nullptr)
            return left;
        Expr result{Chain(chained->function, chained->text, terms)};
        result.date = date;
        return result;
    }

    Expr Negation()
    {
        if (Peek().IsSymbol("-") || Peek().IsSymbol("+")) {
            const NestingLevel level(depth_);
            if (AcceptSymbol("-"))
                return {QStringLiteral("(- ") + Negation().Value() + u')'};
            Take();
            return Negation();
        }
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
            return DateExpr(number.contains(u'.') || number.contains(u'e') ? number : number + QStringLiteral(".0"));
        }
        case Kind::Symbol:
            if (AcceptSymbol("(")) {
                if (Peek().IsWord("SELECT")) {
                    const SelectText select = SelectStatement(nullptr);
                    ExpectSymbol(")", catalogue::SyntaxInExpression);
                    Expr value{u'(' + select.sql + u')'};
                    value.date = select.items.size() == 1 && select.items.first().date;
                    return value;
                }
                const Expr inner = Expression();
                ExpectSymbol(")", catalogue::SyntaxInExpression);
                return {u'(' + inner.sql + u')', inner.isColumn, inner.logical, inner.date};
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
                const QString select = SelectStatement(nullptr).sql;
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
                    return {u'(' + alias->expression.sql + u')', false, alias->expression.logical, alias->expression.date};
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
        const std::optional<ResolvedColumn> resolved = sources_.Resolve(parts);
        if (resolved && resolved->innermostSource)
            Show(*resolved->innermostSource);
        return {quoted.join(u'.'), true, false, resolved && resolved->date, resolved ? resolved->innermostSource : std::nullopt};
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
        QList<Operand> operands;
        for (const Expr& argument : std::as_const(given))
            operands.append(argument.AsOperand());
        aggregateSeen_ = aggregateSeen_ || IsAggregate(name);
        Expr call{CallSql(name, arguments, given)};
        call.date = CallGivesDate(name, operands);
        return call;
    }

    QString CallSql(const QString& name, QStringList arguments, const QList<Expr>& given) const
    {
        const auto named = [&](const char* jetName) { return name.compare(QLatin1String(jetName), Qt::CaseInsensitive) == 0; };
        if (named("IIf")) {
            CheckArity(name, arguments, 3, 3);
            return QStringLiteral("(CASE WHEN %1 THEN %2 ELSE %3 END)").arg(given[0].sql, arguments[1], arguments[2]);
        }
        if (named("Switch")) {
            if (arguments.size() < 2 || arguments.size() % 2 != 0)
                Raise(catalogue::WrongArgumentCount, name);
            QString cases;
            for (qsizetype i = 0; i < arguments.size(); i += 2)
                cases += QStringLiteral(" WHEN %1 THEN %2").arg(given[i].sql, arguments[i + 1]);
            return QStringLiteral("(CASE") + cases + QStringLiteral(" END)");
        }
        if (named("Choose")) {
            if (arguments.size() < 2)
                Raise(catalogue::WrongArgumentCount, name);
            // The index drops its fraction; an index out of range gives Null.
            QString cases;
            for (qsizetype i = 1; i < arguments.size(); ++i)
                cases += QStringLiteral(" WHEN %1 THEN %2").arg(i).arg(arguments[i]);
            return QStringLiteral("(CASE ") + Call("jet_fix", {arguments[0]}) + cases + QStringLiteral(" END)");
        }
        if (named("Nz")) {
            CheckArity(name, arguments, 1, 2);
            return Call("coalesce", {arguments[0], arguments.value(1, QStringLiteral("''"))});
        }
        // A date made text, or formatted without a pattern, is written as the runtime writes dates.
        if ((named("CStr") || named("Format") || named("Format$")) && given.size() == 1)
            arguments[0] = given[0].Text();
        // Str of a date is the date's text, without the blank of a number.
        if ((named("Str") || named("Str$")) && given.size() == 1 && given[0].date)
            return given[0].Text();
        if (const JetFunction* function = FindFunction(name)) {
            CheckArity(name, arguments, function->minArguments, function->maxArguments);
            return Call(function->sqliteName, arguments);
        }
        if ((named("Min") || named("Max")) && given.size() == 1)
            arguments[0] = Collated(given[0], {});
        // Aggregates and the functions Jet shares with SQLite (Count, Sum, Avg, Min, Max, Abs) as written.
        return name + u'(' + arguments.join(QStringLiteral(", ")) + u')';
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
    SourceScopes sources_;  // the sources of the SELECTs around the expression being translated
    QSet<qsizetype>* shownSources_ = nullptr;  // while the items are translated: the sources they show
    bool aggregateSeen_ = false;  // the SELECT being translated has an aggregate
    bool aliasesVisible_ = false;  // a name may be one of selectAliases_
    QList<SelectAlias> selectAliases_;  // the aliases of the select list being translated, so far
    int depth_ = 0;  // the levels of nesting around the token being read
};

}  // namespace

QString JetTextLiteral(const QString& text, QChar quote)
{
    return Enclosed(text, quote);
}

Translation Translate(const QString& jetSql, const QualifyTable& qualify, const QStringList& undeclaredParameters,
                      const FieldTypeOf& fieldType, const FieldNamesOf& fieldNames)
{
    return Translator(jetSql, qualify, undeclaredParameters, fieldType, fieldNames).Run();
}

}  // namespace dao::jet
