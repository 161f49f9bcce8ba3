// The message boxes a desk showed, checked against the ones a test expects.
#pragma once

#include <QList>
#include <QString>

namespace ui::testing {
class ScriptedBoxes;
}

namespace sheld::testing {

struct Expected_box {
    QString prompt;
    QString title;
    int icon;
};

// The boxes shown are the expected ones, in order, each with only OK and none while a transaction was open (a
// desk shows its refusals after the step's transaction, so that no station waits on a box holding locks).
void Verify_boxes(const ui::testing::ScriptedBoxes& boxes, const QList<Expected_box>& expected);

}  // namespace sheld::testing
