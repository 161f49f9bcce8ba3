// A log view's filter dialog, laid out from the view's table of key boxes and type boxes. OK (with a type box
// ticked and the key values in range), Reset and Cancel hide it and leave the choice in its Tag: the empty text,
// "Reset" or "Cancel"; the close box is Cancel. Hidden, it keeps its ticks and texts for its next showing.
#pragma once

#include "Log_filter.h"
#include "Log_view.h"

#include "platform/ui/form.h"

#include <QList>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace logscope {

class frmLog_filter : public ui::Form {
    Q_OBJECT

public:
    frmLog_filter(const Log_view& view, QWidget* parent = nullptr);

    // The key boxes' check and text boxes, in the view's order, and the type boxes.
    QList<QCheckBox*> key_checks;
    QList<QLineEdit*> key_texts;
    QGroupBox* Frame1;
    QList<QCheckBox*> type_boxes;
    QPushButton* cmdHelp;
    QPushButton* cmdOK;
    QPushButton* cmdReset;
    QPushButton* cmdCancel;

    // What the boxes say now.
    Filter_choice Choice() const;

    void cmdOK_Click();
    void cmdReset_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    int Fit_frame_to_texts();

    const Log_view& view_;
};

}  // namespace logscope
