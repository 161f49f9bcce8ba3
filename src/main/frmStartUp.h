// The start-up window: the product's name while the start-up runs. It has nothing the user can use; its first
// activation runs the start-up sequence and then unloads it.
#pragma once

#include "platform/ui/form.h"

class QLabel;

namespace sheld {

class frmSheldmain;

class frmStartUp : public ui::Form {
    Q_OBJECT

public:
    explicit frmStartUp(frmSheldmain& main_window);

    QLabel* lblProduct;

protected:
    void Form_Load() override;
    bool FirstActivation() override;

private:
    frmSheldmain& main_window_;
};

} // namespace sheld
