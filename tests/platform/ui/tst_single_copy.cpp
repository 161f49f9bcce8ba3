// The single-copy claim: a second claim shows its box and ends the program, while the first keeps its hold until
// it is let go.
#include "platform/ui/single_copy.h"
#include "platform/ui/message_box.h"
#include "platform/os/program_end.h"

#include <QScopeGuard>
#include <QtTest>

class SingleCopyTest : public QObject {
    Q_OBJECT
private slots:
    void aSecondCopyShowsItsBoxAndEnds()
    {
        // Turns the end of the program into an exception, so that the test process survives the
        // second claim and can check it.
        os::SetEndProgramHook(os::ThrowProgramEnded);
        // Takes the hook away on every way out, including the early return of a failed check.
        const auto no_hook = qScopeGuard([] { os::SetEndProgramHook({}); });
        ui::testing::ScriptedBoxes boxes;
        const QString program = QStringLiteral("tst_single_copy");
        const ui::FatalVerdict second_copy =
            ui::Fatal(QStringLiteral("Another copy is already running."), QStringLiteral("Copies"));
        {
            // The hold lasts as long as this object, so the result has to be kept in a variable.
            const auto first = ui::Claim_single_copy(program, second_copy);
            QVERIFY(boxes.Shown().isEmpty());
            QVERIFY_THROWS_EXCEPTION(os::ProgramEnded, ui::Claim_single_copy(program, second_copy));
            QCOMPARE(boxes.Shown().size(), 1);
            QCOMPARE(boxes.Last().prompt, second_copy.verdict.prompt);
            QCOMPARE(boxes.Last().title, second_copy.verdict.title);
            QCOMPARE(boxes.Last().icon, ui::vbCritical);
            // The refused claim must not have loosened the first one's hold.
            QVERIFY(!os::SingleInstance(program).IsFirst());
        }
        // The block's end destroyed the first claim, so the name is free again.
        QVERIFY(os::SingleInstance(program).IsFirst());
    }
};

QTEST_MAIN(SingleCopyTest)
#include "tst_single_copy.moc"
