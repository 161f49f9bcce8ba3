#pragma once

#include "platform/ui/scoped_test_hook.h"
#include "platform/ui/verdict.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <deque>

namespace ui {

// Flags of the file dialogs.
inline constexpr long cdlOFNReadOnly = 1;
inline constexpr long cdlOFNOverwritePrompt = 2;
inline constexpr long cdlOFNHideReadOnly = 4;
inline constexpr long cdlOFNNoChangeDir = 8;
inline constexpr long cdlOFNPathMustExist = 2048;
inline constexpr long cdlOFNFileMustExist = 4096;
inline constexpr long cdlOFNNoReadOnlyReturn = 32768;
// Flags of the printer dialog.
inline constexpr long cdlPDAllPages = 0;
inline constexpr long cdlPDSelection = 1;
inline constexpr long cdlPDPageNums = 2;
inline constexpr long cdlPDNoSelection = 4;
inline constexpr long cdlPDNoPageNums = 8;
inline constexpr long cdlPDCollate = 16;
inline constexpr long cdlPDPrintToFile = 32;
inline constexpr long cdlPDPrintSetup = 64;
inline constexpr long cdlPDReturnDC = 256;
inline constexpr long cdlPDUseDevModeCopies = 262144;
inline constexpr long cdlPDDisablePrintToFile = 524288;
inline constexpr long cdlPDHidePrintToFile = 1048576;
// Flags of the font dialog.
inline constexpr long cdlCFScreenFonts = 1;
inline constexpr long cdlCFPrinterFonts = 2;
inline constexpr long cdlCFBoth = 3;
inline constexpr long cdlCFEffects = 256;
inline constexpr long cdlCFANSIOnly = 1024;
inline constexpr long cdlCFNoSimulations = 4096;
inline constexpr long cdlCFFixedPitchOnly = 16384;
inline constexpr long cdlCFWYSIWYG = 32768;
inline constexpr long cdlCFForceFontExist = 65536;
inline constexpr long cdlCFScalableOnly = 131072;

// The file open and save, printer and font dialogs, set up through properties as the programs do it; the
// properties keep their values from one use to the next. Each Show returns false when the user cancelled (a
// result, not an error) and leaves the properties as they were.
//
// Filter holds pairs of description and patterns: "Text Files (*.TXT)|*.txt|All Files (*.*)|*.*"; FilterIndex
// counts them from 1. After OK, FileName is the whole path chosen, FileTitle its last part, and a name typed
// without an extension gets DefaultExt. A file dialog refuses on OK, with a box, a name that its Flags do not let
// it return (ui::FileNameRefusal) and stays open with the name typed. The printer dialog sets up the system
// printer (ui::Printer()).
class CommonDialog {
public:
    QString DialogTitle;
    QString Filter;
    int FilterIndex = 0;
    QString FileName;
    QString FileTitle;
    QString InitDir;
    QString DefaultExt;
    long Flags = 0;

    int Copies = 1;
    int FromPage = 0;
    int ToPage = 0;
    int Min = 0;
    int Max = 0;

    QString FontName;
    double FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;

    bool ShowOpen();
    bool ShowSave();
    bool ShowPrinter();
    bool ShowFont();
    // The font that the font dialog starts on: the one set by FontName, FontSize and the styles, under the family
    // that stands in for FontName where no font of that name is installed.
    QFont StartingFont() const;

    // The dialog's answers, shared by the real dialogs and the scripted ones: the box that refuses the name typed
    // when OK is pressed (or none), then the file or font taken.
    std::optional<Verdict> FileRefusal(const QString& typed) const;
    void TakeFile(const QString& path, int filterIndex);
    void TakeFont(const QFont& font);

private:
    bool ShowFileDialog(bool save);
    // The whole name that OK returns for the name typed.
    QString ReturnedName(const QString& typed) const;
};

// The name filters of a file dialog for a Filter in the runtime's form: "Text Files (*.TXT)|*.txt" gives
// "Text Files (*.txt)"; patterns separated by ";" are joined by blanks, and "*.*" (any file) becomes "*".
QStringList NameFiltersOf(const QString& filter);

namespace testing {

// One dialog as it was shown, with the properties it was shown with.
struct ShownDialog {
    enum Kind { Open, Save, Printer, Font };
    Kind kind;
    QString title;
    QString filter;
    int filterIndex = 0;
    QString fileName;
    QString initDir;
    long flags = 0;
};

// While it lives, the common dialogs are not shown: each takes the next queued answer (a dialog with none queued
// is cancelled) and is recorded. A file that the dialog refuses shows the refusal's box, and the dialog, still
// open with that name, takes the next answer (Accept tries the name again). An answer that does not fit the
// dialog throws ScriptError.
class ScriptedDialogs : public ScopedTestHook<ScriptedDialogs> {
public:
    // The user picks or types this file (filterIndex 0 keeps the filter chosen) and presses OK.
    void ChooseFile(const QString& path, int filterIndex = 0);
    // The user picks this font and presses OK.
    void ChooseFont(const QFont& font);
    // The user presses OK without changing the name in the box.
    void Accept();
    // In the printer dialog, the user chooses to print the selection only and presses OK.
    void ChoosePrintSelection();
    void Cancel();

    const QList<ShownDialog>& Shown() const { return shown_; }
    const ShownDialog& Last() const;
    int UnusedAnswers() const { return static_cast<int>(answers_.size()); }

    bool Take(ShownDialog::Kind kind, CommonDialog& dialog);

private:
    struct Answer {
        enum Kind { File, Font, Accept, Cancel, Selection } kind;
        QString path;
        int filterIndex = 0;
        QFont font;
    };
    std::deque<Answer> answers_;
    QList<ShownDialog> shown_;
};

}  // namespace testing
}  // namespace ui
