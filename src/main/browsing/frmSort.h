// The sort dialog of the record browsers: the user picks the index that orders the browser's table. The dialog
// knows nothing of the recordset; it hands the choice back in strCurrent_index and the browser reorders.
#pragma once

#include "main/browsing/Browser_dialog.h"

#include <QStringList>

class QComboBox;

namespace sheld {

inline constexpr long HELP_SORT_DIALOG = 22100;

class frmSort : public Browser_dialog {
    Q_OBJECT

public:
    explicit frmSort(QWidget* parent = nullptr);

    QComboBox* cboSort_as_to;

protected:
    // The keyboard chooses the index at once.
    void Form_Activate() override;
    void cmdOK_Click() override;
    void cmdCancel_Click() override;
};

// Shows the sort dialog modally over `owner` with the table's display name and the browser's index names, the
// entry of strCurrent_index selected (the first when it is not among them). When it returns, strCurrent_index
// holds the chosen index, or the index it held before when the user cancelled.
void Choose_sort_index(QWidget* owner, const QString& tableName, const QStringList& indexNames);

}  // namespace sheld
