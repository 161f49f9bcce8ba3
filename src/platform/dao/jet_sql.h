#pragma once

#include "platform/dao/jet_sources.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Jet SQL in, SQLite SQL out: the statements the programs build and those users type run on SQLite unchanged.
namespace dao::jet {

struct Parameter {
    QString name;
    QString type;  // as declared: "Long", "Text", "Datetime", ...
};

struct Translation {
    enum class Kind { Select, Execute, SelectInto, InsertIntoExternal };
    Kind kind = Kind::Select;
    // SQLite text; parameters appear as ?NNN placeholders. Empty for SelectInto and InsertIntoExternal, so that
    // they never run as a plain query: the engine layer makes the target and copies sourceSelect's rows itself.
    QString sql;
    QList<Parameter> declared;    // PARAMETERS clause, in order
    QStringList placeholderNames;  // name (as declared) bound to ?1, ?2, ... (matched without regard to case)
    // Lone names in expressions that are no parameter: columns, or parameters that Jet would ask for.
    QStringList otherNames;
    QString targetTable;           // SelectInto / InsertIntoExternal: target table name as written
    QString externalPath;          // IN 'path' / IN "path"; empty when none
    QString sourceSelect;          // SelectInto / InsertIntoExternal: the SELECT part, translated
    // Select: the result columns that hold dates computed from dates (date plus a number, DateAdd, Max of a date
    // field, ...), which SQLite gives as numbers without a declared type. Counted from the first column (0, 1,
    // ...), or from the last (-1, -2, ...) for those after a *.
    QList<int> dateColumns;
};

// Returns the schema-qualified SQLite spelling of a table of the database the statement runs against (e.g.
// "db2"."Books Table"), or the empty text when it has no such table.
using QualifyTable = std::function<QString(const QString&)>;

// A text as a Jet literal in single or double quotes, the quote doubled inside: how a path goes into an
// IN clause so that a path with quotes, blanks or any letters reads back whole.
QString JetTextLiteral(const QString& text, QChar quote = u'\'');

// Raises the engine's syntax errors (SyntaxInExpression, SyntaxInFromClause, CharactersAfterEnd, ...) for what Jet would refuse. The names declared in a
// PARAMETERS clause, and the undeclared names the caller has values for, become placeholders; any other name
// is a column. Given the types of the database's fields, the translation tells which computed columns are dates
// and joins a date into text in its text form; given the names of their fields, a * over tables that share a field
// name shows each shared field as Table.Field.
Translation Translate(const QString& jetSql, const QualifyTable& qualify,
                      const QStringList& undeclaredParameters = {}, const FieldTypeOf& fieldType = {},
                      const FieldNamesOf& fieldNames = {});

}  // namespace dao::jet
