/*
 * Works a desk through its book box. The number is set as text in one go, and only Enter is sent
 * as a key, to the box itself.
 */
#include "Desk_keys.h"

#include "main/desks/common/Desk_window.h"

#include "platform/ui/message_box.h"

#include <QLineEdit>
#include <QTest>

namespace sheld::testing {

void Press_enter(Desk_window& desk)
{
    QTest::keyClick(desk.txtBooks, Qt::Key_Return);
}

void Enter_book(Desk_window& desk, const QString& book)
{
    desk.txtBooks->setText(book);
    Press_enter(desk);
}

void Enter_with_refused_write(Desk_window& desk, ui::testing::ScriptedBoxes& boxes, const QString& database_file,
                              const QString& table, Refused_write::Operation operation)
{
    // The refusal lasts as long as this object, hence until the return. The answer is queued
    // before the key press, which brings up the box.
    Refused_write refused(database_file, table, operation);
    boxes.Answer(ui::vbCancel);
    Press_enter(desk);
}

}  // namespace sheld::testing
