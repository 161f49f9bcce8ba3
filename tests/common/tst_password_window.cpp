// The password window's Enter key: a failure to end the entry shows the error box; Retry tries again, Cancel
// ends the program.
#include "frmEnter_password.h"

#include "platform/os/program_end.h"
#include "platform/ui/message_box.h"
#include "platform/ui/title_bar_without_buttons.h"
#include "platform/vb/runtime_error.h"

#include <QTest>

using namespace sheld;

namespace {

// A window whose first `failures` attempts to end the entry fail.
class Failing_window : public frmEnter_password {
public:
    explicit Failing_window(int failures) : failures_(failures) {}
    int ended = 0;

protected:
    void End_entry() override
    {
        if (failures_-- > 0)
            throw vb::RuntimeError(vb::err::PermissionDenied, QStringLiteral("Permission denied"));
        ++ended;
        frmEnter_password::End_entry();
    }

private:
    int failures_;
};

} // namespace

class TestPasswordWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { os::SetEndProgramHook(os::ThrowProgramEnded); }
    void cleanup() { os::SetEndProgramHook({}); }

    void retryEndsTheEntry()
    {
        ui::testing::ScriptedBoxes boxes{ui::vbRetry};
        Failing_window window(1);
        window.show();
        window.txtPassword_KeyPress(13);
        QCOMPARE(window.ended, 1);
        QVERIFY(!window.isVisible());
        QCOMPARE(boxes.Shown().size(), 1);
        QCOMPARE(boxes.Last().title, QStringLiteral("Error"));
        QCOMPARE(boxes.Last().prompt, QStringLiteral("Permission denied"));
        QCOMPARE(boxes.Last().buttons, ui::vbRetryCancel);
    }

    void cancelEndsTheProgram()
    {
        ui::testing::ScriptedBoxes boxes{ui::vbCancel};
        Failing_window window(1);
        window.show();
        bool ended = false;
        try {
            window.txtPassword_KeyPress(13);
        } catch (const os::ProgramEnded&) {
            ended = true;
        }
        QVERIFY(ended);
        QCOMPARE(window.ended, 0);
        QCOMPARE(boxes.Shown().size(), 1);
    }

    // The prompt's title bar has its caption and no button: only Enter ends the entry.
    void titleBarHasNoButtons()
    {
        Failing_window window(0);
        QVERIFY(ui::Title_bar_hints(window) == ui::TITLE_BAR_WITHOUT_BUTTONS);
    }

    void otherKeysDoNotEndTheEntry()
    {
        ui::testing::ScriptedBoxes boxes;
        Failing_window window(0);
        window.show();
        window.txtPassword_KeyPress('a');
        QCOMPARE(window.ended, 0);
        QVERIFY(window.isVisible());
        QVERIFY(boxes.Shown().isEmpty());
    }
};

QTEST_MAIN(TestPasswordWindow)
#include "tst_password_window.moc"
