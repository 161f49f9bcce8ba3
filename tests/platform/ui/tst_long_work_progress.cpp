// The window of a long step: nothing for its first second, then a painted window with a bar and Cancel; Cancel, the
// window's close box and a close asked of the window that started the step each stop the step, and that window
// closes once the step has ended.
#include "platform/ui/form.h"
#include "platform/ui/long_work_progress.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QThread>

namespace {

// The step has run past the time after which its window comes.
void Step_runs_past_a_second()
{
    QThread::msleep(ui::Long_work_progress::SHOWN_AFTER_MS + 50);
}

} // namespace

class TestLongWorkProgress : public QObject {
    Q_OBJECT

private slots:
    void aShortStepShowsNothing()
    {
        ui::Form owner(QStringLiteral("frmOwner"));
        ui::Long_work_progress progress(&owner);
        QVERIFY(progress.Tell(0, 0));
        QVERIFY(progress.Window() == nullptr);
    }

    void aLongStepShowsItsBarAndTakesCancel_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("the close box") << "the close box";
    }
    void aLongStepShowsItsBarAndTakesCancel()
    {
        QFETCH(QString, stop);
        ui::Form owner(QStringLiteral("frmOwner"));
        owner.show();
        ui::Long_work_progress progress(&owner);
        Step_runs_past_a_second();
        QVERIFY(progress.Tell(0, 0));
        ui::Form* window = progress.Window();
        QVERIFY(window != nullptr && window->isVisible());
        auto* bar = window->findChild<QProgressBar*>(QStringLiteral("pbrWorking"));
        QCOMPARE(bar->maximum(), 0);   // no telling how far
        QVERIFY(progress.Tell(250, 1000));
        QCOMPARE(bar->value() * 4, bar->maximum());
        if (stop == QLatin1String("Cancel"))
            window->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        else
            window->close();
        QVERIFY(!progress.Tell(300, 1000));
        QVERIFY(window->isVisible());   // until the step has stopped
    }

    void closingTheOwnerStopsTheStepAndClosesItAfter()
    {
        ui::Form owner(QStringLiteral("frmOwner"));
        owner.show();
        {
            ui::Long_work_progress progress(&owner);
            Step_runs_past_a_second();
            QVERIFY(progress.Tell(0, 0));
            owner.close();
            QVERIFY(!progress.Tell(0, 0));
            QVERIFY(owner.isVisible());   // the step is still on its way out
        }
        QTRY_VERIFY(!owner.isVisible());
    }
};

QTEST_MAIN(TestLongWorkProgress)
#include "tst_long_work_progress.moc"
