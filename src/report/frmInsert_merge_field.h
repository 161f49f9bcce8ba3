// "Insert merge field": the session query's field names; OK hands the selected one back for the editor.
#pragma once

#include "platform/ui/form.h"

#include <QStringList>

class QListWidget;
class QPushButton;

namespace report {

class frmInsert_merge_field : public ui::Form {
    Q_OBJECT

public:
    frmInsert_merge_field(const QStringList& field_names, QWidget* parent = nullptr);

    // The name chosen by OK; empty after Cancel or the close box.
    const QString& Chosen_name() const { return chosen_; }

    QListWidget* lstFields_available;
    QPushButton* cmdOK;
    QPushButton* cmdHelp;
    QPushButton* cmdCancel;

private:
    QString chosen_;
};

} // namespace report
