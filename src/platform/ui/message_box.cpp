#include "platform/ui/message_box.h"

#include "platform/ui/end_request.h"
#include "platform/ui/message_box_window.h"
#include "platform/ui/step_transaction.h"

#include <QCoreApplication>
#include <cstdio>

namespace ui {

MessageBoxStyle MessageBoxStyle::FromButtons(int buttons)
{
    MessageBoxStyle style;
    switch (buttons & 7) {
    case vbOKCancel: style.answers = {vbOK, vbCancel}; break;
    case vbAbortRetryIgnore: style.answers = {vbAbort, vbRetry, vbIgnore}; break;
    case vbYesNoCancel: style.answers = {vbYes, vbNo, vbCancel}; break;
    case vbYesNo: style.answers = {vbYes, vbNo}; break;
    case vbRetryCancel: style.answers = {vbRetry, vbCancel}; break;
    default: style.answers = {vbOK}; break;
    }
    const int icon = buttons & 0x70;
    style.icon = (icon == vbCritical || icon == vbQuestion || icon == vbExclamation || icon == vbInformation) ? icon : 0;
    // A default button past the last one falls back to the first, as the runtime does.
    const int defaultIndex = (buttons & 0x300) / vbDefaultButton2;
    style.defaultAnswer = style.answers.value(defaultIndex, style.answers.first());
    if (style.answers.contains(vbCancel))
        style.escapeAnswer = vbCancel;
    else if (style.answers == QList<int>{vbOK})
        style.escapeAnswer = vbOK;
    else
        style.escapeAnswer = 0;
    return style;
}

QString MessageBoxTitle(const QString& title)
{
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

namespace {

// Nobody is there to answer while the program ends on request: the box gets the answer that goes on without
// doing anything (Cancel, else No, else its default), and its text is kept on the standard error output.
int Answer_unattended(const QString& prompt, int buttons, const QString& title)
{
    std::fprintf(stderr, "%s: %s (not asked: the program is ending)\n", qPrintable(title), qPrintable(prompt));
    const MessageBoxStyle style = MessageBoxStyle::FromButtons(buttons);
    if (style.answers.contains(vbCancel))
        return vbCancel;
    if (style.answers.contains(vbNo))
        return vbNo;
    return style.defaultAnswer;
}

}  // namespace

int MsgBox(const QString& prompt, int buttons, const QString& title)
{
    if (EndingOnRequest())
        return Answer_unattended(prompt, buttons, MessageBoxTitle(title));
    if (auto* script = testing::ScriptedBoxes::Active())
        return script->Take(MessageBoxTitle(title), prompt, buttons);
    return ShowMessageBoxWindow(prompt, MessageBoxStyle::FromButtons(buttons), MessageBoxTitle(title));
}

int ShowVerdict(const Verdict& verdict)
{
    return MsgBox(verdict.prompt, verdict.buttons, verdict.title);
}

void ShowVerdicts(const QList<Verdict>& verdicts)
{
    for (const Verdict& verdict : verdicts)
        ShowVerdict(verdict);
}

namespace testing {
namespace {
// More boxes than any test shows without scripting answers: the code under test is looping.
constexpr int kMostUnansweredBoxes = 1000;
}

ScriptedBoxes::ScriptedBoxes(std::initializer_list<int> answers) : answers_(answers) {}

const ShownBox& ScriptedBoxes::Last() const
{
    if (shown_.isEmpty())
        throw ScriptError("no message box has been shown");
    return shown_.last();
}

int ScriptedBoxes::Take(const QString& title, const QString& prompt, int buttons)
{
    const MessageBoxStyle style = MessageBoxStyle::FromButtons(buttons);
    int answer = style.defaultAnswer;
    if (!answers_.empty()) {
        unansweredInARow_ = 0;
        answer = answers_.front();
        answers_.pop_front();
        if (!style.answers.contains(answer))
            throw ScriptError(QStringLiteral("scripted answer %1 is not a button of the box \"%2\": %3")
                                  .arg(answer).arg(title, prompt).toStdString());
    } else if (++unansweredInARow_ > kMostUnansweredBoxes) {
        throw ScriptError(QStringLiteral("%1 boxes in a row with no scripted answer, the last \"%2\": %3")
                              .arg(unansweredInARow_).arg(title, prompt).toStdString());
    }
    shown_.append({title, prompt, style.icon, buttons & 7, style.defaultAnswer, answer, StepTransactionOpen()});
    return answer;
}

}  // namespace testing
}  // namespace ui
