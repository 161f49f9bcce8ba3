#pragma once

#include "platform/ui/message_box_buttons.h"
#include "platform/ui/scoped_test_hook.h"
#include "platform/ui/verdict.h"

#include <QList>
#include <QString>
#include <deque>
#include <initializer_list>
#include <stdexcept>

namespace ui {

// Shows a modal message box and returns the button chosen (vbOK ... vbNo). An empty title shows the program's
// name. Esc and the close box answer Cancel where the box has a Cancel button, OK on an OK-only box, and do
// nothing otherwise.
int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = {});

// Shows the box of a verdict that a rule handed back, or each of several in their order.
int ShowVerdict(const Verdict& verdict);
void ShowVerdicts(const QList<Verdict>& verdicts);

// Shows the ruling's box, when it has one, and gives its answer.
template <typename T>
T ShowRuling(const Ruling<T>& ruling)
{
    if (ruling.verdict)
        ShowVerdict(*ruling.verdict);
    return ruling.value;
}

// What a `buttons` argument asks for, taken apart.
struct MessageBoxStyle {
    QList<int> answers;  // the results of the buttons, left to right
    int icon = 0;        // vbCritical, vbQuestion, vbExclamation, vbInformation or 0
    int defaultAnswer;   // the result of the default button
    int escapeAnswer;    // the result of Esc and the close box, 0 when they do nothing

    static MessageBoxStyle FromButtons(int buttons);
};

// The title a box shows for the title asked for.
QString MessageBoxTitle(const QString& title);

namespace testing {

// A mistake in a test's script (an answer that fits no button, a box after box with no answer queued, as when a
// failing step is retried for ever). The error trap lets it through so that the test stops with it.
class ScriptError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// One box as it was shown, with the answer it got.
struct ShownBox {
    QString title;
    QString prompt;
    int icon = 0;        // vbCritical ... vbInformation, or 0
    int buttons = 0;     // the button set: vbOKOnly ... vbRetryCancel
    int defaultAnswer = 0;
    int answer = 0;
    bool inTransaction = false;  // shown while a trapped step's transaction was open
};

// While it lives, message boxes are not shown: each takes the next queued answer (or, with none queued, its
// default button) and is recorded. An answer that is not one of the box's buttons, or a long run of boxes with
// no answer queued, throws ScriptError.
class ScriptedBoxes : public ScopedTestHook<ScriptedBoxes> {
public:
    ScriptedBoxes(std::initializer_list<int> answers = {});

    void Answer(int answer) { answers_.push_back(answer); }
    const QList<ShownBox>& Shown() const { return shown_; }
    const ShownBox& Last() const;
    int UnusedAnswers() const { return static_cast<int>(answers_.size()); }

    int Take(const QString& title, const QString& prompt, int buttons);

private:
    std::deque<int> answers_;
    QList<ShownBox> shown_;
    int unansweredInARow_ = 0;
};

}  // namespace testing
}  // namespace ui
