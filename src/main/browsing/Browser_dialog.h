// The frame that the record browsers' sort and locate dialogs share: the table's name in a locked box beside
// "Table", the rows each dialog adds under it, and the buttons "Ok" (the default, Enter), "Help" (F1) and
// "Cancel" (Esc). Help opens the dialog's topic without a trap.
#pragma once

#include "platform/ui/form.h"

class QFormLayout;
class QLineEdit;
class QPushButton;

namespace sheld {

class Browser_dialog : public ui::Form {
    Q_OBJECT

public:
    QLineEdit* txtTable;
    QPushButton* cmdOK;
    QPushButton* cmdHelp;
    QPushButton* cmdCancel;

protected:
    Browser_dialog(const QString& name, const QString& caption, long helpContext, QWidget* parent);

    // A labelled row under the table's name.
    void Add_row(const QString& label, QWidget* control);
    QLineEdit* Make_locked_box(const QString& name);

    virtual void cmdOK_Click() = 0;
    virtual void cmdCancel_Click() = 0;

private:
    void cmdHelp_Click();

    QFormLayout* fields_;
};

}  // namespace sheld
