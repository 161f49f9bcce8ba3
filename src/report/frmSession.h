// The session choice: text editing, mail merge, report, or the end of the program. OK and the close box alike
// take the option selected; each showing starts on text editing.
#pragma once

#include "platform/ui/form.h"

class QPushButton;
class QRadioButton;

namespace report {

enum class Session { Text_editing, Mail_merge, Report, Exit };

class frmSession : public ui::Form {
    Q_OBJECT

public:
    explicit frmSession(QWidget* parent = nullptr);

    // The session of the option selected.
    Session Chosen() const;

    QRadioButton* optText_editing;
    QRadioButton* optMail_merge;
    QRadioButton* optReport;
    QRadioButton* optExit;
    QPushButton* cmdOK;
    QPushButton* cmdHelp;
};

} // namespace report
