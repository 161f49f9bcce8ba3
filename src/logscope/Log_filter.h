// A log view's filter, apart from its dialog: the choices made in the dialog, the statement they make (every
// field of the log in the order written, rows whose code is not 0, the key fields equal to parameters, the codes of the unticked
// boxes left out) and its opening through the view's stored query, with the typed values bound as the query's
// parameters, never spliced into its text.
#pragma once

#include "platform/dao/dao.h"
#include "platform/ui/verdict.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <optional>

namespace logscope {

// How a key box's text becomes the value looked for.
enum class Key_value {
    As_typed,      // the text exactly as typed
    Trimmed,       // without its leading and trailing blanks
    Book_number,   // the number at the start of the text (0 when there is none)
};

// A key field that a ticked box restricts to the value typed beside it.
struct Key_condition {
    QString field;
    QString parameter;
    Key_value value = Key_value::As_typed;
};

// The ordering clause of a view's rows: the order in which they were written.
inline const QString IN_ORDER_WRITTEN = QStringLiteral("ORDER BY rowid");

// What a view's filter selects from.
struct Filter_shape {
    QString table;
    QString code_field;                // "Type" or "Area"
    QList<Key_condition> keys;
    QList<int> codes;                  // the codes of the type boxes, in the order their conditions are written
};

// The dialog's choices: per key, the text typed when its box is ticked (nothing when unticked); the codes of
// the ticked type boxes.
struct Filter_choice {
    QList<std::optional<QString>> keys;
    QList<int> ticked_codes;
};

// A statement and its parameters' values.
struct Filter_statement {
    QString sql;
    QList<QPair<QString, QVariant>> parameters;
};

// The book number at the start of a typed text: 0 when the text does not start with a number, nothing when
// the number is beyond the range of a book number field.
std::optional<qint32> Typed_book_number(const QString& text);

// The refusal of the choices (a book number out of range), else nothing.
std::optional<ui::Verdict> Key_refusal(const Filter_shape& shape, const Filter_choice& choice);

// The statement of the choices. The choices must have passed Key_refusal.
Filter_statement Build_filter_statement(const Filter_shape& shape, const Filter_choice& choice);

// Sets the statement as the stored query's text and opens it with its parameters' values, as a dynaset.
dao::Recordset Open_filter(dao::QueryDef query, const Filter_statement& statement);

}  // namespace logscope
