#pragma once

#include <QList>
#include <QString>

// Dates are stored as day numbers, so SQLite cannot tell a computed date from a number. The old engine can: a
// value computed from dates (a date plus a number, DateAdd, Max of a date field, ...) is a date, shown as one in a
// result and joined into text in its text form. These are its rules, applied by the translator as it reads each
// expression.
namespace dao::jet {

// What the translator knows of an operand.
struct Operand {
    bool date = false;
    bool null = false;  // the Null constant
};

// + and - give a date from a date and a number; a date less a date is a number of days.
bool OperatorGivesDate(const QString& op, bool leftDate, bool rightDate);

// The date functions (Date, Now, DateAdd, DateSerial, CDate, ...), an aggregate that picks one of its values (Min,
// Max, First, Last) of a date, and a choice (IIf, Switch, Choose, Nz with a second argument) whose values are all
// dates or Null, at least one a date.
bool CallGivesDate(const QString& name, const QList<Operand>& arguments);

// An item of a select list: the name it is known by outside (its alias, or the field it names), whether it is a
// date, whether it stands for many columns (*, [Table].*), whether it is computed (not a field named alone), and
// whether it is the Null constant.
struct ResultItem {
    QString name;
    bool date = false;
    bool star = false;
    bool computed = false;
    bool null = false;
};

// The items of a UNION's SELECTs, matched by position: a column is a date when every SELECT gives a date or Null
// there, one of them at least a date. A star leaves the positions unknown, and so no column a date.
QList<ResultItem> UnionItems(QList<ResultItem> first, const QList<ResultItem>& next);

// The columns of a UNION where one SELECT gives a date and another a value that is neither a date nor Null (a
// text): such a column is text, and each SELECT writes its dates there in their text form.
QList<bool> DatesShownAsText(const QList<QList<ResultItem>>& selects);

// The result columns that are dates, by position: the items before the first star count from the first column
// (0, 1, ...), those after the last star from the last (-1, -2, ...); those between two stars are not known.
QList<int> DateColumns(const QList<ResultItem>& items);

}  // namespace dao::jet
