// A program's single modeless window: made once, brought forward when asked for again, gone with its owner.
#include "platform/ui/single_window.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Each test asks for a window type of its own, since a type's window outlives the test that made it.
template <int Test>
class Probe_window : public QDialog {
public:
    explicit Probe_window(QWidget* owner) : QDialog(owner) { ++made; }
    static inline int made = 0;
};

int Visible_windows_named(const QString& name)
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        count += window->objectName() == name && window->isVisible();
    return count;
}

}  // namespace

class Tst_single_window : public QObject {
    Q_OBJECT

private slots:
    void one_window_brought_forward_again()
    {
        using Window = Probe_window<1>;
        Window& window = ui::Single_window<Window>();
        window.setObjectName(QStringLiteral("probe"));
        ui::Show_centred_or_bring_forward(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // Another window comes in front; asking again brings the same window back, not a second one.
        QDialog other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        ui::Show_centred_or_bring_forward(&ui::Single_window<Window>());
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(&ui::Single_window<Window>(), &window);
        QCOMPARE(Window::made, 1);
        QCOMPARE(Visible_windows_named(QStringLiteral("probe")), 1);
        window.hide();
    }

    // The window is centred at the size it shows with, which its layout gives it only as it is first shown.
    void first_shown_centred_at_its_own_size()
    {
        using Window = Probe_window<3>;
        Window& window = ui::Single_window<Window>();
        auto* content = new QWidget(&window);
        content->setFixedSize(500, 120);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(content);
        ui::Show_centred_or_bring_forward(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QVERIFY(window.width() >= 500);
        const QPoint screen_centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // Within the window frame's few pixels, which are not known before the window shows.
        QVERIFY2((window.frameGeometry().center() - screen_centre).manhattanLength() <= 8,
                 qPrintable(QStringLiteral("window centre %1,%2, screen centre %3,%4")
                                .arg(window.frameGeometry().center().x())
                                .arg(window.frameGeometry().center().y())
                                .arg(screen_centre.x())
                                .arg(screen_centre.y())));
        window.hide();
    }

    void destroyed_with_its_owner_and_made_again()
    {
        using Window = Probe_window<2>;
        auto owner = std::make_unique<QWidget>();
        QPointer<Window> first = &ui::Single_window<Window>(owner.get());
        QCOMPARE(first->parentWidget(), owner.get());
        QVERIFY(first->isWindow());

        owner.reset();
        QVERIFY(first.isNull());
        // The next use makes a new window; without an owner it stays until the application ends.
        Window& second = ui::Single_window<Window>();
        QCOMPARE(Window::made, 2);
        QCOMPARE(second.parentWidget(), nullptr);
    }
};

QTEST_MAIN(Tst_single_window)
#include "tst_single_window.moc"
