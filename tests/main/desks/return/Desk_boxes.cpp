/*
 * Compares the boxes shown with those expected, counts first so that the indexing stays in range.
 * A failed comparison returns from this function only; the calling test goes on to its next
 * statement.
 */
#include "Desk_boxes.h"

#include "platform/ui/message_box.h"

#include <QTest>

namespace sheld::testing {

void Verify_boxes(const ui::testing::ScriptedBoxes& boxes, const QList<Expected_box>& expected)
{
    const QList<ui::testing::ShownBox>& shown = boxes.Shown();
    QCOMPARE(shown.size(), expected.size());
    for (int i = 0; i < shown.size(); ++i) {
        QCOMPARE(shown[i].prompt, expected[i].prompt);
        QCOMPARE(shown[i].title, expected[i].title);
        QCOMPARE(shown[i].icon, expected[i].icon);
        QCOMPARE(shown[i].buttons, ui::vbOKOnly);
        QVERIFY(!shown[i].inTransaction);
    }
}

}  // namespace sheld::testing
