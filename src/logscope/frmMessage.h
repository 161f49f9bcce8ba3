// The message window: a line of text, and a progress bar when the work reports its progress, shown without
// blocking while a page is loaded or a query runs.
#pragma once

#include "platform/ui/form.h"

class QLabel;
class QProgressBar;

namespace logscope {

class frmMessage : public ui::Form {
    Q_OBJECT

public:
    explicit frmMessage(QWidget* parent = nullptr);

    QLabel* imgMsg;
    QLabel* lblMsg;
    QProgressBar* pnlProgress;
};

}  // namespace logscope
