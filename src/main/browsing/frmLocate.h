// The locate dialog of the record browsers: the user types a key to find on the browser's index. The dialog
// hands the key back in strLocate_key and the browser seeks it; on a date index the key is the date's serial day
// number.
#pragma once

#include "main/browsing/Browser_dialog.h"

#include <QDateTime>

class QLineEdit;

namespace sheld {

inline constexpr long HELP_LOCATE_DIALOG = 22150;

class frmLocate : public Browser_dialog {
    Q_OBJECT

public:
    explicit frmLocate(QWidget* parent = nullptr);

    QLineEdit* txtSorted_as_to;
    QLineEdit* txtLocate;

protected:
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void cmdOK_Click() override;
    void cmdCancel_Click() override;
};

// Whether the index orders its table by a date, so that a locate key must be a date. The names are compared
// exactly, letter case included.
bool Is_date_index(const QString& indexName);

// A date's whole number of days from 30 December 1899, after a blank, or after a minus sign for earlier days
// (1 January 2001 gives " 36892").
QString Serial_day_text(const QDateTime& date);

// Shows the locate dialog modally over `owner` with the table's display name and the name of the index in use
// (strCurrent_index tells the dialog whether it is a date index). When it returns, strLocate_key holds the key
// as typed (untrimmed), the serial day text of a date key, or the empty text when the user cancelled or left
// a text or number key empty.
void Ask_locate_key(QWidget* owner, const QString& tableName, const QString& indexName);

}  // namespace sheld
