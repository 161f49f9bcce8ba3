/*
 * Turns filter strings into Qt name filters, carries a dialog's results into the fields of
 * CommonDialog, and plays scripted answers in place of a user. FileRefusal and TakeFile both go
 * through ReturnedName, so the name that is checked is the name that is stored. ScriptedDialogs
 * queues answers; Take records the dialog as it was shown, then consumes answers from the front
 * until one closes it or none is left.
 */
#include "platform/ui/common_dialog.h"

#include "platform/ui/file_name_refusal.h"
#include "platform/ui/message_box.h"

#include <QFileInfo>

namespace ui {

// The filter alternates descriptions and patterns, split by "|". "Text
// (*.txt)|*.txt;*.log|All|*.*" gives "Text (*.txt *.log)" and "All (*)".
QStringList NameFiltersOf(const QString& filter)
{
    QStringList nameFilters;
    if (filter.isEmpty())
        return nameFilters;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        // The description's own pattern in brackets is for the eye; the pattern that follows is the one used.
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        // A bracket at position 0 is left alone, since cutting there would leave no description.
        if (open > 0 && description.endsWith(QLatin1Char(')')))
            description = description.left(open).trimmed();
        // value() gives an empty string when the last description has no pattern after it; that
        // entry then matches every file.
        QStringList patterns = parts.value(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            // In Qt "*.*" matches only names with a dot, so it is widened to "*" to take in names
            // without an extension.
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        // Both places are filled in one pass, so a "%2" inside a description is not taken for a
        // place to fill.
        nameFilters << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    return nameFilters;
}

// With DefaultExt "txt", "report" becomes "report.txt" while "report.csv" stays as typed.
QString CommonDialog::ReturnedName(const QString& typed) const
{
    if (!DefaultExt.isEmpty() && QFileInfo(typed).suffix().isEmpty())
        return typed + QLatin1Char('.') + DefaultExt;
    return typed;
}

std::optional<Verdict> CommonDialog::FileRefusal(const QString& typed) const
{
    return FileNameRefusal(Flags, ReturnedName(typed), DialogTitle);
}

void CommonDialog::TakeFile(const QString& path, int filterIndex)
{
    const QString chosen = ReturnedName(path);
    FileName = chosen;
    FileTitle = QFileInfo(chosen).fileName();
    // An index of 0, which Take passes for an accepted dialog, leaves the filter as it was.
    if (filterIndex > 0)
        FilterIndex = filterIndex;
}

void CommonDialog::TakeFont(const QFont& font)
{
    FontName = font.family();
    FontSize = font.pointSizeF();
    FontBold = font.bold();
    FontItalic = font.italic();
    FontUnderline = font.underline();
}

namespace testing {

void ScriptedDialogs::ChooseFile(const QString& path, int filterIndex)
{
    answers_.push_back({Answer::File, path, filterIndex, {}});
}

void ScriptedDialogs::ChooseFont(const QFont& font)
{
    answers_.push_back({Answer::Font, {}, 0, font});
}

void ScriptedDialogs::Accept()
{
    answers_.push_back({Answer::Accept, {}, 0, {}});
}

void ScriptedDialogs::ChoosePrintSelection()
{
    answers_.push_back({Answer::Selection, {}, 0, {}});
}

void ScriptedDialogs::Cancel()
{
    answers_.push_back({Answer::Cancel, {}, 0, {}});
}

// The reference leads into shown_, to which the next Take appends, so read it before another
// dialog is shown.
const ShownDialog& ScriptedDialogs::Last() const
{
    if (shown_.isEmpty())
        throw ScriptError("no common dialog has been shown");
    return shown_.last();
}

// True means the dialog was closed with OK and its fields hold the result. One call may use up
// several answers: a refused file name followed by a Cancel takes two and returns false.
bool ScriptedDialogs::Take(ShownDialog::Kind kind, CommonDialog& dialog)
{
    // Recorded before any answer is applied, so it holds what the caller set, even for a dialog
    // that is then cancelled.
    shown_.append({kind, dialog.DialogTitle, dialog.Filter, dialog.FilterIndex, dialog.FileName, dialog.InitDir,
                   dialog.Flags});
    const bool fileDialog = kind == ShownDialog::Open || kind == ShownDialog::Save;
    QString nameInBox = dialog.FileName;
    // A file name refused on OK leaves the dialog open for the next answer.
    const auto pressOK = [&](const QString& typed, int filterIndex) {
        // Kept even when the name is refused, so that a following Accept presses OK on the refused
        // name, not on the one first offered.
        nameInBox = typed;
        if (const auto refusal = dialog.FileRefusal(typed)) {
            ShowVerdict(*refusal);
            return false;
        }
        dialog.TakeFile(typed, filterIndex);
        return true;
    };
    while (!answers_.empty()) {
        // A copy, because pop_front destroys the element. The answer is gone from the queue even
        // if it turns out not to fit the dialog and throws.
        const Answer answer = answers_.front();
        answers_.pop_front();
        switch (answer.kind) {
        case Answer::Cancel:
            return false;
        case Answer::Accept:
            if (!fileDialog)
                return true;
            if (nameInBox.isEmpty())
                throw ScriptError("a file dialog with no file name offered cannot be accepted as it is");
            if (pressOK(nameInBox, 0))
                return true;
            break;
        case Answer::File:
            if (!fileDialog)
                throw ScriptError("a file was chosen in a dialog that is not a file dialog");
            if (pressOK(answer.path, answer.filterIndex))
                return true;
            break;
        case Answer::Selection:
            if (kind != ShownDialog::Printer)
                throw ScriptError("the selection was chosen in a dialog that is not the printer dialog");
            // Page range and selection are alternatives, so the one bit is cleared as the other is
            // set; the remaining flags stay.
            dialog.Flags = (dialog.Flags & ~cdlPDPageNums) | cdlPDSelection;
            return true;
        case Answer::Font:
            if (kind != ShownDialog::Font)
                throw ScriptError("a font was chosen in a dialog that is not the font dialog");
            dialog.TakeFont(answer.font);
            return true;
        }
    }
    // A queue that runs out counts as a cancelled dialog.
    return false;
}

}  // namespace testing
}  // namespace ui
