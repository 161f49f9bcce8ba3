// Sheld under test (Program_under_test.h) with a book held pending at the borrow desk:
//   Sheld_desk_under_test PASSWORD SUBSCRIBER_ID BOOK_NUMBER
// Once the start-up is over it opens the borrow desk, types the ID and Enter, then the book number and Enter, and
// prints "pending" when the desk holds the book, unsaved, waiting for the second Enter.
#include "Program_under_test.h"

#include "main/desks/common/Desk_window.h"
#include "main/frmSheldmain.h"
#include "main/program/Sheld_program.h"

#include "platform/ui/application.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

using sheld::Desk_window;
using sheld::frmSheldmain;

// The start-up ends by starting the clock.
bool Started()
{
    const frmSheldmain* main_window = frmSheldmain::Instance();
    return main_window != nullptr && main_window->Timer1->isActive();
}

void Hold_book_pending(const QString& subscriber_id, const QString& book)
{
    frmSheldmain::Instance()->mnuBorrow->trigger();
    auto* desk = qobject_cast<Desk_window*>(QApplication::activeWindow());
    if (desk == nullptr) {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("frmBorrow"))
                desk = qobject_cast<Desk_window*>(window);
    }
    if (desk == nullptr)
        return;
    QTest::keyClicks(desk->txtSubscriberID, subscriber_id);
    QTest::keyClick(desk->txtSubscriberID, Qt::Key_Return);
    QTest::keyClicks(desk->txtBooks, book);
    QTest::keyClick(desk->txtBooks, Qt::Key_Return);
    if (desk->Item_pending()) {
        std::puts("pending");
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    ui::Application app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4)
        return 2;
    const sheld::testing::Program_under_test under_test({arguments[1]});
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &app, [&watch, &arguments] {
        if (!Started())
            return;
        watch.stop();
        Hold_book_pending(arguments[2], arguments[3]);
    });
    watch.start(20);
    return sheld::Run_Sheld();
}
