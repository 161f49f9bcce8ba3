// Placing a window by its frame. The offscreen platform is asked for window frames (borders and a title bar
// above the client area), as a window manager gives them, so that the frame and the client area differ.
#include "platform/ui/frame_placement.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

class FramePlacementTest : public QObject {
    Q_OBJECT

private slots:
    void frameStandsAtThePoint_data()
    {
        QTest::addColumn<bool>("shown_first");
        QTest::newRow("a window on the screen") << true;
        QTest::newRow("a window not shown yet") << false;
    }
    void frameStandsAtThePoint()
    {
        QFETCH(bool, shown_first);
        const QRect area = QApplication::primaryScreen()->availableGeometry();
        QWidget strip;
        strip.resize(area.width() / 2, 40);
        if (shown_first) {
            strip.show();
            QVERIFY(QTest::qWaitForWindowExposed(&strip));
        }
        ui::Place_frame_at(&strip, area.topLeft());
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip));
        QTRY_COMPARE(strip.frameGeometry().topLeft(), area.topLeft());
        // The client area stands inside the frame, below its top edge.
        QVERIFY(strip.geometry().top() > area.top());
    }
};

int main(int argc, char** argv)
{
    // The tests' offscreen platform, with window frames.
    QTemporaryDir folder;
    const QString configuration = folder.filePath(QStringLiteral("offscreen.json"));
    QFile file(configuration);
    if (!file.open(QIODevice::WriteOnly) || file.write(R"({"windowFrameMargins": true,
                                   "screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280, "height": 800}]})") < 0)
        return 1;
    file.close();
    if (qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(configuration).toLocal8Bit());
    QApplication application(argc, argv);
    FramePlacementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frame_placement.moc"
