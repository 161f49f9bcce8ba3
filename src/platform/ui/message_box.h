#pragma once

#include "platform/ui/scoped_test_hook.h"

#include <QList>
#include <QString>
#include <deque>
#include <initializer_list>
#include <stdexcept>

namespace ui {

// Buttons, icons and default button of a message box, added together as the runtime does.
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;
inline constexpr int vbApplicationModal = 0;
inline constexpr int vbSystemModal = 4096;

// The button the user chose.
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

// Shows a modal message box and returns the button chosen (vbOK ... vbNo). An empty title shows the program's
// name. Esc and the close box answer Cancel where the box has a Cancel button, OK on an OK-only box, and do
// nothing otherwise.
int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = {});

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
