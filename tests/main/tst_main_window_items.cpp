// The main window's items open the desks, the search window, the Options dialog and the record forms.
#include "Circulation_fixture.h"
#include "Modal_watcher.h"

#include "main/frmSheldmain.h"
#include "main/program/Main_window_items.h"

#include <QAction>
#include <QApplication>
#include <QtTest>

using namespace sheld;

// Each test triggers an item by its object name and looks for the window by its own. Modeless
// windows are searched for after the trigger, while modal ones need a watcher that is in place
// beforehand.
class TestMainWindowItems : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        fixture.emplace();
        main_window.emplace();
        // Joins the menu items to the windows they open; this wiring is what the tests exercise.
        Connect_window_items(*main_window);
    }
    void cleanup()
    {
        // Modeless windows can stay up after a test. Hiding them lets the next row count its
        // visible windows from zero.
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
        main_window.reset();
        fixture.reset();
    }

    // The task-switch items must lead to the same windows as their main menu twins.
    void itemsShowTheirModelessWindow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("borrow") << "mnuBorrow" << "frmBorrow";
        QTest::newRow("return") << "mnuReturn" << "frmReturn";
        QTest::newRow("request") << "mnuRequest" << "frmRequests";
        QTest::newRow("search") << "mnuSearch" << "frmSearch";
        QTest::newRow("swap borrow") << "mnuSwap_Borrow" << "frmBorrow";
        QTest::newRow("swap return") << "mnuSwap_Return" << "frmReturn";
        QTest::newRow("swap request") << "mnuSwap_Request" << "frmRequests";
        QTest::newRow("swap search") << "mnuSwap_Search" << "frmSearch";
    }
    void itemsShowTheirModelessWindow()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        Item(item)->trigger();
        QWidget* shown = Top_level(window);
        QVERIFY(shown != nullptr);
        QVERIFY(shown->isVisible());
        QVERIFY(!shown->isModal());
        // A second click brings the same window forward rather than another one.
        Item(item)->trigger();
        // Opening a second window on the second trigger would give 2 here.
        QCOMPARE(Top_levels_named(window), 1);
        QVERIFY(fixture->Boxes().Shown().isEmpty());
    }

    // Names are compared with regard to case, so the capital F of FrmBooks_deregistered matters.
    void itemsShowTheirModalWindow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("books") << "mnuBooks" << "frmBooks";
        QTest::newRow("deregistered books") << "mnuDeregistered_books" << "FrmBooks_deregistered";
        QTest::newRow("subscribers") << "mnuSubscribers" << "frmSubscribers";
        QTest::newRow("terminated subscriptions") << "mnuCancelled_subscriptions" << "frmTerminated_subscriptions";
        QTest::newRow("options") << "mnuSetup" << "frmSetup";
    }
    void itemsShowTheirModalWindow()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        // Set up before the trigger, which does not return while a modal window is open.
        testing::Modal_watcher watcher(window);
        Item(item)->trigger();
        QCOMPARE(watcher.shown, 1);
    }

private:
    // Gives null for an unknown name, and the callers use the result unchecked, so each row must
    // name an existing item.
    QAction* Item(const QString& name) { return main_window->findChild<QAction*>(name); }
    // Returns the first match whether it is visible or not, and null if there is none; the test
    // checks visibility itself.
    static QWidget* Top_level(const QString& name)
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == name)
                return window;
        return nullptr;
    }
    static int Top_levels_named(const QString& name)
    {
        int count = 0;
        // The whole condition is added as 0 or 1. Hidden windows left by earlier rows do not
        // count.
        for (QWidget* window : QApplication::topLevelWidgets())
            count += window->objectName() == name && window->isVisible();
        return count;
    }

    // Declared first, so that it outlives the main window.
    std::optional<testing::Circulation_fixture> fixture;
    std::optional<frmSheldmain> main_window;
};

QTEST_MAIN(TestMainWindowItems)
#include "tst_main_window_items.moc"
