// A subscriber's last loan or last request dragged onto the recycle bin through Qt's own drag loop, as the
// mouse does it: the list must stay until the drag has finished, and close afterwards.
#include "main/loans_list/Open_loans_or_requests_list.h"
#include "main/loans_list/frmBooks_borrowed_or_requested.h"

#include "Circulation_fixture.h"
#include "Modal_driver.h"

#include "Log_types.h"
#include "main/Global_declarations_and_procedures.h"
#include "main/loans_list/Book_drag_and_drop.h"

#include "platform/ui/message_box.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

using namespace sheld;
using testing::Days_from_today;

namespace {

const QString SUBSCRIBER = QStringLiteral("00001ABC");
constexpr int BOOK = 101;

// Where the list stood when the drag's QDrag::exec returned.
struct After_the_drag {
    bool drag_ran = false;     // the drop reached the bin from inside the drag loop
    bool list_loaded = false;  // the list was still loaded and shown as QDrag::exec returned
    bool list_closed = false;  // and closed itself afterwards
};

// A mouse event delivered to the window as the platform delivers it. QTest's own mouse functions process the
// pending events after each event, which would hide what runs only once the drag loop has returned.
void Send_mouse(QWindow* window, QEvent::Type type, QPoint position, Qt::MouseButton button,
                Qt::MouseButtons buttons)
{
    QMouseEvent event(type, position, window->mapToGlobal(position), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

// Presses on the row's book number, moves past the drag distance (which starts the drag and enters its loop),
// and from inside that loop moves over the bin and releases there.
After_the_drag Drag_row_to_bin(frmBooks_borrowed_or_requested& list, int row)
{
    After_the_drag after;
    QWindow* window = list.windowHandle();
    const QPoint from = list.lblBook[row]->mapTo(&list, list.lblBook[row]->rect().center());
    const QPoint to = list.cmdDelete->mapTo(&list, list.cmdDelete->rect().center());
    bool in_drag_loop = false;
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    QTimer::singleShot(0, &list, [&] {
        after.drag_ran = in_drag_loop;
        Send_mouse(window, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Send_mouse(window, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    });
    in_drag_loop = true;
    Send_mouse(window, QEvent::MouseMove, from + QPoint(QApplication::startDragDistance() + 5, 0), Qt::NoButton,
               Qt::LeftButton);
    in_drag_loop = false;
    after.list_loaded = list.IsLoaded() && list.isVisible();
    after.list_closed = QTest::qWaitFor([&] { return !list.isVisible(); }, 2000);
    return after;
}

}  // namespace

class DragToRecycleBinTest : public QObject {
    Q_OBJECT

private slots:
    void lastRowDraggedToTheBinClosesTheListAfterTheDrag_data();
    void lastRowDraggedToTheBinClosesTheListAfterTheDrag();
};

void DragToRecycleBinTest::lastRowDraggedToTheBinClosesTheListAfterTheDrag_data()
{
    QTest::addColumn<bool>("loan");
    QTest::addColumn<int>("log_type");
    QTest::newRow("last loan") << true << int(LOG_DELETE_LOAN);
    QTest::newRow("last request") << false << int(LOG_DELETE_REQUEST);
}

void DragToRecycleBinTest::lastRowDraggedToTheBinClosesTheListAfterTheDrag()
{
    QFETCH(bool, loan);
    QFETCH(int, log_type);
    testing::Circulation_fixture fixture;
    if (loan)
        fixture.Add_loan(BOOK, SUBSCRIBER, Days_from_today(-10), Days_from_today(5));
    else
        fixture.Add_request(BOOK, SUBSCRIBER, Days_from_today(-10), Days_from_today(5));
    fixture.Boxes().Answer(ui::vbYes);
    After_the_drag after;
    testing::Modal_driver driver(QStringLiteral("frmBooks_borrowed_or_requested"), [&](QWidget& window) {
        auto& list = static_cast<frmBooks_borrowed_or_requested&>(window);
        after = Drag_row_to_bin(list, 1);
        if (list.isVisible())
            list.cmdClose->click();
    });

    QVERIFY(loan ? Show_books_borrowed(nullptr, SUBSCRIBER, QStringLiteral("K Banda"))
                 : Show_books_requested(nullptr, SUBSCRIBER));

    QCOMPARE(driver.shown, 1);
    QVERIFY(after.drag_ran);
    QVERIFY(after.list_loaded);
    QVERIFY(after.list_closed);
    QCOMPARE(fixture.Boxes().Shown().size(), 2);
    QCOMPARE(fixture.Boxes().Last().prompt, QStringLiteral("There are no more records left for display"));
    QVERIFY(loan ? fixture.Loans().isEmpty() : fixture.Requests().isEmpty());
    QCOMPARE(fixture.Main_log_rows().size(), 1);
    QCOMPARE(fixture.Main_log_rows().at(0).type, log_type);
}

int main(int argc, char** argv)
{
    // The offscreen platform's drag returns at once without running a drag loop; the minimal platform runs Qt's
    // own drag loop, driven by the mouse events the test sends to the window.
    qputenv("QT_QPA_PLATFORM", "minimal:enable_fonts");
    QApplication application(argc, argv);
    DragToRecycleBinTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_drag_to_recycle_bin.moc"
